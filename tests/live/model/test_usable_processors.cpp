// The processors a process may use: the quota texts of cgroup v2 and v1,
// the search of the control group's quota up its hierarchy, and the
// affinity of this process.
#include "live/model/UsableProcessors.h"

#include <QtTest>

#include <map>

namespace {

// Files of a made-up /sys/fs/cgroup.
struct FakeFiles {
    std::map<std::string, std::string> files;
    SmallFileReader reader() const
    {
        return [this](const std::string& path) -> std::optional<std::string> {
            const auto found = files.find(path);
            if (found == files.end())
                return std::nullopt;
            return found->second;
        };
    }
};

}  // namespace

class TestUsableProcessors : public QObject {
    Q_OBJECT
private slots:
    void quotaTexts()
    {
        QCOMPARE(cpuMaxProcessors("max 100000\n"), std::nullopt);
        QCOMPARE(cpuMaxProcessors("200000 100000\n"), std::optional<int>(2));
        QCOMPARE(cpuMaxProcessors("150000 100000"), std::optional<int>(2));  // 1.5 counts as 2
        QCOMPARE(cpuMaxProcessors("50000 100000"), std::optional<int>(1));
        QCOMPARE(cpuMaxProcessors("garbage"), std::nullopt);
        QCOMPARE(cpuMaxProcessors("0 100000"), std::nullopt);
        QCOMPARE(cfsQuotaProcessors("-1\n", "100000\n"), std::nullopt);
        QCOMPARE(cfsQuotaProcessors("300000\n", "100000\n"), std::optional<int>(3));
        QCOMPARE(cfsQuotaProcessors("x", "100000"), std::nullopt);
    }

    // The smallest quota from the process's group up to the root counts; a
    // group without one leaves the count to the affinity.
    void quotaFoundUpTheHierarchy()
    {
        FakeFiles v2;
        v2.files["/cg/cpu.max"] = "max 100000\n";
        v2.files["/cg/user.slice/cpu.max"] = "300000 100000\n";
        v2.files["/cg/user.slice/app/cpu.max"] = "max 100000\n";
        QCOMPARE(cgroupQuotaProcessors("0::/user.slice/app\n", "/cg", v2.reader()), std::optional<int>(3));
        QCOMPARE(cgroupQuotaProcessors("0::/\n", "/cg", v2.reader()), std::nullopt);

        FakeFiles v1;
        v1.files["/cg/cpu,cpuacct/docker/abc/cpu.cfs_quota_us"] = "200000\n";
        v1.files["/cg/cpu,cpuacct/docker/abc/cpu.cfs_period_us"] = "100000\n";
        v1.files["/cg/cpu,cpuacct/cpu.cfs_quota_us"] = "-1\n";
        v1.files["/cg/cpu,cpuacct/cpu.cfs_period_us"] = "100000\n";
        const char* groups = "12:memory:/docker/abc\n4:cpu,cpuacct:/docker/abc\n0::/\n";
        QCOMPARE(cgroupQuotaProcessors(groups, "/cg", v1.reader()), std::optional<int>(2));
        QCOMPARE(cgroupQuotaProcessors("4:cpuset:/docker/abc\n", "/cg", v1.reader()), std::nullopt);
        QCOMPARE(cgroupQuotaProcessors("", "/cg", v1.reader()), std::nullopt);
    }

    void thisProcess()
    {
        QVERIFY(affinityProcessorCount() >= 1);
        QVERIFY(usableProcessorCount() >= 1);
        QVERIFY(usableProcessorCount() <= affinityProcessorCount());
    }
};

QTEST_GUILESS_MAIN(TestUsableProcessors)
#include "test_usable_processors.moc"
