// The sound of an export file stays in step with its pictures: a gap in the
// sound is filled with silence up to the place of the sound that follows
// it, sound that ends before the pictures is made up at the end, and sound
// that changes format in the middle of a file is converted to the file's
// format. Files read back chunk by chunk with the tests' RIFF walker.

#include "core/SessionGlobals.h"
#include "media/avi/AviFileLock.h"
#include "media/avi/AviResult.h"
#include "media/avi/CAviFile.h"
#include "media/avi/ExportFileAudioWriter.h"
#include "tests/avi/AviTestSupport.h"

#include <QMutexLocker>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

constexpr long long Base = 1357095845000LL;  // 2013-01-02 03:04:05 UTC
constexpr int Fps = 30;
constexpr int Width = 64;
constexpr int Height = 48;
constexpr double ToneHz = 440;
constexpr int ToleranceMs = 200;

struct Format {
    int channels;
    int rate;
    int bits;
};

// A sine tone at a quarter of full scale on every channel, block after
// block without a break in its phase.
class Tone {
public:
    explicit Tone(Format format) : m_format(format) {}
    QByteArray block(int frames)
    {
        const int bytes = m_format.bits / 8;
        QByteArray out(frames * m_format.channels * bytes, 0);
        char* p = out.data();
        for (int f = 0; f < frames; ++f, ++m_phase) {
            const double v = 0.25 * std::sin(double(m_phase) * 2 * M_PI * ToneHz / m_format.rate);
            for (int c = 0; c < m_format.channels; ++c, p += bytes) {
                if (bytes == 1) {
                    *p = char(uint8_t(std::lround(128 + v * 127)));
                } else {
                    const auto s = int16_t(std::lround(v * 32767));
                    p[0] = char(s & 0xff);
                    p[1] = char(s >> 8);
                }
            }
        }
        return out;
    }

private:
    Format m_format;
    long long m_phase = 0;
};

// One export file, made the running export file (m_pAviFile) for as long
// as it lives, so sound reaches it the way the audio player sends it.
struct ExportFile {
    ExportFile()
    {
        path = dir.filePath("sound.avi");
        writer = std::make_unique<CAviFile>(nullptr, nullptr, true, 0, 0, Fps, 0, 0, false);
        opened = writer->openFile(QFile::encodeName(path).constData()) == 0;
        QMutexLocker locker(&aviFileLock());
        m_pAviFile = writer.get();
    }
    ~ExportFile() { close(); }
    void close()
    {
        QMutexLocker locker(&aviFileLock());
        if (m_pAviFile == writer.get())
            m_pAviFile = nullptr;
    }
    // The pictures of the recording up to `upToMs` after Base, 30 a second.
    void picturesUpTo(long long upToMs)
    {
        for (; nextPicture * 1000 / Fps <= upToMs; ++nextPicture) {
            QByteArray pic = TestPictures::i420(Width, Height, 100, 128, 128);
            MediaFrameData f =
                TestPictures::frame(MediaOutputFormat::I420, Width, Height, pic, Base + nextPicture * 1000 / Fps);
            QCOMPARE(addVideoToExportFile(&f, nullptr, "Lobby"), AviResult::Ok);
        }
    }
    // A block recorded at `atMs`, after the pictures up to it, as the audio
    // player waits for them.
    int sound(long long atMs, const QByteArray& samples, Format format)
    {
        picturesUpTo(atMs);
        return player.addAudioFrame(samples.constData(), int(samples.size()), Base + atMs, uint16_t(format.channels),
                                    uint32_t(format.rate), uint16_t(format.bits));
    }
    SoundTimeline finish()
    {
        close();
        writer->Stop();
        RiffFile file;
        return file.load(path) ? soundTimeline(file, Fps) : SoundTimeline();
    }
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<CAviFile> writer;
    bool opened = false;
    ExportFileAudioWriter player;
    long long nextPicture = 0;
};

// Places of sound more than the tolerance away from their pictures.
QStringList outOfStep(const SoundTimeline& t)
{
    QStringList out;
    for (const SoundPlace& p : t.sound)
        if (std::abs(p.soundMs - p.videoMs) > ToleranceMs && out.size() < 5)
            out << describePlace(p);
    return out;
}

// The tone's frequency in the first channel of 16-bit or 8-bit samples, from
// its rising zero crossings.
double toneHzOf(const QByteArray& samples, Format format)
{
    const int bytes = format.bits / 8;
    const int frames = int(samples.size()) / (bytes * format.channels);
    auto at = [&](int f) {
        const char* p = samples.constData() + qsizetype(f) * format.channels * bytes;
        return bytes == 1 ? int(uint8_t(p[0])) - 128 : int(int16_t(uint16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8)));
    };
    int crossings = 0;
    for (int f = 1; f < frames; ++f)
        crossings += at(f - 1) < 0 && at(f) >= 0;
    return double(crossings) * format.rate / frames;
}

}  // namespace

class TestAviSoundInStep : public QObject {
    Q_OBJECT
private slots:
    void soundGapIsFilledUpToTheSoundAfterIt();
    void soundThatEndsEarlyIsMadeUpAtTheEnd();
    void continuousSoundGetsNoSilence();
    void formatChangeIsConvertedToTheFilesFormat_data();
    void formatChangeIsConvertedToTheFilesFormat();
};

// Sound from 0 to 3 s and from 7 s to 10 s of ten seconds of pictures;
// then one block stamped three hours on, which says nothing of its place.
void TestAviSoundInStep::soundGapIsFilledUpToTheSoundAfterIt()
{
    const Format format{1, 16000, 16};
    constexpr int BlockFrames = 1024;  // 64 ms, an AAC frame's worth
    ExportFile e;
    QVERIFY(e.opened);
    Tone tone(format);
    for (long long at = 0; at < 10000; at += 64) {
        if (at >= 3000 && at < 7000)
            continue;
        QCOMPARE(e.sound(at, tone.block(BlockFrames), format), AviResult::Ok);
    }
    e.picturesUpTo(10000);
    const SoundTimeline t = e.finish();
    QCOMPARE(t.sound.size(), 2 * 3000 / 64 + 1);
    QVERIFY2(outOfStep(t).isEmpty(), qPrintable(outOfStep(t).join("; ")));
    QVERIFY2(std::abs(t.end.soundMs - t.end.videoMs) <= ToleranceMs, qPrintable(describePlace(t.end)));

    ExportFile far;
    QVERIFY(far.opened);
    QCOMPARE(far.sound(0, tone.block(BlockFrames), format), AviResult::Ok);
    far.picturesUpTo(1000);
    const QByteArray late = tone.block(BlockFrames);
    QCOMPARE(far.player.addAudioFrame(late.constData(), int(late.size()), Base + 3 * 3600 * 1000LL, 1, 16000, 16),
             AviResult::Ok);
    // No hours of silence: the file ends with the sound made up to its
    // second of pictures.
    const SoundPlace farEnd = far.finish().end;
    QVERIFY2(farEnd.soundMs <= farEnd.videoMs + ToleranceMs, qPrintable(describePlace(farEnd)));
}

// Sound for the first 4 s of 10 s of pictures: the file ends with both.
void TestAviSoundInStep::soundThatEndsEarlyIsMadeUpAtTheEnd()
{
    const Format format{2, 48000, 16};
    ExportFile e;
    QVERIFY(e.opened);
    Tone tone(format);
    for (long long at = 0; at < 4000; at += 100)
        QCOMPARE(e.sound(at, tone.block(4800), format), AviResult::Ok);
    e.picturesUpTo(10000);
    const SoundPlace end = e.finish().end;
    QVERIFY2(std::abs(end.soundMs - end.videoMs) <= ToleranceMs, qPrintable(describePlace(end)));
    QVERIFY2(end.videoMs >= 10000, qPrintable(describePlace(end)));
}

// Continuous sound beside pictures whose stamps run 1 % fast (33 ms apart at
// 30 a second): the pictures' place in the file drifts from their stamps,
// but sound without a break in its own stamps gets no silence put into it.
void TestAviSoundInStep::continuousSoundGetsNoSilence()
{
    const Format format{1, 16000, 16};
    constexpr int BlockFrames = 1024;  // 64 ms
    ExportFile e;
    QVERIFY(e.opened);
    Tone tone(format);
    long long picture = 0;
    int blocks = 0;
    for (long long at = 0; at < 30000; at += 64, ++blocks) {
        for (; picture * 33 <= at; ++picture) {
            QByteArray pic = TestPictures::i420(Width, Height, 100, 128, 128);
            MediaFrameData f = TestPictures::frame(MediaOutputFormat::I420, Width, Height, pic, Base + picture * 33);
            QCOMPARE(addVideoToExportFile(&f, nullptr, "Lobby"), AviResult::Ok);
        }
        const QByteArray samples = tone.block(BlockFrames);
        QCOMPARE(e.player.addAudioFrame(samples.constData(), int(samples.size()), Base + at, 1, 16000, 16),
                 AviResult::Ok);
    }
    QMutexLocker locker(&aviFileLock());
    QCOMPARE(e.writer->GetAudioLengthMS(), int64_t(blocks) * 64);
}

void TestAviSoundInStep::formatChangeIsConvertedToTheFilesFormat_data()
{
    QTest::addColumn<int>("fromChannels");
    QTest::addColumn<int>("fromRate");
    QTest::addColumn<int>("fromBits");
    QTest::addColumn<int>("toChannels");
    QTest::addColumn<int>("toRate");
    QTest::addColumn<int>("toBits");
    QTest::newRow("16 kHz to 8 kHz") << 1 << 16000 << 16 << 1 << 8000 << 16;
    QTest::newRow("8 kHz to 16 kHz") << 1 << 8000 << 16 << 1 << 16000 << 16;
    QTest::newRow("stereo 44.1 kHz to mono 48 kHz") << 2 << 44100 << 16 << 1 << 48000 << 16;
    QTest::newRow("mono to stereo") << 1 << 16000 << 16 << 2 << 16000 << 16;
    QTest::newRow("16 bits to 8 bits") << 1 << 8000 << 16 << 1 << 8000 << 8;
}

// Two seconds of sound in one format, then two in another: four seconds of
// the same tone in the first format, in step with the pictures.
void TestAviSoundInStep::formatChangeIsConvertedToTheFilesFormat()
{
    QFETCH(int, fromChannels);
    QFETCH(int, fromRate);
    QFETCH(int, fromBits);
    QFETCH(int, toChannels);
    QFETCH(int, toRate);
    QFETCH(int, toBits);
    const Format first{fromChannels, fromRate, fromBits};
    const Format second{toChannels, toRate, toBits};
    ExportFile e;
    QVERIFY(e.opened);
    Tone before(first);
    Tone after(second);
    constexpr int BlockMs = 100;
    for (long long at = 0; at < 4000; at += BlockMs) {
        const Format f = at < 2000 ? first : second;
        Tone& tone = at < 2000 ? before : after;
        QCOMPARE(e.sound(at, tone.block(f.rate * BlockMs / 1000), f), AviResult::Ok);
    }
    e.picturesUpTo(4000);
    const SoundTimeline t = e.finish();
    const Format inFile{t.channels, t.rate, t.bits};
    QCOMPARE(inFile.channels, first.channels);
    QCOMPARE(inFile.rate, first.rate);
    QCOMPARE(inFile.bits, first.bits);
    QByteArray lastSecond;
    for (const SoundPlace& p : t.sound)
        if (p.soundMs >= 3000)
            lastSecond += p.samples;
    QVERIFY2(outOfStep(t).isEmpty(), qPrintable(outOfStep(t).join("; ")));
    QVERIFY2(std::abs(t.end.soundMs - 4000) <= ToleranceMs, qPrintable(describePlace(t.end)));
    QVERIFY2(std::abs(toneHzOf(lastSecond, inFile) - ToneHz) < 10,
             qPrintable(QString::number(toneHzOf(lastSecond, inFile))));
    // Every channel of the file carries the tone, at its level.
    const int bytes = inFile.bits / 8;
    for (int c = 0; c < inFile.channels; ++c) {
        int peak = 0;
        for (qsizetype at = qsizetype(c) * bytes; at + bytes <= lastSecond.size();
             at += qsizetype(inFile.channels) * bytes) {
            const char* p = lastSecond.constData() + at;
            const int v = bytes == 1 ? (int(uint8_t(p[0])) - 128) * 256
                                     : int(int16_t(uint16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8)));
            peak = std::max(peak, std::abs(v));
        }
        QVERIFY2(peak > 7000 && peak < 9500, qPrintable(QStringLiteral("channel %1 peak %2").arg(c).arg(peak)));
    }
}

QTEST_MAIN(TestAviSoundInStep)
#include "test_avi_sound_in_step.moc"
