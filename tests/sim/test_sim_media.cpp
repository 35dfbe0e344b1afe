// The simulator's frame writer against the format's examples, and live
// streams decoded with libavcodec / FAAD2 with their frame codes read back.

#include "FrameCode.h"
#include "FrameWriter.h"
#include "MediaDecoding.h"
#include "MediaEncoder.h"
#include "PlainSocket.h"
#include "RecorderSim.h"
#include "SimCore.h"
#include "SimRequests.h"
#include "WireFrames.h"
#include "tests/support/TimerBounds.h"

#include <QtTest>
#include <algorithm>

using namespace recsim;

namespace {

// The spaces only group the digits of the expected dumps and are dropped before the conversion.
QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// Reads a live stream for `ms`: the header block and the body bytes.
QByteArray readLiveBody(quint16 port, int ch, int streamId, int ms, QByteArray* head = nullptr)
{
    // Unlike LiveRead this reads for a fixed time, whatever comes in. It suits the cases that
    // expect an error reply or no frames at all.
    PlainSocket s(port);
    s.send(simreq::library(
        port, "/cgi-bin/getstream.cgi?ch=" + QByteArray::number(ch) + "&stream_id=" + QByteArray::number(streamId)));
    // The read that brings the end of the header block can bring the first body bytes too, so the
    // data is split after the empty line and the rest is kept as body.
    QByteArray data = s.readUntilMarker("\r\n\r\n", kReadinessWaitMs);
    const int end = data.indexOf("\r\n\r\n");
    if (head)
        *head = data.left(end + 4);
    data = data.mid(end + 4);
    data += s.readFor(ms);
    return data;
}

// Reads a live stream for `ms` and returns its frames.
QList<WireFrame> readLive(quint16 port, int ch, int streamId, int ms, QByteArray* head = nullptr, bool* bad = nullptr)
{
    // A frame cut off by the end of the read stays in the local buffer and is dropped with it.
    QByteArray data = readLiveBody(port, ch, streamId, ms, head);
    return takeFrames(&data, bad);
}

// A live stream read as it arrives, for as long as a case needs it: until
// what the case looks at is in. A loaded machine makes that later, where it
// would cut a read of a fixed length short. Gives up after kReadinessWaitMs.
class LiveRead {
public:
    LiveRead(quint16 port, int ch, int streamId) : m_socket(port)
    {
        // Started before the request is sent, so elapsedMs() also covers the wait for the header
        // block. It also serves as the one deadline for the later reads, which share
        // kReadinessWaitMs instead of starting a new wait with each call.
        m_clock.start();
        m_socket.send(simreq::library(port,
                                      "/cgi-bin/getstream.cgi?ch=" + QByteArray::number(ch)
                                          + "&stream_id=" + QByteArray::number(streamId)));
        body = m_socket.readUntilMarker("\r\n\r\n", kReadinessWaitMs);
        const int end = body.indexOf("\r\n\r\n");
        head = body.left(end + 4);
        body = body.mid(end + 4);
    }

    QByteArray head;
    QByteArray body;  // read after the header block, not yet taken as frames
    QList<WireFrame> frames;
    bool bad = false;  // an implausible frame header stopped the frames

    // Reads on until enough() holds; false when the stream ended or the
    // wait ran out first.
    template <typename Enough>
    bool bodyUntil(Enough enough)
    {
        // The condition is tested before any read, so bytes that came along with the header block
        // can already satisfy it.
        while (!enough()) {
            const qint64 left = kReadinessWaitMs - m_clock.elapsed();
            // Asking for one byte returns as soon as something arrives. The socket keeps what it
            // received beyond that byte, and pending() hands it over below: of 1000 bytes
            // received, one is in `more` and 999 come from pending(). An empty result means that
            // the stream ended or the time ran out.
            QByteArray more = left > 0 ? m_socket.readAtLeast(1, int(left)) : QByteArray();
            if (more.isEmpty())
                return false;
            body += more + m_socket.pending();
        }
        return true;
    }

    // Reads on, taking the frames off the body, until enough(frames) holds
    // or a bad header stops them.
    template <typename Enough>
    bool framesUntil(Enough enough)
    {
        // The condition does the work here: each time it is tested, the complete frames move from
        // body to frames. A partial frame stays at the front of body until later reads complete
        // it.
        bodyUntil([&] {
            frames += takeFrames(&body, &bad);
            return bad || enough(std::as_const(frames));
        });
        // Asked again because bodyUntil() also returns true when a bad header stopped the frames.
        // With too few frames before that header the answer must be false.
        return enough(std::as_const(frames));
    }
    bool framesUntil(int count)
    {
        return framesUntil([count](const QList<WireFrame>& f) { return f.size() >= count; });
    }

    // Since the request went out.
    qint64 elapsedMs() const { return m_clock.elapsed(); }

private:
    QElapsedTimer m_clock;
    PlainSocket m_socket;
};

qsizetype countTagged(const QList<WireFrame>& frames, const QByteArray& tag)
{
    return std::count_if(frames.begin(), frames.end(), [&](const WireFrame& f) { return f.tag == tag; });
}

// Where the frame after the first `count` frames of `data` starts; -1 while
// their headers are not all in.
qsizetype afterFrames(const QByteArray& data, int count)
{
    // Steps from header to header by the payload length at offset 52, which includes the
    // extension. A first frame with 1000 payload bytes puts the second at 1056. Only the headers
    // have to be in, so the result can lie beyond the end of the data; callers compare it with the
    // size before they read there.
    qsizetype at = 0;
    for (int i = 0; i < count; ++i) {
        if (data.size() < at + 56)
            return -1;
        at += 56 + qsizetype(qFromLittleEndian<quint32>(data.constData() + at + 52));
    }
    return at;
}

// The largest mean difference of one row of a decoded plane from the row
// the simulator painted: a plane read with the wrong row length drifts
// sideways row by row, which no row of a good encode does.
double worstRowDifference(const QByteArray& decoded, const QByteArray& painted, int width, int height)
{
    // Rows are judged one at a time, since a few badly wrong rows would hardly move the mean of a
    // whole plane. Row differences of 1, 0, 2 and 1 over a width of 4 give 1.0. The bytes go
    // through quint8 because a plain char can be signed, which would turn 200 into -56.
    double worst = 0;
    for (int y = 0; y < height; ++y) {
        long long sum = 0;
        for (int x = 0; x < width; ++x)
            sum += qAbs(int(quint8(decoded[y * width + x])) - int(quint8(painted[y * width + x])));
        worst = qMax(worst, double(sum) / width);
    }
    return worst;
}

QByteArray ruboPayload(const QByteArray& chunked)
{
    // One chunk: u32 L, type, 11 bytes, n, 4n header bytes, payload.
    const int n = quint8(chunked.at(19));
    // With n = 2, as in the AAC chunks, the payload starts at byte 28; with n = 0, as in the JPEG
    // chunk checked below, at byte 20.
    return chunked.mid(20 + 4 * n);
}

}  // namespace

// One simulator serves all cases and is started once on a port of its own. Before each case, and
// each row of a data-driven one, init() puts back two channels, no faults and the default media
// options with a short clip. A live case then sets its streams and faults before it connects.
class TestSimMedia : public QObject {
    Q_OBJECT

private:
    RecorderSim sim;
    quint16 port = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(sim.start());
        port = sim.port();
    }

    void init()
    {
        sim.setChannelCount(2);
        sim.clearStreamFaults();
        sim.clearAllFaults();
        MediaOptions options;
        // Two seconds at 30 pictures a second make a clip of 60 pictures, after which the frame
        // codes start again at 0. The video case relies on this number.
        options.clipSeconds = 2;
        sim.setMediaOptions(options);
    }

    void frameHeaderExample()
    {
        FrameHeader h;
        h.tag = "Z264";
        h.key = true;
        h.width = 640;
        h.height = 480;
        h.timeStampMs = 1714557630000;
        h.name = "Camera 1";
        const QByteArray frame = writeFrame(h, {}, QByteArray(1000, 'x'));
        // All numbers are little-endian: 80 02 is 640, E0 01 is 480, and E8 03 at the end is the
        // payload length of 1000. The name is filled up with zeros to 24 bytes, and the extension
        // length after it is 0.
        QCOMPARE(frame.left(56),
                 hex("5A 32 36 34 01 00 00 00 80 02 00 00 E0 01 00 00"
                     "30 36 99 33 8F 01 00 00 43 61 6D 65 72 61 20 31"
                     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                     "00 00 00 00 E8 03 00 00"));
        QCOMPARE(frame.size(), 1056);
    }

    void audioFrameExample()
    {
        FrameHeader h;
        h.tag = "ZAAC";
        h.timeStampMs = 1714557630040;
        h.name = "Camera 1";
        // The ADTS header takes 7 bytes in front of the 100 data bytes.
        const QByteArray adts = adtsHeader(100, 1, 16000) + QByteArray(100, '\0');
        QCOMPARE(adts.size(), 107);
        const QByteArray frame = writeFrame(h, audioExtension(16000, 16, 1), adts);
        // The payload length counts the extension as well: 8 + 107 = 115, written as 73 hex. The
        // extension itself starts at byte 56 with the rate, 80 3E for 16000, then 16 bits and one
        // channel.
        QCOMPARE(frame.left(64),
                 hex("5A 41 41 43 00 00 00 00 00 00 00 00 00 00 00 00"
                     "58 36 99 33 8F 01 00 00 43 61 6D 65 72 61 20 31"
                     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                     "08 00 00 00 73 00 00 00 80 3E 00 00 10 00 01 00"));
        // The audio data follows at 56 + 8 = 64 and opens with the ADTS sync bits.
        QCOMPARE(frame.mid(64, 2), hex("FF F1"));
    }

    void adtsVectors_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QByteArray>("expected");
        // The frame length of 107 is spread over three bytes: 107 >> 11 = 0 goes into the fourth,
        // 107 >> 3 = 13 is the 0D, and the remaining 3 fills the top bits of 7F. Rate index 8
        // gives the 60, and two channels give the 80.
        QTest::newRow("16k stereo") << 16000 << 2 << hex("FF F1 60 80 0D 7F FC");
        QTest::newRow("8k mono") << 8000 << 1 << hex("FF F1 6C 40 0D 7F FC");
        // Here the channel count is odd too: nine does not fit the three bits of the field, and
        // the expected fourth byte of 00 shows it written as 0.
        QTest::newRow("7350 -> index 0") << 7350 << 9 << hex("FF F1 40 00 0D 7F FC");
    }

    void adtsVectors()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(QByteArray, expected);
        QCOMPARE(adtsHeader(100, channels, rate), expected);
    }

    void ruboChunksAndExtensions()
    {
        const QByteArray chunk =
            ruboChunk("aac ", ruboAudioWords(16000, 1), QByteArray(4, '\0') + QByteArray(100, 'a'));
        // 20 fixed bytes, two header words of 4 bytes, and 4 + 100 payload bytes. The length at
        // the front leaves out its own 4 bytes: 132 - 4 = 128, or 80 hex, this time big-endian.
        QCOMPARE(chunk.size(), 132);
        QCOMPARE(chunk.left(28),
                 hex("00 00 00 80 61 61 63 20 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00 3E 80 01 00 00"));
        // Without header words the count at byte 19 is 0 and the payload follows at once; the
        // length is 1020 - 4 = 1016, or 03 F8.
        const QByteArray video = ruboChunk("jpeg", {}, QByteArray(1000, 'j'));
        QCOMPARE(video.left(20), hex("00 00 03 F8 6A 70 65 67 00 00 00 00 00 00 00 00 00 00 00 00"));
        QCOMPARE(video.size(), 1020);
        QCOMPARE(fisheyeExtension(), hex("00 01 00 00 00 01 00 04 00 00 00 00"));
    }

    void frameCodeSurvivesPainting()
    {
        // No encoder is involved, so a failure here lies in painting or reading the code and not
        // in a codec.
        const QByteArray picture = paintPicture(176, 144, {5, 1234});
        FrameCode code;
        QVERIFY(readFrameCode(reinterpret_cast<const quint8*>(picture.constData()), 176, 176, 144, &code));
        QCOMPARE(code.channel, 5);
        QCOMPARE(code.frame, 1234);
    }

    void jpegClipsOfEverySizeDecodeToTheirPictures_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1280x720") << 1280 << 720;
        // Odd sizes matter because the chroma planes round up: 1281x721 has chroma planes of
        // 641x361. The rows cover an odd width and an odd height both together and alone.
        QTest::newRow("1281x721") << 1281 << 721;
        QTest::newRow("1281x720") << 1281 << 720;
        QTest::newRow("1280x721") << 1280 << 721;
        QTest::newRow("175x143") << 175 << 143;
    }

    // Every row of each plane decodes to the row the simulator painted.
    void jpegClipsOfEverySizeDecodeToTheirPictures()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const VideoClip clip = encodeVideoClip("jpeg", 3, width, height, 30, 2, 30);
        QCOMPARE(clip.frames.size(), 2);
        VideoDecoder dec("mjpeg");
        QVERIFY(dec.isOpen());
        const int chromaW = (width + 1) / 2;
        const int chromaH = (height + 1) / 2;
        for (int i = 0; i < clip.frames.size(); ++i) {
            // Each JPEG stands alone, so its picture comes out at once and no flush is needed.
            const QList<DecodedPicture> pictures = dec.decode(clip.frames[i].data);
            QCOMPARE(pictures.size(), 1);
            const DecodedPicture& p = pictures.first();
            QCOMPARE(p.width, width);
            QCOMPARE(p.height, height);
            // The painted picture holds its planes one after the other without padding. For
            // 175x143 luma takes 25025 bytes and each chroma plane 88 * 72 = 6336, so Cb starts at
            // 25025 and Cr at 31361.
            const QByteArray painted = paintPicture(width, height, {3, i});
            const int lumaBytes = width * height;
            const int chromaBytes = chromaW * chromaH;
            const double luma = worstRowDifference(p.luma, painted.left(lumaBytes), width, height);
            const double cb = worstRowDifference(p.cb, painted.mid(lumaBytes, chromaBytes), chromaW, chromaH);
            const double cr =
                worstRowDifference(p.cr, painted.mid(lumaBytes + chromaBytes, chromaBytes), chromaW, chromaH);
            // JPEG's loss stays below these; a plane shifted by a pixel or a row
            // does not.
            QVERIFY2(luma < 8 && cb < 12 && cr < 12, qPrintable(QString("Y %1 Cb %2 Cr %3").arg(luma).arg(cb).arg(cr)));
            FrameCode code;
            QVERIFY(readFrameCode(reinterpret_cast<const quint8*>(p.luma.constData()), width, width, height, &code));
            QCOMPARE(code.frame, i);
        }
    }

    void liveVideoDecodesInOrder_data()
    {
        QTest::addColumn<QByteArray>("fcc");
        QTest::addColumn<QByteArray>("ruboType");
        QTest::addColumn<QString>("decoder");
        QTest::addColumn<int>("resolution");
        QTest::newRow("Z264") << QByteArray("Z264") << QByteArray() << "h264" << 2;
        QTest::newRow("Z264 720p") << QByteArray("Z264") << QByteArray() << "h264" << 4;
        QTest::newRow("ZIKL") << QByteArray("ZIKL") << QByteArray() << "mjpeg" << 2;
        QTest::newRow("ZMP4") << QByteArray("ZMP4") << QByteArray() << "mpeg4" << 3;
        // ZM6K frames wrap the picture in a chunk, and the chunk type decides which decoder fits.
        QTest::newRow("ZM6K mp4v") << QByteArray("ZM6K") << QByteArray("mp4v") << "mpeg4" << 2;
        QTest::newRow("ZM6K jpeg") << QByteArray("ZM6K") << QByteArray("jpeg") << "mjpeg" << 1;
    }

    void liveVideoDecodesInOrder()
    {
        QFETCH(QByteArray, fcc);
        QFETCH(QByteArray, ruboType);
        QFETCH(QString, decoder);
        QFETCH(int, resolution);
        StreamInfo stream{0, resolution, fcc};
        if (!ruboType.isEmpty())
            stream.ruboType = ruboType;
        sim.setStreams(1, {stream});
        sim.setChannelName(1, "Gate");
        // With audio off each frame is a picture, so the index in the list can stand for the
        // picture number in the checks of time and order.
        sim.updateChannel(1, [](ChannelState& c) { c.audio = false; });
        QVERIFY(sim.prepareMedia());

        // A second and a half of pictures, 30 a second.
        LiveRead live(port, 1, 0);
        // Compared as a whole: there is no Content-Length, as the stream goes on until the
        // connection closes.
        QCOMPARE(live.head,
                 QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n"));
        QVERIFY2(live.framesUntil(45), qPrintable(QString::number(live.frames.size())));
        const QList<WireFrame>& frames = live.frames;
        // Sent at their pace, not at once: none before its time from the
        // request (the simulator's clock starts after it; 2 ms for the two
        // clocks' whole milliseconds).
        const qint64 lastDueMs = qint64(frames.size() - 1) * 1000 / 30;
        // For 45 frames the last is due at 44 * 1000 / 30 = 1466 ms. Only the lower limit is
        // checked, so a slow machine cannot fail it.
        QVERIFY2(live.elapsedMs() >= lastDueMs - 2, qPrintable(QString::number(live.elapsedMs())));
        // Looked up by resolution - 1: resolution 2 is 352x288 and resolution 4 is 1280x960.
        const int sizes[][2] = {{176, 144}, {352, 288}, {640, 480}, {1280, 960}};
        VideoDecoder dec(decoder);
        QVERIFY(dec.isOpen());
        int expected = 0;
        for (qsizetype i = 0; i < frames.size(); ++i) {
            const WireFrame& f = frames.at(i);
            QCOMPARE(f.tag, fcc);
            QCOMPARE(int(f.width), sizes[resolution - 1][0]);
            QCOMPARE(int(f.height), sizes[resolution - 1][1]);
            QCOMPARE(f.name, QByteArray("Gate"));
            QCOMPARE(f.extensionLength, 0u);
            // Stamped at the pace of 30 pictures a second.
            QCOMPARE(f.timeStamp - frames.first().timeStamp, qint64(i) * 1000 / 30);
            if (fcc == "Z264") {
                // Key flag only on IDR pictures, which carry SPS and PPS.
                const bool hasSps = f.payload.contains(QByteArray("\x00\x00\x00\x01\x67", 5))
                    || f.payload.contains(QByteArray("\x00\x00\x01\x67", 4));
                // Checked both ways: a key flag without an SPS fails, and so does an SPS without
                // the flag.
                QCOMPARE(bool(f.key), hasSps);
            }
            const QByteArray data = fcc == "ZM6K" ? ruboPayload(f.payload) : f.payload;
            for (const DecodedPicture& p : dec.decode(data)) {
                FrameCode code;
                QVERIFY(readFrameCode(reinterpret_cast<const quint8*>(p.luma.constData()), p.width, p.width, p.height,
                                      &code));
                QCOMPARE(code.channel, 1);
                // Pictures are counted as they leave the decoder, not as frames arrive, because
                // the decoder can lag behind its input. The code starts again at 0 after the
                // clip's 60 pictures.
                QCOMPARE(code.frame, expected % 60);
                ++expected;
            }
        }
        QVERIFY(frames.first().key == 1);
        // The decoder is not flushed, so one picture may still be inside it.
        QVERIFY(expected >= frames.size() - 1);
        // A key frame at least every second.
        int sinceKey = 0;
        for (const WireFrame& f : frames) {
            // The count is 0 at a key frame and reaches 29 just before the next one at the latest;
            // a thirtieth picture without a key fails.
            sinceKey = f.key ? 0 : sinceKey + 1;
            QVERIFY(sinceKey < 30);
        }
    }

    void liveAudioIsAOneKilohertzTone()
    {
        sim.setStreams(0, {StreamInfo{0, 1, "ZIKL"}});
        QVERIFY(sim.prepareMedia());
        LiveRead live(port, 0, 0);
        // 18 frames of 1024 samples make 18432, which leaves room for two frames without output:
        // 16 * 1024 = 16384 is still above the 16000 samples asked for below.
        QVERIFY(live.framesUntil([](const QList<WireFrame>& f) { return countTagged(f, "ZAAC") >= 18; }));
        QList<QByteArray> adts;
        qint64 lastStamp = -1;
        for (const WireFrame& f : std::as_const(live.frames)) {
            if (f.tag != "ZAAC")
                continue;
            // 1024 samples at 16000 Hz a frame.
            if (lastStamp >= 0)
                QCOMPARE(f.timeStamp - lastStamp, qint64(64));
            lastStamp = f.timeStamp;
            QCOMPARE(f.extensionLength, 8u);
            QCOMPARE(f.extension, hex("80 3E 00 00 10 00 01 00"));
            QCOMPARE(f.payload.left(2), hex("FF F1"));
            // AAC LC, 16000 Hz (index 8), one channel.
            QCOMPARE(quint8(f.payload[2]) & 0xFC, 0x60);
            // The channel field has its top bit in the third byte and its two lower bits at the
            // top of the fourth.
            QCOMPARE(((quint8(f.payload[2]) & 1) << 2) | (quint8(f.payload[3]) >> 6), 1);
            // Puts the 13-bit length back together from three bytes. It counts the ADTS header
            // too, so it must equal the whole payload after the extension.
            const int frameLength =
                ((quint8(f.payload[3]) & 3) << 11) | (quint8(f.payload[4]) << 3) | (quint8(f.payload[5]) >> 5);
            QCOMPARE(frameLength, int(f.payload.size()));
            adts.append(f.payload);
        }
        QVERIFY2(adts.size() >= 18, qPrintable(QString::number(adts.size())));
        int rate = 0, channels = 0;
        const QList<qint16> samples = decodeAdtsFrames(adts, &rate, &channels);
        QCOMPARE(rate, 16000);
        QVERIFY(channels >= 1);  // FAAD2 may widen mono to two channels
        QVERIFY(samples.size() > 16000);
        // Leaves out the first 4096 samples, 256 ms at 16000 Hz, so that the decoder's start does
        // not disturb the estimate.
        const double hz = toneFrequency(samples.mid(4096), rate);
        QVERIFY2(qAbs(hz - 1000.0) < 10.0, qPrintable(QString::number(hz)));
    }

    void otherAudioForms()
    {
        sim.setStreams(0, {StreamInfo{0, 1, "ZIKL"}});
        MediaOptions options;
        options.audioTag = "FAAC";
        sim.setMediaOptions(options);
        QVERIFY(sim.prepareMedia());
        LiveRead faac(port, 0, 0);
        // The result is not looked at here; sawAudio below fails the case if no such frame came.
        faac.framesUntil([](const QList<WireFrame>& f) { return countTagged(f, "FAAC") > 0; });
        bool sawAudio = false;
        for (const WireFrame& f : std::as_const(faac.frames))
            if (f.tag == "FAAC") {
                sawAudio = true;
                QCOMPARE(f.extension, hex("80 3E 00 00 10 00 01 00"));
                QCOMPARE(f.payload.mid(4, 4), QByteArray("aac "));
                // Starts at the count byte of the chunk: two header words, then their 8 bytes with
                // the rate as 3E 80.
                QCOMPARE(f.payload.mid(19, 9), hex("02 00 00 00 3E 80 01 00 00"));
            }
        QVERIFY(sawAudio);

        options.audioTag = "PCM";
        sim.setMediaOptions(options);
        // The length is given so that the zero byte becomes part of the tag. Tags are compared as
        // four bytes, and a three-byte "PCM" would match no frame.
        const QByteArray pcmTag("PCM\0", 4);
        LiveRead pcm(port, 0, 0);
        pcm.framesUntil([&](const QList<WireFrame>& f) { return countTagged(f, pcmTag) > 0; });
        sawAudio = false;
        for (const WireFrame& f : std::as_const(pcm.frames))
            if (f.tag == pcmTag) {
                sawAudio = true;
                // 2048 bytes are 1024 samples of 16 bits in one channel, as many as an AAC frame
                // holds.
                QCOMPARE(f.payload.size(), 2048);
            }
        QVERIFY(sawAudio);
    }

    // The log of live pictures' sending times (the pacing bench's clock of
    // what was sent): only while asked for, only the channel's newest
    // stream, one time a picture, none before the picture was due.
    void liveSendLogKeepsTheNewestStreamsTimes()
    {
        sim.setStreams(0, {StreamInfo{0, 1, "ZIKL"}});
        sim.updateChannel(0, [](ChannelState& c) { c.audio = false; });
        QVERIFY(sim.prepareMedia());
        LiveSendLog& log = sim.core().liveSendLog();
        {
            LiveRead unlogged(port, 0, 0);
            // Pictures have to go out while the log is off, or the empty log below would prove
            // nothing.
            QVERIFY(unlogged.framesUntil(3));
        }
        QVERIFY(log.sentMs(0).empty());

        log.setEnabled(true);
        LiveRead first(port, 0, 0);
        QVERIFY(first.framesUntil(3));
        // Taken between the two requests, on the simulator's own clock, so it separates the times
        // of the first stream from those of the newest.
        const double newestAskedMs = sim.core().preciseElapsedMs();
        LiveRead newest(port, 0, 0);
        QVERIFY(newest.framesUntil(31));
        // Copied before the log is switched off, because switching it off empties it.
        const std::vector<double> sent = log.sentMs(0);
        log.setEnabled(false);
        QVERIFY(log.sentMs(0).empty());

        QVERIFY2(sent.size() >= 31, qPrintable(QString::number(sent.size())));
        // The first stream goes on beside the newest: none of its pictures,
        // sent every 33 ms since before the newest was asked for, is here.
        QVERIFY2(sent.front() >= newestAskedMs, qPrintable(QString::number(sent.front() - newestAskedMs)));
        for (size_t k = 1; k < sent.size(); ++k) {
            const double dueMs = double(qint64(k) * 1000 / 30);
            // Times are measured from the first picture sent: picture 1 is due after 33 ms and
            // picture 30 after 1000 ms. One millisecond of slack is allowed for rounding.
            QVERIFY2(sent[k] - sent.front() >= dueMs - 1,
                     qPrintable(QStringLiteral("picture %1 sent %2 ms after the first").arg(k).arg(sent[k] - sent.front())));
        }
    }

    void streamChoiceAndUnknownIds()
    {
        sim.setStreams(0, {StreamInfo{0, 4, "Z264"}, StreamInfo{7, 1, "ZIKL"}});
        sim.updateChannel(0, [](ChannelState& c) { c.audio = false; });
        QVERIFY(sim.prepareMedia());
        LiveRead chosen(port, 0, 7);
        QVERIFY(chosen.framesUntil(1));
        QCOMPARE(chosen.frames.first().tag, QByteArray("ZIKL"));
        QCOMPARE(chosen.frames.first().width, 176u);
        // An id the channel does not have gives the first stream of its list, here the 1280 wide
        // one. A channel that does not exist, like 9 below, is answered with 404 instead.
        LiveRead unknown(port, 0, 3);
        QVERIFY(unknown.framesUntil(1));
        QCOMPARE(unknown.frames.first().tag, QByteArray("Z264"));
        QCOMPARE(unknown.frames.first().width, 1280u);
        QByteArray head;
        readLive(port, 9, 0, 100, &head);
        QVERIFY(head.startsWith("HTTP/1.1 404 "));
    }

    // Each part starts from a fresh StreamFault, so that no setting of the part before stays on,
    // and opens a new connection after setting it.
    void streamFaults()
    {
        sim.setStreams(0, {StreamInfo{0, 1, "Z264"}});
        sim.updateChannel(0, [](ChannelState& c) { c.audio = false; });
        QVERIFY(sim.prepareMedia());

        StreamFault f;
        f.startWithoutKey = true;
        f.videoExtension = fisheyeExtension();
        f.overrideTag = "ZKL3";
        sim.setStreamFault(0, f);
        {
            LiveRead live(port, 0, 0);
            QVERIFY(live.framesUntil(1));
            QCOMPARE(live.frames.first().key, 0u);
            QCOMPARE(live.frames.first().tag, QByteArray("ZKL3"));
            QCOMPARE(live.frames.first().extension, fisheyeExtension());
        }

        f = StreamFault();
        f.afterFrames = 3;
        f.garbageTag = "QQQQ";
        sim.setStreamFault(0, f);
        {
            LiveRead live(port, 0, 0);
            QVERIFY(live.framesUntil(6));
            const QList<WireFrame>& frames = live.frames;
            QCOMPARE(frames.at(2).tag, QByteArray("Z264"));
            // afterFrames = 3 lets frames 0 to 2 pass, so the foreign tag is at index 3, as a bare
            // header without payload. The stream then goes on as before.
            QCOMPARE(frames.at(3).tag, QByteArray("QQQQ"));
            QCOMPARE(frames.at(3).payloadLength, 0u);
            QCOMPARE(frames.at(4).tag, QByteArray("Z264"));
        }

        f = StreamFault();
        f.afterFrames = 2;
        f.zeroBytes = 4096;
        sim.setStreamFault(0, f);
        {
            LiveRead live(port, 0, 0);
            // Works on raw bytes because takeFrames() would accept the zeros as frames: 56 zero
            // bytes read as a header with payload length 0. It would take 73 of them, and the 8
            // bytes left over would shift the reading of the next real header. The wait ends when
            // the zeros and the next frame's tag are in.
            QVERIFY(live.bodyUntil([&] {
                const qsizetype zeros = afterFrames(live.body, 2);
                return zeros >= 0 && live.body.size() >= zeros + 4096 + 4;
            }));
            const QByteArray& data = live.body;
            int at = 0;
            for (int i = 0; i < 2; ++i) {
                QCOMPARE(data.mid(at, 4), QByteArray("Z264"));
                at += 56 + int(qFromLittleEndian<quint32>(data.constData() + at + 52));
            }
            QCOMPARE(data.mid(at, 4096), QByteArray(4096, '\0'));
            QCOMPARE(data.mid(at + 4096, 4), QByteArray("Z264"));
        }

        f = StreamFault();
        f.afterFrames = 1;
        f.lyingLength = 2;
        sim.setStreamFault(0, f);
        {
            LiveRead live(port, 0, 0);
            // The second header claims a payload above the 16 MiB that takeFrames() accepts, so
            // the frames stop after the first one.
            QVERIFY(!live.framesUntil(2));
            QCOMPARE(live.frames.size(), 1);
            QVERIFY(live.bad);
        }

        f = StreamFault();
        f.closeAfterFrames = true;
        f.afterFrames = 5;
        sim.setStreamFault(0, f);
        // A plain socket is used because the close itself is checked here, and LiveRead does not
        // tell a close from a timeout.
        PlainSocket s(port);
        s.send(simreq::library(port, "/cgi-bin/getstream.cgi?ch=0&stream_id=0"));
        bool closed = false;
        QByteArray data = s.readToClose(kReadinessWaitMs, &closed);
        QVERIFY(closed);
        data = data.mid(data.indexOf("\r\n\r\n") + 4);
        QCOMPARE(takeFrames(&data).size(), 5);
        // Nothing is left over, so the connection was closed at the end of a frame and not within
        // one.
        QVERIFY(data.isEmpty());

        f = StreamFault();
        f.stall = true;
        sim.setStreamFault(0, f);
        QCOMPARE(readLive(port, 0, 0, 300).size(), 0);
    }

    void malformedFrames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("offset");
        QTest::addColumn<quint32>("value");
        // Offsets count from the start of the frame header: 8 is the width, 12 the height and 52
        // the payload length. In this row the payload length of 8 is smaller than the extension
        // length, which is checked to be 16.
        QTest::newRow("payload under extension") << 1 << 52 << 8u;
        QTest::newRow("huge payload") << 2 << 52 << 0x7FFFFFF0u;
        QTest::newRow("width 0") << 3 << 8 << 0u;
        QTest::newRow("height 0") << 4 << 12 << 0u;
        QTest::newRow("width 8193") << 5 << 8 << 8193u;
    }

    void malformedFrames()
    {
        QFETCH(int, kind);
        QFETCH(int, offset);
        QFETCH(quint32, value);
        sim.setStreams(0, {StreamInfo{0, 1, "Z264"}});
        sim.updateChannel(0, [](ChannelState& c) { c.audio = false; });
        QVERIFY(sim.prepareMedia());
        StreamFault f;
        f.afterFrames = 1;
        f.lyingLength = kind;
        sim.setStreamFault(0, f);
        LiveRead live(port, 0, 0);
        // Waits for the header of the second frame only. A payload as long as a lying header
        // claims would never arrive, and takeFrames() would not hand out a frame with such
        // lengths.
        QVERIFY(live.bodyUntil([&] {
            const qsizetype second = afterFrames(live.body, 1);
            return second >= 0 && live.body.size() >= second + 56;
        }));
        const QByteArray& data = live.body;
        // The first frame is still sound, so its own length leads to the second one.
        const int second = 56 + int(qFromLittleEndian<quint32>(data.constData() + 52));
        QCOMPARE(data.mid(second, 4), QByteArray("Z264"));
        QCOMPARE(qFromLittleEndian<quint32>(data.constData() + second + offset), value);
        if (kind == 1)
            QCOMPARE(qFromLittleEndian<quint32>(data.constData() + second + 48), 16u);
    }

    void audioWithoutExtensionAndGarbageAlone()
    {
        sim.setStreams(0, {StreamInfo{0, 1, "ZIKL"}});
        QVERIFY(sim.prepareMedia());
        StreamFault f;
        f.audioWithoutExtension = true;
        f.garbageTag = "QQQQ";
        f.garbageAlone = true;
        f.afterFrames = 2;
        sim.setStreamFault(0, f);
        LiveRead live(port, 0, 0);
        // Waits for both kinds, as the numbers of audio and video frames do not grow at the same
        // pace.
        QVERIFY(live.framesUntil(
            [](const QList<WireFrame>& f) { return countTagged(f, "ZAAC") > 3 && countTagged(f, "ZIKL") > 10; }));
        int audio = 0, garbage = 0, video = 0;
        for (const WireFrame& w : std::as_const(live.frames)) {
            if (w.tag == "ZAAC") {
                ++audio;
                QCOMPARE(w.extensionLength, 0u);
                QCOMPARE(w.payload.left(2), QByteArray::fromHex("FFF1"));
            } else if (w.tag == "QQQQ") {
                ++garbage;
                // The audio frames between the pictures do not count towards afterFrames: the
                // garbage comes after exactly two pictures, however much audio went out before it.
                QCOMPARE(video, 2);
            } else {
                ++video;
            }
        }
        QVERIFY(audio > 3);
        QCOMPARE(garbage, 1);
        QVERIFY(video > 10);
    }

    void streamWrittenInPieces()
    {
        sim.setStreams(0, {StreamInfo{0, 1, "ZIKL"}});
        QVERIFY(sim.prepareMedia());
        StreamFault f;
        f.randomPieces = true;
        sim.setStreamFault(0, f);
        LiveRead live(port, 0, 0);
        // A read can now end anywhere, even within a header. The partial frame waits in the body
        // for the next piece, and a mistake in joining them would show as a bad header or a
        // foreign tag.
        QVERIFY2(live.framesUntil(10), qPrintable(QString::number(live.frames.size())));
        QVERIFY(!live.bad);
        for (const WireFrame& w : std::as_const(live.frames))
            QVERIFY(w.tag == "ZIKL" || w.tag == "ZAAC");
    }

    void pictureSizeChange()
    {
        sim.setStreams(0, {StreamInfo{0, 1, "Z264"}});
        sim.updateChannel(0, [](ChannelState& c) { c.audio = false; });
        QVERIFY(sim.prepareMedia());
        StreamFault f;
        f.sizeChangeAfterFrames = 5;
        sim.setStreamFault(0, f);
        // Until the new size comes, which waits for its clip to be encoded.
        LiveRead live(port, 0, 0);
        QVERIFY(live.framesUntil([](const QList<WireFrame>& f) { return !f.isEmpty() && f.last().width == 352u; }));
        const QList<WireFrame>& frames = live.frames;
        QCOMPARE(frames.first().width, 176u);
        QCOMPARE(frames.last().width, 352u);
        // Only the first frame of the new size is looked at, since later ones need not be key
        // frames.
        for (const WireFrame& w : frames)
            if (w.width == 352u) {
                QCOMPARE(w.key, 1u);  // the new size starts at a key frame
                break;
            }
    }

    void delayedStream()
    {
        sim.setStreams(0, {StreamInfo{0, 1, "ZIKL"}});
        QVERIFY(sim.prepareMedia());
        Fault f;
        f.delayMs = 500;
        f.times = 1;
        sim.addFault(Endpoint::GetStream, f);
        LiveRead live(port, 0, 0);
        // The constructor returns once the header block is in, so the time shows that the reply
        // itself was held back and not just the first frame. The limit is 50 ms under the delay
        // that was set.
        QVERIFY(live.elapsedMs() >= 450);
        QVERIFY(live.head.startsWith("HTTP/1.1 200 OK\r\n"));
        QVERIFY(live.framesUntil(5));
    }

    void statusFaultOnStream()
    {
        Fault f;
        f.status = 404;
        // Applies to one request, so the fault is used up by the read below.
        f.times = 1;
        sim.addFault(Endpoint::GetStream, f);
        QByteArray head;
        const QList<WireFrame> frames = readLive(port, 0, 0, 200, &head);
        QVERIFY(head.startsWith("HTTP/1.1 404 Not Found\r\n"));
        QVERIFY(frames.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSimMedia)
#include "test_sim_media.moc"
