// The live window's long waits and timers at their real lengths: the
// agent's connection wait (10000 tests of 10 ms), an unreachable recorder
// that ends the session after the agent's failed reconnections, and the
// housekeeping and profiling ticks, sequential mode's interval; and video
// on 16 tiles for a minute.
#include "LiveWindowFixture.h"

#include "core/SessionGlobals.h"
#include "tests/support/TimerBounds.h"
#include "tests/support/TimerExpiries.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <vector>

using livewindow::LiveWindowFixture;

namespace {

// Seconds of video the 16-tile run watches: POMIX_TEST_VIDEO_SECONDS, else a minute.
int videoSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("POMIX_TEST_VIDEO_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 60;
}

}  // namespace

class TestLiveWindowSlow : public QObject {
    Q_OBJECT
private slots:
    // No notification connection ever opens: the login waits 100 s, then
    // fails and removes the agent.
    void agentWaitRunsItsFullLength()
    {
        LiveWindowFixture f(4, false);
        recsim::Fault refused;
        refused.status = 500;
        f.sim.addFault(recsim::Endpoint::Notify, refused);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!f.login());
        QVERIFY2(clock.elapsed() >= 100000, qPrintable(QString::number(clock.elapsed())));
        const QByteArray log = f.page.log->text();
        QCOMPARE(log.count("quit while loop 10000 (mainwin.cpp, "), 2);
        QVERIFY(log.contains("delete masterAgent ok\n"));
        QCOMPARE(f.page.answerer->messages, QStringList{"Connection failed. Please try again."});
    }

    // The recorder goes away: after its failed reconnections the agent
    // reports it, and the session ends with the login page shown.
    void unreachableRecorderEndsTheSession()
    {
        LiveWindowFixture f(4, false);
        QVERIFY(f.login());
        QVERIFY(f.everyTileShowsPictures(4));
        f.sim.setRefuseConnections(true);
        f.sim.dropAllConnections(recsim::CloseMode::Reset);
        QTRY_VERIFY_WITH_TIMEOUT(f.page.page->isVisible(), 90000);
        QVERIFY(f.page.log->text().contains("MainWin::customEvent--doLogout\n"));
        QCOMPARE(szLoginUser[0], '\0');
        QVERIFY(f.window.isNull() || (!f.window->isVisible() && f.window->monitorStream.empty()));
    }

    // Video on 16 tiles, then the bar's Logout: the pictures keep coming on
    // every tile (at least 100 a minute), and afterwards nothing stays
    // connected and the page's clean-up removes the session. A minute unless
    // POMIX_TEST_VIDEO_SECONDS says otherwise: the thread checker's run
    // (label threads) watches the same steps for a shorter time.
    void videoOnSixteenTilesThenLogout()
    {
        constexpr int kChannels = 16;
        const int seconds = videoSeconds();
        LiveWindowFixture f(kChannels);
        QVERIFY(f.login());
        QVERIFY(f.everyTileShowsPictures(kChannels, 60000));
        std::vector<int> drawn;
        for (int i = 0; i < kChannels; ++i)
            drawn.push_back(f.tileStream(i)->framesDrawn);
        QTest::qWait(seconds * 1000);
        const int atLeast = seconds * 100 / 60;
        for (int i = 0; i < kChannels; ++i) {
            const int more = f.tileStream(i)->framesDrawn - drawn[size_t(i)];
            QVERIFY2(more > atLeast, qPrintable(QStringLiteral("tile %1: %2").arg(i).arg(more)));
        }
        emit hPanel->controlHPanelButtonReleased(26, false, false);
        QVERIFY(f.page.page->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(f.sim.openConnectionCount(), 0, kReadinessWaitMs);
        // The page's clean-up, 2 s after it is shown.
        QTRY_VERIFY_WITH_TIMEOUT(f.window.isNull() && mainWin == nullptr, kReadinessWaitMs);
    }

    // The housekeeping tick every second, the repaint every 33 ms once the
    // first one ran, the alarm highlight's blink every 2 s, and the profile
    // tick every 5 s while debugging: each restarted where the test knows
    // when, then its expiries measured.
    void housekeepingAndProfileTicks()
    {
        LiveWindowFixture f(1);
        QVERIFY(f.login());
        MainWin* w = f.window;
        QVERIFY(!w->vPanel->timeText().isEmpty());
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(w->repaintTimer->interval(), 33, kReadinessWaitMs);
        const struct {
            QTimer* timer;
            qint64 lengthMs;
            int expiries;
        } ticks[] = {{w->checkGuestTimer, 1000, 3}, {w->repaintTimer, 33, 30}, {w->highlightTimer, 2000, 2}};
        for (const auto& tick : ticks) {
            TimerExpiries expiries(tick.timer, clock);
            const qint64 startedAfter = clock.elapsed();
            tick.timer->start();
            const qint64 startedBefore = clock.elapsed();
            QTRY_VERIFY_WITH_TIMEOUT(expiries.expiries().size() >= tick.expiries,
                                     int(tick.expiries * (tick.lengthMs + kLoadedLatenessMs)));
            const QString faults = expiries.lengthFaults(tick.lengthMs, startedAfter, startedBefore);
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 ms: %2").arg(tick.lengthMs).arg(faults)));
        }

        TimerExpiries profile(w->profileTimer, clock);
        const qint64 startedAfter = clock.elapsed();
        w->changeShowProfile();
        const qint64 startedBefore = clock.elapsed();
        QVERIFY(showDebugMode);
        QTRY_VERIFY_WITH_TIMEOUT(!profile.expiries().isEmpty(), 5000 + kLoadedLatenessMs);
        const QString faults = profile.lengthFaults(5000, startedAfter, startedBefore);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        w->changeShowProfile();
        QVERIFY(!showDebugMode);
        QVERIFY(!w->profileTimer->isActive());
    }

    // Sequential mode at an interval of 3 s: each page change 3 s after the
    // one before (never sooner, late only by what a loaded machine makes
    // it), wrapping to the first page.
    void sequentialModeAtItsRealInterval()
    {
        LiveWindowFixture f(12, true, 1);
        LiveWindowFixture::setSetting("auto_switch_time", "3");
        QVERIFY(f.login());
        MainWin* w = f.window;
        QElapsedTimer clock;
        clock.start();
        QList<int> pages;
        connect(w->autoSwitchTimer, &QTimer::timeout, w, [&] { pages << w->monitorSetting.nSelectedPage[1]; });
        TimerExpiries changes(w->autoSwitchTimer, clock);
        const qint64 startedAfter = clock.elapsed();
        emit hPanel->controlHPanelButtonReleased(15, false, false);
        const qint64 startedBefore = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(pages.size() >= 3, 3 * (3000 + kLoadedLatenessMs));
        QCOMPARE(pages.mid(0, 3), (QList<int>{1, 2, 0}));
        const QString faults = changes.lengthFaults(3000, startedAfter, startedBefore);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }
};

QTEST_MAIN(TestLiveWindowSlow)
#include "test_live_window_slow.moc"
