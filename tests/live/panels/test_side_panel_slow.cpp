// The side panel's PTZ repetition at its real period, against the recorder
// simulator.
#include "SidePanelSession.h"
#include "tests/support/TimerBounds.h"
#include "tests/support/TimerExpiries.h"

#include <QElapsedTimer>

using sidepanel::SidePanelSession;

class TestSidePanelSlow : public QObject {
    Q_OBJECT
private slots:
    // Holding Left sends command 2 at once and again each second (never
    // sooner, late only by what a loaded machine makes it); the release
    // sends nothing and ends the repetition.
    void heldLeftRepeatsEverySecond()
    {
        SidePanelSession s(1000);
        QVERIFY(s.start());
        s.select(0);
        s.sim.clearRequestLog();
        QElapsedTimer clock;
        clock.start();
        TimerExpiries ticks(s.window->ptzTimer, clock);
        setLeftButtonHeldForTest(true);
        const qint64 pressBegan = clock.elapsed();
        s.press(PtzLeftButton);
        const qint64 pressEnded = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(ticks.expiries().size() >= 2, 2 * (1000 + int(kLoadedLatenessMs)));
        setLeftButtonHeldForTest(false);
        s.release(PtzLeftButton);
        QVERIFY(!s.window->ptzTimer->isActive());
        const QString faults = ticks.lengthFaults(1000, pressBegan, pressEnded);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        // The press and each tick send the command (a tick that finds the
        // last one still unanswered drops its repeat).
        QTRY_VERIFY_WITH_TIMEOUT(s.ptzCommands().size() >= 2, kReadinessWaitMs);
        QVERIFY(s.ptzCommands().size() <= 1 + ticks.expiries().size());
        for (const QByteArray& command : s.ptzCommands())
            QCOMPARE(command, QByteArray("ch=0&command=2"));
    }
};

QTEST_MAIN(TestSidePanelSlow)
#include "test_side_panel_slow.moc"
