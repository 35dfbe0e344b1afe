// The stream base with a scripted decoder and a fake tile: queue limit and
// drop rules, key-frame waits, decode results, decoder re-creation, the
// hidden first pictures of ZXPG, deinterlacing, the audio hand-over, the
// export branch with its pacing, redraws, and the destructor joining a
// running thread.

#include "core/BoundedText.h"
#include "core/SessionGlobals.h"
#include "media/decode/CodecPluginInterface.h"
#include "media/decode/QCodecPool.h"
#include "media/frame/MediaFrame.h"
#include "media/picture/Deinterlace.h"
#include "media/stream/ChannelNameSource.h"
#include "media/stream/MediaServices.h"
#include "tests/media/MediaFakes.h"
#include "tests/media/StreamBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAppTree.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <memory>

using namespace MediaTestFrames;

namespace {

// Upper limit in milliseconds for every polled condition. A check that holds returns at once, so a
// generous limit costs time only when a test fails.
constexpr int Wait = 5000;
constexpr int HiddenPictures = QBaseStream::HiddenFirstPictures;

// The script is a single instance shared by the tests and the fake decoders, which run on the
// stream's decoding thread. Its state outlives a test, so init() has to reset it.
FakeDecoderScript& script() { return FakeDecoderScript::instance(); }

// Both ends are included: range(2, 31) gives 30 numbers. A start above the end gives an empty
// list.
QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

// Identifies each shown picture by the first byte of its rows, which the fake decoder fills with
// the frame number. Only one byte is read, so tests have to keep frame numbers below 256. A
// picture without row data is listed as -1, which no frame number can match.
QList<int> shownNumbers(const FakeTile& tile)
{
    QList<int> out;
    for (const FakeTile::Shown& shown : tile.shown())
        out << (shown.rows.isEmpty() ? -1 : int(uint8_t(shown.rows[0])));
    return out;
}

// Knows the channels below 8 and refuses the others, so channelNames() can test both answers with
// one source.
class Names : public ChannelNameSource {
public:
    bool copyChannelName(int channel, char* buffer, size_t size) const override
    {
        if (channel >= 8)
            return false;
        // One character is enough for the number because channels from 8 up have already been
        // refused.
        copyBounded(buffer, int(size), QByteArray("Channel ").append(char('0' + channel)).constData());
        return true;
    }
};

}

// Each test gets a new stream, pool, tile, player and export from init(). Most tests hold a decode
// through the script, fill the queue while the thread stands still, then release it and compare
// what was decoded, shown or written. Without the hold, the queue lengths and drop counts would
// depend on thread timing.
class TestStreamBase : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ignoredWithoutTileOrWhileDisabled();
    void waitsForKeyFrameAfterEnable();
    void fullQueueOfIndependentPictures();
    void fullQueueDropsToKeyFrame();
    void fullQueueOfDependentFramesOnly();
    void decodeResults_data();
    void decodeResults();
    void decodeFailureWithEmptyQueueWaitsForKeyFrame();
    void decoderRecreation();
    void everyRuboJpegFrameGetsNewDecoder();
    void failedInitAndMissingPlugin();
    void zxpgHidesFirstPictures();
    void deinterlace_data();
    void deinterlace();
    void deinterlaceFilters();
    void exportResults_data();
    void exportResults();
    void exportDiskFull();
    void exportPacing();
    void exportAudioPauseNotTaken();
    void endOfInputDuringAnExportWritesTheQueueFirst_data();
    void endOfInputDuringAnExportWritesTheQueueFirst();
    void enableWhileTheQueueIsWrittenStartsAfresh();
    void audioHandOver();
    void statusRuboVideoAndCounters();
    void redrawAndPostDecode();
    void wrongPictureSizesAreDropped_data();
    void wrongPictureSizesAreDropped();
    void redrawDuringExportShowsLastShownPicture();
    void redrawWhileTheNextPictureIsWrittenShowsTheLastOne();
    void channelNames();
    void destructorJoinsRunningThread();
    void destructorEndsWaitForContinuationFile();
    void retiredStreamEndsItsThreadAndDecoderWithoutWaiting();

private:
    // Queues key frame 0 and waits until the decoding thread hangs in its decode.
    bool decodeBlocked(uint32_t codec);
    // The stream is given the pool and the tile as plain pointers, and the globals point to the
    // player and the export. These objects therefore have to live until the stream and its thread
    // are gone, which cleanup() ensures by ending the stream first.
    std::unique_ptr<QCodecPool> m_pool;
    std::unique_ptr<FakeTile> m_tile;
    std::unique_ptr<TestStream> m_stream;
    std::unique_ptr<FakeAudioPlayer> m_player;
    std::unique_ptr<FakeExport> m_export;
};

// Leaves a connected, enabled stream on channel 5 that has not received a frame yet. The player
// and the export are created but not installed; a test that needs them passes them to
// MediaServices itself.
void TestStreamBase::init()
{
    // Has to come before the first frame, since results, blocks and event lists of the previous
    // test would otherwise carry over.
    script().reset();
    resetStreamGlobals();
    m_player = std::make_unique<FakeAudioPlayer>();
    m_export = std::make_unique<FakeExport>();
    m_pool = std::make_unique<QCodecPool>(QString{});
    m_pool->addVideoDecoder(FakeDecoderScript::entries());
    m_tile = std::make_unique<FakeTile>();
    m_stream = std::make_unique<TestStream>(nullptr, m_pool.get());
    m_stream->setChannelId(5);
    m_stream->setVideoWin(m_tile.get());
    m_stream->setEnable(true);
    m_stream->setConnectionStatus(QBaseStream::Connected);
}

// Also runs after a failed check has left a test early, so it can't assume that a test released
// its decode or restored the globals.
void TestStreamBase::cleanup()
{
    script().release();  // never leave a decode blocked
    // The stream goes first because its thread uses decoders from the pool as well as the
    // installed player and export. Only after its destructor has joined the thread can the rest be
    // taken away.
    m_stream.reset();
    m_pool.reset();
    MediaServices::setAudioPlayer(nullptr);
    MediaServices::setExportSink(nullptr);
    nCurrentMode = 0;
    // exportDiskFull() ends with both stop flags set; left that way, they would keep the next
    // export test from writing anything.
    convertAviVideoProcessStop = false;
    convertAviAudioProcessStop = false;
}

// On success frame 0 has left the queue and sits in the decoder, so queuedFrames() counts only
// what the test adds afterwards. The thread stays blocked until the test calls release(). A
// timeout or a refused frame gives false.
bool TestStreamBase::decodeBlocked(uint32_t codec)
{
    // The block is set before the frame is queued; the other way round, the thread could finish
    // frame 0 before the block existed.
    script().blockOn(0);
    if (queue(*m_stream, video(codec, 0, true)) != 0)
        return false;
    QDeadlineTimer deadline(Wait);
    while (script().decoded() != QList<int>{0} && !deadline.hasExpired())
        QThread::msleep(1);
    return script().decoded() == QList<int>{0};
}

// A refused frame is neither an error nor a drop here: the result is 0, the counters stay still
// and the record pointer is left set. This is done once for a missing tile and once for a disabled
// stream that has one.
void TestStreamBase::ignoredWithoutTileOrWhileDisabled()
{
    TestStream loose(nullptr, m_pool.get());
    loose.setEnable(true);
    MediaFrameData* record = video(CodecId::Z264, 1, true);
    QCOMPARE(loose.queueMediaData(record), 0);
    QVERIFY(record);  // stays with the reader
    loose.setVideoWin(m_tile.get());
    loose.setEnable(false);
    QCOMPARE(loose.queueMediaData(record), 0);
    QVERIFY(record);
    // Both calls left the record with the caller, so the test has to free it.
    MediaFrame::destroy(record);
    QCOMPARE(loose.framesReceived.load(), 0);
    // The decoding thread is not started for frames that are ignored.
    QVERIFY(!loose.isRunning());
}

void TestStreamBase::waitsForKeyFrameAfterEnable()
{
    // A dependent frame that arrives before any key frame is answered with -1 and counted as
    // dropped, unlike the silent 0 of a disabled stream.
    QCOMPARE(queue(*m_stream, video(CodecId::Z264, 1, false)), -1);
    QCOMPARE(m_stream->framesDropped.load(), 1);
    QCOMPARE(queue(*m_stream, video(CodecId::Z264, 2, true)), 0);
    QCOMPARE(queue(*m_stream, video(CodecId::Z264, 3, false)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(shownNumbers(*m_tile), QList<int>({2, 3}), Wait);
    // Disabling empties the queue; enabling waits for a key frame again.
    m_stream->setEnable(false);
    m_stream->setEnable(true);
    QCOMPARE(queue(*m_stream, video(CodecId::Z264, 4, false)), -1);
}

// Pictures of this format decode on their own, so a full queue can lose just its oldest entry.
// With 1 to 30 waiting, frame 31 pushes out frame 1 and the length stays 30. None of them is
// marked as a key frame, yet all are accepted.
void TestStreamBase::fullQueueOfIndependentPictures()
{
    QVERIFY(decodeBlocked(CodecId::ZIKL));
    for (int i = 1; i <= 30; ++i)
        QCOMPARE(queue(*m_stream, video(CodecId::ZIKL, i, false)), 0);
    QCOMPARE(m_stream->queuedFrames(), 30);
    QCOMPARE(queue(*m_stream, video(CodecId::ZIKL, 31, false)), 0);
    QCOMPARE(m_stream->queuedFrames(), 30);
    QCOMPARE(m_stream->framesDropped.load(), 1);
    script().release();
    QTRY_COMPARE_WITH_TIMEOUT(script().decoded(), QList<int>{0} + range(2, 31), Wait);
}

// Dependent frames can't lose a single entry without spoiling those after it, so the queue is cut
// up to the next key frame. The key frame 1 at the head doesn't stop the cut: frames 1 to 10 go,
// 11 to 30 stay, and adding 31 makes 21.
void TestStreamBase::fullQueueDropsToKeyFrame()
{
    QVERIFY(decodeBlocked(CodecId::Z264));
    for (int i = 1; i <= 30; ++i)
        QCOMPARE(queue(*m_stream, video(CodecId::Z264, i, i == 1 || i == 11)), 0);
    QCOMPARE(queue(*m_stream, video(CodecId::Z264, 31, false)), 0);
    QCOMPARE(m_stream->queuedFrames(), 21);  // 11 to 31
    QCOMPARE(m_stream->framesDropped.load(), 10);
    script().release();
    QTRY_COMPARE_WITH_TIMEOUT(script().decoded(), QList<int>{0} + range(11, 31), Wait);
}

// With no key frame in the queue there is nothing to resume from. All 30 waiting frames go and the
// new one is refused, which makes 31 drops, and the stream then refuses frames until key frame 33.
// Frame 0 is already in the decoder and isn't affected.
void TestStreamBase::fullQueueOfDependentFramesOnly()
{
    QVERIFY(decodeBlocked(CodecId::Z264));
    for (int i = 1; i <= 30; ++i)
        QCOMPARE(queue(*m_stream, video(CodecId::Z264, i, false)), 0);
    QCOMPARE(queue(*m_stream, video(CodecId::Z264, 31, false)), -1);
    QCOMPARE(m_stream->queuedFrames(), 0);
    QCOMPARE(m_stream->framesDropped.load(), 31);
    QVERIFY(m_stream->isWaitingForKeyFrame());
    QCOMPARE(queue(*m_stream, video(CodecId::Z264, 32, false)), -1);
    QCOMPARE(queue(*m_stream, video(CodecId::Z264, 33, true)), 0);
    script().release();
    QTRY_COMPARE_WITH_TIMEOUT(script().decoded(), QList<int>({0, 33}), Wait);
}

// The result applies to frame 0, while frames 1 to 4 wait and 3 is a key frame. The dropped column
// counts only frames removed from the queue; the failed frame 0 isn't part of it, hence 0 in the
// first two rows.
void TestStreamBase::decodeResults_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<QByteArray>>("events");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("dropped");
    QTest::newRow("-996 drops only the frame")
        << -996 << QList<QByteArray>{"create", "decode 0", "decode 1", "decode 2", "decode 3", "decode 4"}
        << QList<int>{1, 2, 3, 4} << 0;
    QTest::newRow("-897 drops only the frame")
        << -897 << QList<QByteArray>{"create", "decode 0", "decode 1", "decode 2", "decode 3", "decode 4"}
        << QList<int>{1, 2, 3, 4} << 0;
    // Frames 1 and 2 depend on what the old decoder held, so they are dropped and the new decoder
    // starts at key frame 3.
    QTest::newRow("-995 rebuilds the decoder")
        << -995 << QList<QByteArray>{"create", "decode 0", "destroy", "create", "decode 3", "decode 4"}
        << QList<int>{3, 4} << 2;
    // The same two frames are dropped as with -995, but the decoder is kept: the event list has a
    // reset and no second create.
    QTest::newRow("other results reset it")
        << -7 << QList<QByteArray>{"create", "decode 0", "reset", "decode 3", "decode 4"} << QList<int>{3, 4} << 2;
}

void TestStreamBase::decodeResults()
{
    QFETCH(int, result);
    QFETCH(QList<QByteArray>, events);
    QFETCH(QList<int>, shown);
    QFETCH(int, dropped);
    script().setResult(0, result);
    // Holding frame 0 until the other four are queued gives the drop a known queue to work on. If
    // the failure came earlier, frames 1 and 2 would meet a waiting stream instead.
    script().blockOn(0);
    QCOMPARE(queue(*m_stream, video(CodecId::Z264, 0, true)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(script().decoded(), QList<int>{0}, Wait);
    queue(*m_stream, video(CodecId::Z264, 1, false));
    queue(*m_stream, video(CodecId::Z264, 2, false));
    queue(*m_stream, video(CodecId::Z264, 3, true));
    queue(*m_stream, video(CodecId::Z264, 4, false));
    script().release();
    QTRY_COMPARE_WITH_TIMEOUT(script().events(), events, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(shownNumbers(*m_tile), shown, Wait);
    QCOMPARE(m_stream->framesDropped.load(), dropped);
}

// The counterpart to decodeResults(): nothing is queued when the decode fails, so there is no key
// frame to skip to and the stream has to remember that it needs one. The next dependent frame is
// then refused on arrival.
void TestStreamBase::decodeFailureWithEmptyQueueWaitsForKeyFrame()
{
    script().setResult(0, -7);
    QCOMPARE(queue(*m_stream, video(CodecId::Z264, 0, true)), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_stream->isWaitingForKeyFrame(), Wait);
    QCOMPARE(queue(*m_stream, video(CodecId::Z264, 1, false)), -1);
}

// Sends seven frames one at a time and changes at most one property between them. Five decoders
// result: the first, then one each for size, format, thread count and decode option. The two
// repeated frames keep the decoder they find.
void TestStreamBase::decoderRecreation()
{
    int frame = 0;
    auto decodeOne = [&](uint32_t codec, unsigned w, unsigned h) {
        queue(*m_stream, video(codec, frame, true, w, h));
        ++frame;
        // Waiting for each decode keeps a later change of the globals from reaching an earlier
        // frame. On a timeout the macro returns from the lambda only, so the test function itself
        // goes on.
        QTRY_COMPARE_WITH_TIMEOUT(int(script().decoded().size()), frame, Wait);
    };
    decodeOne(CodecId::Z264, 352, 240);
    decodeOne(CodecId::Z264, 352, 240);  // unchanged: kept
    decodeOne(CodecId::Z264, 704, 480);  // size
    decodeOne(CodecId::ZMP4, 704, 480);  // format
    // The stream compares this global with the count its decoder was made with, so a change takes
    // effect at the next frame.
    nCurrentDecordThread = 3;
    decodeOne(CodecId::ZMP4, 704, 480);  // thread count
    m_export->running = true;
    MediaServices::setExportSink(m_export.get());  // decode option 1 while exporting (shown in live mode)
    decodeOne(CodecId::ZMP4, 704, 480);
    decodeOne(CodecId::ZMP4, 704, 480);
    const QList<FakeDecoderScript::Created> created = script().created();
    QCOMPARE(created.size(), 5);
    QCOMPARE(created[0].width, 352u);
    QCOMPARE(created[1].width, 704u);
    QCOMPARE(created[1].codecId, int(CodecId::Z264));
    QCOMPARE(created[2].codecId, int(CodecId::ZMP4));
    QCOMPARE(created[2].threads, 1u);
    QCOMPARE(created[3].threads, 3u);
    // One fewer than the five created, because the last decoder is still in use.
    QCOMPARE(script().destroyedCount(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(m_tile->shownCount(), 7, Wait);
    // The zoom's picture rectangle follows the decoder's picture size.
    QCOMPARE(m_stream->digitalZoomFrameRect(), QRect(0, 0, 704, 480));
}

// Three frames of equal size and format would share one decoder in other formats. Here each gets
// its own, and the third is still alive at the end, which leaves two destroyed.
void TestStreamBase::everyRuboJpegFrameGetsNewDecoder()
{
    for (int i = 0; i < 3; ++i)
        queue(*m_stream, video(CodecId::RuboJpeg, i, false));
    QTRY_COMPARE_WITH_TIMEOUT(script().decoded(), QList<int>({0, 1, 2}), Wait);
    QCOMPARE(script().created().size(), 3);
    QCOMPARE(script().destroyedCount(), 2);
}

// Covers two ways of having no decoder. After a failed init the stream doesn't go back to waiting
// for a key frame: dependent frame 1 is accepted and shown through a new decoder. With an empty
// pool, frames are accepted, taken from the queue and lost without being counted as decoded.
void TestStreamBase::failedInitAndMissingPlugin()
{
    script().initResult = -1;
    queue(*m_stream, video(CodecId::Z264, 0, true));
    QTRY_COMPARE_WITH_TIMEOUT(script().destroyedCount(), 1, Wait);  // handed back after the failed init
    script().initResult = 0;
    queue(*m_stream, video(CodecId::Z264, 1, false));
    QTRY_COMPARE_WITH_TIMEOUT(shownNumbers(*m_tile), QList<int>{1}, Wait);

    QCodecPool empty(QString{});
    TestStream bare(nullptr, &empty);
    bare.setVideoWin(m_tile.get());
    bare.setEnable(true);
    QCOMPARE(queue(bare, video(CodecId::Z264, 7, true)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(bare.queuedFrames(), 0, Wait);
    // The queue is empty as soon as the frame is taken, which may be before the thread has looked
    // for a decoder. The pause gives a wrong decode time to show up.
    QTest::qWait(20);
    QCOMPARE(bare.framesDecoded.load(), 0);
}

// All 25 pictures are decoded, but 0 to 18 stay hidden, so the tile gets 19 to 24. They are still
// needed as decoder input. After the second enable, 30 to 48 are hidden and only 49 appears. Both
// batches fit into the queue limit of 30, so no timing can cause a drop.
void TestStreamBase::zxpgHidesFirstPictures()
{
    for (int i = 0; i < 25; ++i)
        QCOMPARE(queue(*m_stream, video(CodecId::ZXPG, i, i == 0)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(int(script().decoded().size()), 25, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(shownNumbers(*m_tile), range(19, 24), Wait);
    // Enabling again hides the first 19 once more.
    m_stream->setEnable(false);
    m_stream->setEnable(true);
    for (int i = 30; i < 50; ++i)
        queue(*m_stream, video(CodecId::ZXPG, i, i == 30));
    QTRY_COMPARE_WITH_TIMEOUT(shownNumbers(*m_tile), range(19, 24) << 49, Wait);
}

// The height of the tile, not that of the frame, varies between filter A and filter B. In the last
// column 115 means the second row came through unchanged and 100 means it was replaced by the row
// above. An unknown format is shown without filtering.
void TestStreamBase::deinterlace_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("shownHeight");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("rowBytes");
    QTest::addColumn<int>("lowerRow");
    // Rows alternate 100 and 115: filter A keeps a difference of 15, B doubles lines.
    QTest::newRow("off") << false << 600 << 1 << 720 * 3 << 115;
    QTest::newRow("480 rows high: filter A") << true << 480 << 1 << 720 * 3 << 115;
    QTest::newRow("600 rows high: filter B") << true << 600 << 1 << 720 * 3 << 100;
    QTest::newRow("32-bit: filter B") << true << 600 << MediaOutputFormat::Bits32 << 720 * 4 << 100;
    QTest::newRow("I420 luma: filter B") << true << 600 << MediaOutputFormat::I420 << 720 << 100;
    QTest::newRow("YUY2: filter B") << true << 600 << MediaOutputFormat::YUY2 << 720 * 2 << 100;
    QTest::newRow("unknown format") << true << 600 << 99 << 720 * 3 << 115;
}

void TestStreamBase::deinterlace()
{
    QFETCH(bool, on);
    QFETCH(int, shownHeight);
    QFETCH(int, format);
    QFETCH(int, rowBytes);
    QFETCH(int, lowerRow);
    script().interlacedRows = true;
    script().outputFormat = format;
    script().rowBytes = rowBytes;
    m_tile->setRect(QRect(0, 0, 720, shownHeight));
    // The tile has to record rows of the same length as the decoder writes, or the index of the
    // second row further down would point to the wrong place.
    m_tile->rowBytes = rowBytes;
    m_stream->deinterlace = on;
    queue(*m_stream, video(CodecId::Z264, 0, true, 720, 240));
    QTRY_COMPARE_WITH_TIMEOUT(m_tile->shownCount(), 1, Wait);
    const QByteArray rows = m_tile->shown().first().rows;
    QCOMPARE(int(uint8_t(rows[0])), 100);
    QCOMPARE(int(uint8_t(rows[rowBytes])), lowerRow);
}

// Calls the filters directly with tiny pictures to pin down their limits. Filter A replaces a byte
// only if it differs from the one above by more than 20. Filter B copies the upper row of each
// pair over the lower one without comparing.
void TestStreamBase::deinterlaceFilters()
{
    unsigned char picture[4][2] = {{100, 100}, {121, 120}, {7, 7}, {7, 7}};
    QCOMPARE(DeinterlaceFilterA(2, 4, 2, &picture[0][0]), 1);
    QCOMPARE(int(picture[1][0]), 100);  // difference 21: replaced
    QCOMPARE(int(picture[1][1]), 120);  // difference 20: kept
    unsigned char single[2] = {0, 200};
    // A height of 1 counts as success although there is no second row. A null picture or a zero
    // size gives 0 instead.
    QCOMPARE(DeinterlaceFilterA(1, 1, 1, single), 1);
    QCOMPARE(int(single[1]), 200);  // height below 2 changes nothing
    QCOMPARE(DeinterlaceFilterA(2, 4, 2, nullptr), 0);
    QCOMPARE(DeinterlaceFilterB(0, 4, 2, &picture[0][0]), 0);
    unsigned char lines[3][2] = {{1, 2}, {9, 9}, {5, 5}};
    QCOMPARE(DeinterlaceFilterB(2, 3, 2, &lines[0][0]), 1);
    QCOMPARE(int(lines[1][1]), 2);
    QCOMPARE(int(lines[2][0]), 5);  // the odd last row stays
}

// The added column lists attempts, including those the sink answers with an error. A size change
// therefore shows frame 0 twice when a new file was opened and once when it wasn't.
void TestStreamBase::exportResults_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("restartAnswer");
    QTest::addColumn<QList<int>>("added");
    QTest::addColumn<int>("restarts");
    QTest::newRow("written") << 0 << true << QList<int>{0} << 0;
    QTest::newRow("size changed: same picture into the new file") << 1110 << true << QList<int>{0, 0} << 1;
    QTest::newRow("size changed, no new file") << 1110 << false << QList<int>{0} << 1;
    // The code has its top bit set, so it is a negative number as an int. The cast keeps the table
    // in the type the sink returns.
    QTest::newRow("size limit: not written again") << int(0x800288C5u) << true << QList<int>{0} << 1;
    QTest::newRow("other code") << int(0x80004005u) << true << QList<int>{0} << 0;
}

// One frame is enough: the sink answers the first write with the scripted result, and the lists
// show whether the stream opened a new file and wrote the picture again.
void TestStreamBase::exportResults()
{
    QFETCH(int, result);
    QFETCH(bool, restartAnswer);
    QFETCH(QList<int>, added);
    QFETCH(int, restarts);
    nCurrentMode = 1;
    m_export->addResults = {result};
    m_export->restartAnswer = restartAnswer;
    MediaServices::setExportSink(m_export.get());
    MediaServices::setAudioPlayer(m_player.get());
    queue(*m_stream, video(CodecId::Z264, 0, true, 320, 240));
    QTRY_COMPARE_WITH_TIMEOUT(int(script().decoded().size()), 1, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(m_export->added(), added, Wait);
    QCOMPARE(int(m_export->restarts().size()), restarts);
    // Audio is paused around the change of file and resumed afterwards. This player takes the
    // pause, so the request isn't withdrawn; exportAudioPauseNotTaken() covers the other outcome.
    if (restarts) {
        QCOMPARE(m_export->restarts().first(), QSize(320, 240));
        QCOMPARE(m_player->pauseRequests.load(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_player->resumes.load(), 1, Wait);
        QCOMPARE(m_player->cancels.load(), 0);
    }
    QCOMPARE(m_export->lastChannelName(), QByteArray("Camera name that is 24ch"));
    QCOMPARE(m_tile->shownCount(), 0);  // exported instead of shown
    QCOMPARE(script().created().first().codecId, int(CodecId::Z264));
}

// A full disk ends the whole export: the stream stops the sink, passes the code on and sets the
// stop flags for both video and audio. Decoding carries on, but its pictures go nowhere.
void TestStreamBase::exportDiskFull()
{
    nCurrentMode = 1;
    m_export->addResults = {112};
    MediaServices::setExportSink(m_export.get());
    queue(*m_stream, video(CodecId::Z264, 0, true));
    QTRY_COMPARE_WITH_TIMEOUT(m_export->stops.load(), 1, Wait);
    QCOMPARE(m_export->errors(), QList<int>{112});
    QVERIFY(convertAviVideoProcessStop);
    QVERIFY(convertAviAudioProcessStop);
    // With the stop flag set the frames are neither written nor shown.
    queue(*m_stream, video(CodecId::Z264, 1, false));
    QTRY_COMPARE_WITH_TIMEOUT(int(script().decoded().size()), 2, Wait);
    // Something that must not happen can't be polled for, so the test gives the thread a moment
    // after the decode before it checks.
    QTest::qWait(20);
    QCOMPARE(m_export->added(), QList<int>{0});
    QCOMPARE(m_tile->shownCount(), 0);
}

// The source is paused when a frame arrives and finds six waiting, and resumed when the thread
// takes one and leaves at most one. With frame 0 held, frames 1 to 6 find zero to five waiting and
// cause no pause; frame 7 finds six.
void TestStreamBase::exportPacing()
{
    nCurrentMode = 1;
    MediaServices::setExportSink(m_export.get());
    script().blockOn(0);
    queue(*m_stream, video(CodecId::ZIKL, 0, true));
    QTRY_COMPARE_WITH_TIMEOUT(script().decoded(), QList<int>{0}, Wait);
    // Read while frame 0 is being decoded, because taking that frame from the short queue may
    // already have asked for a resume.
    const int playsBefore = m_export->plays;
    for (int i = 1; i <= 6; ++i)
        queue(*m_stream, video(CodecId::ZIKL, i, true));
    QCOMPARE(m_export->pauses.load(), 0);
    queue(*m_stream, video(CodecId::ZIKL, 7, true));  // 6 already queued
    QCOMPARE(m_export->pauses.load(), 1);
    QCOMPARE(m_export->plays.load(), playsBefore);
    script().release();
    QTRY_COMPARE_WITH_TIMEOUT(int(script().decoded().size()), 8, Wait);
    // Taking frame 6 and frame 7 leaves at most one queued: resume asked twice.
    QCOMPARE(m_export->plays.load(), playsBefore + 2);
}

// A player that never confirms the pause must not hold up the export. The stream gives up,
// withdraws the request, still writes the picture into the new file and still resumes the player.
void TestStreamBase::exportAudioPauseNotTaken()
{
    nCurrentMode = 1;
    m_player->takesPause = false;
    m_export->addResults = {1110};
    MediaServices::setExportSink(m_export.get());
    MediaServices::setAudioPlayer(m_player.get());
    queue(*m_stream, video(CodecId::Z264, 0, true));
    QTRY_COMPARE_WITH_TIMEOUT(m_player->resumes.load(), 1, Wait);
    QCOMPARE(m_player->cancels.load(), 1);  // the request is withdrawn after 200 looks
    QCOMPARE(m_export->added(), QList<int>({0, 0}));
}

void TestStreamBase::endOfInputDuringAnExportWritesTheQueueFirst_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::newRow("export running") << true;
    QTest::newRow("no export") << false;
}

// The recorder ended the session while frames wait behind a decode: an
// export still gets every one of them, and the stream is disabled after
// the last; without an export the waiting frames are dropped at once, and
// the picture being decoded is still shown before the stream is disabled.
void TestStreamBase::endOfInputDuringAnExportWritesTheQueueFirst()
{
    QFETCH(bool, exporting);
    nCurrentMode = 1;
    m_export->running = exporting;
    MediaServices::setExportSink(m_export.get());
    // The end of input has to arrive during a decode; otherwise there would be no queue left to
    // write or drop.
    QVERIFY(decodeBlocked(CodecId::ZIKL));
    for (int i = 1; i <= 3; ++i)
        queue(*m_stream, video(CodecId::ZIKL, i, true));
    m_stream->endInput();
    // Disabling is put off in both cases until the decoding thread is done with the picture in
    // hand.
    QVERIFY(m_stream->isEnabled());
    QCOMPARE(m_stream->queuedFrames(), exporting ? 3 : 0);
    // Nothing that comes after the end is taken.
    queue(*m_stream, video(CodecId::ZIKL, 4, true));
    // Frames 0 to 3 are counted. Frame 4 came after the end, so it isn't even counted as received.
    QCOMPARE(m_stream->framesReceived.load(), 4);
    script().release();
    // The macro runs the event loop between its looks, so work the decoding thread posts to this
    // thread gets done.
    QTRY_VERIFY_WITH_TIMEOUT(!m_stream->isEnabled(), Wait);
    QCOMPARE(m_export->added(), exporting ? QList<int>({0, 1, 2, 3}) : QList<int>());
    QCOMPARE(shownNumbers(*m_tile), exporting ? QList<int>() : QList<int>({0}));
    QCOMPARE(m_stream->queuedFrames(), 0);
}

// A new playback enables the stream while an ended one still writes its
// queue: the rest of the queue goes, and the new frames are taken from a
// key frame on as after any enable.
void TestStreamBase::enableWhileTheQueueIsWrittenStartsAfresh()
{
    nCurrentMode = 1;
    MediaServices::setExportSink(m_export.get());
    QVERIFY(decodeBlocked(CodecId::ZIKL));
    // These go in while the stream is still open; they are the rest of the queue that the later
    // enable has to discard.
    queue(*m_stream, video(CodecId::Z264, 1, true));
    queue(*m_stream, video(CodecId::Z264, 2, false));
    m_stream->endInput();
    m_stream->setEnable(true);
    QVERIFY(m_stream->isEnabled());
    QCOMPARE(m_stream->queuedFrames(), 0);
    QVERIFY(m_stream->isWaitingForKeyFrame());
    queue(*m_stream, video(CodecId::Z264, 3, false));
    queue(*m_stream, video(CodecId::Z264, 4, true));
    script().release();
    // Frame 0 was already in the decoder, 1 and 2 went with the old queue, and 3 was refused for
    // want of a key frame.
    QTRY_COMPARE_WITH_TIMEOUT(m_export->added(), QList<int>({0, 4}), Wait);
    // The end's wait is over: nothing disables the stream afterwards.
    QCoreApplication::sendPostedEvents();
    QVERIFY(m_stream->isEnabled());
}

// Audio is passed to the player inside the queueing call, without the decoding thread, so each
// check can follow at once without waiting.
void TestStreamBase::audioHandOver()
{
    MediaServices::setAudioPlayer(m_player.get());
    MediaServices::setExportSink(m_export.get());
    m_export->running = false;
    const QByteArray samples = StreamBytes::pattern(320, 1);
    // Disabled audio: accepted, nothing handed on.
    QCOMPARE(queue(*m_stream, audio(CodecId::G711, samples, 8000, 16, 1)), 0);
    QVERIFY(m_player->appended.isEmpty());
    m_stream->setAudioEnable(true);
    QCOMPARE(queue(*m_stream, audio(CodecId::G711, samples, 8000, 16, 1)), 0);
    QCOMPARE(m_player->appended.size(), 1);
    QCOMPARE(m_player->appended[0].channel, 5);
    QCOMPARE(m_player->appended[0].payload, samples);
    QCOMPARE(m_player->clears, 1);  // the player changed to this channel
    QCOMPARE(m_player->currentChannel(), 5);
    QCOMPARE(queue(*m_stream, audio(0, samples, 8000, 16, 1)), 0);
    // An empty payload, a zero sample rate and a zero channel count are each refused, with the
    // other values left valid.
    QCOMPARE(queue(*m_stream, audio(CodecId::G711, QByteArray(), 8000, 16, 1)), -1);
    QCOMPARE(queue(*m_stream, audio(CodecId::G711, samples, 0, 16, 1)), -1);
    QCOMPARE(queue(*m_stream, audio(CodecId::G711, samples, 8000, 16, 0)), -1);
    // Bare AAC: converted, given an ADTS header and 16 bits per sample.
    QCOMPARE(queue(*m_stream, audio(CodecId::FAAC, StreamBytes::pattern(104, 2), 0, 0, 0)), 0);
    const FakeAudioPlayer::Entry& aac = m_player->appended.last();
    QCOMPARE(aac.record.codecId, CodecId::AAC);
    QCOMPARE(aac.payload.size(), 107);
    QCOMPARE(aac.record.sampleRate, 16000u);
    QCOMPARE(int(aac.record.channels), 2);
    QCOMPARE(int(aac.record.bitsPerSample), 16);
    // Converted, then refused as a format the player does not play.
    QByteArray g729 = QByteArray(20, '\0') + QByteArray(8, '\x01') + StreamBytes::pattern(20, 3);
    // The chunk length is stored big-endian and leaves out its own four bytes: 16 + 8 + 20 = 44 in
    // a record of 48.
    qToBigEndian<uint32_t>(16 + 8 + 20, g729.data());
    std::memcpy(g729.data() + 4, "729A", 4);
    g729[19] = 2;
    QCOMPARE(queue(*m_stream, audio(CodecId::F729, g729, 8000, 16, 1)), -1);
    QCOMPARE(queue(*m_stream, audio(0x100, samples, 8000, 16, 1)), -1);
    // Export pacing: 7 entries waiting ask for a pause.
    m_export->running = true;
    // The entries waiting in the player play the part that queued frames play in exportPacing().
    m_player->waiting = 7;
    QCOMPARE(queue(*m_stream, audio(CodecId::G711, samples, 8000, 16, 1)), 0);
    QCOMPARE(m_export->pauses.load(), 1);
    QCOMPARE(m_stream->framesReceived.load(), 0);  // audio is not counted as video
}

// A supported frame clears an earlier size or format status, and an unsupported one sets it. The
// tile is refreshed only when the status changes, so the second unsupported format adds no update.
void TestStreamBase::statusRuboVideoAndCounters()
{
    m_stream->setConnectionStatus(QBaseStream::SizeNotSupported);
    QCOMPARE(queue(*m_stream, video(CodecId::ZIKL, 0, true)), 0);
    QCOMPARE(m_stream->connectionStatus(), int(QBaseStream::Connected));
    QCOMPARE(m_tile->statusUpdates.load(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(script().decoded(), QList<int>{0}, Wait);
    QCOMPARE(queue(*m_stream, video(CodecId::ZKL3, 1, true)), -1);
    QCOMPARE(m_stream->connectionStatus(), int(QBaseStream::FormatNotSupported));
    QCOMPARE(queue(*m_stream, video(CodecId::ZM3K, 2, true)), -1);
    QCOMPARE(m_tile->statusUpdates.load(), 2);                              // refreshed once
    QCOMPARE(queue(*m_stream, video(CodecId::ZIKL, 3, true, 352, 0)), -1);  // no height

    // ZM6K: waits for a key frame, then converted from Rubo chunks.
    m_stream->setConnectionStatus(QBaseStream::Connected);
    // Switching off and on brings back the wait for a key frame, which the first ZIKL frame had
    // ended.
    m_stream->setEnable(false);
    m_stream->setEnable(true);
    QCOMPARE(queue(*m_stream, video(CodecId::ZM6K, 4, false)), -1);
    QByteArray chunk(20, '\0');
    // The length covers everything after its own four bytes: 16 bytes of header and 3 of data make
    // 19.
    qToBigEndian<uint32_t>(16 + 3, chunk.data());
    std::memcpy(chunk.data() + 4, "mp4v", 4);
    // The fake decoder takes the frame number from the first payload byte. The record itself was
    // made as frame 0, so seeing 5 in the decoded list proves that the chunk header was removed.
    chunk += QByteArray("\x05pq", 3);
    MediaFrameData* rubo = video(CodecId::ZM6K, 0, true);
    MediaFrame::replacePayload(rubo, MediaFrame::allocatePayload(size_t(chunk.size())), uint32_t(chunk.size()));
    std::memcpy(rubo->payload, chunk.constData(), size_t(chunk.size()));
    QCOMPARE(queue(*m_stream, rubo), 0);
    QTRY_COMPARE_WITH_TIMEOUT(script().decoded(), QList<int>({0, 5}), Wait);
    QCOMPARE(script().created().last().codecId, int(CodecId::ZMP4));

    QTRY_COMPARE_WITH_TIMEOUT(m_stream->framesDrawn.load(), 2, Wait);
    QVERIFY(m_stream->framesReceived > 0);
    QVERIFY(m_stream->framesDropped > 0);
    // Each of these two readers returns the count since its previous call, which is why a second
    // call straight away gives 0.
    QCOMPARE(m_stream->getTotalFrameForCpuUsage(), 2);
    QCOMPARE(m_stream->getTotalFrameForCpuUsage(), 0);
    QVERIFY(m_stream->getTotalDropForCpuUsage() > 0);
    QCOMPARE(m_stream->getTotalDropForCpuUsage(), 0);
    m_stream->resetCount();
    QCOMPARE(m_stream->framesReceived.load(), 0);
    QCOMPARE(m_stream->framesReachedQueue.load(), 0);
    QCOMPARE(m_stream->framesDecoded.load(), 0);
    QCOMPARE(m_stream->framesDrawn.load(), 0);
    QCOMPARE(m_stream->framesDropped.load(), 0);
    QCOMPARE(m_stream->decodeTimeUs.load(), 0LL);
}

// displayVideo() draws the last picture again with its time stamp and channel name. On a
// disconnected stream it does nothing unless its last argument is true.
void TestStreamBase::redrawAndPostDecode()
{
    queue(*m_stream, video(CodecId::ZIKL, 9, true));
    QTRY_COMPARE_WITH_TIMEOUT(m_tile->shownCount(), 1, Wait);
    // The first update has to be handled before the redraws, or it would merge with theirs and the
    // later counts would be one lower.
    QTRY_COMPARE_WITH_TIMEOUT(m_stream->postDecodes, 1, Wait);
    m_stream->displayVideo(nullptr, m_stream.get(), false);
    QCOMPARE(shownNumbers(*m_tile), QList<int>({9, 9}));
    const FakeTile::Shown last = m_tile->shown().last();
    QCOMPARE(last.timeStamp, 9000LL);
    QCOMPARE(last.channelName, QByteArray("Camera name that is 24ch"));
    m_stream->setConnectionStatus(QBaseStream::Disconnected);
    m_stream->displayVideo(nullptr, m_stream.get(), false);
    QCOMPARE(m_tile->shownCount(), 2);
    m_stream->displayVideo(nullptr, m_stream.get(), true);
    QCOMPARE(m_tile->shownCount(), 3);
    // Both redraws came before the GUI thread looked at its queue: one update
    // serves them, and the next picture posts again.
    QTRY_COMPARE_WITH_TIMEOUT(m_stream->postDecodes, 2, Wait);
    // Gives a wrongly posted second update the chance to run before the count is checked again.
    QCoreApplication::processEvents();
    QCOMPARE(m_stream->postDecodes, 2);
    m_stream->displayVideo(nullptr, m_stream.get(), true);
    QTRY_COMPARE_WITH_TIMEOUT(m_stream->postDecodes, 3, Wait);
}

// Each side is tested at zero and just above the limit. The last row has values whose product
// doesn't fit into 32 bits.
void TestStreamBase::wrongPictureSizesAreDropped_data()
{
    QTest::addColumn<uint>("width");
    QTest::addColumn<uint>("height");
    QTest::newRow("width 0") << 0u << 240u;
    QTest::newRow("height 0") << 352u << 0u;
    QTest::newRow("width 8193") << 8193u << 240u;
    QTest::newRow("height 8193") << 352u << 8193u;
    QTest::newRow("both huge") << 0xFFFFFFFFu << 0xFFFFFFFFu;
}

// A frame with no picture size or one above 8192x8192 is dropped on its own
// with its log line; the next frame is decoded and shown.
void TestStreamBase::wrongPictureSizesAreDropped()
{
    QFETCH(uint, width);
    QFETCH(uint, height);
    TestAppTree tree;
    // Built after the tree it works on, so it is destroyed before it.
    LogCapture log(tree);
    QCOMPARE(queue(*m_stream, video(CodecId::ZIKL, 1, true, width, height)), -1);
    QCOMPARE(m_stream->framesDropped.load(), 1);
    QCOMPARE(m_stream->queuedFrames(), 0);
    // The sizes are printed as signed numbers, so 0xFFFFFFFF appears as -1 in the expected line.
    const QByteArray line = QString::asprintf("wrong video data for channel 5(%d %d %d %d)\n", int(CodecId::ZIKL), 6,
                                              int(width), int(height))
                                .toLatin1();
    QCOMPARE(log.count(line), 1);
    // The limit itself is allowed: a width of exactly 8192 passes. The frame also shows that the
    // bad one left no state behind.
    QCOMPARE(queue(*m_stream, video(CodecId::ZIKL, 2, true, 8192, 16)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(shownNumbers(*m_tile), QList<int>{2}, Wait);
    QCOMPARE(script().decoded(), QList<int>{2});
}

// Pictures written to the export file never land in the buffer of the last
// shown picture: a redraw during an export shows that picture intact. (ZXPG
// is decoded with the export's decode option throughout, so the buffers stay.)
void TestStreamBase::redrawDuringExportShowsLastShownPicture()
{
    // In this mode pictures are shown as long as the sink isn't running, so the test can move from
    // showing to exporting by changing one flag.
    nCurrentMode = 1;
    m_export->running = false;
    MediaServices::setExportSink(m_export.get());
    // One frame more than the hidden ones, so exactly one picture reaches the tile and its number
    // equals the hidden count.
    for (int n = 0; n <= HiddenPictures; ++n)
        QCOMPARE(queue(*m_stream, video(CodecId::ZXPG, n, n == 0)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(shownNumbers(*m_tile), QList<int>{HiddenPictures}, Wait);
    m_export->running = true;
    // Twice as many exported pictures as there are buffers, so a stream that reused buffers
    // without regard to the shown one would overwrite it. Waiting for each write before the redraw
    // fixes the order: frame 30 makes one entry, 31 two.
    for (int n = 30; n < 30 + 2 * PictureBuffers::Count; ++n) {
        QCOMPARE(queue(*m_stream, video(CodecId::ZXPG, n, false)), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_export->added().size(), n - 29, Wait);
        m_stream->displayVideo(nullptr, m_stream.get(), true);
        const FakeTile::Shown redrawn = m_tile->shown().last();
        QCOMPARE(int(uint8_t(redrawn.rows[0])), HiddenPictures);
        QCOMPARE(redrawn.timeStamp, 1000LL * HiddenPictures);
    }
    QCOMPARE(m_tile->shownCount(), 1 + 2 * PictureBuffers::Count);
}

// The GUI thread redraws the last shown picture while the decoding thread
// writes the next one: the next one goes into another buffer, so the redraw
// shows the last one whole, however often the buffers turn round.
void TestStreamBase::redrawWhileTheNextPictureIsWrittenShowsTheLastOne()
{
    // Moves the block to the point after the picture has been written, so the redraw happens while
    // a buffer holds new data that hasn't been shown.
    script().blockAfterWriting = true;
    QCOMPARE(queue(*m_stream, video(CodecId::ZIKL, 1, true)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(shownNumbers(*m_tile), QList<int>{1}, Wait);
    for (int n = 2; n < 2 + 2 * PictureBuffers::Count; ++n) {
        script().blockOn(n);
        QCOMPARE(queue(*m_stream, video(CodecId::ZIKL, n, true)), 0);
        QTRY_COMPARE_WITH_TIMEOUT(script().waitingAfterWriting(), n, Wait);
        m_stream->displayVideo(nullptr, m_stream.get(), true);
        const FakeTile::Shown redrawn = m_tile->shown().last();
        QCOMPARE(int(uint8_t(redrawn.rows[0])), n - 1);
        // Checks the far end as well, since a buffer that was partly overwritten could still begin
        // with the old number.
        QCOMPARE(int(uint8_t(redrawn.rows.back())), n - 1);
        QCOMPARE(redrawn.timeStamp, 1000LL * (n - 1));
        script().release();
        // The next round expects this picture as the last shown one, so it has to be on the tile
        // before the next block is set.
        QTRY_COMPARE_WITH_TIMEOUT(shownNumbers(*m_tile).last(), n, Wait);
    }
}

// Without a source the stream returns its own name, which is empty but not null. With a source, a
// refused channel gives a null pointer, so callers have to check for it.
void TestStreamBase::channelNames()
{
    TestStream stream(nullptr, m_pool.get());
    QCOMPARE(QByteArray(stream.getChannelName()), QByteArray());
    stream.setChannelId(2);
    QCOMPARE(QByteArray(stream.getChannelName()), QByteArray());  // own name, never filled
    Names names;
    stream.setChannelNameSource(&names);
    QCOMPARE(QByteArray(stream.getChannelName()), QByteArray("Channel 2"));
    stream.setChannelId(9);
    QVERIFY(!stream.getChannelName());
}

// At 5 ms each, 25 frames need at least 125 ms, so the queue is still filled when the stream is
// deleted. Fewer than 25 decodes show that the destructor gives up the waiting frames instead of
// working through them.
void TestStreamBase::destructorJoinsRunningThread()
{
    script().decodeDelayMs = 5;
    for (int i = 0; i < 25; ++i)
        queue(*m_stream, video(CodecId::ZIKL, i, true));
    QVERIFY(m_stream->isRunning());
    m_stream.reset();
    QVERIFY(script().decoded().size() < 25);
}

// The sink's restart doesn't return until the stop flag is set, so a destructor that joined the
// thread without setting the flag first would hang.
void TestStreamBase::destructorEndsWaitForContinuationFile()
{
    nCurrentMode = 1;
    m_export->addResults = {1110};
    m_export->restartWaitsForStop = true;
    MediaServices::setExportSink(m_export.get());
    queue(*m_stream, video(CodecId::Z264, 0, true));
    // The deletion has to hit the thread inside the restart; any earlier, and the test would pass
    // without reaching that wait.
    QTRY_VERIFY_WITH_TIMEOUT(m_export->inRestart.load(), Wait);
    m_stream.reset();  // sets the stop flag; the wait ends and the thread is joined
    // The restart was abandoned, so the picture isn't written a second time.
    QCOMPARE(m_export->added(), QList<int>{0});
}

// A retired stream's thread ends on its own and destroys its decoder on
// the way out: the caller does not wait, and the deletion that follows
// finds nothing left to end.
void TestStreamBase::retiredStreamEndsItsThreadAndDecoderWithoutWaiting()
{
    queue(*m_stream, video(CodecId::Z264, 0, true));
    QTRY_COMPARE_WITH_TIMEOUT(m_tile->shownCount(), 1, Wait);
    QCOMPARE(script().destroyedCount(), 0);
    m_stream->retire();
    // The thread has to finish without the stream being deleted, which tells retire() apart from
    // the destructor.
    QTRY_VERIFY_WITH_TIMEOUT(m_stream->isFinished(), Wait);
    QCOMPARE(script().destroyedCount(), 1);
    m_stream.reset();
    // Still one: the destructor must not hand back a decoder that the thread has already
    // destroyed.
    QCOMPARE(script().destroyedCount(), 1);
}

// The tile is a fake, so a QCoreApplication is enough and the test runs without a display. The moc
// file is included because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestStreamBase)
#include "test_stream_base.moc"
