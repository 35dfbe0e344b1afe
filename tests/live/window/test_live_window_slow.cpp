// The live window's long waits and timers at their real lengths: the
// agent's connection wait (10000 tests of 10 ms), an unreachable recorder
// that ends the session after the agent's failed reconnections, and the
// housekeeping and profiling ticks, sequential mode's interval; and video
// on 16 tiles for a minute.
#include "LiveWindowFixture.h"

#include "core/SessionGlobals.h"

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
        QTRY_COMPARE_WITH_TIMEOUT(f.sim.openConnectionCount(), 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(f.window.isNull() && mainWin == nullptr, 5000);
    }

    // The housekeeping tick every second (the clock drawn at the first),
    // the first repaint after 50 ms and then every 33 ms, and the profile
    // tick every 5 s while debugging.
    void housekeepingAndProfileTicks()
    {
        LiveWindowFixture f(1);
        QVERIFY(f.login());
        MainWin* w = f.window;
        QVERIFY(!w->vPanel->timeText().isEmpty());
        QSignalSpy guest(w->checkGuestTimer, &QTimer::timeout);
        QSignalSpy repaint(w->repaintTimer, &QTimer::timeout);
        QTest::qWait(3500);
        QVERIFY2(guest.count() >= 3 && guest.count() <= 4, qPrintable(QString::number(guest.count())));
        QCOMPARE(w->repaintTimer->interval(), 33);
        QVERIFY2(repaint.count() >= 50 && repaint.count() <= 107, qPrintable(QString::number(repaint.count())));

        w->changeShowProfile();
        QVERIFY(showDebugMode);
        QSignalSpy profile(w->profileTimer, &QTimer::timeout);
        QTest::qWait(4500);
        QCOMPARE(profile.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(profile.count(), 1, 1500);
        w->changeShowProfile();
        QVERIFY(!showDebugMode);
        QVERIFY(!w->profileTimer->isActive());
    }

    // Sequential mode at an interval of 3 s: each page change 3 s +- 0.3 s
    // after the one before, wrapping to the first page.
    void sequentialModeAtItsRealInterval()
    {
        LiveWindowFixture f(12, true, 1);
        LiveWindowFixture::setSetting("auto_switch_time", "3");
        QVERIFY(f.login());
        MainWin* w = f.window;
        QElapsedTimer clock;
        QList<qint64> changes;
        QList<int> pages;
        connect(w->autoSwitchTimer, &QTimer::timeout, w, [&] {
            changes << clock.elapsed();
            pages << w->monitorSetting.nSelectedPage[1];
        });
        clock.start();
        emit hPanel->controlHPanelButtonReleased(15, false, false);
        QTRY_VERIFY_WITH_TIMEOUT(changes.size() >= 3, 12000);
        QCOMPARE(pages.mid(0, 3), (QList<int>{1, 2, 0}));
        qint64 previous = 0;
        for (qint64 at : changes.mid(0, 3)) {
            QVERIFY2(qAbs(at - previous - 3000) <= 300, qPrintable(QString::number(at - previous)));
            previous = at;
        }
    }
};

QTEST_MAIN(TestLiveWindowSlow)
#include "test_live_window_slow.moc"
