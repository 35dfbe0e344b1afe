// The pictures a decoder holds back for reordering (B-frames) on a real
// playback stream against the simulator's recordings with B-frames, read by
// their frame codes off the tile: they belong to the place they were
// decoded at. Reverse play, pressed while the stream plays forward, shows
// its first key frame at once and every key frame after it for its own
// while; forward play again goes on from the place of the turn, with no
// reverse picture the decoder held among its pictures; a seek to a place
// of another picture size shows no picture of the old place, and a seek
// the recorder refuses loses none.

#include "PlaybackFixture.h"
#include "tests/support/TimerBounds.h"

#include <QElapsedTimer>
#include <QTest>

#include <mutex>
#include <vector>

using namespace PlaybackFixture;

namespace {

constexpr int kFps = 30;
constexpr int kGop = 30;              // one key frame a second
constexpr int kKeyFrameGapMs = 1000;  // kGop pictures at kFps
// A picture that the recorder sends within a key-frame interval of a press
// reaches the tile by then on a loaded machine.
constexpr qint64 kFirstPictureBoundMs = kKeyFrameGapMs + kLoadedLatenessMs;
// Long enough that the codes of the pictures played here never wrap.
constexpr int kClipSeconds = 8;

// Keeps when each picture reached the tile, beside what the tile reads.
class TimedTile : public CodeReadingTile {
public:
    TimedTile() { m_clock.start(); }
    void display(int format, int width, int height, const unsigned char* picture, long long timeStamp,
                 const char* channelName) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        CodeReadingTile::display(format, width, height, picture, timeStamp, channelName);
        m_times.push_back(m_clock.elapsed());
    }
    qint64 now() const { return m_clock.elapsed(); }
    // Each picture with the time it was drawn, under one lock.
    std::vector<std::pair<SeenPicture, qint64>> timed() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        const std::vector<SeenPicture> pictures = seen();
        std::vector<std::pair<SeenPicture, qint64>> out;
        for (size_t i = 0; i < pictures.size(); ++i)
            out.emplace_back(pictures[i], m_times[i]);
        return out;
    }
    int lastFrame() const
    {
        const std::vector<SeenPicture> pictures = seen();
        return pictures.empty() ? -1 : pictures.back().frame;
    }

private:
    mutable std::mutex m_lock;
    QElapsedTimer m_clock;
    std::vector<qint64> m_times;
};

struct HeldRig {
    HeldRig(const QByteArray& fcc, int bFrames)
    {
        recsim::StreamInfo info;
        info.resolution = 2;
        info.fps = kFps;
        info.fcc = fcc;
        p.rig.sim.setStreams(0, {info});
        recsim::MediaOptions media;
        media.clipSeconds = kClipSeconds;
        media.gopFrames = kGop;
        media.bFrames = bFrames;
        media.audio = false;
        p.rig.sim.setMediaOptions(media);
        p.stream->setVideoWin(&tile);
    }
    bool prepared() { return p.rig.sim.prepareMedia(120000); }
    bool playForwardPast(int frame)
    {
        return p.openAndPlay() && QTest::qWaitFor([&] { return tile.lastFrame() >= frame; }, 20000);
    }
    PlaybackRig p;
    TimedTile tile;
};

QString codesText(const std::vector<std::pair<SeenPicture, qint64>>& pictures, size_t from)
{
    QStringList texts;
    for (size_t i = from; i < pictures.size(); ++i)
        texts << QStringLiteral("%1@%2").arg(pictures[i].first.frame).arg(pictures[i].second);
    return texts.join(' ');
}

QString lateText(const char* direction, qint64 afterPress, const QString& shown)
{
    return QStringLiteral("first %1 picture %2 ms after the press: %3")
        .arg(QLatin1String(direction))
        .arg(afterPress)
        .arg(shown);
}

struct BFrameRecording {
    const char* name;
    const char* fcc;
    int bFrames;
};
constexpr BFrameRecording kBFrameRecordings[] = {
    {"H.264, 2 B-frames", "Z264", 2}, {"H.264, 3 B-frames", "Z264", 3}, {"MPEG-4, 2 B-frames", "ZMP4", 2}};

void bFrameRecordingColumns()
{
    QTest::addColumn<QByteArray>("fcc");
    QTest::addColumn<int>("bFrames");
}

void bFrameRecordings()
{
    bFrameRecordingColumns();
    for (const BFrameRecording& r : kBFrameRecordings)
        QTest::newRow(r.name) << QByteArray(r.fcc) << r.bFrames;
}

}  // namespace

class TestPlaybackHeldPictures : public QObject {
    Q_OBJECT
private slots:
    void reverseShowsEveryKeyFrameFromThePress_data() { bFrameRecordings(); }
    void reverseShowsEveryKeyFrameFromThePress();
    void turnBackPlaysOnFromThePlaceOfTheTurn_data();
    void turnBackPlaysOnFromThePlaceOfTheTurn();
    void seekToAnotherSizeShowsNoOldPicture_data() { bFrameRecordings(); }
    void seekToAnotherSizeShowsNoOldPicture();
    void refusedSeekLosesNoPicture_data() { bFrameRecordings(); }
    void refusedSeekLosesNoPicture();
};

// Forward play past 3.5 s, then reverse as the playback window turns it
// (rew, then speed 1, each waited for). The recorder sends one key frame a
// second backwards from where it was: the first is on the tile within one
// key-frame interval of the press, and each key frame down to the
// recording's first picture is shown in turn, none drawn over at once.
void TestPlaybackHeldPictures::reverseShowsEveryKeyFrameFromThePress()
{
    QFETCH(QByteArray, fcc);
    QFETCH(int, bFrames);
    HeldRig h(fcc, bFrames);
    QVERIFY(h.prepared());
    QVERIFY(h.playForwardPast(105));

    const size_t before = size_t(h.tile.count());
    const qint64 pressed = h.tile.now();
    QCOMPARE(h.p.stream->doBackward(true), 0);
    // Down to the recording's first picture, where reverse play ends.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const auto pictures = h.tile.timed();
            return pictures.size() > before && pictures.back().first.frame == 0;
        },
        15000));
    // The recorder has ended reverse play there, and no frame it sent waits
    // to be decoded: nothing more comes after the first picture.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QList<recsim::PlaybackSessionInfo> sessions = h.p.rig.sim.playbackSessions();
            return !sessions.isEmpty() && sessions.first().state == "ended" && h.p.stream->queuedFrames() == 0;
        },
        kReadinessWaitMs));
    const auto pictures = h.tile.timed();
    QVERIFY(pictures.size() > before);

    // The reverse pictures: the run of key frames one interval apart, each
    // below the one before, that ends the pictures shown.
    size_t first = pictures.size() - 1;
    while (first > before && pictures[first - 1].first.frame == pictures[first].first.frame + kGop)
        --first;
    const QString shown = codesText(pictures, before);
    QCOMPARE(pictures.back().first.frame, 0);
    QVERIFY2(pictures[first].first.frame >= 90, qPrintable(shown));
    const qint64 firstAfter = pictures[first].second - pressed;
    QVERIFY2(firstAfter <= kFirstPictureBoundMs, qPrintable(lateText("reverse", firstAfter, shown)));
    // Shown at the recorder's pace, not in a burst: a load can delay the
    // first of them by up to an interval of its own, never bring the others
    // sooner.
    const qint64 span = pictures.back().second - pictures[first].second;
    const qint64 intervals = qint64(pictures.size() - 1 - first);
    QVERIFY2(intervals < 2 || span >= (intervals - 1) * kKeyFrameGapMs,
             qPrintable(QStringLiteral("%1 key frames in %2 ms: %3").arg(intervals + 1).arg(span).arg(shown)));
}

void TestPlaybackHeldPictures::turnBackPlaysOnFromThePlaceOfTheTurn_data()
{
    bFrameRecordingColumns();
    QTest::addColumn<int>("onTheWay");
    for (const BFrameRecording& r : kBFrameRecordings) {
        QTest::addRow("%s", r.name) << QByteArray(r.fcc) << r.bFrames << 0;
        QTest::addRow("%s, a reverse key frame on its way", r.name) << QByteArray(r.fcc) << r.bFrames << 1;
    }
}

// Forward play, reverse as the playback window turns it, and after two
// reverse key frames forward again (ff, then speed 0, each waited for).
// The recorder plays forward from where reverse play left it: the first
// forward picture is on the tile within one key-frame interval of the
// press, at or before the last reverse picture, and every picture after
// it is the next one. A reverse key frame that the recorder sent before it
// turned, which the decoder then holds, is not shown among them.
void TestPlaybackHeldPictures::turnBackPlaysOnFromThePlaceOfTheTurn()
{
    QFETCH(QByteArray, fcc);
    QFETCH(int, bFrames);
    QFETCH(int, onTheWay);
    HeldRig h(fcc, bFrames);
    QVERIFY(h.prepared());
    QVERIFY(h.playForwardPast(105));
    const size_t forwardShown = size_t(h.tile.count());
    QCOMPARE(h.p.stream->doBackward(true), 0);
    QVERIFY(QTest::qWaitFor([&] { return h.tile.count() > int(forwardShown) && h.tile.lastFrame() <= 60; }, 5000));

    recsim::StreamFault late;
    late.framesOnTheWayAtTurn = onTheWay;
    h.p.rig.sim.setStreamFault(0, late);
    const int turnedAt = h.tile.lastFrame();
    const size_t before = size_t(h.tile.count());
    const qint64 pressed = h.tile.now();
    QCOMPARE(h.p.stream->doForward(true), 0);
    QCOMPARE(h.p.stream->direction.load(), 0);
    // Past the next key frame.
    QVERIFY(QTest::qWaitFor([&] { return h.tile.count() >= int(before) + kGop + 10; }, 10000));

    const auto pictures = h.tile.timed();
    const QString shown = codesText(pictures, before);
    const int first = pictures[before].first.frame;
    QVERIFY2(first <= turnedAt && first % kGop == 0, qPrintable(shown));
    const qint64 firstAfter = pictures[before].second - pressed;
    QVERIFY2(firstAfter <= kFirstPictureBoundMs, qPrintable(lateText("forward", firstAfter, shown)));
    for (size_t i = before + 1; i < pictures.size(); ++i)
        QVERIFY2(pictures[i].first.frame == pictures[i - 1].first.frame + 1, qPrintable(shown));
}

// Forward play, a pause, and a seek 5 s on to where the recorder's pictures
// have twice the size; then play. The pictures the decoder held at the pause
// belong to the old place: after the seek only the new place's pictures
// show, the first of them its key frame.
void TestPlaybackHeldPictures::seekToAnotherSizeShowsNoOldPicture()
{
    QFETCH(QByteArray, fcc);
    QFETCH(int, bFrames);
    HeldRig h(fcc, bFrames);
    QVERIFY(h.prepared());
    QVERIFY(h.playForwardPast(20));
    QCOMPARE(h.p.stream->doPause(true), 0);
    // What was on its way before the pause is taken by the decoding thread;
    // the decoder holds the last pictures back.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QList<recsim::PlaybackSessionInfo> sessions = h.p.rig.sim.playbackSessions();
            return !sessions.isEmpty() && sessions.first().state == "paused" && h.p.stream->queuedFrames() == 0;
        },
        kReadinessWaitMs));
    const int pausedAt = h.tile.lastFrame();
    QVERIFY(pausedAt >= 20 && pausedAt < 60);

    recsim::StreamFault larger;
    larger.sizeChangeAfterFrames = 0;
    h.p.rig.sim.setStreamFault(0, larger);
    const size_t before = size_t(h.tile.count());
    const date_st target = dateOf(RangeStart.addSecs(5));
    QCOMPARE(h.p.stream->doSeek(&target, true), 0);
    QCOMPARE(h.p.stream->doPlay(true), 0);
    QVERIFY(QTest::qWaitFor([&] { return h.tile.count() >= int(before) + 20; }, 30000));

    const auto pictures = h.tile.timed();
    const QString shown = codesText(pictures, before);
    QCOMPARE(pictures[before].first.frame, 5 * kFps);
    for (size_t i = before; i < pictures.size(); ++i) {
        QVERIFY2(pictures[i].first.frame >= 5 * kFps, qPrintable(shown));
        QCOMPARE(pictures[i].first.width, 704);
    }
}

// A seek past the recording's end, which the recorder refuses: it plays on
// where it was, and no picture is lost at the next key frame, neither those
// the decoder held when the seek went nor any after them.
void TestPlaybackHeldPictures::refusedSeekLosesNoPicture()
{
    QFETCH(QByteArray, fcc);
    QFETCH(int, bFrames);
    HeldRig h(fcc, bFrames);
    QVERIFY(h.prepared());
    QVERIFY(h.playForwardPast(10));
    const size_t before = size_t(h.tile.count());
    const date_st beyond = dateOf(RangeStart.addSecs(600));
    QCOMPARE(h.p.stream->doSeek(&beyond, true), -1);
    // Past the next two key frames.
    QVERIFY(QTest::qWaitFor([&] { return h.tile.lastFrame() >= 2 * kGop + 5; }, 10000));

    const auto pictures = h.tile.timed();
    for (size_t i = before; i < pictures.size(); ++i)
        QVERIFY2(pictures[i].first.frame == pictures[i - 1].first.frame + 1, qPrintable(codesText(pictures, before)));
}

QTEST_GUILESS_MAIN(TestPlaybackHeldPictures)
#include "test_playback_held_pictures.moc"
