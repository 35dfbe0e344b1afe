// The AVI export writer: files read back by ffprobe/ffmpeg, ImageMagick and
// a RIFF walker; the layout and header fields after Stop, the timing rules
// (empty frames, gaps, silence), size changes and size limits, progress,
// the JPEG pictures with their time bar, and the safe file creation.

#include "core/SessionGlobals.h"
#include "core/ThreadHandOver.h"
#include "media/avi/AviFileLock.h"
#include "media/avi/AviResult.h"
#include "media/avi/AviTimeBar.h"
#include "media/avi/CAviFile.h"
#include "media/avi/ExportFileAudioWriter.h"
#include "tests/avi/AviTestSupport.h"
#include "tests/support/CodePageNames.h"
#include "tests/support/TestAppTree.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unistd.h>

namespace {

constexpr long long Base = 1357095845000LL;  // 2013-01-02 03:04:05 UTC
constexpr int Fps = 30;
long long fakeNow = 1000000;
long long fakeClock() { return fakeNow; }

// One export file in a temporary folder.
struct Export {
    explicit Export(bool withAudio, uint maxSizeMB = 0, int width = 352, int height = 240) : w(width), h(height)
    {
        dir.setAutoRemove(qEnvironmentVariableIsEmpty("AVI_TEST_KEEP"));
        path = dir.filePath("out.avi");
        writer = std::make_unique<CAviFile>(nullptr, nullptr, withAudio, 0, 0, Fps, 0, maxSizeMB, false);
    }
    bool open() { return writer->openFile(QFile::encodeName(path).constData()) == 0; }
    int picture(long long stamp, const char* name = "Lobby")
    {
        QByteArray pic = TestPictures::i420Gradient(w, h, n++);
        MediaFrameData f = TestPictures::frame(MediaOutputFormat::I420, w, h, pic, stamp);
        return writer->AddVideoFrame(&f, nullptr, name);
    }
    // Stereo 16-bit at 44.1 kHz; left a tone, right as given.
    int tone(int samples, bool rightToo = true)
    {
        QByteArray pcm(samples * 4, 0);
        auto* s = reinterpret_cast<int16_t*>(pcm.data());
        for (int i = 0; i < samples; ++i, ++phase) {
            const int16_t v = int16_t(8000 * std::sin(phase * 2 * M_PI * 440 / 44100));
            s[2 * i] = v;
            s[2 * i + 1] = rightToo ? v : 0;
        }
        fakeNow += samples * 1000 / 44100;
        return writer->AddAudioFrame(pcm.constData(), pcm.size(), 0, 2, 44100, 16);
    }
    RiffFile finish()
    {
        writer->Stop();
        RiffFile file;
        file.load(path);
        return file;
    }
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<CAviFile> writer;
    int w;
    int h;
    int n = 0;
    long long phase = 0;
};

QList<int> flagsOf(const QList<IndexEntry>& index, const QByteArray& id)
{
    QList<int> out;
    for (const IndexEntry& e : index) {
        if (e.id == id)
            out << int(e.flags);
    }
    return out;
}

int count(const QList<IndexEntry>& index, const QByteArray& id, bool empty)
{
    int n = 0;
    for (const IndexEntry& e : index)
        n += e.id == id && (e.size == 0) == empty;
    return n;
}

void withAndWithoutAudio()
{
    QTest::addColumn<bool>("withAudio");
    QTest::newRow("video only") << false;
    QTest::newRow("with audio") << true;
}

// The first chunk of the file, a JPEG picture, as a file of its own.
QString firstPictureAsJpeg(const Export& e)
{
    RiffFile file;
    file.load(e.path);
    const RiffChunk chunk = file.moviChunks().value(0);
    const QString jpeg = e.dir.filePath("frame.jpg");
    QFile out(jpeg);
    if (out.open(QIODevice::WriteOnly))
        out.write(file.bytes().mid(chunk.offset + 8, chunk.size));
    return jpeg;
}

double durationOf(const QJsonObject& stream) { return stream.value("duration").toString().toDouble(); }

}

class TestAviWriter : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void exportReadsBackInPlayers();
    void riffLayout_data();
    void riffLayout();
    void picturesFollowTheirTimes();
    void picturesStayInStepWithTheirStamps_data();
    void picturesStayInStepWithTheirStamps();
    void gapInsertsFramesAndSilence_data();
    void gapInsertsFramesAndSilence();
    void pictureSizeChange();
    void sizeLimit_data();
    void sizeLimit();
    void realSizeLimitOfTenMiB();
    void endMakesUpSoundWithinTheSizeCap();
    void progress();
    void progressFollowsTheRecording_data();
    void progressFollowsTheRecording();
    void progressGoesOnInTheContinuationFile();
    void jpegFramesAndTimeBar_data();
    void jpegFramesAndTimeBar();
    void pictureFormats_data();
    void pictureFormats();
    void barLeftOutWithoutTimeOrName();
    void smallPicturesClipTheBar();
    void timeBarWidths();
    void timeBarReadsTheNameInTheLanguagesCodePage();
    void leftOnlyToneStaysLeftAcrossGap();
    void refusedInput();
    void clockGoingBackShiftsVideo();
    void eightBitSilenceIsMidLevel();
    void writersOnTwoThreads();
    void exportFileCallsUnderItsLock();
    void surroundSoundInWaveOrder_data();
    void surroundSoundInWaveOrder();
    void fileCreationIsExclusive();
};

void TestAviWriter::init()
{
    fakeNow = 1000000;
    CAviFile::setClockForTesting(fakeClock);
    CAviFile::setSizeCapForTesting(0);
}

void TestAviWriter::cleanup()
{
    CAviFile::setClockForTesting(nullptr);
    CAviFile::setSizeCapForTesting(0);
}

void TestAviWriter::exportReadsBackInPlayers()
{
    Export e(true);
    QVERIFY(e.open());
    for (int i = 0; i < 90; ++i) {
        QCOMPARE(e.picture(Base + i * 1000LL / Fps), AviResult::Ok);
        QCOMPARE(e.tone(1470), AviResult::Ok);
    }
    QCOMPARE(e.writer->Stop(), AviResult::Ok);

    const QJsonObject probe = Tools::ffprobe(e.path);
    const QJsonArray streams = probe.value("streams").toArray();
    QCOMPARE(streams.size(), 2);
    const QJsonObject video = streams[0].toObject();
    const QJsonObject audio = streams[1].toObject();
    QCOMPARE(video.value("codec_name").toString(), QString("mjpeg"));
    QCOMPARE(video.value("r_frame_rate").toString(), QString("1000000/33333"));
    QCOMPARE(video.value("width").toInt(), 352);
    QCOMPARE(video.value("height").toInt(), 240);
    QCOMPARE(audio.value("codec_name").toString(), QString("pcm_s16le"));
    QCOMPARE(audio.value("sample_rate").toString(), QString("44100"));
    QCOMPARE(audio.value("channels").toInt(), 2);
    const QJsonObject tags = probe.value("format").toObject().value("tags").toObject();
    QCOMPARE(tags.value("software").toString(), QString("TORV KELOVAN VIDEO MJPEG"));
    // The sound as decoded, and the stream length in the header, in samples.
    const ToolRun pcm = Tools::run("ffmpeg", {"-v", "error", "-i", e.path, "-map", "0:a", "-f", "s16le", "-"});
    QCOMPARE(pcm.exitCode, 0);
    const qint64 samples = pcm.out.size() / 4;
    QCOMPARE(audio.value("nb_frames").toString().toLongLong(), samples);
    const double audioSeconds = double(samples) / 44100;
    QVERIFY2(std::abs(durationOf(video) - audioSeconds) <= 1.0 / Fps,
             qPrintable(QString("video %1 s, audio %2 s").arg(durationOf(video)).arg(audioSeconds)));
    QCOMPARE(video.value("nb_frames").toString(), QString("90"));

    const ToolRun decode = Tools::decodeStrictly(e.path);
    QVERIFY2(decode.exitCode == 0 && decode.err.isEmpty(), decode.err.constData());
}

void TestAviWriter::riffLayout_data() { withAndWithoutAudio(); }

void TestAviWriter::riffLayout()
{
    QFETCH(bool, withAudio);
    Export e(withAudio);
    QVERIFY(e.open());
    QCOMPARE(e.picture(Base), AviResult::Ok);
    if (withAudio) {
        QByteArray odd(1001, char(0x55));
        QCOMPARE(e.writer->AddAudioFrame(odd.constData(), odd.size(), 0, 2, 44100, 16), AviResult::Ok);
    }
    QCOMPARE(e.picture(Base + 2000), AviResult::Ok);  // 59 empty frames before it
    const RiffFile f = e.finish();
    const quint32 header = withAudio ? 316 : 212;

    QCOMPARE(f.tag(0), QByteArray("RIFF"));
    QCOMPARE(qint64(f.u32(4)), qint64(f.bytes().size()) - 8);
    QCOMPARE(f.tag(8), QByteArray("AVI "));
    QCOMPARE(f.u32(16), header - 20);
    const QList<RiffChunk> top = f.topLevel();
    QCOMPARE(top.size(), 5);
    QCOMPARE(top[0].listType, QByteArray("hdrl"));
    QCOMPARE(top[1].listType, QByteArray("INFO"));
    QCOMPARE(top[1].offset, qint64(header));
    QCOMPARE(f.tag(header + 12), QByteArray("ISFT"));
    QCOMPARE(f.bytes().mid(header + 20, 28), QByteArray("TORV KELOVAN VIDEO MJPEG\0\0\0\0", 28));
    QCOMPARE(top[2].id, QByteArray("JUNK"));
    QCOMPARE(top[2].size, withAudio ? 1676u : 1780u);
    QCOMPARE(top[3].offset, qint64(2048));
    QCOMPARE(f.tag(2056), QByteArray("movi"));
    QCOMPARE(top[4].id, QByteArray("idx1"));
    QCOMPARE(top[4].offset + 8 + top[4].size, qint64(f.bytes().size()));

    const QList<RiffChunk> movi = f.moviChunks();
    const QList<IndexEntry> index = f.index();
    QCOMPARE(index.size(), movi.size());
    QCOMPARE(movi.first().offset, qint64(2060));
    quint32 largest = 0;
    for (int i = 0; i < movi.size(); ++i) {
        QCOMPARE(index[i].id, movi[i].id);
        QCOMPARE(qint64(index[i].offset), movi[i].offset - 2056);
        QCOMPARE(index[i].size, movi[i].size);
        QCOMPARE(movi[i].size % 2, 0u);
        largest = qMax(largest, movi[i].size);
    }
    QCOMPARE(f.u32(2052), quint32(top[4].offset - 2056));  // 4 + every chunk
    QCOMPARE(flagsOf(index, "00dc").size(), 61);
    QCOMPARE(flagsOf(index, "00dc").first(), 0x10);
    QCOMPARE(flagsOf(index, "00dc").last(), 0x10);
    QCOMPARE(count(index, "00dc", true), 59);
    QCOMPARE(flagsOf(index, "00dc").count(0), 59);

    // Main header.
    QCOMPARE(f.u32(32), 33333u);
    QCOMPARE(f.u32(36), 31 * largest);
    QCOMPARE(f.u32(44), 0x00010010u);
    QCOMPARE(f.u32(48), 61u);  // video frames
    QCOMPARE(f.u32(56), withAudio ? 2u : 1u);
    QCOMPARE(f.u32(60), largest);
    QCOMPARE(f.u32(64), 352u);
    QCOMPARE(f.u32(68), 240u);
    // Video stream.
    QCOMPARE(f.tag(108), QByteArray("vids"));
    QCOMPARE(f.tag(112), QByteArray("mjpg"));
    QCOMPARE(f.u32(128), 33333u);
    QCOMPARE(f.u32(132), 1000000u);
    QCOMPARE(f.u32(140), 61u);
    QCOMPARE(f.u32(144), largest);
    QCOMPARE(f.u32(148), 10000u);
    QCOMPARE(f.u16(160), quint16(352));
    QCOMPARE(f.u16(162), quint16(240));
    QCOMPARE(f.u32(176), 352u);
    QCOMPARE(f.u32(180), 240u);
    QCOMPARE(f.tag(188), QByteArray("MJPG"));
    QCOMPARE(f.u32(192), 352u * 240 * 3);
    if (!withAudio)
        return;
    // Audio stream: the odd block is stored as 1002 bytes ending in 0.
    const int audioAt =
        int(std::find_if(movi.begin(), movi.end(), [](const RiffChunk& c) { return c.id == "01wb"; }) - movi.begin());
    QVERIFY(audioAt < movi.size());
    QCOMPARE(movi[audioAt].size, 1002u);
    QCOMPARE(f.bytes().at(movi[audioAt].offset + 8 + 1000), char(0x55));
    QCOMPARE(f.bytes().at(movi[audioAt].offset + 8 + 1001), char(0));
    QCOMPARE(f.tag(232), QByteArray("auds"));
    QCOMPARE(f.u32(252), 4u);
    QCOMPARE(f.u32(256), 176400u);
    QCOMPARE(f.u32(268), largest);
    QCOMPARE(f.u32(276), 4u);
    QCOMPARE(f.u16(296), quint16(1));
    QCOMPARE(f.u16(298), quint16(2));
    QCOMPARE(f.u32(300), 44100u);
    QCOMPARE(f.u32(304), 176400u);
    QCOMPARE(f.u16(308), quint16(4));
    QCOMPARE(f.u16(310), quint16(16));
    quint64 audioBytes = 0;
    for (const IndexEntry& entry : index)
        audioBytes += entry.id == "01wb" ? entry.size : 0;
    QCOMPARE(quint64(f.u32(264)), audioBytes / 4);  // samples
}

void TestAviWriter::picturesFollowTheirTimes()
{
    Export e(false);
    QVERIFY(e.open());
    QCOMPARE(e.picture(Base), AviResult::Ok);
    QCOMPARE(e.picture(Base + 2000), AviResult::Ok);
    e.finish();
    const ToolRun packets = Tools::run(
        "ffprobe",
        {"-v", "error", "-select_streams", "v", "-show_entries", "packet=pts,size", "-of", "csv=p=0", e.path});
    QList<QByteArray> withData;
    for (const QByteArray& line : packets.out.split('\n')) {
        const QList<QByteArray> parts = line.split(',');
        if (parts.size() == 2 && parts[1].toInt() > 0)
            withData << parts[0];
    }
    QCOMPARE(withData, (QList<QByteArray>{"0", "60"}));
}

void TestAviWriter::picturesStayInStepWithTheirStamps_data()
{
    QTest::addColumn<int>("intervalUs");
    QTest::newRow("a camera 1 % fast (30.3 a second)") << 33000;
    QTest::newRow("a camera 1 % slow (29.7 a second)") << 33670;
    QTest::newRow("a camera on its rate") << 33333;
}

// A minute of pictures whose stamps run faster or slower than the file's
// 30 a second: after each picture the file's length stays within a
// picture of the stamps' (a picture is repeated or left out).
void TestAviWriter::picturesStayInStepWithTheirStamps()
{
    QFETCH(int, intervalUs);
    Export e(false, 0, 64, 48);
    QVERIFY(e.open());
    const long long frameMs = 1000 / Fps;
    long long worst = 0;
    for (long long i = 0; i * intervalUs < 60000000LL; ++i) {
        const long long offset = i * intervalUs / 1000;
        QCOMPARE(e.picture(Base + offset), AviResult::Ok);
        worst = std::max(worst, std::llabs(e.writer->GetVideoLengthMS() - (offset + frameMs)));
    }
    QVERIFY2(worst <= frameMs + 1, qPrintable(QString::number(worst)));
}

void TestAviWriter::gapInsertsFramesAndSilence_data() { withAndWithoutAudio(); }

void TestAviWriter::gapInsertsFramesAndSilence()
{
    QFETCH(bool, withAudio);
    Export e(withAudio);
    QVERIFY(e.open());
    QCOMPARE(e.picture(Base), AviResult::Ok);
    if (withAudio)
        QCOMPARE(e.tone(1470), AviResult::Ok);
    const int audioBefore = withAudio ? 1 : 0;
    QCOMPARE(e.picture(Base + 10000), AviResult::Ok);
    const long long videoMs = e.writer->GetVideoLengthMS();
    const long long audioMs = e.writer->GetAudioLengthMS();
    const QList<IndexEntry> index = e.finish().index();
    QCOMPARE(count(index, "00dc", false), 2);
    QCOMPARE(count(index, "00dc", true), 45);
    // Layout: picture, [audio], 45 empty frames, [silence], picture.
    for (int i = 1 + audioBefore; i < 46 + audioBefore; ++i)
        QCOMPARE(index[i].size, 0u);
    if (!withAudio) {
        QCOMPARE(count(index, "01wb", false), 0);
        return;
    }
    QVERIFY(count(index, "01wb", false) >= 2);
    QCOMPARE(index[46 + audioBefore].id, QByteArray("01wb"));
    // After the sync the two lengths agree (the last picture is one frame on).
    QVERIFY2(std::llabs(videoMs - 1000 / Fps - audioMs) <= 1000 / Fps,
             qPrintable(QString("video %1 ms, audio %2 ms").arg(videoMs).arg(audioMs)));
}

void TestAviWriter::pictureSizeChange()
{
    Export e(false);
    QVERIFY(e.open());
    QCOMPARE(e.picture(Base), AviResult::Ok);
    const qint64 before = QFileInfo(e.path).size();
    QByteArray other = TestPictures::i420(176, 120, 100, 128, 128);
    MediaFrameData f = TestPictures::frame(MediaOutputFormat::I420, 176, 120, other, Base + 33);
    QCOMPARE(e.writer->AddVideoFrame(&f, nullptr, "Lobby"), AviResult::FormatChanged);
    QCOMPARE(QFileInfo(e.path).size(), before);
    const RiffFile file = e.finish();
    QCOMPARE(file.index().size(), 1);
    QCOMPARE(file.u32(64), 352u);
}

void TestAviWriter::sizeLimit_data()
{
    QTest::addColumn<uint>("maxSizeMB");
    QTest::addColumn<int>("result");
    QTest::addColumn<uint>("freeSize");
    QTest::newRow("budget left") << 3000u << AviResult::FileSizeLimit << 1976u;
    QTest::newRow("no budget") << 10u << AviResult::DiskFull << 0u;
    QTest::newRow("no limit asked: continues") << 0u << AviResult::FileSizeLimit << 0u;
}

void TestAviWriter::sizeLimit()
{
    QFETCH(uint, maxSizeMB);
    QFETCH(int, result);
    QFETCH(uint, freeSize);
    CAviFile::setSizeCapForTesting(200000);
    Export e(true, maxSizeMB);
    QVERIFY(e.open());
    QCOMPARE(e.writer->getFreeSize(), freeSize);
    int last = AviResult::Ok;
    int blocks = 0;
    while (last == AviResult::Ok && blocks < 100) {
        last = e.tone(4410);  // 17,640 bytes
        ++blocks;
    }
    QCOMPARE(last, result);
    QCOMPARE(blocks, 200000 / (17640 + 8) + 1);
    // The chunk that passed the limit is in the file, and the file is whole.
    QCOMPARE(e.finish().index().size(), blocks);
    const ToolRun decode = Tools::decodeStrictly(e.path);
    QVERIFY2(decode.exitCode == 0, decode.err.constData());
}

void TestAviWriter::realSizeLimitOfTenMiB()
{
    Export e(true, 10);
    QVERIFY(e.open());
    QByteArray block(176400, 0);
    int blocks = 0;
    int last = AviResult::Ok;
    while (last == AviResult::Ok && blocks < 100) {
        last = e.writer->AddAudioFrame(block.constData(), block.size(), 0, 2, 44100, 16);
        ++blocks;
    }
    QCOMPARE(last, AviResult::DiskFull);
    QCOMPARE(blocks, int((9437184 - 4) / (176400 + 8)) + 1);
}

// The sound ended 19 s before the pictures, more than the file may still
// take under its cap: the file's end makes up what fits and no more, and
// the file reads cleanly to its end.
void TestAviWriter::endMakesUpSoundWithinTheSizeCap()
{
    constexpr uint32_t cap = 2 * 1024 * 1024;
    CAviFile::setSizeCapForTesting(cap);
    Export e(true, 0, 64, 48);
    QVERIFY(e.open());
    QCOMPARE(e.tone(44100), AviResult::Ok);
    for (int i = 0; i < 20 * Fps; ++i)
        QCOMPARE(e.picture(Base + i * 1000 / Fps), AviResult::Ok);
    const long long missingSoundBytes =
        (e.writer->GetVideoLengthMS() - e.writer->GetAudioLengthMS()) * 44100 / 1000 * 4;
    QVERIFY(missingSoundBytes > cap);
    const RiffFile file = e.finish();
    const qint64 size = QFileInfo(e.path).size();
    QVERIFY2(size <= qint64(cap), qPrintable(QString::number(size)));
    QVERIFY(!file.moviChunks().isEmpty());
    const ToolRun read = Tools::run("ffmpeg", {"-v", "error", "-i", e.path, "-f", "null", "-"});
    QCOMPARE(read.exitCode, 0);
    QCOMPARE(read.err, QByteArray());
}

void TestAviWriter::progress()
{
    Export e(false);
    QVERIFY(e.open());
    const int start = int(Base / 1000);
    e.writer->setAviFrameCount(start, start + 10);
    QCOMPARE(e.writer->getAviFrameProgress(), 0);
    QCOMPARE(e.picture(Base + 4000), AviResult::Ok);
    QCOMPARE(e.writer->getAviFrameProgress(), 5000);
    QCOMPARE(e.picture(Base + 8000), AviResult::Ok);
    QCOMPARE(e.picture(Base + 9500), AviResult::Ok);
    QCOMPARE(e.writer->getAviFrameProgress(), 10000);
    QCOMPARE(e.picture(Base + 12000), AviResult::Ok);
    QCOMPARE(e.writer->getAviFrameProgress(), 10000);
}

// Pictures' time stamps (ms from the range's start): a time steps the range
// of 20 s takes as recorded time, a gap to the next recording in the range,
// and a jump of the recorder's clock, which moves the place one picture on;
// a step into the range's last second is a jump too, unless through
// recorded time.
void TestAviWriter::progressFollowsTheRecording_data()
{
    constexpr qint64 hours3 = 3LL * 3600 * 1000;
    QTest::addColumn<QList<qint64>>("stamps");
    QTest::addColumn<qint64>("reachedMs");
    QTest::addColumn<int>("progress");
    QTest::newRow("one picture a second") << QList<qint64>{0, 1000, 2000, 3000, 4000} << qint64(4000) << 2500;
    QTest::newRow("the clock 3 h on") << QList<qint64>{0, 1000, 2000, hours3 + 3000, hours3 + 4000}
                                      << qint64(2000 + 33 + 1000) << 2000;
    QTest::newRow("the clock 3 h back") << QList<qint64>{0, 1000, 2000, 3000 - hours3, 4000 - hours3}
                                        << qint64(2000 + 33 + 1000) << 2000;
    QTest::newRow("the clock 10 s back, within the range")
        << QList<qint64>{10000, 11000, 12000, 2000, 3000} << qint64(12000 + 33 + 1000) << 7000;
    QTest::newRow("the next recording 8 s later") << QList<qint64>{0, 1000, 9000, 10000} << qint64(10000) << 5500;
    QTest::newRow("the clock 17.5 s on, into the range's last second")
        << QList<qint64>{0, 1000, 2000, 19500, 19600} << qint64(2000 + 33 + 100) << 1500;
    QTest::newRow("the next recording, then on into the last second")
        << QList<qint64>{0, 1000, 17000, 18000, 19000} << qint64(19000) << 10000;
    QTest::newRow("the first picture 3 h off")
        << QList<qint64>{hours3, hours3 + 1000, hours3 + 2000} << qint64(2000) << 1500;
    // The time of the last picture is not kept within the range: the
    // failure names it as the file holds it.
    QTest::newRow("the key frame before the range") << QList<qint64>{-500} << qint64(-500) << 500;
    QTest::newRow("past the range's end") << QList<qint64>{18000, 19000, 20000, 21000} << qint64(21000) << 10000;
}

void TestAviWriter::progressFollowsTheRecording()
{
    QFETCH(QList<qint64>, stamps);
    QFETCH(qint64, reachedMs);
    QFETCH(int, progress);
    Export e(false);
    QVERIFY(e.open());
    const int start = int(Base / 1000);
    e.writer->setAviFrameCount(start, start + 20);
    QCOMPARE(e.writer->rangeReachedStamp(), 0LL);
    for (qint64 stamp : stamps)
        QCOMPARE(e.picture(qint64(start) * 1000 + stamp), AviResult::Ok);
    QCOMPARE(e.writer->getAviFrameProgress(), progress);
    QCOMPARE(e.writer->rangeReachedStamp() - qint64(start) * 1000, reachedMs);
}

// The clock jumped in the first file of an export: its continuation file
// goes on from the place the first reached, not from its own stamps.
void TestAviWriter::progressGoesOnInTheContinuationFile()
{
    constexpr qint64 hours3 = 3LL * 3600 * 1000;
    const int start = int(Base / 1000);
    const qint64 startMs = qint64(start) * 1000;
    Export first(false);
    QVERIFY(first.open());
    first.writer->setAviFrameCount(start, start + 20);
    for (qint64 stamp : {0LL, 1000LL, 2000LL, hours3 + 3000})
        QCOMPARE(first.picture(startMs + stamp), AviResult::Ok);
    Export next(false);
    QVERIFY(next.open());
    next.writer->continueRange(first.writer->rangeReach());
    next.writer->setAviFrameCount(start, start + 20);
    QCOMPARE(next.writer->rangeReachedStamp(), startMs + 2033);
    QCOMPARE(next.picture(startMs + hours3 + 4000), AviResult::Ok);
    QCOMPARE(next.writer->rangeReachedStamp(), startMs + 3033);
    QCOMPARE(next.writer->getAviFrameProgress(), 2000);
}

void TestAviWriter::jpegFramesAndTimeBar_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("white");
    QTest::newRow("BGR") << MediaOutputFormat::BGR24 << TestPictures::bgr(352, 240, 255, 255, 255);
    QTest::newRow("I420") << MediaOutputFormat::I420 << TestPictures::i420(352, 240, 235, 128, 128);
    QTest::newRow("YUY2") << MediaOutputFormat::YUY2 << TestPictures::yuy2(352, 240, 235, 128, 128);
}

void TestAviWriter::jpegFramesAndTimeBar()
{
    QFETCH(int, format);
    QFETCH(QByteArray, white);
    Export e(false);
    QVERIFY(e.open());
    QByteArray picture = white;
    MediaFrameData f = TestPictures::frame(format, 352, 240, picture, Base);
    QCOMPARE(e.writer->AddVideoFrame(&f, nullptr, "Lobby"), AviResult::Ok);
    QCOMPARE(picture, white);  // the caller's picture is untouched
    e.finish();
    const QString jpeg = firstPictureAsJpeg(e);

    const QByteArray info = Tools::identifyVerbose(jpeg);
    QVERIFY2(info.contains("Quality: 80"), info.constData());
    QVERIFY2(info.contains("sampling-factor: 2x2,1x1,1x1"), info.constData());
    QVERIFY(info.contains("Geometry: 352x240"));
    // The rows above and below the text, near the top-left corner.
    for (const QRect r : {QRect(0, 0, 40, 1), QRect(0, 0, 4, 2), QRect(0, 11, 20, 1)}) {
        const QList<double> rgb = Tools::meanColour(jpeg, r.x(), r.y(), r.width(), r.height());
        QCOMPARE(rgb.size(), 3);
        for (double c : rgb)
            QVERIFY2(std::abs(c - 48) <= 8, qPrintable(QString("row %1: %2").arg(r.y()).arg(c)));
    }
    // Yellow text somewhere in the bar, white picture below it and to its right.
    bool yellow = false;
    for (int x = 0; x < 60 && !yellow; ++x) {
        const QList<int> rgb = Tools::pixel(jpeg, x, 6);
        yellow = rgb.size() == 3 && rgb[0] > 180 && rgb[1] > 170 && rgb[2] < 140;
    }
    QVERIFY(yellow);
    for (const QPoint p : {QPoint(1, 14), QPoint(340, 2)}) {
        const QList<int> rgb = Tools::pixel(jpeg, p.x(), p.y());
        QVERIFY(rgb.size() == 3 && rgb[0] > 240 && rgb[1] > 240 && rgb[2] > 240);
    }
}

void TestAviWriter::pictureFormats_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("picture");
    // BT.601 studio range: Y 81, Cb 90, Cr 240 is red.
    QTest::newRow("I420") << MediaOutputFormat::I420 << TestPictures::i420(64, 48, 81, 90, 240);
    QTest::newRow("YUY2") << MediaOutputFormat::YUY2 << TestPictures::yuy2(64, 48, 81, 90, 240);
    QTest::newRow("BGR") << MediaOutputFormat::BGR24 << TestPictures::bgr(64, 48, 0, 0, 255);
}

void TestAviWriter::pictureFormats()
{
    QFETCH(int, format);
    QFETCH(QByteArray, picture);
    Export e(false, 0, 64, 48);
    QVERIFY(e.open());
    MediaFrameData f = TestPictures::frame(format, 64, 48, picture, Base);
    QCOMPARE(e.writer->AddVideoFrame(&f, nullptr, ""), AviResult::Ok);
    e.finish();
    const QList<int> rgb = Tools::pixel(firstPictureAsJpeg(e), 40, 30);
    QVERIFY2(rgb.size() == 3 && rgb[0] > 230 && rgb[1] < 25 && rgb[2] < 25,
             qPrintable(QString("%1,%2,%3").arg(rgb.value(0)).arg(rgb.value(1)).arg(rgb.value(2))));
}

void TestAviWriter::barLeftOutWithoutTimeOrName()
{
    Export e(false);
    QVERIFY(e.open());
    QByteArray white = TestPictures::bgr(64, 32, 255, 255, 255);
    MediaFrameData f = TestPictures::frame(MediaOutputFormat::BGR24, 64, 32, white, 0);
    QCOMPARE(e.writer->AddVideoFrame(&f, nullptr, ""), AviResult::Ok);
    e.finish();
    const QString jpeg = firstPictureAsJpeg(e);
    const QList<int> rgb = Tools::pixel(jpeg, 1, 1);
    QVERIFY(rgb.size() == 3 && rgb[0] > 240 && rgb[1] > 240 && rgb[2] > 240);
}

void TestAviWriter::smallPicturesClipTheBar()
{
    // Narrower than the time, and lower than the bar.
    for (const QSize size : {QSize(100, 60), QSize(16, 8), QSize(2, 2)}) {
        Export e(false, 0, size.width(), size.height());
        QVERIFY(e.open());
        QCOMPARE(e.picture(Base, "A long channel name"), AviResult::Ok);
        e.finish();
        const ToolRun decode = Tools::decodeStrictly(e.path);
        QVERIFY2(decode.exitCode == 0, decode.err.constData());
    }
}

void TestAviWriter::timeBarWidths()
{
    QCOMPARE(AviTimeBar::timeText(Base + 999), QByteArray("01/02/2013 03:04:05"));
    QCOMPARE(AviTimeBar::timeText(0), QByteArray("01/01/1970 00:00:00"));
    AviTimeBar bar;
    QVERIFY(!bar.prepare(0, "", 352));
    QVERIFY(!bar.measured());
    QVERIFY(bar.prepare(Base, "A long channel name", 352));
    const int full = bar.fullWidth();
    const int time = bar.timeWidth();
    QCOMPARE(full % 4, 0);
    QCOMPARE(time % 4, 0);
    QVERIFY(time > 60 && full > time + 60 && full <= 352);
    QCOMPARE(bar.barWidth(), full);
    // Narrower than the full text: the time alone in 8 points.
    QVERIFY(bar.prepare(Base, "A long channel name", uint32_t(full - 1)));
    QCOMPARE(bar.barWidth(), time);
    // Narrower than the time: the width rounded down to 4, in 6 points.
    QVERIFY(bar.prepare(Base, "A long channel name", uint32_t(time - 1)));
    QCOMPARE(bar.barWidth(), (time - 1) / 4 * 4);
    QVERIFY(!bar.prepare(Base, "A long channel name", 3));
    // Widths are measured once per file.
    QVERIFY(bar.prepare(Base, "A much, much longer channel name", 352));
    QCOMPARE(bar.fullWidth(), full);
    bar.reset();
    QVERIFY(!bar.measured());
}

// The bar of a name sent in the interface language's code page is the bar
// of the same text sent as UTF-8 under any other language.
void TestAviWriter::timeBarReadsTheNameInTheLanguagesCodePage()
{
    TestAppTree tree;
    auto barOf = [](const char* language, const QByteArray& name) {
        putLanguageInForce(language);
        AviTimeBar bar;
        bar.prepare(Base, name.constData(), 352);
        std::vector<uint8_t> picture(352 * 12 * 3, 0);
        bar.overlay(picture.data(), 352, 12);
        return picture;
    };
    for (const CodePageName& name : kCodePageNames) {
        const std::vector<uint8_t> utf8 = barOf("english", name.text.toUtf8());
        QVERIFY2(barOf(name.language, name.bytes) == utf8, name.language);
        QVERIFY2(barOf("english", name.bytes) != utf8, name.language);
    }
    barOf("english", QByteArray());
}

void TestAviWriter::leftOnlyToneStaysLeftAcrossGap()
{
    Export e(true);
    QVERIFY(e.open());
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(e.picture(Base + i * 1000LL / Fps), AviResult::Ok);
        QCOMPARE(e.tone(1470, false), AviResult::Ok);
    }
    // A few odd milliseconds more sound, so the silence is not a whole
    // number of milliseconds' worth of sample frames.
    QCOMPARE(e.tone(133, false), AviResult::Ok);
    QCOMPARE(e.picture(Base + 20000), AviResult::Ok);
    QCOMPARE(e.tone(1470 * 5, false), AviResult::Ok);
    const RiffFile file = e.finish();
    for (const IndexEntry& entry : file.index()) {
        if (entry.id == "01wb")
            QCOMPARE(entry.size % 4, 0u);
    }
    const ToolRun pcm =
        Tools::run("ffmpeg", {"-v", "error", "-i", e.path, "-map", "0:a", "-f", "s16le", "-acodec", "pcm_s16le", "-"});
    QCOMPARE(pcm.exitCode, 0);
    const auto* s = reinterpret_cast<const int16_t*>(pcm.out.constData());
    const int frames = int(pcm.out.size() / 4);
    QVERIFY(frames > 44100);
    int leftPeakAfterGap = 0;
    for (int i = 0; i < frames; ++i) {
        QVERIFY2(s[2 * i + 1] == 0, qPrintable(QString("right channel sounds at sample %1").arg(i)));
        if (i > frames - 1470 * 5)
            leftPeakAfterGap = qMax(leftPeakAfterGap, std::abs(int(s[2 * i])));
    }
    QVERIFY(leftPeakAfterGap > 7000);
}

void TestAviWriter::refusedInput()
{
    Export e(false);
    QByteArray pic = TestPictures::i420(352, 240, 100, 128, 128);
    MediaFrameData f = TestPictures::frame(MediaOutputFormat::I420, 352, 240, pic, Base);
    QCOMPARE(e.writer->AddVideoFrame(&f, nullptr, "x"), AviResult::Failed);  // no file yet
    QCOMPARE(e.writer->Stop(), AviResult::Failed);
    QVERIFY(e.open());
    QCOMPARE(e.writer->openFile(QFile::encodeName(e.dir.filePath("second.avi")).constData()), AviResult::Failed);
    struct Case {
        int32_t format;
        uint32_t width;
        uint32_t height;
    };
    for (const Case c : {Case{MediaOutputFormat::I420, 351, 240}, Case{MediaOutputFormat::I420, 352, 0},
                         Case{MediaOutputFormat::BGR24, 9000, 16}, Case{MediaOutputFormat::YUY2, 33, 16},
                         Case{MediaOutputFormat::Bits32, 352, 240}, Case{0x12345, 352, 240}}) {
        MediaFrameData bad = f;
        bad.outputFormat = c.format;
        bad.header.width = c.width;
        bad.header.height = c.height;
        QCOMPARE(e.writer->AddVideoFrame(&bad, nullptr, "x"), AviResult::Failed);
    }
    MediaFrameData shortBuffer = f;
    shortBuffer.outputLength = 352 * 240;  // a stated capacity below the picture
    QCOMPARE(e.writer->AddVideoFrame(&shortBuffer, nullptr, "x"), AviResult::Failed);
    MediaFrameData noPicture = f;
    noPicture.output = nullptr;
    QCOMPARE(e.writer->AddVideoFrame(&noPicture, nullptr, "x"), AviResult::Failed);
    // Sound never goes into a file without an audio stream.
    QByteArray pcm(400, 0);
    QCOMPARE(e.writer->AddAudioFrame(pcm.constData(), pcm.size(), 0, 1, 8000, 16), AviResult::Failed);
    QCOMPARE(e.writer->AddAudioFrame(pcm.constData(), 0, 0, 1, 8000, 16), AviResult::Failed);
    QCOMPARE(e.finish().index().size(), 0);

    Export a(true);
    QVERIFY(a.open());
    QCOMPARE(a.writer->AddAudioFrame(pcm.constData(), pcm.size(), 0, 1, 8000, 4), AviResult::Failed);
    QCOMPARE(a.writer->AddAudioFrame(pcm.constData(), pcm.size(), 0, 1, 8000, 16), AviResult::Ok);
    QCOMPARE(a.writer->AddAudioFrame(pcm.constData(), pcm.size(), 0, 2, 8000, 16), AviResult::FormatChanged);
}

void TestAviWriter::fileCreationIsExclusive()
{
    QTemporaryDir dir;
    const QByteArray existing = QFile::encodeName(dir.filePath("exists.avi"));
    QFile file(QString::fromLocal8Bit(existing));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep");
    file.close();
    const QByteArray link = QFile::encodeName(dir.filePath("link.avi"));
    QVERIFY(::symlink(QFile::encodeName(dir.filePath("target.avi")).constData(), link.constData()) == 0);

    CAviFile writer(nullptr, nullptr, true, 0, 0, Fps, 0, 0, false);
    QCOMPARE(writer.openFile(existing.constData()), AviResult::FileExists);
    QCOMPARE(writer.openFile(link.constData()), AviResult::FileExists);
    const QByteArray noFolder = QFile::encodeName(dir.filePath("missing/new.avi"));
    QCOMPARE(writer.openFile(noFolder.constData()), AviResult::CannotCreate);
    QVERIFY(!QFile::exists(dir.filePath("target.avi")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep"));
    const QByteArray fresh = QFile::encodeName(dir.filePath("new.avi"));
    QCOMPARE(writer.openFile(fresh.constData()), 0);
    QCOMPARE(QFileInfo(QString::fromLocal8Bit(fresh)).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFileDevice::Permissions());
}

void TestAviWriter::clockGoingBackShiftsVideo()
{
    Export e(true);
    QVERIFY(e.open());
    QCOMPARE(e.picture(Base), AviResult::Ok);
    QCOMPARE(e.tone(1470), AviResult::Ok);
    fakeNow -= 10000;  // the wall clock is set back
    QCOMPARE(e.tone(1470), AviResult::Ok);
    const QList<IndexEntry> index = e.finish().index();
    // Half a second of empty frames, then the sound catches up with silence.
    QCOMPARE(count(index, "00dc", true), Fps / 2);
    quint64 audioBytes = 0;
    for (const IndexEntry& entry : index)
        audioBytes += entry.id == "01wb" ? entry.size : 0;
    const quint64 videoMs = (Fps / 2 + 1) * 1000 / Fps;
    QVERIFY(audioBytes >= (videoMs - 2) * 1764 / 10 && audioBytes <= (videoMs + 40) * 1764 / 10);
}

void TestAviWriter::eightBitSilenceIsMidLevel()
{
    Export e(true);
    QVERIFY(e.open());
    QCOMPARE(e.picture(Base), AviResult::Ok);
    QByteArray pcm(800, char(0x80));
    QCOMPARE(e.writer->AddAudioFrame(pcm.constData(), pcm.size(), 0, 1, 8000, 8), AviResult::Ok);
    QCOMPARE(e.picture(Base + 10000), AviResult::Ok);
    const RiffFile file = e.finish();
    int silenceChunks = 0;
    for (const RiffChunk& c : file.moviChunks()) {
        if (c.id != "01wb" || c.size == 800)
            continue;
        ++silenceChunks;
        QCOMPARE(file.bytes().mid(c.offset + 8, c.size), QByteArray(int(c.size), char(0x80)));
    }
    QVERIFY(silenceChunks > 0);
}

void TestAviWriter::writersOnTwoThreads()
{
    CAviFile::setClockForTesting(nullptr);
    Export e(true);
    QVERIFY(e.open());
    std::unique_ptr<QThread> sound(QThread::create([&e] {
        QByteArray pcm(1470 * 4, 0);
        for (int i = 0; i < 60; ++i)
            e.writer->AddAudioFrame(pcm.constData(), pcm.size(), 0, 2, 44100, 16);
        ThreadHandOver::release(&e);  // for the thread checker: seen after wait()
    }));
    sound->start();
    for (int i = 0; i < 60; ++i)
        QCOMPARE(e.picture(Base + i * 1000LL / Fps), AviResult::Ok);
    QVERIFY(sound->wait(20000));
    ThreadHandOver::acquire(&e);
    const RiffFile file = e.finish();
    QCOMPARE(file.index().size(), file.moviChunks().size());
    QCOMPARE(count(file.index(), "00dc", false), 60);
    const ToolRun decode = Tools::decodeStrictly(e.path);
    QVERIFY2(decode.exitCode == 0, decode.err.constData());
}

void TestAviWriter::exportFileCallsUnderItsLock()
{
    QByteArray pic = TestPictures::i420(64, 48, 100, 128, 128);
    MediaFrameData f = TestPictures::frame(MediaOutputFormat::I420, 64, 48, pic, Base);
    QByteArray pcm(400, 0);
    QCOMPARE(addVideoToExportFile(&f, nullptr, "x"), AviResult::Failed);
    QCOMPARE(addAudioToExportFile(pcm.constData(), pcm.size(), 0, 1, 8000, 16), AviResult::Failed);
    Export e(true, 0, 64, 48);
    QVERIFY(e.open());
    {
        QMutexLocker locker(&aviFileLock());
        m_pAviFile = e.writer.get();
    }
    QCOMPARE(addVideoToExportFile(&f, nullptr, "x"), AviResult::Ok);
    QCOMPARE(addAudioToExportFile(pcm.constData(), pcm.size(), 0, 1, 8000, 16), AviResult::Ok);
    ExportFileAudioWriter forThePlayer;
    QCOMPARE(forThePlayer.addAudioFrame(pcm.constData(), pcm.size(), 0, 1, 8000, 16), AviResult::Ok);
    {
        QMutexLocker locker(&aviFileLock());
        m_pAviFile = nullptr;
    }
    QCOMPARE(forThePlayer.addAudioFrame(pcm.constData(), pcm.size(), 0, 1, 8000, 16), AviResult::Failed);
    QCOMPARE(e.finish().index().size(), 3);
}

// Speaker positions by their bit in WAVE's channel mask, whose order is the
// order of the channels in the file.
enum Speaker { FL = 0, FR = 1, FC = 2, LFE = 3, BL = 4, BR = 5, BC = 8, SL = 9, SR = 10 };

void TestAviWriter::surroundSoundInWaveOrder_data()
{
    QTest::addColumn<QList<int>>("decoderOrder");  // as the AAC decoder gives them
    QTest::newRow("mono") << QList<int>{FC};
    QTest::newRow("stereo") << QList<int>{FL, FR};
    QTest::newRow("3.0") << QList<int>{FC, FL, FR};
    QTest::newRow("4.0") << QList<int>{FC, FL, FR, BC};
    QTest::newRow("5.0") << QList<int>{FC, FL, FR, BL, BR};
    QTest::newRow("5.1") << QList<int>{FC, FL, FR, BL, BR, LFE};
    QTest::newRow("7.1") << QList<int>{FC, FL, FR, SL, SR, BL, BR, LFE};
}

// Decoded blocks handed to the export file the way the audio player hands
// them: every sample, read back from the file's audio chunks, sits in its
// speaker's place in WAVE order.
void TestAviWriter::surroundSoundInWaveOrder()
{
    QFETCH(QList<int>, decoderOrder);
    const int channels = int(decoderOrder.size());
    constexpr int Frames = 300;  // a block, and a byte of the next frame past it
    // Each sample tells its speaker and its frame.
    const auto sample = [](int speaker, int frame) { return int16_t(speaker * 1000 + frame); };
    QByteArray block(Frames * channels * 2 + 1, '\x5a');
    auto* s = reinterpret_cast<int16_t*>(block.data());
    for (int f = 0; f < Frames; ++f)
        for (int c = 0; c < channels; ++c)
            s[f * channels + c] = sample(decoderOrder[c], f);
    const QByteArray sent = block;

    Export e(true, 0, 64, 48);
    QVERIFY(e.open());
    {
        QMutexLocker locker(&aviFileLock());
        m_pAviFile = e.writer.get();
    }
    ExportFileAudioWriter forThePlayer;
    const int result =
        forThePlayer.addAudioFrame(block.constData(), int(block.size()), 0, uint16_t(channels), 48000, 16);
    {
        QMutexLocker locker(&aviFileLock());
        m_pAviFile = nullptr;
    }
    QCOMPARE(result, AviResult::Ok);
    QCOMPARE(block, sent);  // the player's buffer is left as it was

    const RiffFile file = e.finish();
    QByteArray sound;
    for (const RiffChunk& chunk : file.moviChunks())
        if (chunk.id == "01wb")
            sound += file.bytes().mid(chunk.offset + 8, chunk.size);
    QCOMPARE(sound.size(), block.size() + 1);  // chunks are of even length
    QList<int> waveOrder = decoderOrder;
    std::sort(waveOrder.begin(), waveOrder.end());
    const auto* got = reinterpret_cast<const int16_t*>(sound.constData());
    for (int f = 0; f < Frames; ++f)
        for (int c = 0; c < channels; ++c)
            QVERIFY2(got[f * channels + c] == sample(waveOrder[c], f),
                     qPrintable(QStringLiteral("frame %1 channel %2: %3").arg(f).arg(c).arg(got[f * channels + c])));
    QCOMPARE(sound.at(block.size() - 1), '\x5a');
}

QTEST_MAIN(TestAviWriter)
#include "test_avi_writer.moc"
