// The pointer's timers at their real lengths: the 450 ms of the right
// button's menu, and on a digitally zoomed tile the 500 ms hold that zooms
// in (then every 30 ms), the 200 ms after which a move pans, the click that
// re-centres, and the right-button hold that zooms out instead of opening
// the menu.
#include "tests/live/window/LiveInputSession.h"
#include "tests/support/TimerExpiries.h"

#include <QElapsedTimer>

using namespace liveinput;

class TestLiveInputSlow : public QObject {
    Q_OBJECT
private slots:
    // Released at once, a right press opens the menu; held, the menu time
    // runs out (no sooner than 450 ms after the press, late only by what a
    // loaded machine makes it) and the release opens none.
    void menuTimerAtItsRealLength()
    {
        LiveInputSession s;
        QVERIFY(s.start());
        s.selectTile(1);
        const QPoint at = s.pictureCentre(1);
        QVERIFY(LiveInputSession::menuDuring([&] {
                    s.press(Qt::RightButton, at);
                    s.release(Qt::RightButton, at);
                }).opened);
        QElapsedTimer clock;
        clock.start();
        TimerExpiries menuTime(s.window->contextMenuTimer, clock);
        qint64 pressBegan = 0;
        qint64 pressEnded = 0;
        QVERIFY(!LiveInputSession::menuDuring([&] {
                     pressBegan = clock.elapsed();
                     s.press(Qt::RightButton, at);
                     pressEnded = clock.elapsed();
                     QTRY_VERIFY_WITH_TIMEOUT(!menuTime.expiries().isEmpty(), 450 + kLoadedLatenessMs);
                     s.release(Qt::RightButton, at);
                 }).opened);
        QCOMPARE(menuTime.expiries().size(), 1);
        const QString faults = menuTime.lengthFaults(450, pressBegan, pressEnded);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    void zoomGestureOnAZoomedTile()
    {
        LiveInputSession s;
        QVERIFY(s.start());
        MainWin* w = s.window;
        QVERIFY(s.everyTileShowsPictures(4));
        s.selectTile(0);
        w->enableDigitalZoom(true);
        QVideoWindow* tile = s.tile(0);
        const QPoint centre = s.pictureCentre(0);

        // Held still: zooms in after 500 ms (never sooner, late only by what
        // a loaded machine makes it), and again every 30 ms.
        setLeftButtonHeldForTest(true);
        s.moveTo(centre);
        QElapsedTimer clock;
        clock.start();
        {
            TimerExpiries zoomTime(w->zoomInTimer, clock);
            const qint64 pressBegan = clock.elapsed();
            s.press(Qt::LeftButton, centre);
            const qint64 pressEnded = clock.elapsed();
            QVERIFY(!tile->isDigitalZoomIn());
            QTRY_VERIFY_WITH_TIMEOUT(zoomTime.expiries().size() >= 3, 500 + 2 * 30 + 3 * kLoadedLatenessMs);
            QVERIFY(tile->isDigitalZoomIn());
            const TimerExpiries::Expiry held = zoomTime.expiries().first();
            QVERIFY2(held.arrivedMs - pressBegan >= coarseTimerEarliestMs(500),
                     QByteArray::number(held.arrivedMs - pressBegan));
            QVERIFY2(held.arrivedMs - pressEnded <= 500 + kLoadedLatenessMs,
                     QByteArray::number(held.arrivedMs - pressEnded));
            for (qsizetype k = 1; k < zoomTime.expiries().size(); ++k) {
                const qint64 step = zoomTime.expiries()[k].arrivedMs - zoomTime.expiries()[k - 1].arrivedMs;
                QVERIFY2(step >= coarseTimerEarliestMs(30) && step <= 30 + kLoadedLatenessMs, QByteArray::number(step));
            }
        }
        setLeftButtonHeldForTest(false);
        s.release(Qt::LeftButton, centre);
        QVERIFY(w->bDZZoomedByHold);
        QVERIFY(!w->zoomInTimer->isActive());

        // A short click re-centres the zoomed picture on the clicked point.
        const QPoint offCentre = centre + QPoint(-60, -40);
        const QPoint before = tile->getPicPosViaViewPos(centre);
        s.moveTo(offCentre);
        s.click(offCentre);
        const QPoint recentred = tile->getPicPosViaViewPos(centre);
        QVERIFY(recentred != before);

        // Moving later than 200 ms after the press pans; the release then
        // does not re-centre.
        setLeftButtonHeldForTest(true);
        s.moveTo(centre);
        s.press(Qt::LeftButton, centre);
        QTest::qWait(250);
        s.moveTo(centre - QPoint(30, 0));
        s.moveTo(centre - QPoint(60, 0));
        QVERIFY(w->bDZDragged);
        const QPoint panned = tile->getPicPosViaViewPos(centre);
        QVERIFY(panned != recentred);
        setLeftButtonHeldForTest(false);
        s.release(Qt::LeftButton, centre - QPoint(60, 0));
        QCOMPARE(tile->getPicPosViaViewPos(centre), panned);

        // The right button held zooms out back to the whole picture, and no
        // menu opens.
        const MenuSeen menu = LiveInputSession::menuDuring([&] {
            s.press(Qt::RightButton, centre);
            QTRY_VERIFY_WITH_TIMEOUT(!tile->isDigitalZoomIn(), kReadinessWaitMs);
            s.release(Qt::RightButton, centre);
        });
        QVERIFY(!menu.opened);
        QVERIFY(!w->zoomOutTimer->isActive());
    }
};

QTEST_MAIN(TestLiveInputSlow)
#include "test_live_input_slow.moc"
