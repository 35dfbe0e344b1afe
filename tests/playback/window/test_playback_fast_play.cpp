// Fast play as the user sees it, on a fake clock (tests/support/
// PacedPictureFeed.h): the playback window's tile fed the pictures of a
// 30-fps recording (each marked with its frame code, as the simulator marks
// them), first at the recording's pace for a second and then at twice or
// four times it, as the recorder sends them once the speed is raised, the
// window's repaint timer expiring when the fake clock says so. The picture
// on the screen is read after every tick's repaint.
//
// Once fast play has run a few ticks, every tick repaints the tile and
// shows the newest picture fed before it, so the recording moves on by two
// or four pictures a repaint, evenly, not in bursts (one picture on, one
// more, then a jump): the tile holds no picture back, is never behind its
// pictures and is never caught up between two ticks, also when a key frame
// comes late. The speed slider's command to the recorder is the controls'
// test's; the screen is shown without a search, so no stream draws into the
// tile but the test.
#include "PlaybackPacedFeed.h"
#include "PlaybackWindowFixture.h"

#include "tests/support/ScreenFrameCodes.h"

#include <QScreen>
#include <QtTest>

#include <memory>
#include <optional>

using playbackwindow::pacedFeedWithCatchUp;
using playbackwindow::PlaybackWindowFixture;

namespace {

constexpr int kRecordingFps = 30;
constexpr int kWidth = 352;
constexpr int kHeight = 240;

// The frame code of the picture the tile shows on the screen; -1 when none
// reads.
int frameOnScreen(PlaybackWin* window)
{
    const QRect picture = window->tile()->pictureRect();
    QWidget* top = window->window();
    const QPoint at = window->mapTo(top, picture.topLeft());
    // The code band is at the picture's top.
    const int height = qMin(picture.height(), qMax(96, picture.height() / 3));
    const QImage band = top->screen()->grabWindow(top->winId(), at.x(), at.y(), picture.width(), height).toImage();
    const std::optional<recsim::FrameCode> code = tileFrameCode(band, band.rect());
    return code ? code->frame : -1;
}

// What one tick of the repaint timer showed.
struct Tick {
    int fed = 0;     // pictures fed by its due time
    int shown = -1;  // frame code on the screen after it; -1 none read
    int paints = 0;
    bool behind = false;
};

}  // namespace

class TestPlaybackFastPlay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTickShowsTheNewestPicture_data();
    void everyTickShowsTheNewestPicture();

private:
    std::unique_ptr<PlaybackWindowFixture> m_session;
};

void TestPlaybackFastPlay::initTestCase()
{
    m_session = std::make_unique<PlaybackWindowFixture>(1);
    QVERIFY(m_session->enterPlayback());
}

void TestPlaybackFastPlay::cleanupTestCase() { m_session.reset(); }

void TestPlaybackFastPlay::everyTickShowsTheNewestPicture_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("paintCostMs");
    // A key frame a second of the recording comes this late (less than a
    // picture's period at the speed, so the pictures keep their order).
    QTest::addColumn<int>("keyFrameLateMs");
    QTest::newRow("twice the speed") << 2 << 3 << 0;
    QTest::newRow("twice the speed, repaint 8 ms") << 2 << 8 << 0;
    QTest::newRow("twice the speed, a key frame 12 ms late") << 2 << 3 << 12;
    QTest::newRow("four times the speed") << 4 << 3 << 0;
    QTest::newRow("four times the speed, repaint 8 ms") << 4 << 8 << 0;
    QTest::newRow("four times the speed, a key frame 6 ms late") << 4 << 3 << 6;
}

void TestPlaybackFastPlay::everyTickShowsTheNewestPicture()
{
    QFETCH(int, speed);
    QFETCH(int, paintCostMs);
    QFETCH(int, keyFrameLateMs);
    // A second at the recording's pace, then four at the speed. The tile
    // sees fast play from the pictures a paint: the first ticks of it may
    // still hold a picture back (and catch it up) as at the recording's pace.
    constexpr int kNormalPictures = kRecordingFps;
    constexpr int kFastSeconds = 4;
    constexpr int kSettlingTicks = 4;
    const int pictures = kNormalPictures + kRecordingFps * speed * kFastSeconds;

    PlaybackWin* w = m_session->window;
    const std::unique_ptr<PacedPictureFeed> feed = pacedFeedWithCatchUp(w);
    QVERIFY(feed);
    const PlaybackWinTimers& timers = playbackWinTimers();
    feed->setPictureSource([](QVideoWindow* tile, int picture) {
        const QByteArray i420 = recsim::paintPicture(kWidth, kHeight, recsim::FrameCode{0, picture});
        tile->display(MediaOutputFormat::I420, kWidth, kHeight, reinterpret_cast<const unsigned char*>(i420.data()), 0,
                      "Camera 1");
    });
    // Judged from the kSettlingTicks-th tick after the first fast picture.
    QList<Tick> ticks;
    int fastTicks = 0;
    int judgedCatchUps = 0;
    feed->setExpiryWatcher([&](const PacedPictureFeed::Expiry& expiry) {
        const bool judged = fastTicks >= kSettlingTicks;
        if (expiry.catchUp) {
            judgedCatchUps += judged ? 1 : 0;
            return;
        }
        if (expiry.fed > kNormalPictures)
            ++fastTicks;
        // The last tick of a run has no picture after it.
        if (judged && expiry.fed < pictures)
            ticks << Tick{expiry.fed, expiry.paints > 0 ? frameOnScreen(w) : -1, expiry.paints, expiry.behind};
    });

    const qint64 firstPictureUs = qint64(timers.repaintMs) * 1000 + 1000;
    const auto pictureUs = [&](int k) {
        const qint64 lateUs = k % kRecordingFps == 0 ? qint64(keyFrameLateMs) * 1000 : 0;
        if (k < kNormalPictures)
            return firstPictureUs + qint64(k) * 1000000 / kRecordingFps + lateUs;
        return firstPictureUs + qint64(kNormalPictures) * 1000000 / kRecordingFps
            + qint64(k - kNormalPictures) * 1000000 / (kRecordingFps * speed) + lateUs;
    };
    const PacedPictureFeed::Result run = feed->runSchedule(timers.repaintMs, pictures, pictureUs, paintCostMs);
    QVERIFY(!run.timerStopped);
    QCOMPARE(run.fed, pictures);
    QCOMPARE(run.refused, 0);
    QCOMPARE(run.mostPaintsInATick, 1);

    // Each tick shows the newest picture fed before it: 'shown/newest'.
    QString seen;
    QString faults;
    for (qsizetype k = 0; k < ticks.size(); ++k) {
        const Tick& tick = ticks[k];
        seen += QStringLiteral(" %1/%2").arg(tick.shown).arg(tick.fed - 1);
        if (!faults.isEmpty())
            continue;
        if (tick.paints != 1 || tick.shown != tick.fed - 1)
            faults =
                QStringLiteral("judged tick %1 showed picture %2 with %3 fed").arg(k + 1).arg(tick.shown).arg(tick.fed);
        else if (tick.behind)
            faults = QStringLiteral("the tile was behind its pictures after judged tick %1").arg(k + 1);
        else if (k > 0 && qAbs(tick.shown - ticks[k - 1].shown - speed) > 1)
            faults = QStringLiteral("judged tick %1 moved on by %2").arg(k + 1).arg(tick.shown - ticks[k - 1].shown);
    }
    if (faults.isEmpty() && judgedCatchUps > 0)
        faults = QStringLiteral("%1 catch-ups in fast play").arg(judgedCatchUps);
    const QString report = QStringLiteral("%1; shown/newest:%2").arg(faults.isEmpty() ? "ok" : faults, seen);
    QVERIFY2(faults.isEmpty(), qPrintable(report));
    // The whole of fast play but its first ticks was judged.
    QVERIFY2(ticks.size() >= kFastSeconds * 1000 / timers.repaintAgainMs - kSettlingTicks - 1, qPrintable(report));
}

QTEST_MAIN(TestPlaybackFastPlay)
#include "test_playback_fast_play.moc"
