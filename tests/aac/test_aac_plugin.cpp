// libZAAC loaded the way the codec pool loads it: its exports, the codec
// object's contract, and its samples against ffmpeg's own decode.

#include "media/decode/CodecPluginInterface.h"
#include "media/decode/QCodecPool.h"
#include "tests/aac/SoundAnalysis.h"
#include "tests/aac/SoundFixtures.h"
#include "tests/support/CapturedStandardError.h"
#include "tests/support/TestAppTree.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>
#include <malloc.h>

#include <cstring>
#include <vector>

// Present when a sanitizer's allocator serves the heap instead of glibc's.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {
// The build sets the folder when the test is compiled, so the test loads the plug-in from the
// build tree.
const QString PluginPath = QStringLiteral(POMIX_BUILD_PLUGIN_DIR "/libZAAC.so");

// Bytes the program holds on the heap now.
size_t liveHeapBytes()
{
    // The weak symbol has a null address unless a sanitizer runtime is linked in, so this test
    // picks the allocator that really serves the heap.
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 info = mallinfo2();
    // glibc counts large blocks that it maps directly apart from those in its arenas, so both
    // figures are needed.
    return info.uordblks + info.hblkhd;
}
// Size of the output buffer handed to the codec, with ample room: a stereo frame takes 1024 * 2 *
// 2 = 4096 bytes.
constexpr uint32_t Capacity = 65536;

// One stretch of a stream whose sound settings change: what ffmpeg encodes
// it with.
struct SoundSegment {
    int sampleRate = 0;
    int channels = 0;
    // Passed to ffmpeg as -profile:a; a row that gives only rate and channels gets this one.
    const char* profile = "aac_low";
};

// The encoded sounds that the tests share. The temporary folder is a member because tests read the
// .aac files again through the fixture paths; deleting this object removes the folder.
struct Fixtures {
    QTemporaryDir dir;
    SoundFixtures::AacFixture mono8k;
    SoundFixtures::AacFixture mono16k;
    SoundFixtures::AacFixture stereo48k;
    SoundFixtures::AacFixture tone;
};
}

// Lets a list of segments travel through a QTest data column; the macro has to stand outside the
// namespace.
Q_DECLARE_METATYPE(QList<SoundSegment>)

class TestAacPlugin : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot first and cleanupTestCase last. A slot ending in _data supplies the
    // rows for the slot of the same name without that ending.
    void initTestCase();
    void cleanupTestCase();
    void exportsExactlyTheFourEntryPoints();
    void poolFilesThePluginUnderAac();
    void createCodecKeepsAnyIdUninitialised();
    void decodeBeforeInitFailsSilently();
    void secondInitChangesNothing();
    void twoFramesInOnePayloadGiveOneFrame();
    void garbageFailsThenResetRecovers();
    void framesTheDecoderCannotStartOnLeakNothing_data();
    void framesTheDecoderCannotStartOnLeakNothing();
    void encodeAndNullDestroy();
    void samplesMatchFfmpegDecode_data();
    void samplesMatchFfmpegDecode();
    void toneComesOutAtOneKilohertz();
    void decodesThroughChangesOfStreamSettings_data();
    void decodesThroughChangesOfStreamSettings();

private:
    // The caller owns the codec and gives it back through freeCodec, so the library that made the
    // object also destroys it.
    QBaseAudioCodec* newCodec(int id = int(CodecId::AAC));
    void freeCodec(QBaseAudioCodec* codec) { m_destroy(codec); }
    // Decodes every frame of a fixture with a fresh codec; the samples, and
    // the rate and channels the output fields gave.
    QByteArray decodeAll(const SoundFixtures::AacFixture& fixture, int* rate, int* channels);
    // Decodes the frames with a fresh codec; the samples of each frame, up
    // to the first that fails.
    QList<QByteArray> decodeEach(const QList<QByteArray>& frames);
    // The record points into payload and m_output: payload has to outlive it, and the next decode
    // through such a record overwrites the samples.
    MediaFrameData frameFor(QByteArray& payload);

    void* m_library = nullptr;
    // These four pointers lead into the loaded library and are valid only until dlclose.
    CodecGetTypeFn m_getType = nullptr;
    CodecGetSupportFormatFn m_getSupportFormat = nullptr;
    CodecCreateFn m_create = nullptr;
    CodecDestroyFn m_destroy = nullptr;
    // Owned here; null until initTestCase has loaded the plug-in.
    Fixtures* m_fixtures = nullptr;
    std::vector<unsigned char> m_output = std::vector<unsigned char>(Capacity);
};

void TestAacPlugin::initTestCase()
{
    QVERIFY2(QFile::exists(PluginPath), qPrintable(PluginPath));
    // RTLD_NOW resolves the library's functions at load, so an unresolved one fails here and not
    // in the middle of a later test.
    m_library = dlopen(PluginPath.toLocal8Bit().constData(), RTLD_NOW | RTLD_GLOBAL);
    QVERIFY2(m_library, dlerror());
    m_getType = reinterpret_cast<CodecGetTypeFn>(dlsym(m_library, "getType"));
    m_getSupportFormat = reinterpret_cast<CodecGetSupportFormatFn>(dlsym(m_library, "getSupportFormat"));
    m_create = reinterpret_cast<CodecCreateFn>(dlsym(m_library, "createCodec"));
    m_destroy = reinterpret_cast<CodecDestroyFn>(dlsym(m_library, "destroyCodec"));
    QVERIFY(m_getType && m_getSupportFormat && m_create && m_destroy);
    QCOMPARE(m_getType(), CODEC_TYPE_AUDIO_DECODER);
    QCOMPARE(m_getSupportFormat(), int(CodecId::AAC));

    m_fixtures = new Fixtures;
    QVERIFY(m_fixtures->dir.isValid());
    const QString folder = m_fixtures->dir.path();
    // The two tones repeat together only every half second (their common divisor is 2 Hz). The
    // widest shift tried later, 2048 frames, is 0.256 s at 8 kHz, so a wrong alignment cannot pass
    // as an exact repeat.
    const QString mix = QStringLiteral("aevalsrc=0.3*sin(2*PI*440*t)+0.2*sin(2*PI*1234*t)");
    m_fixtures->mono8k = SoundFixtures::makeAac(folder, "mono8k", mix, 8000, 1, 1.0);
    m_fixtures->mono16k = SoundFixtures::makeAac(folder, "mono16k", mix, 16000, 1, 1.0);
    // The bar separates the channels. They carry different sounds, so swapped channels would show
    // in the per-channel comparison.
    m_fixtures->stereo48k = SoundFixtures::makeAac(
        folder, "stereo48k", "aevalsrc=0.3*sin(2*PI*440*t)|0.25*sin(2*PI*660*t)+0.1*sin(2*PI*3000*t)", 48000, 2, 1.0);
    m_fixtures->tone = SoundFixtures::makeAac(folder, "tone", "sine=frequency=1000", 16000, 1, 2.0);
    // More than five frames, because garbageFailsThenResetRecovers reads the tone's frames up to
    // index 5.
    for (const auto* f : {&m_fixtures->mono8k, &m_fixtures->mono16k, &m_fixtures->stereo48k, &m_fixtures->tone})
        QVERIFY2(f->frames.size() > 5, "ffmpeg made no usable ADTS fixture");
}

void TestAacPlugin::cleanupTestCase()
{
    // Also correct when initTestCase stopped early, as deleting null does nothing.
    delete m_fixtures;
    // Comes last: the code of the codec objects goes away with the library, so they have to be
    // freed before this.
    if (m_library)
        dlclose(m_library);
}

QBaseAudioCodec* TestAacPlugin::newCodec(int id) { return static_cast<QBaseAudioCodec*>(m_create(id)); }

// Builds a decode request. outputLength goes in as the room available and comes back as the bytes
// written, so a new record is needed for each call.
MediaFrameData TestAacPlugin::frameFor(QByteArray& payload)
{
    MediaFrameData frame{};
    // The non-const data() detaches the array from the fixture it was copied from, so the plug-in
    // gets a private copy. This is why the tests copy a frame into a local variable first.
    frame.payload = reinterpret_cast<unsigned char*>(payload.data());
    frame.header.payloadLength = uint32_t(payload.size());
    frame.output = m_output.data();
    frame.outputLength = Capacity;
    frame.codecId = CodecId::AAC;
    return frame;
}

// Stops at the first frame that fails, so a failure shows as too few samples. rate and channels
// keep the caller's values when no frame gives sound.
QByteArray TestAacPlugin::decodeAll(const SoundFixtures::AacFixture& fixture, int* rate, int* channels)
{
    QByteArray pcm;
    QBaseAudioCodec* codec = newCodec();
    // The record's own values, which are not what the stream holds.
    if (codec->init(2, 44100, 16) != 0) {
        freeCodec(codec);
        return pcm;
    }
    // A copy by value on purpose: frameFor needs an array it can modify.
    for (QByteArray payload : fixture.frames) {
        MediaFrameData frame = frameFor(payload);
        if (codec->decode(&frame) != 0)
            break;
        // The first frame after a start gives no samples, so its output fields are not taken as
        // the stream's format.
        if (frame.outputLength == 0)
            continue;
        *rate = int(frame.outputSampleRate);
        *channels = frame.outputChannels;
        pcm.append(reinterpret_cast<const char*>(m_output.data()), frame.outputLength);
    }
    freeCodec(codec);
    return pcm;
}

// Frames without samples are kept as empty entries, so entry i belongs to frame i. A list shorter
// than the input means that a frame failed or that init did.
QList<QByteArray> TestAacPlugin::decodeEach(const QList<QByteArray>& frames)
{
    QList<QByteArray> samples;
    QBaseAudioCodec* codec = newCodec();
    if (codec->init(1, 16000, 16) == 0) {
        for (QByteArray payload : frames) {
            MediaFrameData frame = frameFor(payload);
            if (codec->decode(&frame) != 0)
                break;
            samples << QByteArray(reinterpret_cast<const char*>(m_output.data()), frame.outputLength);
        }
    }
    freeCodec(codec);
    return samples;
}

void TestAacPlugin::exportsExactlyTheFourEntryPoints()
{
    // Lists the dynamic symbols that the library itself defines, which are the names visible to a
    // program that loads it.
    const QByteArray listing = SoundFixtures::runTool("nm", {"-D", "--defined-only", PluginPath});
    QVERIFY(!listing.isNull());
    QStringList names;
    for (const QByteArray& line : listing.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A symbol line is address, type and name; blank lines have fewer fields.
        if (fields.size() == 3)
            names << QString::fromLatin1(fields[2]);
    }
    names.sort();
    // The expected names are in alphabetical order to match the sorted list.
    QCOMPARE(names, QStringList({"createCodec", "destroyCodec", "getSupportFormat", "getType"}));
}

void TestAacPlugin::poolFilesThePluginUnderAac()
{
    TestAppTree tree;
    // The copy has to be in the folder before searchCodec looks there.
    QVERIFY(QFile::copy(PluginPath, QDir(tree.pluginDir()).filePath("libZAAC.so")));
    QCodecPool pool(tree.pluginDir());
    pool.searchCodec();
    AudioCodecPlugin* plugin = pool.queryAudioCodec(CODEC_TYPE_AUDIO_DECODER, CodecId::AAC);
    QVERIFY(plugin);
    // The same id asked for as a video decoder must find nothing: the plug-in is filed by its type
    // as well as its format.
    QVERIFY(!pool.queryVideoCodec(CODEC_TYPE_VIDEO_DECODER, CodecId::AAC));
    auto* codec = static_cast<QBaseAudioCodec*>(plugin->createCodec(int(CodecId::AAC)));
    QVERIFY(codec);
    QCOMPARE(codec->init(1, 16000, 16), 0);
    QByteArray payload = m_fixtures->tone.frames.at(0);
    MediaFrameData frame = frameFor(payload);
    QCOMPARE(codec->decode(&frame), 0);
    plugin->destroyCodec(codec);
}

void TestAacPlugin::createCodecKeepsAnyIdUninitialised()
{
    // The plug-in's own id, zero, a negative number and another codec's id: createCodec does not
    // check the id, it only stores it.
    for (int id : {int(CodecId::AAC), 0, -7, int(CodecId::Z264)}) {
        QBaseAudioCodec* codec = newCodec(id);
        QVERIFY(codec);
        QCOMPARE(codec->getCurrentFormat(), id);
        QCOMPARE(codec->getChannel(), 0);
        QCOMPARE(codec->getSampleRate(), 0);
        QCOMPARE(codec->getBitPerSample(), 0);
        codec->reset();    // nothing to reset yet
        freeCodec(codec);  // uninitialised: only the object goes
    }
}

void TestAacPlugin::decodeBeforeInitFailsSilently()
{
    QBaseAudioCodec* codec = newCodec();
    QByteArray payload = m_fixtures->tone.frames.at(0);
    MediaFrameData frame = frameFor(payload);
    // Kept for the byte comparison below, which would show a change to a field of the record. It
    // covers the pointers, not the buffers behind them.
    const MediaFrameData before = frame;
    int result = 0;
    // The call runs inside the capture, so a message printed on this path would make the test
    // fail.
    const QByteArray errors = captureStandardError([&] { result = codec->decode(&frame); });
    QCOMPARE(result, -1);
    QCOMPARE(errors, QByteArray());
    QCOMPARE(std::memcmp(&before, &frame, sizeof frame), 0);
    freeCodec(codec);
}

void TestAacPlugin::secondInitChangesNothing()
{
    QBaseAudioCodec* codec = newCodec();
    QCOMPARE(codec->init(2, 8000, 16), 0);
    // Reports success although the codec is already set up; the getters below still give the
    // values of the first call.
    QCOMPARE(codec->init(1, 48000, 8), 0);
    QCOMPARE(codec->getChannel(), 2);
    QCOMPARE(codec->getSampleRate(), 8000);
    QCOMPARE(codec->getBitPerSample(), 16);
    freeCodec(codec);
}

// Feeds one codec single frames and the other each frame with its successor attached. The attached
// frame comes again as the leading one in the next round, so a decoder that had consumed it would
// drift away from the single one.
void TestAacPlugin::twoFramesInOnePayloadGiveOneFrame()
{
    const auto& frames = m_fixtures->tone.frames;
    QBaseAudioCodec* single = newCodec();
    QBaseAudioCodec* joined = newCodec();
    QCOMPARE(single->init(1, 16000, 16), 0);
    QCOMPARE(joined->init(1, 16000, 16), 0);
    // The codecs need separate outputs; with a shared buffer the comparison would check the memory
    // against itself.
    std::vector<unsigned char> singleOut(Capacity);
    // The first frame after a start yields no samples; compare the next ones.
    for (int i = 0; i < 4; ++i) {
        QByteArray one = frames.at(i);
        QByteArray two = frames.at(i) + frames.at(i + 1);
        MediaFrameData a = frameFor(one);
        a.output = singleOut.data();
        MediaFrameData b = frameFor(two);
        QCOMPARE(single->decode(&a), 0);
        QCOMPARE(joined->decode(&b), 0);
        QCOMPARE(b.outputLength, a.outputLength);
        // In the first round both lengths are expected to be zero, so this compares nothing and
        // passes.
        QCOMPARE(std::memcmp(singleOut.data(), m_output.data(), a.outputLength), 0);
        if (i > 0) {
            QCOMPARE(b.outputLength, 1024u * 2u);  // one AAC frame of one channel
            QCOMPARE(b.outputSampleRate, 16000u);
            QCOMPARE(b.outputChannels, uint16_t(1));
            QCOMPARE(b.outputBitsPerSample, uint16_t(16));
            QCOMPARE(b.outputFormat, MediaOutputFormat::PCM);
        }
    }
    freeCodec(single);
    freeCodec(joined);
}

// Breaks a running stream in three ways and checks that a failed decode leaves the record alone
// and that reset brings the sound back. The unbroken decode of the same frames is the yardstick.
void TestAacPlugin::garbageFailsThenResetRecovers()
{
    const auto& frames = m_fixtures->tone.frames;
    const QList<QByteArray> unbroken = decodeEach(frames.mid(0, 6));
    // Entries 4 and 5 are read below, so the reference has to be complete.
    QCOMPARE(unbroken.size(), 6);
    QBaseAudioCodec* codec = newCodec();
    QCOMPARE(codec->init(1, 16000, 16), 0);
    // Gets the decoder going, so that the first damaged payload hits a running stream and not a
    // fresh one.
    for (int i = 0; i < 3; ++i) {
        QByteArray good = frames.at(i);
        MediaFrameData frame = frameFor(good);
        QCOMPARE(codec->decode(&frame), 0);
    }
    // No sync word; a damaged frame behind a valid header; a truncated frame.
    QByteArray noSync(400, char(0x5A));
    QByteArray damaged = frames.at(3);
    // Starts at 7 to leave the header intact. The pattern wraps within a byte: at i = 7 it is 255
    // - 259 = -4, stored as 0xFC.
    for (qsizetype i = 7; i < damaged.size(); ++i)
        damaged[i] = char(0xFF - i * 37);
    // The header still announces the full length, twice what the payload holds.
    QByteArray truncated = frames.at(3).left(frames.at(3).size() / 2);
    for (QByteArray* garbage : {&noSync, &damaged, &truncated}) {
        MediaFrameData frame = frameFor(*garbage);
        const MediaFrameData before = frame;
        int result = 0;
        const QByteArray errors = captureStandardError([&] { result = codec->decode(&frame); });
        if (garbage == &damaged && result == 0)
            continue;  // AAC has no checksum here: a frame may still parse
        QVERIFY2(result < 0, qPrintable(QString::number(result)));
        // Unlike a decode before init, a failure of a running codec is reported on standard error.
        QVERIFY(errors.startsWith("CKLZAACDecoder::decode failed: "));
        QCOMPARE(std::memcmp(&before, &frame, sizeof frame), 0);
        codec->reset();
        // The first good frame after the reset is sound already: the tone,
        // faded in where the decoder has no frame before it to overlap.
        QByteArray good = frames.at(4);
        MediaFrameData next = frameFor(good);
        QCOMPARE(codec->decode(&next), 0);
        QCOMPARE(next.outputLength, 2048u);
        const QByteArray resumed(reinterpret_cast<const char*>(m_output.data()), next.outputLength);
        // With a largest shift of 0 the samples have to line up exactly. The limit is 0.8, below
        // the 0.99 used elsewhere, because the fade-in changes the shape of this frame.
        const double likeness = SoundAnalysis::bestCorrelation(unbroken.at(4), resumed, 1, 0, 0);
        QVERIFY2(likeness > 0.8, qPrintable(QString::number(likeness)));
        // From the next frame on the samples are those of an unbroken stream.
        QByteArray after = frames.at(5);
        MediaFrameData second = frameFor(after);
        QCOMPARE(codec->decode(&second), 0);
        // An AAC frame overlaps only with the one before it, so after one good frame the output
        // can be required to match byte for byte.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(m_output.data()), second.outputLength), unbroken.at(5));
    }
    freeCodec(codec);
}

void TestAacPlugin::framesTheDecoderCannotStartOnLeakNothing_data()
{
    QTest::addColumn<bool>("resetBetween");
    QTest::newRow("reset after each, as the audio player does") << true;
    QTest::newRow("no reset in between") << false;
}

// Feeds a frame that decode refuses a thousand times and checks that the heap does not grow with
// the count. Afterwards the same codec still has to decode good frames.
void TestAacPlugin::framesTheDecoderCannotStartOnLeakNothing()
{
    QFETCH(bool, resetBetween);
    const auto& frames = m_fixtures->tone.frames;
    // A sound ADTS frame whose header names the SSR profile, which the
    // decoder cannot start a stream with.
    QByteArray refused = frames.at(0);
    // The top two bits of the third header byte hold the profile, and binary 10 is SSR. For low
    // complexity at 16 kHz the byte changes from 0x60 to 0xA0, and the sample rate bits stay as
    // they were.
    refused[2] = char((uchar(refused[2]) & 0x3F) | 0x80);
    QBaseAudioCodec* codec = newCodec();
    QCOMPARE(codec->init(1, 16000, 16), 0);
    // Returns false as soon as a frame is accepted, since the heap figures would then say nothing
    // about refused frames.
    auto refuse = [&](int count) {
        for (int i = 0; i < count; ++i) {
            QByteArray payload = refused;
            MediaFrameData frame = frameFor(payload);
            if (codec->decode(&frame) >= 0)
                return false;
            if (resetBetween)
                codec->reset();
        }
        return true;
    };
    bool allRefused = false;
    size_t grown = 0;
    const QByteArray errors = captureStandardError([&] {
        allRefused = refuse(10);  // whatever a first failure sets up once
        // Measured after the ten warm-up frames, so memory set up once is not counted as growth.
        const size_t before = liveHeapBytes();
        allRefused = allRefused && refuse(1000);
        const size_t after = liveHeapBytes();
        // size_t has no negative values; a heap that shrank would otherwise wrap to a huge number.
        grown = after > before ? after - before : 0;
    });
    QVERIFY(allRefused);
    // One message for each refused frame: 10 for the warm-up and 1000 measured.
    QCOMPARE(errors.count("CKLZAACDecoder::decode failed: "), 1010);
    // The limit is 262144 bytes, about 262 per frame. It leaves room for small changes in the
    // heap, while 1 KiB kept per frame would come to 1024000 and fail.
    QVERIFY2(grown < 256 * 1024, qPrintable(QString("%1 bytes kept by 1000 refused frames").arg(grown)));

    // The next good frames decode, the first of them to sound already.
    for (int i = 1; i < 3; ++i) {
        QByteArray good = frames.at(i);
        MediaFrameData frame = frameFor(good);
        QCOMPARE(codec->decode(&frame), 0);
        // One mono frame, 1024 samples of 2 bytes. A codec fresh from init would give nothing for
        // its first frame.
        QCOMPARE(frame.outputLength, 2048u);
    }
    freeCodec(codec);
}

// Encoding is refused before and after init, and with a null record.
void TestAacPlugin::encodeAndNullDestroy()
{
    QBaseAudioCodec* codec = newCodec();
    QByteArray payload = m_fixtures->tone.frames.at(0);
    MediaFrameData frame = frameFor(payload);
    QCOMPARE(codec->encode(&frame), -1);
    QCOMPARE(codec->encode(nullptr), -1);
    QCOMPARE(codec->init(1, 16000, 16), 0);
    QCOMPARE(codec->encode(&frame), -1);
    // The length still has the value frameFor gave it, so the refused call wrote nothing there.
    QCOMPARE(frame.outputLength, Capacity);
    freeCodec(codec);  // initialised: decoder closed, object freed
    // Destroying null has to be harmless; the check is that the program survives the call.
    m_destroy(nullptr);
}

void TestAacPlugin::samplesMatchFfmpegDecode_data()
{
    // An index into the fixtures array of samplesMatchFfmpegDecode. The data slot names the sounds
    // by number, so the order there and the rows here have to change together.
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::newRow("8 kHz mono") << 0 << 8000 << 1;
    QTest::newRow("16 kHz mono") << 1 << 16000 << 1;
    QTest::newRow("48 kHz stereo") << 2 << 48000 << 2;
    QTest::newRow("1 kHz tone") << 3 << 16000 << 1;
}

void TestAacPlugin::samplesMatchFfmpegDecode()
{
    QFETCH(int, which);
    QFETCH(int, rate);
    QFETCH(int, channels);
    const SoundFixtures::AacFixture* fixtures[] = {&m_fixtures->mono8k, &m_fixtures->mono16k, &m_fixtures->stereo48k,
                                                   &m_fixtures->tone};
    const SoundFixtures::AacFixture& fixture = *fixtures[which];
    // Starting from 0 makes a decode that gave no sound fail at the rate check.
    int gotRate = 0;
    int gotChannels = 0;
    const QByteArray ours = decodeAll(fixture, &gotRate, &gotChannels);
    QCOMPARE(gotRate, rate);
    QCOMPARE(gotChannels, channels);
    // Every frame but the first gives 1024 samples per channel.
    QCOMPARE(ours.size(), qsizetype(fixture.frames.size() - 1) * 1024 * channels * 2);
    // ffmpeg decodes the same file independently, so the expected samples do not come from the
    // plug-in.
    const QByteArray reference = SoundFixtures::ffmpegDecode(fixture.path);
    QVERIFY(!reference.isEmpty());
    for (int channel = 0; channel < channels; ++channel) {
        // Our stream lacks the output of the first frame and so starts later than the reference. A
        // shift of up to 2048 frames, two AAC frames, covers that.
        const double likeness = SoundAnalysis::bestCorrelation(reference, ours, channels, channel, 2048);
        QVERIFY2(likeness > 0.99, qPrintable(QString("channel %1: %2").arg(channel).arg(likeness)));
    }
}

void TestAacPlugin::toneComesOutAtOneKilohertz()
{
    int rate = 0;
    int channels = 0;
    const QByteArray ours = decodeAll(m_fixtures->tone, &rate, &channels);
    const QString wav = QDir(m_fixtures->dir.path()).filePath("tone.wav");
    // The header takes the rate that the decoder reported, so a wrong rate moves the tone: 8000
    // instead of 16000 would put it at 500 Hz.
    QVERIFY(SoundAnalysis::writeWav(wav, ours, rate, channels));
    const double frequency = SoundAnalysis::soxDominantFrequency(wav);
    // sox reports the nearest bin of its spectrum, not the exact frequency, hence the tolerance.
    // The -1 of a failed sox run also falls outside it.
    QVERIFY2(qAbs(frequency - 1000.0) < 10.0, qPrintable(QString::number(frequency)));
}

void TestAacPlugin::decodesThroughChangesOfStreamSettings_data()
{
    QTest::addColumn<QList<SoundSegment>>("segments");
    // Here rate and channel count change together; the rows below change one setting at a time.
    QTest::newRow("8 kHz mono, 16 kHz stereo, 48 kHz mono") << QList<SoundSegment>{{8000, 1}, {16000, 2}, {48000, 1}};
    QTest::newRow("sample rate alone") << QList<SoundSegment>{{16000, 1}, {8000, 1}};
    QTest::newRow("profile alone") << QList<SoundSegment>{{16000, 1}, {16000, 1, "aac_main"}};
}

// Joins separately encoded segments into one stream for a single codec, with no reset or init in
// between, so the codec has to follow the frame headers. The samples are collected by segment and
// then compared with ffmpeg's decode of that segment's own file.
void TestAacPlugin::decodesThroughChangesOfStreamSettings()
{
    QFETCH(QList<SoundSegment>, segments);
    const QString stereo = QStringLiteral("aevalsrc=0.3*sin(2*PI*440*t)|0.25*sin(2*PI*660*t)+0.1*sin(2*PI*3000*t)");
    const QString mono = QStringLiteral("aevalsrc=0.3*sin(2*PI*440*t)+0.2*sin(2*PI*1234*t)");
    QList<SoundFixtures::AacFixture> encoded;
    for (const SoundSegment& s : segments) {
        // A name such as "0-8000-1-aac_low"; the leading index keeps segments with equal settings
        // from overwriting each other's file.
        const QString name =
            QStringLiteral("%1-%2-%3-%4").arg(encoded.size()).arg(s.sampleRate).arg(s.channels).arg(s.profile);
        encoded << SoundFixtures::makeAac(m_fixtures->dir.path(), name, s.channels == 2 ? stereo : mono, s.sampleRate,
                                          s.channels, 0.5, {"-profile:a", s.profile});
        // Half a second at 8 kHz is 4000 samples, a little under four frames of 1024, so even the
        // shortest segment should pass this limit.
        QVERIFY2(encoded.last().frames.size() > 3, "ffmpeg made no usable ADTS fixture");
    }
    // One stream, the segments back to back; the record's own values, given
    // to init, stay the same throughout, as the recorder leaves them.
    QBaseAudioCodec* codec = newCodec();
    // A failed QVERIFY or QCOMPARE returns from the function at once; the guard frees the codec on
    // those paths too.
    const auto release = qScopeGuard([&] { freeCodec(codec); });
    QCOMPARE(codec->init(1, 8000, 16), 0);
    // One buffer for each segment, because rate and channel count differ between them and a joined
    // stream could not be compared.
    QList<QByteArray> decoded(segments.size());
    for (qsizetype s = 0; s < segments.size(); ++s) {
        const auto& frames = encoded.at(s).frames;
        for (qsizetype i = 0; i < frames.size(); ++i) {
            QByteArray payload = frames.at(i);
            MediaFrameData frame = frameFor(payload);
            const int result = codec->decode(&frame);
            const QString where = QStringLiteral("segment %1, frame %2: ").arg(s).arg(i);
            QVERIFY2(result == 0, qPrintable(where + QString::number(result)));
            // Only the very first frame of the whole stream may be silent. The first frame of a
            // later segment has to pass the checks below, although the settings have just changed.
            if (s == 0 && i == 0) {
                QCOMPARE(frame.outputLength, 0u);  // a fresh start holds its first frame back
                continue;
            }
            // The sound goes on without a gap, in the segment's own format.
            QVERIFY2(frame.outputSampleRate == uint32_t(segments.at(s).sampleRate)
                         && frame.outputChannels == segments.at(s).channels && frame.outputBitsPerSample == 16
                         && frame.outputLength == 1024u * 2u * uint32_t(segments.at(s).channels),
                     qPrintable(where
                                + QStringLiteral("%1 bytes, %2 Hz, %3 channels")
                                      .arg(frame.outputLength)
                                      .arg(frame.outputSampleRate)
                                      .arg(frame.outputChannels)));
            decoded[s].append(reinterpret_cast<const char*>(m_output.data()), frame.outputLength);
        }
    }

    for (qsizetype s = 0; s < segments.size(); ++s) {
        const QByteArray reference = SoundFixtures::ffmpegDecode(encoded.at(s).path);
        QVERIFY(!reference.isEmpty());
        const int channels = segments.at(s).channels;
        // After a change the samples line up with ffmpeg's from the segment's first frame on.
        const int maxLag = s == 0 ? 1024 : 0;
        // The channels are compared one by one, so a fault in one cannot hide behind a good match
        // in the other.
        for (int channel = 0; channel < channels; ++channel) {
            const double likeness = SoundAnalysis::bestCorrelation(reference, decoded.at(s), channels, channel, maxLag);
            QVERIFY2(likeness > 0.99,
                     qPrintable(QString("segment %1, channel %2: %3").arg(s).arg(channel).arg(likeness)));
        }
    }
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAacPlugin)
#include "test_aac_plugin.moc"
