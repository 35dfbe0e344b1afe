// The simulator's frame writer against the format's examples, and live
// streams decoded with libavcodec / FAAD2 with their frame codes read back.

#include "FrameCode.h"
#include "FrameWriter.h"
#include "MediaDecoding.h"
#include "PlainSocket.h"
#include "RecorderSim.h"
#include "SimRequests.h"
#include "WireFrames.h"

#include <QtTest>

using namespace recsim;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// Reads a live stream for `ms`: the header block and the body bytes.
QByteArray readLiveBody(quint16 port, int ch, int streamId, int ms, QByteArray* head = nullptr)
{
    PlainSocket s(port);
    s.send(simreq::library(
        port, "/cgi-bin/getstream.cgi?ch=" + QByteArray::number(ch) + "&stream_id=" + QByteArray::number(streamId)));
    QByteArray data = s.readUntilMarker("\r\n\r\n", 10000);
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
    QByteArray data = readLiveBody(port, ch, streamId, ms, head);
    return takeFrames(&data, bad);
}

QByteArray ruboPayload(const QByteArray& chunked)
{
    // One chunk: u32 L, type, 11 bytes, n, 4n header bytes, payload.
    const int n = quint8(chunked.at(19));
    return chunked.mid(20 + 4 * n);
}

}  // namespace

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
        const QByteArray adts = adtsHeader(100, 1, 16000) + QByteArray(100, '\0');
        QCOMPARE(adts.size(), 107);
        const QByteArray frame = writeFrame(h, audioExtension(16000, 16, 1), adts);
        QCOMPARE(frame.left(64),
                 hex("5A 41 41 43 00 00 00 00 00 00 00 00 00 00 00 00"
                     "58 36 99 33 8F 01 00 00 43 61 6D 65 72 61 20 31"
                     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                     "08 00 00 00 73 00 00 00 80 3E 00 00 10 00 01 00"));
        QCOMPARE(frame.mid(64, 2), hex("FF F1"));
    }

    void adtsVectors_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("16k stereo") << 16000 << 2 << hex("FF F1 60 80 0D 7F FC");
        QTest::newRow("8k mono") << 8000 << 1 << hex("FF F1 6C 40 0D 7F FC");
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
        QCOMPARE(chunk.size(), 132);
        QCOMPARE(chunk.left(28),
                 hex("00 00 00 80 61 61 63 20 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00 3E 80 01 00 00"));
        const QByteArray video = ruboChunk("jpeg", {}, QByteArray(1000, 'j'));
        QCOMPARE(video.left(20), hex("00 00 03 F8 6A 70 65 67 00 00 00 00 00 00 00 00 00 00 00 00"));
        QCOMPARE(video.size(), 1020);
        QCOMPARE(fisheyeExtension(), hex("00 01 00 00 00 01 00 04 00 00 00 00"));
    }

    void frameCodeSurvivesPainting()
    {
        const QByteArray picture = paintPicture(176, 144, {5, 1234});
        FrameCode code;
        QVERIFY(readFrameCode(reinterpret_cast<const quint8*>(picture.constData()), 176, 176, 144, &code));
        QCOMPARE(code.channel, 5);
        QCOMPARE(code.frame, 1234);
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
        sim.updateChannel(1, [](ChannelState& c) { c.audio = false; });
        QVERIFY(sim.prepareMedia());

        QByteArray head;
        const QList<WireFrame> frames = readLive(port, 1, 0, 1500, &head);
        QCOMPARE(head,
                 QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n"));
        QVERIFY2(frames.size() >= 30, qPrintable(QString::number(frames.size())));
        QVERIFY2(frames.size() <= 60, qPrintable(QString::number(frames.size())));
        const int sizes[][2] = {{176, 144}, {352, 288}, {640, 480}, {1280, 960}};
        VideoDecoder dec(decoder);
        QVERIFY(dec.isOpen());
        int expected = 0;
        qint64 lastStamp = 0;
        for (const WireFrame& f : frames) {
            QCOMPARE(f.tag, fcc);
            QCOMPARE(int(f.width), sizes[resolution - 1][0]);
            QCOMPARE(int(f.height), sizes[resolution - 1][1]);
            QCOMPARE(f.name, QByteArray("Gate"));
            QCOMPARE(f.extensionLength, 0u);
            QVERIFY(f.timeStamp > lastStamp);
            lastStamp = f.timeStamp;
            if (fcc == "Z264") {
                // Key flag only on IDR pictures, which carry SPS and PPS.
                const bool hasSps = f.payload.contains(QByteArray("\x00\x00\x00\x01\x67", 5))
                    || f.payload.contains(QByteArray("\x00\x00\x01\x67", 4));
                QCOMPARE(bool(f.key), hasSps);
            }
            const QByteArray data = fcc == "ZM6K" ? ruboPayload(f.payload) : f.payload;
            for (const DecodedPicture& p : dec.decode(data)) {
                FrameCode code;
                QVERIFY(readFrameCode(reinterpret_cast<const quint8*>(p.luma.constData()), p.width, p.width, p.height,
                                      &code));
                QCOMPARE(code.channel, 1);
                QCOMPARE(code.frame, expected % 60);
                ++expected;
            }
        }
        QVERIFY(frames.first().key == 1);
        QVERIFY(expected >= frames.size() - 1);
        // A key frame at least every second.
        int sinceKey = 0;
        for (const WireFrame& f : frames) {
            sinceKey = f.key ? 0 : sinceKey + 1;
            QVERIFY(sinceKey < 30);
        }
    }

    void liveAudioIsAOneKilohertzTone()
    {
        sim.setStreams(0, {StreamInfo{0, 1, "ZIKL"}});
        QVERIFY(sim.prepareMedia());
        const QList<WireFrame> frames = readLive(port, 0, 0, 1500);
        QList<QByteArray> adts;
        for (const WireFrame& f : frames) {
            if (f.tag != "ZAAC")
                continue;
            QCOMPARE(f.extensionLength, 8u);
            QCOMPARE(f.extension, hex("80 3E 00 00 10 00 01 00"));
            QCOMPARE(f.payload.left(2), hex("FF F1"));
            // AAC LC, 16000 Hz (index 8), one channel.
            QCOMPARE(quint8(f.payload[2]) & 0xFC, 0x60);
            QCOMPARE(((quint8(f.payload[2]) & 1) << 2) | (quint8(f.payload[3]) >> 6), 1);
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
        QList<WireFrame> frames = readLive(port, 0, 0, 400);
        bool sawAudio = false;
        for (const WireFrame& f : frames)
            if (f.tag == "FAAC") {
                sawAudio = true;
                QCOMPARE(f.extension, hex("80 3E 00 00 10 00 01 00"));
                QCOMPARE(f.payload.mid(4, 4), QByteArray("aac "));
                QCOMPARE(f.payload.mid(19, 9), hex("02 00 00 00 3E 80 01 00 00"));
            }
        QVERIFY(sawAudio);

        options.audioTag = "PCM";
        sim.setMediaOptions(options);
        frames = readLive(port, 0, 0, 400);
        sawAudio = false;
        for (const WireFrame& f : frames)
            if (f.tag == QByteArray("PCM\0", 4)) {
                sawAudio = true;
                QCOMPARE(f.payload.size(), 2048);
            }
        QVERIFY(sawAudio);
    }

    void streamChoiceAndUnknownIds()
    {
        sim.setStreams(0, {StreamInfo{0, 4, "Z264"}, StreamInfo{7, 1, "ZIKL"}});
        sim.updateChannel(0, [](ChannelState& c) { c.audio = false; });
        QVERIFY(sim.prepareMedia());
        QList<WireFrame> frames = readLive(port, 0, 7, 200);
        QVERIFY(!frames.isEmpty());
        QCOMPARE(frames.first().tag, QByteArray("ZIKL"));
        QCOMPARE(frames.first().width, 176u);
        frames = readLive(port, 0, 3, 200);
        QVERIFY(!frames.isEmpty());
        QCOMPARE(frames.first().tag, QByteArray("Z264"));
        QCOMPARE(frames.first().width, 1280u);
        QByteArray head;
        readLive(port, 9, 0, 100, &head);
        QVERIFY(head.startsWith("HTTP/1.1 404 "));
    }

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
        QList<WireFrame> frames = readLive(port, 0, 0, 300);
        QVERIFY(!frames.isEmpty());
        QCOMPARE(frames.first().key, 0u);
        QCOMPARE(frames.first().tag, QByteArray("ZKL3"));
        QCOMPARE(frames.first().extension, fisheyeExtension());

        f = StreamFault();
        f.afterFrames = 3;
        f.garbageTag = "QQQQ";
        sim.setStreamFault(0, f);
        frames = readLive(port, 0, 0, 300);
        QVERIFY(frames.size() > 5);
        QCOMPARE(frames.at(2).tag, QByteArray("Z264"));
        QCOMPARE(frames.at(3).tag, QByteArray("QQQQ"));
        QCOMPARE(frames.at(3).payloadLength, 0u);
        QCOMPARE(frames.at(4).tag, QByteArray("Z264"));

        f = StreamFault();
        f.afterFrames = 2;
        f.zeroBytes = 4096;
        sim.setStreamFault(0, f);
        {
            const QByteArray data = readLiveBody(port, 0, 0, 300);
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
        bool bad = false;
        frames = readLive(port, 0, 0, 300, nullptr, &bad);
        QCOMPARE(frames.size(), 1);
        QVERIFY(bad);

        f = StreamFault();
        f.closeAfterFrames = true;
        f.afterFrames = 5;
        sim.setStreamFault(0, f);
        PlainSocket s(port);
        s.send(simreq::library(port, "/cgi-bin/getstream.cgi?ch=0&stream_id=0"));
        bool closed = false;
        QByteArray data = s.readToClose(3000, &closed);
        QVERIFY(closed);
        data = data.mid(data.indexOf("\r\n\r\n") + 4);
        QCOMPARE(takeFrames(&data).size(), 5);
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
        const QByteArray data = readLiveBody(port, 0, 0, 300);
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
        QByteArray data = readLiveBody(port, 0, 0, 600);
        const QList<WireFrame> frames = takeFrames(&data);
        int audio = 0, garbage = 0, video = 0;
        for (const WireFrame& w : frames) {
            if (w.tag == "ZAAC") {
                ++audio;
                QCOMPARE(w.extensionLength, 0u);
                QCOMPARE(w.payload.left(2), QByteArray::fromHex("FFF1"));
            } else if (w.tag == "QQQQ") {
                ++garbage;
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
        bool bad = false;
        const QList<WireFrame> frames = readLive(port, 0, 0, 500, nullptr, &bad);
        QVERIFY(!bad);
        QVERIFY2(frames.size() >= 10, qPrintable(QString::number(frames.size())));
        for (const WireFrame& w : frames)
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
        const QList<WireFrame> frames = readLive(port, 0, 0, 2000);
        QCOMPARE(frames.first().width, 176u);
        QCOMPARE(frames.last().width, 352u);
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
        QElapsedTimer timer;
        timer.start();
        PlainSocket s(port);
        s.send(simreq::library(port, "/cgi-bin/getstream.cgi?ch=0&stream_id=0"));
        const QByteArray first = s.readAtLeast(1, 3000);
        QVERIFY(timer.elapsed() >= 450);
        QByteArray data = first + s.readFor(300);
        QVERIFY(data.startsWith("HTTP/1.1 200 OK\r\n"));
        data = data.mid(data.indexOf("\r\n\r\n") + 4);
        QVERIFY(takeFrames(&data).size() >= 5);
    }

    void statusFaultOnStream()
    {
        Fault f;
        f.status = 404;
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
