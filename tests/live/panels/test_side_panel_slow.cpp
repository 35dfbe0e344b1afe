// The side panel's PTZ repetition at its real period, against the recorder
// simulator.
#include "SidePanelSession.h"

using sidepanel::SidePanelSession;

class TestSidePanelSlow : public QObject {
    Q_OBJECT
private slots:
    // Holding Left sends command 2 at once and about 1 and 2 s later; the
    // release sends nothing and ends the repetition.
    void heldLeftRepeatsEverySecond()
    {
        SidePanelSession s(1000);
        QVERIFY(s.start());
        s.select(0);
        s.sim.clearRequestLog();
        setLeftButtonHeldForTest(true);
        s.press(PtzLeftButton);
        QVERIFY(s.waitForPtzCommands(3, 4000));
        QTest::qWait(300);
        setLeftButtonHeldForTest(false);
        s.release(PtzLeftButton);
        QTest::qWait(1500);
        QList<qint64> times;
        for (const recsim::LoggedRequest& request : s.sim.requests("/cgi-bin/ptz.cgi")) {
            QVERIFY2(request.target.endsWith("ch=0&command=2"), request.target.constData());
            times << request.msecs;
        }
        QCOMPARE(times.size(), 3);
        for (int i = 1; i < 3; ++i) {
            const qint64 gap = times[i] - times[i - 1];
            QVERIFY2(gap >= 900 && gap <= 1300, QByteArray::number(gap).constData());
        }
    }
};

QTEST_MAIN(TestSidePanelSlow)
#include "test_side_panel_slow.moc"
