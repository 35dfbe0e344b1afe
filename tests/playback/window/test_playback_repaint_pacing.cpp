// The playback window's repaint pacing on a fake clock (tests/support/
// PacedPictureFeed.h): its tile fed 25 or 30 pictures a second, each
// repaint costing 0, 3 or 8 ms, shows every picture, the repaint timer's
// ticks 33 ms apart from due time to due time; at most one repaint a tick,
// none once the pictures stop. A late picture (a key frame) that leaves the
// tile a tick behind is caught up half a tick later: no picture is drawn
// over. The screen is shown without a search, so no
// stream draws into the tile but the test.
#include "PlaybackPacedFeed.h"
#include "PlaybackWindowFixture.h"

#include "tests/support/PacedPictureFeed.h"
#include "tests/support/ScreenTimers.h"

#include <QtTest>

#include <memory>

using playbackwindow::pacedFeedWithCatchUp;
using playbackwindow::PlaybackWindowFixture;

class TestPlaybackRepaintPacing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPictureIsShown_data();
    void everyPictureIsShown();
    void latePicturesAreCaughtUp_data();
    void latePicturesAreCaughtUp();

private:
    static constexpr int kIdleTicksAfterThePictures = 20;
    std::unique_ptr<PlaybackWindowFixture> m_session;
};

void TestPlaybackRepaintPacing::initTestCase()
{
    m_session = std::make_unique<PlaybackWindowFixture>(1);
    QVERIFY(m_session->enterPlayback());
}

void TestPlaybackRepaintPacing::cleanupTestCase() { m_session.reset(); }

void TestPlaybackRepaintPacing::everyPictureIsShown_data() { PacedPictureFeed::addRateAndCostRows(); }

void TestPlaybackRepaintPacing::everyPictureIsShown()
{
    PlaybackWin* w = m_session->window;
    QTimer* timer = screenTimer(w, "repaintTimer");
    QVERIFY(timer);
    const PlaybackWinTimers& timers = playbackWinTimers();
    PacedPictureFeed feed(w, timer, w->tile());
    QString faults;
    const PacedPictureFeed::Result run =
        feed.runRow(timers.repaintMs, timers.repaintAgainMs, kIdleTicksAfterThePictures, &faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    // The tick after the last picture shows it; the idle ones repaint nothing.
    QCOMPARE(run.paintsAfterTheLastPicture, QList<int>{1});
}

void TestPlaybackRepaintPacing::latePicturesAreCaughtUp_data() { PacedPictureFeed::addLatenessRows(); }

void TestPlaybackRepaintPacing::latePicturesAreCaughtUp()
{
    const std::unique_ptr<PacedPictureFeed> feed = pacedFeedWithCatchUp(m_session->window);
    QVERIFY(feed);
    const PlaybackWinTimers& timers = playbackWinTimers();
    const QString faults = feed->lateRowFaults(timers.repaintMs, timers.repaintAgainMs);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

QTEST_MAIN(TestPlaybackRepaintPacing)
#include "test_playback_repaint_pacing.moc"
