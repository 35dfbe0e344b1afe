// The frame reader: bytes split anywhere become the same frame records;
// extensions, payload allowances, hand-on and refusals; lying lengths and
// garbage are rejected without harm.

#include "media/decode/CodecPluginInterface.h"
#include "media/decode/KnownCodecTags.h"
#include "media/frame/FrameReader.h"
#include "media/frame/MediaFrame.h"
#include "tests/media/StreamBytes.h"
#include "tests/support/LogFolderCapture.h"

#include <QRandomGenerator>
#include <QTest>

#include <memory>

namespace {

// A finished frame as seen by the test: the record and its payload bytes.
struct Seen {
    // A plain copy of the struct. Its payload pointer still holds the address of the frame's
    // buffer, which frameReady may have freed, so tests read the bytes from the fields below.
    MediaFrameData record;
    QByteArray payload;
    QByteArray padding;  // the bytes after the payload that the allowance adds
};

// Plays the owner of the frames. The record comes by reference: destroying it and setting it to
// nullptr takes it over, while leaving it set hands it back to the reader for the next frame.
class Collector : public FrameReaderClient {
public:
    int queryKnownFCC(const char* tag) override { return knownCodecTag(tag); }
    void frameReady(MediaFrameData*& record) override
    {
        Seen seen;
        // The copies have to be made first, since the record may be destroyed at the end of this
        // function.
        seen.record = *record;
        seen.payload = QByteArray(reinterpret_cast<const char*>(record->payload), record->header.payloadLength);
        // The tests expect 32 extra bytes only behind ZMP4 and AVM4 payloads; reading them for
        // another codec could run past the end of its buffer.
        if (record->codecId == CodecId::ZMP4 || record->codecId == CodecId::AVM4)
            seen.padding =
                QByteArray(reinterpret_cast<const char*>(record->payload) + record->header.payloadLength, 32);
        frames.push_back(seen);
        // With takeAudio off, video is still taken but an audio record stays with the reader,
        // although it has already been added to frames.
        if (takeAudio || CodecId::isVideo(record->codecId)) {
            MediaFrame::destroy(record);
            record = nullptr;
        }
    }
    std::vector<Seen> frames;
    bool takeAudio = true;
};

bool sameFrames(const std::vector<Seen>& a, const std::vector<Seen>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        MediaFrameData x = a[i].record;
        MediaFrameData y = b[i].record;
        // Two runs keep their payloads at different addresses, so the pointers are cleared in the
        // copies. The memcmp then covers the rest of the record, where a value left over from an
        // earlier frame would show up.
        x.payload = y.payload = nullptr;
        if (std::memcmp(&x, &y, sizeof x) != 0 || a[i].payload != b[i].payload || a[i].padding != b[i].padding)
            return false;
    }
    return true;
}

QByteArray mixedStream()
{
    using namespace StreamBytes;
    // Video follows audio, and a frame with an extension comes before frames without one, so state
    // carried over between frames has a chance to show. The piece tables rely on the sizes: the
    // first frame is 56 + 300 = 356 bytes, the second 56 + 8 + 160 = 224.
    return videoFrame("ZIKL", 352, 240, pattern(300, 1)) + audioFrame("G711", 8000, 16, 1, pattern(160, 2))
        + videoFrame("Z264", 704, 480, pattern(900, 3), true, videoExtension({7, 1, 3}))
        + videoFrame("ZMP4", 320, 240, pattern(77, 4), false) + videoFrame("AVM4", 320, 240, pattern(12, 5))
        + audioFrame("ZAAC", 16000, 16, 2, pattern(33, 6));
}

std::vector<Seen> readInPieces(const QByteArray& bytes, const QList<int>& pieces, FrameReader::Source source)
{
    Collector collector;
    FrameReader reader(source, collector);
    int offset = 0;
    for (int size : pieces) {
        // The pieces may add up to more than the stream, since they are cut at its end: for 10
        // bytes and pieces of 7, 7 and 7 the reader gets 7, 3 and 0.
        size = qBound(0, size, int(bytes.size()) - offset);
        reader.feed(reinterpret_cast<const unsigned char*>(bytes.constData()) + offset, size_t(size));
        offset += size;
    }
    // What the pieces leave over goes in one last call. With no pieces that is the whole stream;
    // when they have used it up, it is a feed of zero bytes.
    reader.feed(reinterpret_cast<const unsigned char*>(bytes.constData()) + offset, size_t(bytes.size() - offset));
    return collector.frames;
}

// One call stands for one notification. That matters to the live reader, which after bad data
// starts over with the next call.
void feed(FrameReader& reader, const QByteArray& bytes)
{
    reader.feed(reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()));
}

}

class TestFrameReader : public QObject {
    Q_OBJECT
private slots:
    void everySplitGivesSameRecords();
    void pieceTables_data();
    void pieceTables();
    void recordContents();
    void unknownTagDetectedAtByteFour();
    void audioExtensionOfLengthFour();
    void videoExtensionChecks_data();
    void videoExtensionChecks();
    void liveAudioWithoutRightIsReused();
    void playbackPrefix_data();
    void playbackPrefix();
    void refusingStatusNumber_data();
    void refusingStatusNumber();
    void lyingLengthsRejected_data();
    void lyingLengthsRejected();
    void pictureSizesOutOfBoundsAreHandedOn_data();
    void pictureSizesOutOfBoundsAreHandedOn();
    void randomGarbageIsHarmless();
};

void TestFrameReader::everySplitGivesSameRecords()
{
    const QByteArray bytes = mixedStream();
    const std::vector<Seen> whole = readInPieces(bytes, {}, FrameReader::Source::Live);
    QCOMPARE(int(whole.size()), 6);
    // Both ends are included: split 0 and split bytes.size() each add an empty feed, which must
    // not change the result.
    for (int split = 0; split <= bytes.size(); ++split)
        QVERIFY2(sameFrames(readInPieces(bytes, {split}, FrameReader::Source::Live), whole),
                 qPrintable(QString("split at %1").arg(split)));
    QList<int> ones(bytes.size(), 1);
    QVERIFY(sameFrames(readInPieces(bytes, ones, FrameReader::Source::Live), whole));
}

void TestFrameReader::pieceTables_data()
{
    QTest::addColumn<QList<int>>("pieces");
    QTest::newRow("header 55+1") << QList<int>{55, 1};
    QTest::newRow("tag 3+1") << QList<int>{3, 1, 52};
    // The header comes alone, then 244 of the 300 payload bytes in three pieces; the last 56
    // arrive together with the frames behind them.
    QTest::newRow("inside payload") << QList<int>{56, 100, 1, 143};
    QTest::newRow("audio extension split") << QList<int>{356, 56, 3, 5};
    // The first two pieces are the first two frames. Then come the third frame's header and 5
    // bytes that end inside its extension, so the reader has to resume there.
    QTest::newRow("video extension in two pieces") << QList<int>{356, 56 + 168, 56, 5, 12, 1000};
    // These 581 bytes hold two whole frames and the first byte of the third one's tag, so a
    // partial header must survive the end of the call.
    QTest::newRow("two frames one piece") << QList<int>{356 + 56 + 8 + 160 + 1};
    // 800 pieces of 2 bytes cover 1600 bytes, less than the stream, so its tail comes in one large
    // last piece.
    QTest::newRow("2-byte pieces") << QList<int>(800, 2);
    QTest::newRow("7-byte pieces") << QList<int>(300, 7);
}

void TestFrameReader::pieceTables()
{
    QFETCH(QList<int>, pieces);
    const QByteArray bytes = mixedStream();
    // No prefix is requested here, so the playback reader also begins directly with a frame
    // header.
    const std::vector<Seen> whole = readInPieces(bytes, {}, FrameReader::Source::Playback);
    QVERIFY(sameFrames(readInPieces(bytes, pieces, FrameReader::Source::Playback), whole));
}

void TestFrameReader::recordContents()
{
    const std::vector<Seen> frames = readInPieces(mixedStream(), QList<int>(2000, 1), FrameReader::Source::Live);
    QCOMPARE(int(frames.size()), 6);
    // ZIKL: two more bytes reserved for the picture marker.
    QCOMPARE(frames[0].record.codecId, CodecId::ZIKL);
    QCOMPARE(frames[0].record.header.payloadLength, 302u);
    // The two reserved bytes do not come from the stream, so only the first 300 are compared with
    // the pattern.
    QCOMPARE(frames[0].payload.left(300), StreamBytes::pattern(300, 1));
    QCOMPARE(QByteArray(frames[0].record.header.channelName), QByteArray("cam"));
    // Audio: the extension goes to rate, bits and channels; marked consumed.
    const MediaFrameData& audio = frames[1].record;
    QCOMPARE(audio.codecId, CodecId::G711);
    QCOMPARE(audio.sampleRate, 8000u);
    QCOMPARE(int(audio.bitsPerSample), 16);
    QCOMPARE(int(audio.channels), 1);
    // The 8 extension bytes count towards the payload length in the stream, so 168 is lowered to
    // 160 once they are read. The 1 is the mark for consumed, not a length.
    QCOMPARE(audio.header.extensionLength, 1u);
    QCOMPARE(audio.header.payloadLength, 160u);
    QCOMPARE(frames[1].payload, StreamBytes::pattern(160, 2));
    // Video extension: read to its end, payload lowered once.
    QCOMPARE(frames[2].record.header.payloadLength, 900u);
    QCOMPARE(frames[2].payload, StreamBytes::pattern(900, 3));
    QCOMPARE(frames[2].record.header.width, 704u);
    // ZMP4 / AVM4: 32 zero bytes after the payload.
    QCOMPARE(frames[3].record.header.payloadLength, 77u);
    QCOMPARE(frames[3].padding, QByteArray(32, '\0'));
    QCOMPARE(frames[3].record.header.keyFrame, 0u);
    QCOMPARE(frames[4].padding, QByteArray(32, '\0'));
    // The record reused after the audio frame carries no audio values.
    QCOMPARE(frames[2].record.sampleRate, 0u);
    QCOMPARE(frames[5].record.sampleRate, 16000u);
    QCOMPARE(frames[5].record.codecId, CodecId::AAC);
}

void TestFrameReader::unknownTagDetectedAtByteFour()
{
    LogFolderCapture log;
    Collector collector;
    FrameReader live(FrameReader::Source::Live, collector);
    live.setChannel(3);
    // If the reader waited for a full header of 56 bytes, it would fill it up from the next frame
    // and lose that frame.
    feed(live, "JUNK");
    // Detected with 4 bytes in: the next notification starts a new header.
    feed(live, StreamBytes::videoFrame("Z264", 16, 16, StreamBytes::pattern(10, 9)));
    QCOMPARE(int(collector.frames.size()), 1);
    QVERIFY(log.count("Got some unknwon data (JUNK) for monitor channel 3. Try to read them out (0).\n") == 1);

    FrameReader playback(FrameReader::Source::Playback, collector);
    // 4 + 2000 bytes arrive and a header's worth of 56 is taken, which leaves the 1948 in the log
    // line. With only the four tag bytes, as in the next case, the wording differs and 0 remain.
    feed(playback, QByteArray("JUNK") + QByteArray(2000, 'x'));
    QVERIFY(playback.isRefused());
    QCOMPARE(log.count("Got some unknown data (JUNK) for playback. Try to read them out (1948, 0, 56).\n"), 1);
    FrameReader playbackCut(FrameReader::Source::Playback, collector);
    feed(playbackCut, "JUNK");
    QVERIFY(playbackCut.isRefused());
    QCOMPARE(log.count("Got some unknown data (JUNK) for playback1. Try to read them out (0).\n"), 1);
    // A refused playback reader ignores further feeds, even good frames, until restart() is
    // called; the live reader above recovered by itself.
    feed(playback, StreamBytes::videoFrame("Z264", 16, 16, StreamBytes::pattern(10, 9)));
    QCOMPARE(int(collector.frames.size()), 1);  // refused: nothing more queued
    playback.restart();
    feed(playback, StreamBytes::videoFrame("Z264", 16, 16, StreamBytes::pattern(10, 9)));
    QCOMPARE(int(collector.frames.size()), 2);
}

void TestFrameReader::audioExtensionOfLengthFour()
{
    LogFolderCapture log;
    StreamBytes::Header h;
    h.tag = "G711";
    // The audio extension normally has 8 bytes. One of 4 is not parsed: the payload keeps its full
    // 20 bytes, the rate stays 0, and the log names channel -1 because setChannel was not called.
    h.extensionLength = 4;
    h.payloadLength = 20;
    const QByteArray payload = StreamBytes::pattern(20, 4);
    const std::vector<Seen> frames = readInPieces(StreamBytes::header(h) + payload, {}, FrameReader::Source::Live);
    QCOMPARE(int(frames.size()), 1);
    QCOMPARE(frames[0].payload, payload);  // extension bytes stay in front
    QCOMPARE(frames[0].record.sampleRate, 0u);
    QCOMPARE(log.count("Something wrong for monitor channel -1 (qhttpmonitorstream"), 1);
}

void TestFrameReader::videoExtensionChecks_data()
{
    QTest::addColumn<QByteArray>("extension");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("length 1") << QByteArray(1, '\0') << QByteArray("check monitor extended header length failed--1\n");
    // An extension has 2 leading bytes and then entries that begin with 6 bytes of type and
    // length. Keeping 2 + 6 + 3 bytes ends inside the second entry's type, 2 + 6 + 5 inside its
    // length.
    QByteArray two = StreamBytes::videoExtension({5, 6});
    QTest::newRow("type cut") << two.left(2 + 6 + 3) << QByteArray("check monitor extended header length failed--2\n");
    QTest::newRow("length cut") << two.left(2 + 6 + 5)
                                << QByteArray("check monitor extended header length failed--3\n");
    // Type 1 carries data behind its first 6 bytes, and 9 = 2 + 6 + 1 keeps just one byte of it.
    QTest::newRow("fisheye cut") << StreamBytes::videoExtension({1}).left(9)
                                 << QByteArray("check monitor extended header length failed--fisheye\n");
    QTest::newRow("fisheye whole") << StreamBytes::videoExtension({1, 2}) << QByteArray();
    QTest::newRow("long extension") << StreamBytes::videoExtension({2}) + QByteArray(3000, '\x01') << QByteArray();
}

void TestFrameReader::videoExtensionChecks()
{
    QFETCH(QByteArray, extension);
    QFETCH(QByteArray, line);
    LogFolderCapture log;
    const QByteArray payload = StreamBytes::pattern(50, 8);
    const QByteArray bytes = StreamBytes::videoFrame("Z264", 64, 48, payload, true, extension)
        + StreamBytes::videoFrame("Z264", 64, 48, payload);
    // The first piece holds the 56 header bytes and one extension byte, the second one byte more,
    // so a longer extension is put together over three calls before it is checked.
    const std::vector<Seen> frames = readInPieces(bytes, {57, 1}, FrameReader::Source::Live);
    QCOMPARE(int(frames.size()), 2);
    QCOMPARE(frames[0].payload, payload);  // the payload is read whatever the check found
    // The second frame can only be found if the reader ended the first at the right byte, even
    // after a failed check.
    QCOMPARE(frames[1].payload, payload);
    if (!line.isEmpty())
        QCOMPARE(log.count(line), 1);
    // Counts the part the messages share, so an additional message of another kind fails the row
    // too.
    QCOMPARE(log.count("extended header length failed"), line.isEmpty() ? 0 : 1);
}

void TestFrameReader::liveAudioWithoutRightIsReused()
{
    Collector collector;
    collector.takeAudio = false;  // the live stream lacks the audio right
    FrameReader reader(FrameReader::Source::Live, collector);
    feed(reader, StreamBytes::audioFrame("G711", 8000, 16, 1, StreamBytes::pattern(40, 1)));
    QVERIFY(reader.frameCompleted());
    MediaFrameData* kept = reader.pendingRecord();
    QVERIFY(kept);
    // Cleared here so that the check after the partial feed speaks of the second frame alone.
    reader.clearFrameCompleted();
    // 70 = 56 + 8 + 6: header and extension are complete but only six of the 40 payload bytes are
    // in, so the frame has begun and frames still holds one entry.
    feed(reader, StreamBytes::audioFrame("G711", 8000, 16, 1, StreamBytes::pattern(40, 2)).left(70));
    QCOMPARE(reader.pendingRecord(), kept);  // the same record is filled again
    QVERIFY(!reader.frameCompleted());
    QCOMPARE(kept->sampleRate, 8000u);
    QCOMPARE(int(collector.frames.size()), 1);
}

void TestFrameReader::playbackPrefix_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QList<int>>("pieces");
    QTest::addColumn<bool>("accepted");
    // Of the three prefix bytes only the middle one decides: it must be '0', and "x0y" shows that
    // the other two are free.
    QTest::newRow("split 1+1+1") << QByteArray("x0y") << QList<int>{1, 1, 1} << true;
    QTest::newRow("one piece") << QByteArray("10\n") << QList<int>{} << true;
    QTest::newRow("2+1") << QByteArray("00\r") << QList<int>{2, 1} << true;
    QTest::newRow("byte 1 not '0'") << QByteArray("01x") << QList<int>{1, 1, 1} << false;
    // With a single prefix byte, the second byte of the reply is the 'Z' of the frame's tag, so
    // the reply is refused.
    QTest::newRow("refused in one piece") << QByteArray("4") << QList<int>{} << false;
}

void TestFrameReader::playbackPrefix()
{
    QFETCH(QByteArray, prefix);
    QFETCH(QList<int>, pieces);
    QFETCH(bool, accepted);
    Collector collector;
    FrameReader reader(FrameReader::Source::Playback, collector);
    // Has to come before the first feed; otherwise the three prefix bytes would be read as the
    // start of a frame tag.
    reader.expectPlaybackPrefix();
    const QByteArray bytes = prefix + StreamBytes::videoFrame("ZMP4", 32, 32, StreamBytes::pattern(64, 3));
    int offset = 0;
    for (int size : pieces) {
        feed(reader, bytes.mid(offset, size));
        offset += size;
    }
    feed(reader, bytes.mid(offset));
    QCOMPARE(int(collector.frames.size()), accepted ? 1 : 0);
    QCOMPARE(reader.isRefused(), !accepted);
}

// The number of a status that refuses a get reply, whatever pieces the
// reply comes in: the recorder's "-1" (the session's range sent to its end)
// against "-3" (a session it does not know) and replies that carry none.
void TestFrameReader::refusingStatusNumber_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QList<int>>("pieces");
    QTest::addColumn<int>("number");
    // The second byte is '-' and not '0', so the reply is refused, and the digits behind it are
    // reported without their sign. "-1" therefore gives 1, which leaves -1 free to mean that there
    // is no number.
    QTest::newRow("-1 in one piece") << QByteArray("\n-1\n") << QList<int>{} << 1;
    QTest::newRow("-3 in one piece") << QByteArray("\n-3\n") << QList<int>{} << 3;
    QTest::newRow("-1 byte by byte") << QByteArray("\n-1\n") << QList<int>{1, 1, 1, 1} << 1;
    // The first piece ends after "-1" and the 2 follows alone. Reading has to go on after the
    // refusal, or the result would be 1 in place of 12.
    QTest::newRow("-12 split in its digits") << QByteArray("\n-12\n") << QList<int>{3, 1} << 12;
    QTest::newRow("no number") << QByteArray("\n-\n") << QList<int>{} << -1;
    QTest::newRow("not a status") << QByteArray("HTTP/1.1 500") << QList<int>{} << -1;
    QTest::newRow("a number too long") << QByteArray("\n-123456\n") << QList<int>{} << -1;
    QTest::newRow("accepted") << QByteArray("\n0\n") << QList<int>{} << -1;
}

void TestFrameReader::refusingStatusNumber()
{
    QFETCH(QByteArray, reply);
    QFETCH(QList<int>, pieces);
    QFETCH(int, number);
    Collector collector;
    FrameReader reader(FrameReader::Source::Playback, collector);
    reader.expectPlaybackPrefix();
    int offset = 0;
    for (int size : pieces) {
        feed(reader, reply.mid(offset, size));
        offset += size;
    }
    if (offset < reply.size())
        feed(reader, reply.mid(offset));
    QCOMPARE(reader.refusalNumber(), number);
    // A new request forgets it.
    reader.expectPlaybackPrefix();
    QCOMPARE(reader.refusalNumber(), -1);
}

void TestFrameReader::lyingLengthsRejected_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Builds a header with freely chosen lengths and puts 64 filler bytes behind it, whatever the
    // header claims.
    auto make = [](QByteArray tag, uint32_t w, uint32_t h, uint32_t ext, uint32_t payload) {
        StreamBytes::Header header;
        header.tag = tag;
        header.width = w;
        header.height = h;
        header.extensionLength = ext;
        header.payloadLength = payload;
        return StreamBytes::header(header) + QByteArray(64, '\x5a');
    };
    // 8u << 20 is 8388608, so this row is one byte above the limit.
    QTest::newRow("payload above 8 MiB") << make("Z264", 64, 64, 0, (8u << 20) + 1);
    // Adding the two marker bytes of ZIKL in 32 bits would wrap 4294967295 round to 1, so a limit
    // check made only after the addition would let this length through.
    QTest::newRow("payload 4 GiB") << make("ZIKL", 64, 64, 0, 0xFFFFFFFFu);
    QTest::newRow("extension beyond payload") << make("Z264", 64, 64, 20, 10);
    QTest::newRow("extension 4 GiB") << make("Z264", 64, 64, 0xFFFFFFF0u, 10);
    // In unsigned 32-bit arithmetic 4 - 8 is 4294967292, so the lengths have to be compared before
    // the extension is taken off.
    QTest::newRow("audio shorter than its extension") << make("G711", 0, 0, 8, 4);
    QTest::newRow("audio payload 4 GiB") << make("G711", 0, 0, 8, 0xFFFFFFFFu);
    QTest::newRow("zero tag") << make(QByteArray(4, '\0'), 64, 64, 0, 10);
    QTest::newRow("zero junk") << QByteArray(4096, '\0');
}

void TestFrameReader::lyingLengthsRejected()
{
    QFETCH(QByteArray, bytes);
    Collector collector;
    FrameReader reader(FrameReader::Source::Live, collector);
    feed(reader, bytes);
    QCOMPARE(int(collector.frames.size()), 0);
    // The live reader starts over with the next notification.
    feed(reader, StreamBytes::videoFrame("Z264", 16, 16, StreamBytes::pattern(10, 9)));
    QCOMPARE(int(collector.frames.size()), 1);
    QCOMPARE(collector.frames[0].payload, StreamBytes::pattern(10, 9));
}

void TestFrameReader::pictureSizesOutOfBoundsAreHandedOn_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<uint>("width");
    QTest::addColumn<uint>("height");
    for (int source : {int(FrameReader::Source::Live), int(FrameReader::Source::Playback)}) {
        const char* name = source == int(FrameReader::Source::Live) ? "live" : "playback";
        QTest::addRow("%s, width 0", name) << source << QByteArray("Z264") << 0u << 64u;
        QTest::addRow("%s, height 0", name) << source << QByteArray("ZIKL") << 64u << 0u;
        QTest::addRow("%s, width 8193", name) << source << QByteArray("Z264") << 8193u << 64u;
        QTest::addRow("%s, height 9999", name) << source << QByteArray("ZMP4") << 64u << 9999u;
    }
}

// The picture size sizes nothing in the reader: such a frame is read whole
// and handed on (the stream's queue drops it), and the frame behind it in the
// same notification follows.
void TestFrameReader::pictureSizesOutOfBoundsAreHandedOn()
{
    QFETCH(int, source);
    QFETCH(QByteArray, tag);
    QFETCH(uint, width);
    QFETCH(uint, height);
    Collector collector;
    FrameReader reader(FrameReader::Source(source), collector);
    const QByteArray bad = StreamBytes::videoFrame(tag, width, height, StreamBytes::pattern(40, 3));
    const QByteArray good = StreamBytes::videoFrame("Z264", 16, 16, StreamBytes::pattern(10, 9));
    // Both frames go in one call. If the reader rejected the first, the live one would drop the
    // rest of the call and the playback one would stay refused, so the second frame shows that
    // neither happened.
    feed(reader, bad + good);
    QVERIFY(!reader.isRefused());
    QCOMPARE(int(collector.frames.size()), 2);
    QCOMPARE(collector.frames[0].record.header.width, width);
    QCOMPARE(collector.frames[0].record.header.height, height);
    // The ZIKL rows have two marker bytes behind the 40, so only the common part is compared.
    QCOMPARE(collector.frames[0].payload.left(40), StreamBytes::pattern(40, 3));
    QCOMPARE(collector.frames[1].payload, StreamBytes::pattern(10, 9));
}

void TestFrameReader::randomGarbageIsHarmless()
{
    // The fixed seed gives the same damage and pieces in every run, so a failing round can be
    // repeated.
    QRandomGenerator random(20261214);
    const QByteArray good = mixedStream();
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = good;
        // Between 1 and 20 bytes are overwritten, so most of the stream stays valid and the reader
        // gets beyond the first tag check in many rounds.
        const int flips = 1 + int(random.bounded(20));
        for (int i = 0; i < flips; ++i)
            bytes[int(random.bounded(int(bytes.size())))] = char(random.bounded(256));
        QList<int> pieces;
        int total = 0;
        while (total < bytes.size()) {
            // Pieces are 1 to 200 bytes long, and the last is cut so that they add up to exactly
            // the stream's size.
            const int piece = qMin(1 + int(random.bounded(200)), int(bytes.size()) - total);
            pieces << piece;
            total += piece;
        }
        const auto source = (round & 1) ? FrameReader::Source::Playback : FrameReader::Source::Live;
        const std::vector<Seen> frames = readInPieces(bytes, pieces, source);
        for (const Seen& seen : frames) {
            // The 2 allows for the ZIKL marker bytes, which are added to a payload that may
            // already be at the limit. The number of frames is not checked, because a damaged tag
            // or length can cost any of them.
            QVERIFY(seen.record.header.payloadLength <= FrameReader::MaxPayload + 2);
            QCOMPARE(uint32_t(seen.payload.size()), seen.record.header.payloadLength);
        }
    }
}

// Runs the slots one after another under a QCoreApplication; the Collector and FrameReader objects
// are made anew inside them, so no reader state passes from one to the next.
QTEST_GUILESS_MAIN(TestFrameReader)
#include "test_frame_reader.moc"
