// The live window's repaint pacing on a fake clock (tests/support/
// PacedPictureFeed.h): a tile fed 25 or 30 pictures a second, each repaint
// costing 0, 3 or 8 ms, shows every picture, because the repaint timer's
// ticks stay 33 ms apart from due time to due time whatever the repaint
// costs; at most one repaint a tick, and once the pictures stop, one every
// kIdleRepaintTicks ticks. A late picture (a key frame) that misses its
// tick while the next one does not leaves the tile a tick behind: half a
// tick later the tile is repainted once more, so no picture is drawn over
// and the tile is in step by the next tick; that repaint paints no other
// tile. The window is logged in to the simulator in the four-tile layout;
// the channels' streams are stopped and the test draws the pictures into
// the tiles itself.
#include "LiveWindowFixture.h"
#include "live/login/LoginTimersTestHook.h"

#include "tests/support/PacedPictureFeed.h"
#include "tests/support/ScreenTimers.h"
#include "tests/support/TimerBounds.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QtTest>

#include <memory>
#include <vector>

using livewindow::LiveWindowFixture;

namespace {
constexpr int kFourTileLayout = 1;
constexpr int kTiles = 4;

void drawPicture(QVideoWindow* tile, unsigned char value)
{
    std::vector<unsigned char> picture(size_t(352) * 240 * 3, value);
    tile->display(MediaOutputFormat::BGR24, 352, 240, picture.data(), 0, "Camera");
}
}  // namespace

class TestLiveRepaintPacing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPictureIsShown_data();
    void everyPictureIsShown();
    void latePicturesAreCaughtUp_data();
    void latePicturesAreCaughtUp();
    void catchUpPaintsOnlyTheTilesBehind();
    // Last: it ends the session.
    void sessionEndedWhileATileCatchesUp();

private:
    std::unique_ptr<LiveWindowFixture> m_session;
};

// One login for all cases. The channels' streams stop drawing: the
// simulator holds their frames and the streams drop what they queued; the
// one picture a decoding thread may still have in hand is waited out.
void TestLiveRepaintPacing::initTestCase()
{
    m_session = std::make_unique<LiveWindowFixture>(kTiles, true, kFourTileLayout);
    QVERIFY(m_session->login());
    QVERIFY(m_session->everyTileShowsPictures(kTiles));
    recsim::StreamFault stall;
    stall.stall = true;
    m_session->sim.setStreamFault(-1, stall);
    const auto framesDrawn = [this] {
        int drawn = 0;
        for (int i = 0; i < kTiles; ++i)
            drawn += m_session->tileStream(i)->framesDrawn.load();
        return drawn;
    };
    for (int i = 0; i < kTiles; ++i)
        m_session->tileStream(i)->setEnable(false);
    int drawn = framesDrawn();
    QElapsedTimer still;
    still.start();
    QVERIFY(QTest::qWaitFor(
        [&] {
            if (framesDrawn() != drawn) {
                drawn = framesDrawn();
                still.restart();
            }
            return still.elapsed() >= kLoadedLatenessMs;
        },
        kReadinessWaitMs));
}

void TestLiveRepaintPacing::cleanupTestCase() { m_session.reset(); }

void TestLiveRepaintPacing::everyPictureIsShown_data() { PacedPictureFeed::addRateAndCostRows(); }

void TestLiveRepaintPacing::everyPictureIsShown()
{
    MainWin* w = m_session->window;
    QBaseStream* stream = m_session->tileStream(0);
    const int drawnBefore = stream->framesDrawn.load();
    w->callRepaint();  // nothing left over from the stream
    const MainWinTimers& timers = mainWinTimers();
    PacedPictureFeed feed(w, w->repaintTimer, m_session->tile(0));
    QString faults;
    const PacedPictureFeed::Result run =
        feed.runRow(timers.repaintFirstMs, timers.repaintMs, 3 * MainWinCounts::kIdleRepaintTicks, &faults);
    // The stream drew nothing meanwhile: every picture was the test's.
    QCOMPARE(stream->framesDrawn.load(), drawnBefore);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    // Without pictures, a repaint every kIdleRepaintTicks ticks.
    const QList<int>& idle = run.paintsAfterTheLastPicture;
    QVERIFY2(idle.size() >= 3, qPrintable(QStringLiteral("%1 idle repaints").arg(idle.size())));
    for (qsizetype k = 2; k < idle.size(); ++k)
        QCOMPARE(idle[k] - idle[k - 1], MainWinCounts::kIdleRepaintTicks);
}

void TestLiveRepaintPacing::latePicturesAreCaughtUp_data() { PacedPictureFeed::addLatenessRows(); }

void TestLiveRepaintPacing::latePicturesAreCaughtUp()
{
    MainWin* w = m_session->window;
    w->callRepaint();
    const MainWinTimers& timers = mainWinTimers();
    PacedPictureFeed feed(w, w->repaintTimer, m_session->tile(0), w->catchUpTimer);
    const QString faults = feed.lateRowFaults(timers.repaintFirstMs, timers.repaintMs);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

// The first tile, whose catch-up repaint holds the video area's top-left
// point, is caught up alone: the second tile's newer picture, which that
// repaint does not draw, waits for the next tick rather than count as shown.
void TestLiveRepaintPacing::catchUpPaintsOnlyTheTilesBehind()
{
    MainWin* w = m_session->window;
    QVideoWindow* behind = m_session->tile(0);
    QVideoWindow* inStep = m_session->tile(1);
    w->callRepaint();
    const int behindDrawnOver = behind->picturesDrawnOver();
    const int inStepDrawnOver = inStep->picturesDrawnOver();
    drawPicture(behind, 0x10);
    drawPicture(behind, 0x20);
    drawPicture(inStep, 0x30);
    QVERIFY(expireNow(w->repaintTimer));
    QVERIFY(behind->behindItsCamera());
    QVERIFY(!inStep->hasNewFrame());
    QVERIFY(w->catchUpTimer->isActive());
    drawPicture(inStep, 0x40);
    QVERIFY(expireNow(w->catchUpTimer));
    QVERIFY(!behind->behindItsCamera());
    QVERIFY(!behind->hasNewFrame());
    QVERIFY(inStep->hasNewFrame());
    QCOMPARE(behind->picturesDrawnOver(), behindDrawnOver);
    QVERIFY(expireNow(w->repaintTimer));
    QVERIFY(!inStep->hasNewFrame());
    QCOMPARE(inStep->picturesDrawnOver(), inStepDrawnOver);
}

// The recorder ends the session (its password changed, a status event) while
// a catch-up is due: the catch-up goes with the session's other timers, so
// nothing paints the tiles of a session that has ended. The catch-up is
// given a length no test runs for, so it is still due when the session ends.
void TestLiveRepaintPacing::sessionEndedWhileATileCatchesUp()
{
    QPointer<MainWin> w = m_session->window;
    QVideoWindow* behind = m_session->tile(0);
    w->callRepaint();
    w->catchUpTimer->setInterval(kNeverExpiresMs);
    drawPicture(behind, 0x50);
    drawPicture(behind, 0x60);
    QVERIFY(expireNow(w->repaintTimer));
    QVERIFY(w->catchUpTimer->isActive());
    LoginTimers timers;
    timers.cleanupAfterShowMs = kNeverExpiresMs;
    setLoginTimersForTest(timers);
    m_session->sim.setCredentials(simfixture::kUser, "changed-pw");
    m_session->sim.pushNotify("1\n");
    QTRY_VERIFY_WITH_TIMEOUT(m_session->page.page->isVisible(), kReadinessWaitMs);
    // The window stays until the login page's clean-up, held off here.
    QVERIFY(w);
    QVERIFY(!w->catchUpTimer->isActive());
    resetLoginTimersForTest();
}

QTEST_MAIN(TestLiveRepaintPacing)
#include "test_live_repaint_pacing.moc"
