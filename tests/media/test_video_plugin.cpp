// The stand-in video decoder plug-in: loaded from the plug-in folder by the
// pool, decodes real MJPEG, MPEG-4 and H.264 frames, keeps the result codes
// of the decoder contract, gives each picture its own packet's header and
// the held-back ones out on drain, writes I420 (BGR24 for odd sizes) or, on
// request, BGR24 / YUY2, and exports only its entry points.

#include "media/decode/CodecPluginInterface.h"
#include "media/decode/QCodecPool.h"
#include "tests/media/TestEncoder.h"
#include "tests/support/TestAppTree.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <dlfcn.h>
#include <libyuv.h>
extern "C" {
#include <libavutil/log.h>
}

#include <atomic>
#include <cstdio>
#include <memory>

namespace {

struct Decoded {
    QList<int> results;
    QList<QByteArray> pictures;  // the successful decodes as BGR24 pictures
    int format = 0;
    QByteArray lastOutput;  // raw output of the last successful decode
};

// A decoded picture as BGR24, converted by libyuv where it is I420.
QByteArray asBgr24(const QByteArray& output, int format, int w, int h)
{
    if (format != MediaOutputFormat::I420)
        return output.left(w * h * 3);
    QByteArray bgr(w * h * 3, '\0');
    const uint8_t* y = reinterpret_cast<const uint8_t*>(output.constData());
    libyuv::I420ToRGB24(y, w, y + w * h, w / 2, y + w * h + (w / 2) * (h / 2), w / 2,
                        reinterpret_cast<uint8_t*>(bgr.data()), w * 3, w, h);
    return bgr;
}

// Counts what the media libraries log at warning level or worse while it
// lives; a decoder must not leave a line per picture on stderr.
class MediaLibraryWarnings {
public:
    MediaLibraryWarnings()
    {
        s_count = 0;
        av_log_set_callback(&MediaLibraryWarnings::count);
    }
    ~MediaLibraryWarnings() { av_log_set_callback(av_log_default_callback); }
    int lines() const { return s_count; }

private:
    static void count(void*, int level, const char* format, va_list arguments)
    {
        if (level > AV_LOG_WARNING)
            return;
        char line[256];
        std::vsnprintf(line, sizeof line, format, arguments);
        std::fprintf(stderr, "media library: %s", line);
        ++s_count;
    }
    static inline std::atomic<int> s_count{0};
};

class Decoder {
public:
    Decoder(VideoCodecPlugin* plugin, uint32_t codecId) : m_plugin(plugin), m_codecId(codecId)
    {
        m_codec = static_cast<QBaseVideoCodec*>(plugin->createCodec(int(codecId)));
    }
    ~Decoder()
    {
        if (m_codec)
            m_plugin->destroyCodec(m_codec);
    }
    QBaseVideoCodec* operator->() const { return m_codec; }
    explicit operator bool() const { return m_codec != nullptr; }

    int decode(const EncodedFrame& in, int width, int height, QByteArray& output, int* format = nullptr,
               MediaFrameHeader* header = nullptr)
    {
        QByteArray payload = in.data;
        if (m_codecId == CodecId::ZIKL)
            payload += QByteArray("\xFF\xD8", 2);  // as the stream queues it
        output = QByteArray(width * height * 4, '\x77');
        MediaFrameData frame{};
        frame.payload = reinterpret_cast<unsigned char*>(payload.data());
        frame.output = reinterpret_cast<unsigned char*>(output.data());
        frame.codecId = m_codecId;
        frame.decodeOption = 3;
        frame.header.keyFrame = in.key ? 1 : 0;
        frame.header.width = uint32_t(width);
        frame.header.height = uint32_t(height);
        frame.header.payloadLength = uint32_t(payload.size());
        frame.header.timeStamp = in.pts;
        const int result = m_codec->decode(&frame);
        if (format)
            *format = frame.outputFormat;
        if (header)
            *header = frame.header;
        return result;
    }

    Decoded decodeClip(const EncodedClip& clip)
    {
        Decoded out;
        for (const EncodedFrame& frame : clip.frames) {
            QByteArray output;
            const int result = decode(frame, clip.width, clip.height, output, &out.format);
            out.results << result;
            if (result == VideoDecodeResult::Picture) {
                out.pictures << asBgr24(output, out.format, clip.width, clip.height);
                out.lastOutput = output;
            }
        }
        return out;
    }

private:
    VideoCodecPlugin* m_plugin;
    uint32_t m_codecId;
    QBaseVideoCodec* m_codec = nullptr;
};

}

class TestVideoPlugin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void filedUnderItsCodecs();
    void decodesEachCodec_data();
    void decodesEachCodec();
    void resultCodesInOrder();
    void honoursInitAndReset();
    void drainsHeldPicturesUnderTheirOwnHeaders_data();
    void drainsHeldPicturesUnderTheirOwnHeaders();
    void packetsOfEverySizeInTurn();
    void yuvOutputs_data();
    void yuvOutputs();
    void exportsOnlyEntryPoints();
    void cleanupTestCase();

private:
    std::unique_ptr<TestAppTree> m_tree;
    std::unique_ptr<QCodecPool> m_pool;
    VideoCodecPlugin* m_plugin = nullptr;
};

void TestVideoPlugin::initTestCase()
{
    m_tree = std::make_unique<TestAppTree>();
    QCOMPARE(m_tree->copyBuiltPlugins({"libZVDEC.so"}), 1);
    // A broken file in the folder is skipped.
    QVERIFY(m_tree->writeFile("Decoder-Linux/libZbroken.so", QByteArray(5000, 'x')));
    m_pool = std::make_unique<QCodecPool>(QCodecPool::defaultFolder());
    m_pool->searchCodec();
    m_plugin = m_pool->queryVideoCodec(CODEC_TYPE_VIDEO_DECODER, CodecId::Z264);
    QVERIFY(m_plugin);
}

void TestVideoPlugin::cleanupTestCase()
{
    m_pool.reset();
    m_tree.reset();
}

void TestVideoPlugin::filedUnderItsCodecs()
{
    for (uint32_t id : {CodecId::ZIKL, CodecId::ZMP4, CodecId::Z264, CodecId::ZXPG, CodecId::AVM4, CodecId::RuboJpeg})
        QCOMPARE(m_pool->queryVideoCodec(CODEC_TYPE_VIDEO_DECODER, id), m_plugin);
    QVERIFY(!m_pool->queryVideoCodec(CODEC_TYPE_VIDEO_DECODER, CodecId::ZKL3));
    QVERIFY(!m_pool->queryAudioCodec(CODEC_TYPE_AUDIO_DECODER, CodecId::AAC));
    QVERIFY(!m_plugin->createCodec(int(CodecId::ZKL3)));
    QVERIFY(!m_plugin->createCodec(int(CodecId::AAC)));
    QVERIFY(!m_plugin->createCodec(-1));
}

void TestVideoPlugin::decodesEachCodec_data()
{
    QTest::addColumn<uint32_t>("codecId");
    QTest::addColumn<int>("encoder");
    QTest::newRow("ZIKL as MJPEG") << CodecId::ZIKL << int(TestEncoder::Codec::Mjpeg);
    QTest::newRow("Rubo JPEG") << CodecId::RuboJpeg << int(TestEncoder::Codec::Mjpeg);
    QTest::newRow("ZMP4") << CodecId::ZMP4 << int(TestEncoder::Codec::Mpeg4);
    QTest::newRow("AVM4") << CodecId::AVM4 << int(TestEncoder::Codec::Mpeg4);
    QTest::newRow("Z264") << CodecId::Z264 << int(TestEncoder::Codec::H264);
    QTest::newRow("ZXPG as H.264") << CodecId::ZXPG << int(TestEncoder::Codec::H264);
}

void TestVideoPlugin::decodesEachCodec()
{
    QFETCH(uint32_t, codecId);
    QFETCH(int, encoder);
    const EncodedClip clip = TestEncoder::encode(TestEncoder::Codec(encoder), 176, 144, 12, 6);
    QVERIFY(clip.ok());
    QVERIFY(clip.frames.first().key);
    Decoder decoder(m_plugin, codecId);
    QVERIFY(decoder);
    QCOMPARE(decoder->init(176, 144, 2), 0);
    QCOMPARE(decoder->getCurrentFormat(), int(codecId));
    const MediaLibraryWarnings warnings;
    const Decoded decoded = decoder.decodeClip(clip);
    QCOMPARE(warnings.lines(), 0);
    QCOMPARE(decoded.results, QList<int>(clip.frames.size(), VideoDecodeResult::Picture));
    QCOMPARE(decoded.format, MediaOutputFormat::I420);
    for (int i = 0; i < decoded.pictures.size(); ++i) {
        const double difference = TestEncoder::meanDifference(decoded.pictures[i], clip.pictures[i]);
        QVERIFY2(difference < 12, qPrintable(QString("picture %1 differs by %2").arg(i).arg(difference)));
    }
    // Nothing is written past the picture.
    QCOMPARE(decoded.lastOutput.mid(176 * 144 * 3 / 2), QByteArray(176 * 144 * 4 - 176 * 144 * 3 / 2, '\x77'));
}

void TestVideoPlugin::resultCodesInOrder()
{
    // MPEG-4 with B-frames: the first packet is taken without a picture.
    const EncodedClip clip = TestEncoder::encode(TestEncoder::Codec::Mpeg4, 176, 144, 8, 8, 1);
    QVERIFY(clip.ok());
    Decoder mpeg4(m_plugin, CodecId::ZMP4);
    QCOMPARE(mpeg4->init(176, 144, 1), 0);
    const Decoded decoded = mpeg4.decodeClip(clip);
    QCOMPARE(decoded.results.first(), VideoDecodeResult::NoPicture);
    QCOMPARE(decoded.results.mid(1), QList<int>(decoded.results.size() - 1, VideoDecodeResult::Picture));

    // Corrupt data gives a code other than the picture, no-picture and rebuild codes.
    Decoder mjpeg(m_plugin, CodecId::ZIKL);
    QCOMPARE(mjpeg->init(64, 64, 1), 0);
    QByteArray output;
    EncodedFrame junk{QByteArray(300, '\x11'), true};
    const int junkResult = mjpeg.decode(junk, 64, 64, output);
    QVERIFY(junkResult != VideoDecodeResult::Picture && junkResult != VideoDecodeResult::NoPicture
            && junkResult != VideoDecodeResult::Rebuild);

    // H.264 that starts without its key frame: no picture until the key frame.
    const EncodedClip h264 = TestEncoder::encode(TestEncoder::Codec::H264, 176, 144, 4, 10);
    Decoder avc(m_plugin, CodecId::Z264);
    QCOMPARE(avc->init(176, 144, 1), 0);
    QVERIFY(avc.decode(h264.frames[1], 176, 144, output) != VideoDecodeResult::Picture);
    QCOMPARE(avc.decode(h264.frames[0], 176, 144, output), VideoDecodeResult::Picture);
}

void TestVideoPlugin::honoursInitAndReset()
{
    Decoder decoder(m_plugin, CodecId::Z264);
    QVERIFY(decoder->init(0, 144, 1) != 0);
    QVERIFY(decoder->init(176, 8193, 1) != 0);
    QByteArray output;
    const EncodedClip clip = TestEncoder::encode(TestEncoder::Codec::H264, 176, 144, 3, 10);
    QVERIFY(decoder.decode(clip.frames[0], 176, 144, output) != VideoDecodeResult::Picture);  // not initialised
    // The picture comes out at the size given to init.
    QCOMPARE(decoder->init(88, 72, 4), 0);
    QCOMPARE(decoder->getWidth(), 88);
    QCOMPARE(decoder->getHeight(), 72);
    QCOMPARE(decoder.decode(clip.frames[0], 88, 72, output), VideoDecodeResult::Picture);
    QCOMPARE(output.mid(88 * 72 * 3), QByteArray(88 * 72, '\x77'));
    QCOMPARE(decoder.decode(clip.frames[1], 88, 72, output), VideoDecodeResult::Picture);
    decoder->reset();
    QCOMPARE(decoder.decode(clip.frames[0], 88, 72, output), VideoDecodeResult::Picture);
}

void TestVideoPlugin::drainsHeldPicturesUnderTheirOwnHeaders_data()
{
    QTest::addColumn<int>("encoder");
    QTest::addColumn<uint32_t>("codecId");
    QTest::addColumn<int>("bFrames");
    QTest::newRow("MPEG-4, 2 B-frames") << int(TestEncoder::Codec::Mpeg4) << CodecId::ZMP4 << 2;
    QTest::newRow("H.264, 3 B-frames") << int(TestEncoder::Codec::H264) << CodecId::Z264 << 3;
    QTest::newRow("H.264 without B-frames") << int(TestEncoder::Codec::H264) << CodecId::Z264 << 0;
}

// Every packet's picture comes out once, in display order, each with the
// header of its own packet (the time stamp carries the display number
// here): from decode as the decoder lets it go, the rest from drain.
// Drained, the decoder takes a new stream at once.
void TestVideoPlugin::drainsHeldPicturesUnderTheirOwnHeaders()
{
    QFETCH(int, encoder);
    QFETCH(uint32_t, codecId);
    QFETCH(int, bFrames);
    const EncodedClip clip = TestEncoder::encode(TestEncoder::Codec(encoder), 176, 144, 20, 10, bFrames);
    QVERIFY(clip.ok());
    Decoder decoder(m_plugin, codecId);
    QCOMPARE(decoder->init(176, 144, 1), 0);
    QList<qint64> order;
    int held = 0;
    for (const EncodedFrame& frame : clip.frames) {
        QByteArray output;
        MediaFrameHeader header{};
        const int result = decoder.decode(frame, 176, 144, output, nullptr, &header);
        if (result == VideoDecodeResult::NoPicture)
            ++held;
        else if (result == VideoDecodeResult::Picture)
            order << header.timeStamp;
        QCOMPARE(header.payloadLength, uint32_t(frame.data.size()));  // the record's own payload
    }
    QCOMPARE(held > 0, bFrames > 0);
    QByteArray output(176 * 144 * 4, '\0');
    for (;;) {
        MediaFrameData drained{};
        drained.output = reinterpret_cast<unsigned char*>(output.data());
        if (decoder->drain(&drained) != VideoDecodeResult::Picture)
            break;
        QCOMPARE(drained.header.payloadLength, 0u);
        order << drained.header.timeStamp;
    }
    QList<qint64> displayOrder;
    for (int i = 0; i < clip.frames.size(); ++i)
        displayOrder << i;
    QCOMPARE(order, displayOrder);
    // Nothing more to give, and the next stream decodes from its key frame.
    MediaFrameData none{};
    none.output = reinterpret_cast<unsigned char*>(output.data());
    QCOMPARE(decoder->drain(&none), VideoDecodeResult::NoPicture);
    QByteArray again;
    MediaFrameHeader header{};
    int result = decoder.decode(clip.frames[0], 176, 144, again, nullptr, &header);
    if (bFrames > 0) {
        QCOMPARE(result, VideoDecodeResult::NoPicture);
        MediaFrameData last{};
        last.output = reinterpret_cast<unsigned char*>(output.data());
        result = decoder->drain(&last);
        header = last.header;
    }
    QCOMPARE(result, VideoDecodeResult::Picture);
    QCOMPARE(header.timeStamp, int64_t(0));
}

// The decoder gets each payload in a padded buffer of its own from a pool
// that grows with the payloads: frames made larger than every one before
// them, between smaller ones, decode to the pictures the plain frames give.
// H.264 ignores filler-data units (type 12), so the padding changes no picture.
void TestVideoPlugin::packetsOfEverySizeInTurn()
{
    const EncodedClip clip = TestEncoder::encode(TestEncoder::Codec::H264, 176, 144, 12, 4);
    QVERIFY(clip.ok());
    Decoder plain(m_plugin, CodecId::Z264);
    Decoder padded(m_plugin, CodecId::Z264);
    QCOMPARE(plain->init(176, 144, 1), 0);
    QCOMPARE(padded->init(176, 144, 1), 0);
    const int fillerBytes[] = {0, 40000, 10, 90000, 0, 3000, 250000, 5, 0, 120000, 7, 600000};
    for (int i = 0; i < clip.frames.size(); ++i) {
        EncodedFrame grown = clip.frames[i];
        const int filler = fillerBytes[i % std::size(fillerBytes)];
        if (filler > 0)
            grown.data += QByteArray("\x00\x00\x00\x01\x0c", 5) + QByteArray(filler, '\xff') + QByteArray("\x80", 1);
        QByteArray expected, output;
        QCOMPARE(plain.decode(clip.frames[i], 176, 144, expected), VideoDecodeResult::Picture);
        QCOMPARE(padded.decode(grown, 176, 144, output), VideoDecodeResult::Picture);
        QVERIFY2(output == expected, qPrintable(QStringLiteral("picture %1 differs").arg(i)));
    }
}

void TestVideoPlugin::yuvOutputs_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("format");
    QTest::newRow("I420 by default") << QByteArray() << 176 << 144 << MediaOutputFormat::I420;
    QTest::newRow("YUY2 on request") << QByteArray("YUY2") << 176 << 144 << MediaOutputFormat::YUY2;
    QTest::newRow("odd width: BGR24") << QByteArray() << 175 << 144 << MediaOutputFormat::BGR24;
    QTest::newRow("odd height: BGR24") << QByteArray() << 176 << 143 << MediaOutputFormat::BGR24;
}

// Each output form, converted back by an independent reader, matches the
// BGR24 picture asked for by name.
void TestVideoPlugin::yuvOutputs()
{
    QFETCH(QByteArray, request);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, format);
    const int w = width, h = height;
    // H.264 has even sizes: an odd size is the decoder's (init) size only.
    const EncodedClip clip = TestEncoder::encode(TestEncoder::Codec::H264, (w + 1) & ~1, (h + 1) & ~1, 2, 10);
    QVERIFY(clip.ok());
    const auto decodeAs = [&](const QByteArray& asked, QByteArray& output, int* written) {
        if (asked.isEmpty())
            qunsetenv("POMIX_VIDEO_OUTPUT");
        else
            qputenv("POMIX_VIDEO_OUTPUT", asked);
        Decoder decoder(m_plugin, CodecId::Z264);
        const int initResult = decoder->init(unsigned(w), unsigned(h), 1);
        qunsetenv("POMIX_VIDEO_OUTPUT");
        return initResult == 0 ? decoder.decode(clip.frames[0], w, h, output, written) : initResult;
    };
    QByteArray bgr;
    int bgrFormat = 0;
    QCOMPARE(decodeAs("BGR24", bgr, &bgrFormat), VideoDecodeResult::Picture);
    QCOMPARE(bgrFormat, MediaOutputFormat::BGR24);
    QByteArray output;
    int written = 0;
    QCOMPARE(decodeAs(request, output, &written), VideoDecodeResult::Picture);
    QCOMPARE(written, format);
    QByteArray converted;
    if (format == MediaOutputFormat::YUY2) {
        converted = QByteArray(w * h * 3, '\0');
        QByteArray argb(w * h * 4, '\0');
        uint8_t* packed = reinterpret_cast<uint8_t*>(argb.data());
        libyuv::YUY2ToARGB(reinterpret_cast<const uint8_t*>(output.constData()), w * 2, packed, w * 4, w, h);
        libyuv::ARGBToRGB24(packed, w * 4, reinterpret_cast<uint8_t*>(converted.data()), w * 3, w, h);
    } else {
        converted = asBgr24(output, format, w, h);
    }
    const double difference = TestEncoder::meanDifference(converted, bgr.left(w * h * 3));
    QVERIFY2(difference < 4, qPrintable(QString::number(difference)));
}

void TestVideoPlugin::exportsOnlyEntryPoints()
{
    const QString path = QDir(m_tree->pluginDir()).filePath("libZVDEC.so");
    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", path});
    QVERIFY(nm.waitForFinished(10000));
    QStringList defined;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() == 3)
            defined << QString::fromLatin1(parts[2]);
    }
    defined.sort();
    QCOMPARE(defined, QStringList({"createCodec", "destroyCodec", "getCodecAbilities", "getSupportFormat", "getType"}));
}

QTEST_GUILESS_MAIN(TestVideoPlugin)
#include "test_video_plugin.moc"
