// The live window's repaint pacing on a fake clock (tests/support/
// PacedPictureFeed.h): a tile fed 25 or 30 pictures a second, each repaint
// costing 0, 3 or 8 ms, shows every picture, because the repaint timer's
// ticks stay 33 ms apart from due time to due time whatever the repaint
// costs; at most one repaint a tick, and once the pictures stop, one every
// kIdleRepaintTicks ticks. The window is logged in to the simulator in the
// one-tile layout; its channel's stream is stopped and the test draws the
// pictures into the tile itself.
#include "LiveWindowFixture.h"

#include "tests/support/PacedPictureFeed.h"
#include "tests/support/ScreenTimers.h"
#include "tests/support/TimerBounds.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

using livewindow::LiveWindowFixture;

namespace {
constexpr int kOneTileLayout = 0;
}  // namespace

class TestLiveRepaintPacing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPictureIsShown_data();
    void everyPictureIsShown();

private:
    std::unique_ptr<LiveWindowFixture> m_session;
};

// One login for all cases. The channel's stream stops drawing: the
// simulator holds its frames and the stream drops what it queued; the one
// picture a decoding thread may still have in hand is waited out.
void TestLiveRepaintPacing::initTestCase()
{
    m_session = std::make_unique<LiveWindowFixture>(1, true, kOneTileLayout);
    QVERIFY(m_session->login());
    QVERIFY(m_session->everyTileShowsPictures(1));
    recsim::StreamFault stall;
    stall.stall = true;
    m_session->sim.setStreamFault(-1, stall);
    QBaseStream* stream = m_session->tileStream(0);
    stream->setEnable(false);
    int drawn = stream->framesDrawn.load();
    QElapsedTimer still;
    still.start();
    QVERIFY(QTest::qWaitFor(
        [&] {
            if (stream->framesDrawn.load() != drawn) {
                drawn = stream->framesDrawn.load();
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

QTEST_MAIN(TestLiveRepaintPacing)
#include "test_live_repaint_pacing.moc"
