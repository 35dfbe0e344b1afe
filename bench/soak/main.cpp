// The soak: the real program on a virtual display with 16 live tiles from
// the recorder simulator for a long run, in which the simulator drops every
// connection at a fixed period (orderly closes and resets in turn) and takes
// new ones at once. It prints:
//   - the resident memory after the warm-up and at the end (the least of
//     a few seconds' readings at each), and its growth (target under 5%);
//   - for each drop, when every channel asked for its stream again and when
//     every tile showed moving pictures again (targets: the stream's replay
//     delay plus slack, and the picture budget);
//   - open file descriptors and threads after the warm-up, after the first
//     and after the last recovery (target: the last as the first, and none
//     above the warm-up's), without Qt's painting pool (RealProgramHealth.h);
//   - whether the program ran to the end and exited with code 0.
// The exit code is not 0 when a target is missed.
//
//   bench_soak [--seconds N] [--drop-period S]     (defaults 3600 and 180)
// The drop period is shortened for short runs so that a run sees at least
// two drops and the recovery after the last one.
//
//   bench_soak --shift [--seconds N] [--seed N] [--loaded-machine]
// runs the shift soak instead (ShiftSoak.h): operator actions and recorder
// faults at random from the seed, printed first. With --loaded-machine (CI,
// beside other tests) a GUI gap fails only when long enough to be a freeze
// on a loaded machine; the strict figures are printed all the same.

#include "ShiftSoak.h"
#include "tests/support/RealProgramHealth.h"
#include "tests/support/SixteenTileSession.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>
#include <cstring>

struct SoakOptions {
    int seconds = 3600;
    int dropPeriodSeconds = 180;
};

namespace {

struct SoakPlan {
    int warmUpSeconds = 0;
    int dropPeriodSeconds = 0;
    int drops = 0;
};

// At least two drops, each followed by a full period of pictures; the
// warm-up is half a period, at most a minute.
SoakPlan planFor(const SoakOptions& options)
{
    SoakPlan plan;
    plan.dropPeriodSeconds = qMax(1, qMin(options.dropPeriodSeconds, options.seconds / 3));
    plan.warmUpSeconds = qMin(plan.dropPeriodSeconds / 2, 60);
    plan.drops = qMax(2, (options.seconds - plan.warmUpSeconds) / plan.dropPeriodSeconds);
    return plan;
}

void sleepUntil(const QElapsedTimer& run, qint64 atMs, const SixteenTileSession& session)
{
    while (run.elapsed() < atMs && session.running())
        QThread::msleep(200);
}

}  // namespace

class Soak : public QObject {
    Q_OBJECT

public:
    explicit Soak(SoakOptions options) : m_options(options) {}

private slots:
    void soak()
    {
        if (!SixteenTileSession::toolsInstalled())
            QSKIP("xdotool and Xvfb are installed by scripts/setup-deps");
        const SoakPlan plan = planFor(m_options);
        std::printf("soak: %d s, warm-up %d s, %d drops every %d s\n", m_options.seconds, plan.warmUpSeconds,
                    plan.drops, plan.dropPeriodSeconds);
        SixteenTileSession session;
        session.start(POMIX_PROGRAM, QString());
        if (QTest::currentTestFailed())
            return;
        QElapsedTimer run;
        run.start();
        const qint64 pid = session.program.processId();
        int missed = 0;

        sleepUntil(run, plan.warmUpSeconds * 1000LL, session);
        ProcessFigures start = readProcessFigures(pid);
        start.residentKiB = leastResidentKiB(pid, kResidentWindowMs, kResidentReadEveryMs);
        QVERIFY2(start.valid(), "the program ended during the warm-up");
        std::printf("after warm-up: resident %.1f MiB, %d file descriptors, %d threads (besides %d painting pool "
                    "workers)\n",
                    mebibytes(start.residentKiB), start.openFiles, start.threads, start.poolWorkers);

        ProcessFigures firstRecovery;
        for (int drop = 1; drop <= plan.drops; ++drop) {
            const qint64 dropAtRunMs =
                (plan.warmUpSeconds + (drop - 1) * plan.dropPeriodSeconds) * 1000LL + plan.dropPeriodSeconds * 500LL;
            sleepUntil(run, dropAtRunMs, session);
            if (!session.running())
                break;
            const bool reset = drop % 2 == 0;
            const qint64 dropAt = session.simNowMs();
            session.sim.dropAllConnections(reset ? recsim::CloseMode::Reset : recsim::CloseMode::Fin);
            const qint64 requestsMs = waitLiveRequestsSince(session.sim, SixteenTileSession::kChannels, dropAt, 30000);
            const qint64 picturesMs = session.tiles->waitAllAdvancing(SixteenTileSession::ownChannels(), 60000);
            const bool requestsOk =
                requestsMs >= 0 && requestsMs <= LiveRecovery::kReplayMs + LiveRecovery::kRequestSlackMs;
            const bool picturesOk = picturesMs >= 0 && picturesMs <= LiveRecovery::kPicturesBackMs;
            missed += (requestsOk ? 0 : 1) + (picturesOk ? 0 : 1);
            std::printf("drop %d (%s) at %lld s: every channel asked again after %lld ms (target <= %lld), every "
                        "tile moving after %lld ms (target <= %d): %s\n",
                        drop, reset ? "reset" : "orderly close", dropAtRunMs / 1000, requestsMs,
                        LiveRecovery::kReplayMs + LiveRecovery::kRequestSlackMs, picturesMs,
                        LiveRecovery::kPicturesBackMs, requestsOk && picturesOk ? "ok" : "MISSED");
            std::fflush(stdout);
            // The first drop also ends the idle keep-alive connections of the
            // PTZ queries made at the first pictures, which a stream that
            // stays connected does not make again: the counts after it are
            // the ones every later recovery must come back to.
            if (drop == 1) {
                firstRecovery = steadyFigures(pid);
                std::printf("after the first recovery: %d file descriptors, %d threads (besides %d painting pool "
                            "workers)\n",
                            firstRecovery.openFiles, firstRecovery.threads, firstRecovery.poolWorkers);
            }
        }

        const ProcessFigures recovered = settledFigures(pid, firstRecovery);
        const bool countsOk = recovered.openFiles == firstRecovery.openFiles
            && recovered.threads == firstRecovery.threads && recovered.openFiles <= start.openFiles
            && recovered.threads <= start.threads;
        missed += countsOk ? 0 : 1;
        std::printf("after the last recovery: %d file descriptors (start %d, first recovery %d), %d threads (start "
                    "%d, first recovery %d): %s\n",
                    recovered.openFiles, start.openFiles, firstRecovery.openFiles, recovered.threads, start.threads,
                    firstRecovery.threads, countsOk ? "ok" : "MISSED");

        sleepUntil(run, m_options.seconds * 1000LL - kResidentWindowMs, session);
        ProcessFigures end = readProcessFigures(pid);
        end.residentKiB = leastResidentKiB(pid, kResidentWindowMs, kResidentReadEveryMs);
        const double growth =
            start.residentKiB > 0 ? 100.0 * double(end.residentKiB - start.residentKiB) / double(start.residentKiB) : 0;
        const bool memoryOk = end.valid() && growth < kMemoryGrowthTargetPercent;
        missed += memoryOk ? 0 : 1;
        std::printf("resident memory: %.1f MiB after warm-up, %.1f MiB at the end, growth %.2f%% (target < %.0f%%): "
                    "%s\n",
                    mebibytes(start.residentKiB), mebibytes(end.residentKiB), growth, kMemoryGrowthTargetPercent,
                    memoryOk ? "ok" : "MISSED");

        const bool ranToTheEnd = session.running();
        std::printf("program running at the end: %s\n", ranToTheEnd ? "yes" : "NO (crashed or ended)");
        std::fflush(stdout);
        QVERIFY2(ranToTheEnd, "the program ended during the soak");
        session.terminate();
        if (QTest::currentTestFailed())
            return;
        std::printf("program exit code 0 after terminate: ok\nsoak: %s\n",
                    missed == 0 ? "every target met" : "TARGETS MISSED");
        QCOMPARE(missed, 0);
    }

private:
    SoakOptions m_options;
};

// Time beyond --seconds for starting the program, logging in and ending
// (and for the shift's warm-up and its last step).
constexpr qint64 kStartAndEndSeconds = 600;

namespace {

const char* const kUsage = "bench_soak [--seconds N] [--drop-period S]     (defaults 3600 and 180)\n"
                           "bench_soak --shift [--seconds N] [--seed N] [--loaded-machine]\n"
                           "                                               (a random seed unless given)\n";

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SoakOptions options;
    ShiftOptions shiftOptions;
    shiftOptions.seed = QRandomGenerator::system()->generate64() % 1000000000ULL;
    bool shift = false;
    QStringList testArguments{QString::fromLocal8Bit(argv[0]), QStringLiteral("-silent")};
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--seconds") == 0 && hasValue) {
            options.seconds = QByteArray(argv[++i]).toInt();
        } else if (std::strcmp(argv[i], "--drop-period") == 0 && hasValue) {
            options.dropPeriodSeconds = QByteArray(argv[++i]).toInt();
        } else if (std::strcmp(argv[i], "--shift") == 0) {
            shift = true;
        } else if (std::strcmp(argv[i], "--loaded-machine") == 0) {
            shiftOptions.loadedMachine = true;
        } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            shiftOptions.seed = QByteArray(argv[++i]).toULongLong();
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("%s", kUsage);
            return 0;
        } else {
            testArguments << QString::fromLocal8Bit(argv[i]);
        }
    }
    if (options.seconds < 30 || options.dropPeriodSeconds < 10) {
        std::fprintf(stderr, "bench_soak: --seconds must be at least 30 and --drop-period at least 10\n");
        return 2;
    }
    // The test library ends a test function after 5 minutes unless told
    // otherwise: the soak runs for its length, its start and its end.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number((qint64(options.seconds) + kStartAndEndSeconds) * 1000));
    if (shift) {
        shiftOptions.seconds = options.seconds;
        ShiftSoak soak(shiftOptions);
        return QTest::qExec(&soak, testArguments);
    }
    Soak soak(options);
    return QTest::qExec(&soak, testArguments);
}

#include "main.moc"
