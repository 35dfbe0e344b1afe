// Streams whose decoder holds pictures back for reordering (B-frames), made
// by libavcodec's encoders, decoded by the stand-in plug-in through the
// stream base: every packet's picture comes out once, in display order,
// byte for byte as libavcodec's own decode gives it, under its own packet's
// time stamp; also across a seek, in key-frame-only play, and with a
// plug-in that cannot give its held pictures out.

#include "core/SessionGlobals.h"
#include "media/decode/CodecPluginInterface.h"
#include "media/decode/QCodecPool.h"
#include "media/frame/MediaFrame.h"
#include "media/stream/MediaServices.h"
#include "tests/media/MediaFakes.h"
#include "tests/media/ReferenceDecode.h"
#include "tests/media/TestEncoder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAppTree.h"

#include <QScopeGuard>
#include <QTest>

#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

constexpr int Wait = 20000;
constexpr int Width = 176;
constexpr int Height = 144;
int pictureBytes(int width, int height) { return width * height * 3 / 2; }  // I420
constexpr long long FirstStamp = 1700000000000LL;
constexpr int FrameMs = 40;

long long stampOf(int pts) { return FirstStamp + (long long)pts * FrameMs; }

struct Picture {
    long long timeStamp = 0;
    QByteArray planes;  // I420
    bool operator==(const Picture& other) const = default;
};

QString describe(const QList<Picture>& pictures)
{
    QStringList stamps;
    for (const Picture& picture : pictures)
        stamps << QString::number((picture.timeStamp - FirstStamp) / FrameMs);
    return stamps.join(' ');
}

// libavcodec's own decode of the packets, under the stamps the client
// gives them.
QList<Picture> referencePictures(AVCodecID id, const QList<EncodedFrame>& packets, bool end = true)
{
    QList<Picture> pictures;
    for (const DecodedPicture& decoded : referenceDecode(id, packets, end))
        pictures << Picture{stampOf(decoded.pts), decoded.planes};
    return pictures;
}

// Keeps every picture drawn or exported, with its time stamp.
class PictureCatch {
public:
    void add(int format, int width, int height, const unsigned char* data, long long timeStamp)
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (format != MediaOutputFormat::I420 || !data) {
            ++m_wrong;
            return;
        }
        m_pictures.push_back({timeStamp, QByteArray(reinterpret_cast<const char*>(data), pictureBytes(width, height))});
    }
    QList<Picture> pictures() const
    {
        std::lock_guard<std::mutex> locker(m_lock);
        return QList<Picture>(m_pictures.begin(), m_pictures.end());
    }
    int count() const
    {
        std::lock_guard<std::mutex> locker(m_lock);
        return int(m_pictures.size());
    }
    int wrong() const
    {
        std::lock_guard<std::mutex> locker(m_lock);
        return m_wrong;
    }

private:
    mutable std::mutex m_lock;
    std::vector<Picture> m_pictures;
    int m_wrong = 0;
};

class PictureTile : public VideoTileSink {
public:
    void display(int format, int width, int height, const unsigned char* picture, long long timeStamp,
                 const char*) override
    {
        caught.add(format, width, height, picture, timeStamp);
    }
    QRect pictureRect() const override { return QRect(0, 0, Width, Height); }
    void updateVideoStatus(bool) override {}
    PictureCatch caught;
};

class PictureExport : public FakeExport {
public:
    int addVideoFrame(MediaFrameData* frame, QBaseStream*, const char*) override
    {
        caught.add(frame->outputFormat, int(frame->header.width), int(frame->header.height), frame->output,
                   frame->header.timeStamp);
        return Written;
    }
    PictureCatch caught;
};

class ReplayStream : public TestStream {
public:
    using TestStream::TestStream;
    // The decoding thread ends before this class's part goes: it calls
    // playsKeyFramesOnly() until then.
    ~ReplayStream() override { stopProcess(); }
    std::atomic<bool> keyFramesOnly{false};

protected:
    bool playsKeyFramesOnly() const override { return keyFramesOnly; }
};

// The codec object of a plug-in built before drain() was appended, whose
// slots end after getCurrentFormat: the slot where drain would be only
// counts the calls that a real one would send past the end.
class CodecWithoutDrain : public QBaseVideoCodec {
public:
    explicit CodecWithoutDrain(QBaseVideoCodec* inner) : m_inner(inner) {}
    void reset() override { m_inner->reset(); }
    int init(unsigned width, unsigned height, unsigned threads) override
    {
        return m_inner->init(width, height, threads);
    }
    int decode(MediaFrameData* frame) override { return m_inner->decode(frame); }
    int encode(MediaFrameData* frame) override { return m_inner->encode(frame); }
    int getWidth() override { return m_inner->getWidth(); }
    int getHeight() override { return m_inner->getHeight(); }
    int getCurrentFormat() override { return m_inner->getCurrentFormat(); }
    int drain(MediaFrameData*) override
    {
        ++callsPastTheEnd;
        return VideoDecodeResult::NoPicture;
    }
    static inline std::atomic<int> callsPastTheEnd{0};
    QBaseVideoCodec* m_inner;
};

// The codec object of a plug-in whose drain fails once it has given out
// what it held, and which then refuses every packet until it is reset.
class CodecStuckAfterFailedDrain : public CodecWithoutDrain {
public:
    using CodecWithoutDrain::CodecWithoutDrain;
    void reset() override
    {
        stuck = false;
        CodecWithoutDrain::reset();
    }
    int decode(MediaFrameData* frame) override
    {
        return stuck ? VideoDecodeResult::Corrupt : CodecWithoutDrain::decode(frame);
    }
    int drain(MediaFrameData* frame) override
    {
        const int result = m_inner->drain(frame);
        if (result == VideoDecodeResult::Picture)
            return result;
        stuck = true;
        return VideoDecodeResult::Corrupt;
    }
    bool stuck = false;
};

VideoCodecPlugin* g_realPlugin = nullptr;

void* createWithoutDrain(int codecId)
{
    auto* inner = static_cast<QBaseVideoCodec*>(g_realPlugin->createCodec(codecId));
    return inner ? static_cast<QBaseVideoCodec*>(new CodecWithoutDrain(inner)) : nullptr;
}

void destroyWithoutDrain(void* codec)
{
    auto* old = static_cast<CodecWithoutDrain*>(static_cast<QBaseVideoCodec*>(codec));
    g_realPlugin->destroyCodec(old->m_inner);
    delete old;
}

void* createStuckAfterFailedDrain(int codecId)
{
    auto* inner = static_cast<QBaseVideoCodec*>(g_realPlugin->createCodec(codecId));
    return inner ? static_cast<QBaseVideoCodec*>(new CodecStuckAfterFailedDrain(inner)) : nullptr;
}

struct Clip {
    uint32_t codecId = 0;
    AVCodecID avCodec = AV_CODEC_ID_NONE;
    EncodedClip encoded;
    int firstPts = 0;  // where its pictures lie in the range
};

Clip makeClip(int encoder, int bFrames, bool openGop, int count, int gop, int width = Width, int height = Height)
{
    Clip clip;
    const auto codec = TestEncoder::Codec(encoder);
    clip.codecId = codec == TestEncoder::Codec::H264 ? CodecId::Z264 : CodecId::ZMP4;
    clip.avCodec = codec == TestEncoder::Codec::H264 ? AV_CODEC_ID_H264 : AV_CODEC_ID_MPEG4;
    clip.encoded = TestEncoder::encode(codec, width, height, count, gop, bFrames, openGop);
    return clip;
}

MediaFrameData* record(const Clip& clip, const EncodedFrame& packet)
{
    MediaFrameData* frame = MediaFrame::create();
    frame->payload = MediaFrame::allocatePayload(size_t(packet.data.size()));
    std::memcpy(frame->payload, packet.data.constData(), size_t(packet.data.size()));
    frame->codecId = clip.codecId;
    frame->header.payloadLength = uint32_t(packet.data.size());
    frame->header.keyFrame = packet.key ? 1 : 0;
    frame->header.width = uint32_t(clip.encoded.width);
    frame->header.height = uint32_t(clip.encoded.height);
    frame->header.timeStamp = stampOf(packet.pts + clip.firstPts);
    std::memcpy(frame->header.tag, clip.codecId == CodecId::Z264 ? "Z264" : "ZMP4", 4);
    return frame;
}

// The decode-order index of the first key frame whose picture comes at or
// after display number pts.
int keyFrameFrom(const EncodedClip& clip, int pts)
{
    for (int i = 0; i < clip.frames.size(); ++i) {
        if (clip.frames[i].key && clip.frames[i].pts >= pts)
            return i;
    }
    return -1;
}

}

class TestReorderedPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void everyPictureUnderItsOwnStamp_data();
    void everyPictureUnderItsOwnStamp();
    void playedRangeEndsWithItsLastPicture_data();
    void playedRangeEndsWithItsLastPicture();
    void seekShowsNoPictureOfTheOldPosition_data();
    void seekShowsNoPictureOfTheOldPosition();
    void keyFramesOnly_data();
    void keyFramesOnly();
    void sizeChangeGivesOutTheHeldPicturesFirst();
    void pluginWithoutDrainStillDecodes();
    void failedDrainResetsTheDecoder();

private:
    void clipsTable();
    // The clip of the table's current row.
    Clip clipOfRow(int count, int gop);
    void makeStream(QCodecPool* pool);
    // Queues the packets without ever filling the queue.
    void feed(const Clip& clip, const QList<EncodedFrame>& packets);
    void startExport();
    // The range ends; the export takes what the decoder still holds.
    bool endRange();

    std::unique_ptr<TestAppTree> m_tree;
    std::unique_ptr<QCodecPool> m_pool;
    // Made afresh for each test.
    std::optional<PictureTile> m_tile;
    std::optional<PictureExport> m_export;
    std::unique_ptr<ReplayStream> m_stream;
};

void TestReorderedPictures::initTestCase()
{
    m_tree = std::make_unique<TestAppTree>();
    QCOMPARE(m_tree->copyBuiltPlugins({"libZVDEC.so"}), 1);
    m_pool = std::make_unique<QCodecPool>(QCodecPool::defaultFolder());
    m_pool->searchCodec();
    g_realPlugin = m_pool->queryVideoCodec(CODEC_TYPE_VIDEO_DECODER, CodecId::Z264);
    QVERIFY(g_realPlugin);
    QCOMPARE(g_realPlugin->abilities, CodecAbility::DrainsHeldPictures);
}

void TestReorderedPictures::init()
{
    MediaTestFrames::resetStreamGlobals();
    m_tile.emplace();
    m_export.emplace();
    CodecWithoutDrain::callsPastTheEnd = 0;
}

void TestReorderedPictures::cleanup()
{
    m_stream.reset();
    MediaServices::setExportSink(nullptr);
    nCurrentMode = 0;
}

void TestReorderedPictures::cleanupTestCase()
{
    m_pool.reset();
    m_tree.reset();
}

void TestReorderedPictures::makeStream(QCodecPool* pool)
{
    m_stream = std::make_unique<ReplayStream>(nullptr, pool);
    m_stream->setChannelId(3);
    m_stream->setVideoWin(&*m_tile);
    m_stream->setEnable(true);
    m_stream->setConnectionStatus(QBaseStream::Connected);
}

void TestReorderedPictures::feed(const Clip& clip, const QList<EncodedFrame>& packets)
{
    for (const EncodedFrame& packet : packets) {
        QTRY_VERIFY_WITH_TIMEOUT(m_stream->queuedFrames() < QBaseStream::QueueLimit / 2, Wait);
        QCOMPARE(MediaTestFrames::queue(*m_stream, record(clip, packet)), 0);
    }
}

void TestReorderedPictures::startExport()
{
    nCurrentMode = 1;
    MediaServices::setExportSink(&*m_export);
}

bool TestReorderedPictures::endRange()
{
    m_stream->endInput();
    return QTest::qWaitFor([&] { return !m_stream->isEnabled(); }, Wait);
}

Clip TestReorderedPictures::clipOfRow(int count, int gop)
{
    QFETCH(int, encoder);
    QFETCH(int, bFrames);
    QFETCH(bool, openGop);
    return makeClip(encoder, bFrames, openGop, count, gop);
}

void TestReorderedPictures::clipsTable()
{
    QTest::addColumn<int>("encoder");
    QTest::addColumn<int>("bFrames");
    QTest::addColumn<bool>("openGop");
    const int h264 = int(TestEncoder::Codec::H264);
    const int mpeg4 = int(TestEncoder::Codec::Mpeg4);
    QTest::newRow("H.264 baseline") << h264 << 0 << false;
    QTest::newRow("H.264, 2 B-frames, open GOP") << h264 << 2 << true;
    QTest::newRow("H.264, 3 B-frames, open GOP") << h264 << 3 << true;
    QTest::newRow("MPEG-4 without B-frames") << mpeg4 << 0 << false;
    QTest::newRow("MPEG-4, 2 B-frames") << mpeg4 << 2 << false;
}

void TestReorderedPictures::everyPictureUnderItsOwnStamp_data() { clipsTable(); }

// A range of 75 packets (three one-second groups) exported: 75 pictures,
// the last ones given out when the range ends. Without B-frames every
// picture is out before the end, with no delay.
void TestReorderedPictures::everyPictureUnderItsOwnStamp()
{
    QFETCH(int, bFrames);
    const Clip clip = clipOfRow(75, 25);
    QCOMPARE(clip.encoded.frames.size(), 75);
    const QList<Picture> expected = referencePictures(clip.avCodec, clip.encoded.frames);
    QCOMPARE(expected.size(), 75);
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(expected[i].timeStamp, stampOf(i));  // display order

    LogCapture log(*m_tree);
    makeStream(m_pool.get());
    startExport();
    feed(clip, clip.encoded.frames);
    if (bFrames == 0)
        QTRY_COMPARE_WITH_TIMEOUT(m_export->caught.count(), 75, Wait);
    QVERIFY(endRange());
    const QList<Picture> exported = m_export->caught.pictures();
    QCOMPARE(m_export->caught.wrong(), 0);
    QVERIFY2(exported == expected, qPrintable(describe(exported)));
    // A packet held back is no failure.
    QCOMPARE(log.count("decode failed"), 0);
}

void TestReorderedPictures::playedRangeEndsWithItsLastPicture_data() { clipsTable(); }

// A range played on the tile (no export) ends once every packet is decoded:
// the pictures the decoder still holds are shown before the stream goes
// off, so the last picture on the tile is the range's last, under its own
// stamp, and no picture of the range is missing.
void TestReorderedPictures::playedRangeEndsWithItsLastPicture()
{
    const Clip clip = clipOfRow(75, 25);
    const QList<Picture> expected = referencePictures(clip.avCodec, clip.encoded.frames);
    const QList<Picture> beforeTheEnd = referencePictures(clip.avCodec, clip.encoded.frames, false);
    QCOMPARE(expected.size(), 75);

    makeStream(m_pool.get());
    nCurrentMode = 1;
    feed(clip, clip.encoded.frames);
    QTRY_COMPARE_WITH_TIMEOUT(m_tile->caught.count(), beforeTheEnd.size(), Wait);
    m_stream->endInput();
    QVERIFY(QTest::qWaitFor([&] { return !m_stream->isEnabled(); }, Wait));
    const QList<Picture> shown = m_tile->caught.pictures();
    QCOMPARE(m_tile->caught.wrong(), 0);
    QVERIFY2(!shown.isEmpty() && shown.last() == expected.last(), qPrintable(describe(shown)));
    QCOMPARE(shown.last().timeStamp, stampOf(74));
    QVERIFY2(shown == expected, qPrintable(describe(shown)));
}

void TestReorderedPictures::seekShowsNoPictureOfTheOldPosition_data() { clipsTable(); }

// Packets 0-29 play, then the seek: the stream is disabled and enabled
// again (as the playback window does) and goes on at the key frame of
// picture 50. The pictures held from before the seek are never shown; the
// new position's come out as a fresh decode of its packets gives them.
void TestReorderedPictures::seekShowsNoPictureOfTheOldPosition()
{
    const Clip clip = clipOfRow(75, 25);
    const int seekTo = keyFrameFrom(clip.encoded, 50);
    QVERIFY(seekTo > 30);
    const QList<EncodedFrame> before = clip.encoded.frames.mid(0, 30);
    const QList<EncodedFrame> after = clip.encoded.frames.mid(seekTo);
    const QList<Picture> shownBefore = referencePictures(clip.avCodec, before, false);
    const QList<Picture> expectedAfter = referencePictures(clip.avCodec, after);
    QVERIFY(!expectedAfter.isEmpty());

    makeStream(m_pool.get());
    startExport();
    feed(clip, before);
    // Everything sent is decoded: the decoder holds what it holds.
    QTRY_COMPARE_WITH_TIMEOUT(m_export->caught.count(), shownBefore.size(), Wait);
    m_stream->setEnable(false);
    m_stream->setEnable(true);
    feed(clip, after);
    QVERIFY(endRange());
    QVERIFY2(m_export->caught.pictures() == shownBefore + expectedAfter,
             qPrintable(describe(m_export->caught.pictures())));
}

void TestReorderedPictures::keyFramesOnly_data() { clipsTable(); }

// Reverse play sends key frames only, last first: each shows at once under
// its own stamp, as a decode of that key frame alone gives it.
void TestReorderedPictures::keyFramesOnly()
{
    const Clip clip = clipOfRow(50, 5);
    QList<EncodedFrame> keys;
    for (const EncodedFrame& frame : clip.encoded.frames) {
        if (frame.key)
            keys.prepend(frame);
    }
    QVERIFY(keys.size() >= 10);  // the MPEG-4 encoder adds some at scene changes

    makeStream(m_pool.get());
    m_stream->keyFramesOnly = true;
    for (int i = 0; i < keys.size(); ++i) {
        feed(clip, {keys[i]});
        // Shown without waiting for the next key frame.
        QTRY_COMPARE_WITH_TIMEOUT(m_tile->caught.count(), i + 1, Wait);
        const QList<Picture> alone = referencePictures(clip.avCodec, {keys[i]});
        QCOMPARE(alone.size(), 1);
        QVERIFY2(
            m_tile->caught.pictures().at(i) == alone.first(),
            qPrintable(QStringLiteral("key frame %1: %2").arg(keys[i].pts).arg(describe(m_tile->caught.pictures()))));
    }
    QCOMPARE(m_tile->caught.wrong(), 0);
}

// The picture size changes at a key frame: the decoder of the old size
// gives out what it holds before it goes, under the old size and stamps.
void TestReorderedPictures::sizeChangeGivesOutTheHeldPicturesFirst()
{
    const int h264 = int(TestEncoder::Codec::H264);
    const Clip first = makeClip(h264, 3, true, 30, 10);
    Clip second = makeClip(h264, 3, true, 30, 10, 160, 128);
    second.firstPts = 30;
    QList<Picture> expected = referencePictures(first.avCodec, first.encoded.frames);
    for (Picture picture : referencePictures(second.avCodec, second.encoded.frames)) {
        picture.timeStamp += 30 * FrameMs;
        expected << picture;
    }
    QCOMPARE(expected.size(), 60);

    makeStream(m_pool.get());
    startExport();
    feed(first, first.encoded.frames);
    feed(second, second.encoded.frames);
    QVERIFY(endRange());
    QVERIFY2(m_export->caught.pictures() == expected, qPrintable(describe(m_export->caught.pictures())));
}

// A plug-in without getCodecAbilities (its codec objects end before
// drain's slot) decodes as before: the pictures it holds back stay there,
// every picture it gives out is exported, and nothing past its last slot
// is ever called, not even when the range ends or in key-frame-only play.
void TestReorderedPictures::pluginWithoutDrainStillDecodes()
{
    CodecPluginRecord old = *g_realPlugin;
    old.handle = nullptr;
    old.createCodec = createWithoutDrain;
    old.destroyCodec = destroyWithoutDrain;
    old.abilities = 0;
    QCodecPool pool{QString()};
    pool.addVideoDecoder(old);
    QCOMPARE(pool.queryVideoCodec(CODEC_TYPE_VIDEO_DECODER, CodecId::ZMP4)->abilities, 0);

    const Clip clip = makeClip(int(TestEncoder::Codec::Mpeg4), 2, false, 30, 10);
    const QList<Picture> given = referencePictures(clip.avCodec, clip.encoded.frames, false);
    QVERIFY(given.size() < clip.encoded.frames.size());
    makeStream(&pool);
    m_stream->keyFramesOnly = true;
    startExport();
    feed(clip, clip.encoded.frames);
    QTRY_COMPARE_WITH_TIMEOUT(m_export->caught.count(), given.size(), Wait);
    QVERIFY(endRange());
    QVERIFY2(m_export->caught.pictures() == given, qPrintable(describe(m_export->caught.pictures())));
    QCOMPARE(CodecWithoutDrain::callsPastTheEnd.load(), 0);
    m_stream.reset();  // its decoder goes back before the pool
}

// A plug-in whose drain fails is reset before its next packet, as after a
// failed decode: in key-frame-only play, where each key frame is drained,
// every key frame is shown, not every other one.
void TestReorderedPictures::failedDrainResetsTheDecoder()
{
    CodecPluginRecord failing = *g_realPlugin;
    failing.handle = nullptr;
    failing.createCodec = createStuckAfterFailedDrain;
    failing.destroyCodec = destroyWithoutDrain;
    QCodecPool pool{QString()};
    pool.addVideoDecoder(failing);

    const Clip clip = makeClip(int(TestEncoder::Codec::H264), 2, true, 40, 5);
    QList<EncodedFrame> keys;
    for (const EncodedFrame& frame : clip.encoded.frames) {
        if (frame.key)
            keys.prepend(frame);
    }
    QVERIFY(keys.size() >= 6);
    makeStream(&pool);
    const auto streamFirst = qScopeGuard([&] { m_stream.reset(); });  // its decoder goes back before the pool
    m_stream->keyFramesOnly = true;
    for (int i = 0; i < keys.size(); ++i) {
        feed(clip, {keys[i]});
        QTRY_COMPARE_WITH_TIMEOUT(m_tile->caught.count(), i + 1, Wait);
    }
    QCOMPARE(m_tile->caught.wrong(), 0);
}

QTEST_GUILESS_MAIN(TestReorderedPictures)
#include "test_reordered_pictures.moc"
