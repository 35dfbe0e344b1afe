#include "ShiftSoak.h"

#include "OperatorActions.h"
#include "RecorderFaults.h"
#include "tests/support/RealProgramHealth.h"
#include "tests/support/ScreenFrameCodes.h"

#include <QDir>
#include <QScopeGuard>

#include <cstdio>

namespace {

// The screen works again this long after a fault ended at the latest: a
// held stream waits for the live watchdog (20 s), a refused one for its
// reconnect rounds; with room for a loaded machine.
constexpr int kRecoveryBoundMs = 45000;
// The program's warm-up: its first pictures, then a visit to every screen
// and dialog the shift reaches (OperatorActions::visitEveryScreen), so that
// what a screen makes at its first showing and keeps is in the figures the
// end is measured against; then this long on 16 tiles.
constexpr int kWarmUpHoldMs = 20000;
// Between two steps the program runs on its own for a while.
constexpr int kPauseLowMs = 300;
constexpr int kPauseHighMs = 3000;

// Every channel shows small pictures at a low rate and has PTZ; every
// camera but the first has a minute of recordings yesterday (or tomorrow
// on the first of the month), the day the search finds, and the first one
// today from 11:00, the minute the export writes.
void prepareChannels(recsim::RecorderSim& sim)
{
    for (int ch = 0; ch < sim.channelCount(); ++ch) {
        recsim::StreamInfo main;
        main.resolution = 3;
        main.fps = ShiftMedia::kFramesPerSecond;
        recsim::StreamInfo sub;
        sub.id = 1;
        sub.resolution = 2;
        sub.fps = ShiftMedia::kFramesPerSecond;
        sim.setStreams(ch, {main, sub});
        sim.updateChannel(ch, [](recsim::ChannelState& s) { s.ptzCapability = 0x3F; });
    }
}

void addRecordings(recsim::RecorderSim& sim)
{
    const QDate today = QDate::currentDate();
    const QDate searchDay = today.day() > 1 ? today.addDays(-1) : today.addDays(1);
    for (int ch = 0; ch < SixteenTileSession::kChannels; ++ch) {
        recsim::Recording r;
        r.channel = ch;
        r.start = QDateTime(ch == 0 ? today : searchDay, QTime(ch == 0 ? 11 : 10, 0), Qt::UTC);
        r.end = r.start.addSecs(59);
        sim.addRecording(r);
    }
}

}  // namespace

void ShiftSoak::shift()
{
    if (!SixteenTileSession::toolsInstalled() || QStandardPaths::findExecutable("ffprobe").isEmpty())
        QSKIP("xdotool, Xvfb and ffmpeg are installed by scripts/setup-deps");
    const quint64 seed = m_options.seed;
    const QString keep = QDir::current().filePath(QStringLiteral("shift-soak-%1").arg(seed));
    QVERIFY(QDir().mkpath(keep));
    std::printf("shift soak: seed %llu, %d s; pictures and log kept in %s\n", static_cast<unsigned long long>(seed),
                m_options.seconds, qPrintable(keep));
    std::fflush(stdout);

    qputenv("POMIX_GUI_GAP_LOG_MS", QByteArray::number(ShiftContext::kGapLogFromMs));
    SixteenTileSession session;
    const auto keepLog = qScopeGuard([&] { session.keepLog(keep + "/program.log"); });
    session.start(POMIX_PROGRAM, keep + "/first-login.png", [](recsim::RecorderSim& sim) {
        prepareChannels(sim);
        addRecordings(sim);
    });
    if (QTest::currentTestFailed())
        return;
    const qint64 pid = session.program.processId();

    ShiftContext context(session, seed);
    context.state.videoArea = loggedVideoArea(QString::fromLatin1(session.log().text()));
    OperatorActions actions(context, keep + "/exports");
    RecorderFaults faults(context, prepareChannels);

    // Warm-up.
    context.beginStep();
    for (const auto& step : {std::function<QString()>([&] { return actions.screenWorks(60000); }),
                             std::function<QString()>([&] { return actions.visitEveryScreen(); })}) {
        const QString failure = step();
        QVERIFY2(failure.isEmpty(), qPrintable("warm-up: " + failure));
    }
    QVERIFY(context.hold(kWarmUpHoldMs));
    const ProcessFigures start = steadyFigures(pid);
    QVERIFY2(start.valid(), "the program ended during the warm-up");
    std::printf("after warm-up: resident %.1f MiB, %d file descriptors, %d threads, longest GUI gap %lld ms\n",
                mebibytes(start.residentKiB), start.openFiles, start.threads, context.runLongestGapMs());
    std::fflush(stdout);
    context.resetRunGaps();

    // On a loaded machine a gap over the strict target is printed as such,
    // and only one long enough to be a freeze fails.
    const int gapFailsFromMs = m_options.loadedMachine ? kLoadedGapLimitMs : kGapLimitMs;
    const char* const overTarget = m_options.loadedMachine ? " over the target" : " MISSED";
    if (m_options.loadedMachine)
        std::printf("a loaded machine: GUI gaps are printed against %d ms and fail from %d ms\n", kGapLimitMs,
                    kLoadedGapLimitMs);
    QElapsedTimer run;
    run.start();
    int step = 0;
    int gapMisses = 0;
    int gapFailures = 0;
    int faultSteps = 0;
    int sessionEnds = 0;
    qint64 longestRecoveryMs = 0;
    QString failure;
    while (run.elapsed() < m_options.seconds * 1000LL) {
        ++step;
        context.beginStep();
        session.sim.clearRequestLog();
        QString name;
        qint64 recoveryMs = -1;
        if (context.pick(3) == 0) {
            ++faultSteps;
            const ShiftScreen before = context.state.screen;
            name = QStringLiteral("fault: ") + faults.randomEpisode(&failure);
            context.stepLog();
            if (before != ShiftScreen::Login && context.state.screen == ShiftScreen::Login) {
                ++sessionEnds;
                name += QStringLiteral(" (the session ended: login page)");
            }
            if (failure.isEmpty() && context.running()) {
                QElapsedTimer recovery;
                recovery.start();
                failure = actions.screenWorks(kRecoveryBoundMs);
                recoveryMs = recovery.elapsed();
                longestRecoveryMs = qMax(longestRecoveryMs, recoveryMs);
            }
        } else {
            name = QStringLiteral("action: ") + actions.randomAction(&failure);
        }
        if (!context.running())
            failure = QStringLiteral("the program ended");
        // The pause after the step is the step's too: a gap the step caused
        // is logged when it ends, which may be after the step's last check.
        if (failure.isEmpty())
            context.hold(context.between(kPauseLowMs, kPauseHighMs));
        context.stepLog();
        const qint64 gap = context.stepLongestGapMs();
        const bool gapOk = gap < kGapLimitMs;
        const bool gapFails = gap >= gapFailsFromMs;
        gapMisses += gapOk ? 0 : 1;
        gapFailures += gapFails ? 1 : 0;
        std::printf("step %d at %lld s: %s%s, GUI gap %s%s%s\n", step, run.elapsed() / 1000, qPrintable(name),
                    recoveryMs >= 0 ? qPrintable(QStringLiteral(", screen works after %1 ms").arg(recoveryMs)) : "",
                    gap > 0 ? qPrintable(QStringLiteral("%1 ms").arg(gap)) : "< 100 ms",
                    gapOk ? "" : (gapFails ? " MISSED" : overTarget),
                    failure.isEmpty() ? "" : qPrintable(" FAILED: " + failure));
        std::fflush(stdout);
        if (!failure.isEmpty()) {
            session.display.grab(keep + QStringLiteral("/step-%1-failed.png").arg(step));
            break;
        }
    }
    QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("seed %1, step %2: %3").arg(seed).arg(step).arg(failure)));

    // Back where the warm-up ended: the live view on 16 tiles, no fault.
    faults.clearAll();
    context.beginStep();
    const QString back = actions.returnToSixteenTiles();
    QVERIFY2(back.isEmpty(), qPrintable("back to 16 tiles: " + back));
    QVERIFY(context.hold(kWarmUpHoldMs));
    const ProcessFigures end = settledFigures(pid, start, true);
    int missed = gapFailures;
    const bool countsOk = end.valid() && end.openFiles <= start.openFiles && end.threads <= start.threads;
    missed += countsOk ? 0 : 1;
    std::printf("after %d steps (%d faults, %d of them ending the session, longest recovery %lld ms, %d exports "
                "checked): %d file descriptors (warm-up %d), %d threads (warm-up %d): %s\n",
                step, faultSteps, sessionEnds, longestRecoveryMs, actions.exportsChecked(), end.openFiles,
                start.openFiles,
                end.threads, start.threads, countsOk ? "ok" : "MISSED");
    const double growth =
        start.residentKiB > 0 ? 100.0 * double(end.residentKiB - start.residentKiB) / double(start.residentKiB) : 0;
    const bool memoryOk = end.valid() && growth < kMemoryGrowthTargetPercent;
    missed += memoryOk ? 0 : 1;
    std::printf("resident memory: %.1f MiB after warm-up, %.1f MiB at the end, growth %.2f%% (target < %.0f%%): %s\n",
                mebibytes(start.residentKiB), mebibytes(end.residentKiB), growth, kMemoryGrowthTargetPercent,
                memoryOk ? "ok" : "MISSED");
    // Every gap of the run counts, also one read between two steps or on
    // the way back to 16 tiles.
    const bool runGapOk = context.runLongestGapMs() < kGapLimitMs;
    const bool runGapFails = context.runLongestGapMs() >= gapFailsFromMs;
    missed += runGapFails ? 1 : 0;
    std::printf("longest GUI gap of the run: %lld ms (target < %d ms), %d steps over it; longest in a login's wait "
                "for the recorder: %lld ms: %s\n",
                context.runLongestGapMs(), kGapLimitMs, gapMisses, context.loginLongestGapMs(),
                runGapOk ? "ok" : (runGapFails ? "MISSED" : "over the target"));
    if (m_options.loadedMachine)
        std::printf("on a loaded machine, longest GUI gap under %d ms: %s\n", kLoadedGapLimitMs,
                    runGapFails ? "MISSED" : "ok");
    std::fflush(stdout);
    session.terminate();
    if (QTest::currentTestFailed())
        return;
    const char* const verdict = missed > 0 ? "TARGETS MISSED"
        : gapMisses > 0 || !runGapOk       ? "every target met but the strict GUI gap, within the loaded bound"
                                           : "every target met";
    std::printf("program exit code 0 after terminate: ok\nshift soak (seed %llu): %s\n",
                static_cast<unsigned long long>(seed), verdict);
    QCOMPARE(missed, 0);
}
