// The processor-load governor without its timer: the process statistics
// line, the limit table, the stream chosen to slow down or speed up, and
// whole ticks with an injected statistics line and clock.
#include "live/model/CpuLoadGovernor.h"
#include "live/model/UsableProcessors.h"

#include <QtTest>

#include <sched.h>

#include <deque>
#include <memory>

namespace {

// A stat line of this process with the given command name and times.
std::string statLine(const std::string& name, unsigned long long user, unsigned long long system)
{
    return "4242 (" + name + ") S 1 4242 4242 0 -1 4194560 2000 0 0 0 " + std::to_string(user) + " "
        + std::to_string(system) + " 0 0 20 0 9 0 100 1000000 300 18446744073709551615\n";
}

// Serves the queued lines in turn; nothing once they run out.
struct StatLines {
    std::shared_ptr<std::deque<std::optional<std::string>>> lines =
        std::make_shared<std::deque<std::optional<std::string>>>();
    void push(std::optional<std::string> line) { lines->push_back(std::move(line)); }
    // Process times (user only) at the next reading.
    void pushTicks(unsigned long long ticks) { push(statLine("pomix", ticks, 0)); }
    CpuLoadGovernor::StatLineSource source() const
    {
        auto queue = lines;
        return [queue]() -> std::optional<std::string> {
            if (queue->empty())
                return std::nullopt;
            std::optional<std::string> line = queue->front();
            queue->pop_front();
            return line;
        };
    }
};

CpuLoadGovernor governorOn(const StatLines& lines, long clockTicks = 100, int divisor = 1)
{
    return CpuLoadGovernor(CpuLoadGovernor::Machine{lines.source(), clockTicks, divisor});
}

using Samples = std::vector<CpuStreamSample>;

}  // namespace

Q_DECLARE_METATYPE(Samples)

class TestCpuLoadGovernor : public QObject {
    Q_OBJECT
private slots:
    void statLineFields_data();
    void statLineFields();
    void limitTable_data();
    void limitTable();
    void streamChosen_data();
    void streamChosen();
    void divisorIsTheProcessorsThisProcessMayUse();
    void frameRateIsThatOfTheTicksOwnInterval();
    void oneTick_data();
    void oneTick();
    void withinTheBandMeasuresOnFromTheSameStart();
    void missingOrBadStatisticsMeanNoLoad();
    void zeroTimeStepAndWrappingClock();
    void readsThisProcess();
};

void TestCpuLoadGovernor::statLineFields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<qulonglong>("user");
    QTest::addColumn<qulonglong>("system");
    QTest::newRow("plain") << QString::fromStdString(statLine("pomix", 1234, 56)) << true << 1234ull << 56ull;
    // The command name may hold blanks and parentheses: counted from the last ')'.
    QTest::newRow("name with ) x (") << QString::fromStdString(statLine("a) x (b", 77, 88)) << true << 77ull << 88ull;
    QTest::newRow("name with blanks") << QString::fromStdString(statLine("my tool 2", 5, 6)) << true << 5ull << 6ull;
    QTest::newRow("largest times") << QString::fromStdString(statLine("p", 18446744073709551615ull, 0)) << true
                                   << 18446744073709551615ull << 0ull;
    QTest::newRow("no line end") << "1 (p) S 1 1 1 0 -1 0 0 0 0 0 11 22" << true << 11ull << 22ull;
    QTest::newRow("time too large") << "1 (p) S 1 1 1 0 -1 0 0 0 0 0 18446744073709551616 2 0" << false << 0ull << 0ull;
    QTest::newRow("negative time") << "1 (p) S 1 1 1 0 -1 0 0 0 0 0 -11 2 0" << false << 0ull << 0ull;
    QTest::newRow("letters in a time") << "1 (p) S 1 1 1 0 -1 0 0 0 0 0 12x 2 0" << false << 0ull << 0ull;
    QTest::newRow("fields missing") << "1 (p) S 1 1 1 0 -1 0 0 0 0 0 12" << false << 0ull << 0ull;
    QTest::newRow("too few blanks") << "1 (p) S 1 1" << false << 0ull << 0ull;
    QTest::newRow("no command name") << "1 p S 1 1 1 0 -1 0 0 0 0 0 11 22 0" << false << 0ull << 0ull;
    QTest::newRow("empty") << "" << false << 0ull << 0ull;
}

void TestCpuLoadGovernor::statLineFields()
{
    QFETCH(QString, line);
    QFETCH(bool, parsed);
    const std::optional<ProcessCpuTicks> ticks = parseProcessStatLine(line.toStdString());
    QCOMPARE(ticks.has_value(), parsed);
    if (!parsed)
        return;
    QTEST(qulonglong(ticks->user), "user");
    QTEST(qulonglong(ticks->system), "system");
}

void TestCpuLoadGovernor::limitTable_data()
{
    QTest::addColumn<bool>("de80");
    QTest::addColumn<int>("connected");
    QTest::addColumn<int>("sliderOffset");
    QTest::addColumn<int>("limit");
    // The slider's offset is -1 unless a slider moves it: 10 below the table.
    const struct {
        int connected;
        int de80;
        int other;
    } rows[] = {{0, 60, 60},  {4, 60, 60},  {5, 60, 55},  {8, 60, 55},  {9, 55, 50},  {12, 55, 50}, {13, 55, 45},
                {16, 55, 45}, {17, 50, 40}, {24, 50, 40}, {25, 45, 40}, {32, 45, 40}, {33, 40, 40}, {128, 40, 40}};
    for (const auto& row : rows) {
        QTest::addRow("DE-80, %d", row.connected) << true << row.connected << -1 << row.de80 - 10;
        QTest::addRow("other, %d", row.connected) << false << row.connected << -1 << row.other - 10;
    }
    QTest::newRow("slider at 4") << false << 10 << 2 << 70;
    QTest::newRow("slider at 2") << true << 10 << 0 << 55;
}

void TestCpuLoadGovernor::limitTable()
{
    QFETCH(bool, de80);
    QFETCH(int, connected);
    QFETCH(int, sliderOffset);
    StatLines lines;
    CpuLoadGovernor governor = governorOn(lines);
    QCOMPARE(governor.maxCpuUsage(), 35);
    QCOMPARE(governor.sliderOffset(), -1);
    governor.setSliderOffset(sliderOffset);
    governor.checkMaxCpuUsage(de80, connected);
    QTEST(governor.maxCpuUsage(), "limit");
}

void TestCpuLoadGovernor::streamChosen_data()
{
    QTest::addColumn<Samples>("shown");
    QTest::addColumn<int>("slowed");
    QTest::addColumn<int>("spedUp");
    // {frames, drops, level}
    QTest::newRow("most frames / fewest") << Samples{{10, 0, 0}, {30, 0, 1}, {20, 0, 2}} << 1 << 2;
    QTest::newRow("equal frames: level decides") << Samples{{25, 0, 2}, {25, 9, 1}, {25, 0, 3}} << 1 << 2;
    QTest::newRow("equal frames and level: drops decide") << Samples{{25, 7, 1}, {25, 3, 1}, {25, 5, 1}} << 1 << 0;
    QTest::newRow("all equal: the first") << Samples{{25, 4, 1}, {25, 4, 1}} << 0 << 0;
    QTest::newRow("no frames anywhere: lowest level") << Samples{{0, 0, 3}, {0, 5, 1}, {0, 0, 2}} << 1 << 0;
    QTest::newRow("nothing slowed: none to speed up") << Samples{{5, 0, 0}, {9, 1, 0}} << 1 << -1;
    QTest::newRow("no stream") << Samples{} << -1 << -1;
}

void TestCpuLoadGovernor::streamChosen()
{
    QFETCH(Samples, shown);
    QTEST(CpuLoadGovernor::chooseStreamToSlow(shown), "slowed");
    QTEST(CpuLoadGovernor::chooseStreamToSpeedUp(shown), "spedUp");
}

void TestCpuLoadGovernor::oneTick_data()
{
    QTest::addColumn<int>("clockTicks");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("busyTicks");
    QTest::addColumn<int>("elapsedMs");
    QTest::addColumn<Samples>("shown");
    QTest::addColumn<int>("band");
    QTest::addColumn<double>("load");
    QTest::addColumn<int>("stream");
    QTest::addColumn<uint>("fps");
    QTest::addColumn<bool>("shortInterval");
    const int high = int(CpuLoadBand::TooHigh);
    const int low = int(CpuLoadBand::TooLow);
    const int within = int(CpuLoadBand::Within);
    // The limit is 40 (10 channels, another model, no slider).
    // 100 ticks a second, one processor: 1.2 s busy in 2 s.
    QTest::newRow("too high: the busiest, least slowed stream")
        << 100 << 1 << 120 << 2000 << Samples{{20, 1, 0}, {50, 2, 0}, {50, 0, 1}} << high << 60.0 << 1 << 25u << true;
    QTest::newRow("too high, no stream shown")
        << 100 << 1 << 120 << 2000 << Samples{} << high << 60.0 << -1 << 0u << true;
    // 250 ticks a second shared by 4 processors: 2 of 8 processor-seconds.
    QTest::newRow("too low: the most slowed of the fewest frames")
        << 250 << 4 << 500 << 2000 << Samples{{10, 0, 0}, {12, 3, 2}, {12, 1, 3}, {30, 0, 4}} << low << 25.0 << 2 << 6u
        << true;
    QTest::newRow("too low, nothing slowed")
        << 100 << 1 << 0 << 20000 << Samples{{100, 0, 0}, {90, 0, 0}} << low << 0.0 << -1 << 0u << false;
    // 35 to 40 %: within the band.
    QTest::newRow("within the band") << 100 << 1 << 380 << 10000 << Samples{{100, 0, 2}} << within << 38.0 << -1 << 0u
                                     << false;
    QTest::newRow("at the limit") << 100 << 1 << 400 << 10000 << Samples{{100, 0, 2}} << within << 40.0 << -1 << 0u
                                  << false;
    QTest::newRow("at the lower edge") << 100 << 1 << 350 << 10000 << Samples{{100, 0, 2}} << within << 35.0 << -1 << 0u
                                       << false;
}

// One tick after the start: the load measured, the stream chosen with its
// frame rate, and the next interval. Leaving the band moves the start of
// the next measure to now; within it the measure keeps its start.
void TestCpuLoadGovernor::oneTick()
{
    QFETCH(int, clockTicks);
    QFETCH(int, divisor);
    QFETCH(int, busyTicks);
    QFETCH(int, elapsedMs);
    QFETCH(Samples, shown);
    QFETCH(int, band);
    StatLines lines;
    lines.pushTicks(1000);
    lines.pushTicks(1000ull + unsigned(busyTicks));
    CpuLoadGovernor governor = governorOn(lines, clockTicks, divisor);
    QCOMPARE(governor.loadDivisor(), divisor);
    governor.restart(50000);
    governor.checkMaxCpuUsage(false, 10);
    const CpuLoadDecision d = governor.tick(50000 + uint(elapsedMs), shown);
    QCOMPARE(int(d.band), band);
    QTEST(d.loadPercent, "load");
    QTEST(d.stream, "stream");
    QTEST(d.framesPerSecond, "fps");
    QTEST(d.shortInterval, "shortInterval");
    QCOMPARE(governor.ticksInLastReading(), qulonglong(busyTicks));
    QCOMPARE(governor.checkTimeMs(), band == int(CpuLoadBand::Within) ? 50000u : 50000u + uint(elapsedMs));
}

// Within the band the measure keeps its start: the next tick counts the
// ticks of both intervals over both intervals' time, so a steady load stays
// within the band rather than reading as half of it. A restart (the
// streams' counts reset) measures from then on only.
void TestCpuLoadGovernor::withinTheBandMeasuresOnFromTheSameStart()
{
    StatLines lines;
    for (unsigned long long ticks : {0ull, 380ull, 760ull, 800ull, 1180ull})
        lines.pushTicks(ticks);
    CpuLoadGovernor governor = governorOn(lines);
    governor.restart(0);
    governor.checkMaxCpuUsage(false, 10);
    const Samples shown{{100, 0, 1}};
    for (std::uint32_t now : {10000u, 20000u}) {
        const CpuLoadDecision d = governor.tick(now, shown);
        QCOMPARE(d.loadPercent, 38.0);
        QCOMPARE(d.band, CpuLoadBand::Within);
        QCOMPARE(governor.checkTimeMs(), 0u);
    }
    QCOMPARE(governor.ticksSinceCheck(), 760ull);
    governor.restart(25000);
    QCOMPARE(governor.ticksSinceCheck(), 0ull);
    QCOMPARE(governor.tick(35000, shown).loadPercent, 38.0);
}

// Without the statistics file the load is 0 at every tick, also after a
// busy reading; an unreadable line counts the same, and the next good one
// measures from the last good one.
void TestCpuLoadGovernor::missingOrBadStatisticsMeanNoLoad()
{
    StatLines lines;
    lines.pushTicks(100);
    lines.pushTicks(900);                        // 8 s busy in 10 s: 80 %
    lines.push(std::nullopt);                    // the file is gone
    lines.push(std::string("4242 (p S 1 2 3"));  // a broken line
    lines.pushTicks(1300);                       // 4 s more since the last good reading
    CpuLoadGovernor governor = governorOn(lines);
    governor.restart(0);
    governor.checkMaxCpuUsage(false, 10);
    const Samples shown{{10, 0, 2}};
    QCOMPARE(governor.tick(10000, shown).band, CpuLoadBand::TooHigh);
    for (std::uint32_t now : {20000u, 30000u}) {
        const CpuLoadDecision d = governor.tick(now, shown);
        QCOMPARE(d.loadPercent, 0.0);
        QCOMPARE(d.band, CpuLoadBand::TooLow);
        QCOMPARE(d.stream, 0);
    }
    QCOMPARE(governor.tick(40000, shown).loadPercent, 40.0);
}

// No time since the last adjustment: no load can be measured, nothing is
// read and nothing changes. The millisecond clock wraps; the interval across
// the wrap counts.
void TestCpuLoadGovernor::zeroTimeStepAndWrappingClock()
{
    StatLines lines;
    lines.pushTicks(0);
    lines.pushTicks(500);
    CpuLoadGovernor governor = governorOn(lines);
    const std::uint32_t beforeWrap = 0xFFFFFFFFu - 4999u;
    governor.restart(beforeWrap);
    governor.checkMaxCpuUsage(false, 10);
    const Samples shown{{10, 0, 0}};
    CpuLoadDecision d = governor.tick(beforeWrap, shown);
    QCOMPARE(d.band, CpuLoadBand::Within);
    QCOMPARE(d.loadPercent, 0.0);
    QVERIFY(!d.shortInterval);
    d = governor.tick(5000, shown);  // 10 s later, across the wrap; 5 s busy
    QCOMPARE(d.loadPercent, 50.0);
    QCOMPARE(d.band, CpuLoadBand::TooHigh);
    QCOMPARE(d.framesPerSecond, 1u);
}

// The real file of this process parses, and the machine figures are sane.
void TestCpuLoadGovernor::readsThisProcess()
{
    const std::optional<std::string> line = readOwnProcessStatLine();
    QVERIFY(line.has_value());
    QVERIFY(parseProcessStatLine(*line).has_value());
    QVERIFY(processClockTicksPerSecond() > 0);
    QVERIFY(onlineProcessorCount() >= 1);
    QCOMPARE(CpuLoadGovernor::forThisProcess().loadDivisor(), usableProcessorCount());
    QVERIFY(usableProcessorCount() <= onlineProcessorCount());
}

// Pinned to one processor (taskset, a container's cpuset) the process can
// never pass 100 / n percent of n processors: the load is the share of the
// processors it may run on.
void TestCpuLoadGovernor::divisorIsTheProcessorsThisProcessMayUse()
{
    cpu_set_t before;
    CPU_ZERO(&before);
    QCOMPARE(sched_getaffinity(0, sizeof before, &before), 0);
    int first = 0;
    while (first < CPU_SETSIZE && !CPU_ISSET(first, &before))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
    const int pinned = CpuLoadGovernor::forThisProcess().loadDivisor();
    QCOMPARE(sched_setaffinity(0, sizeof before, &before), 0);
    QCOMPARE(pinned, 1);
}

// The streams' counts cover the time since the previous tick; a tick that
// follows one within the band still divides its frames by its own interval,
// not by the time since the last adjustment.
void TestCpuLoadGovernor::frameRateIsThatOfTheTicksOwnInterval()
{
    StatLines lines;
    for (unsigned long long ticks : {0ull, 380ull, 1900ull})
        lines.pushTicks(ticks);
    CpuLoadGovernor governor = governorOn(lines);
    governor.restart(0);
    governor.checkMaxCpuUsage(false, 10);
    QCOMPARE(governor.tick(10000, Samples{{250, 0, 0}}).band, CpuLoadBand::Within);
    const CpuLoadDecision d = governor.tick(20000, Samples{{250, 0, 0}});
    QCOMPARE(d.band, CpuLoadBand::TooHigh);
    QCOMPARE(d.loadPercent, 95.0);
    QCOMPARE(d.framesPerSecond, 25u);
}

QTEST_GUILESS_MAIN(TestCpuLoadGovernor)
#include "test_cpu_load_governor.moc"
