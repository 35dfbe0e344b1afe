// The AVI export writer on a disk that fills: a child process writes an
// export under a real file size limit until a write is refused, finishes
// the file while the limit still holds, and reports what it wrote. The file
// is then read back by ffprobe, ffmpeg and a RIFF walker: its sizes, header
// and index describe exactly the chunks that were written.

#include "media/avi/AviChunkWriter.h"
#include "media/avi/AviResult.h"
#include "media/avi/CAviFile.h"
#include "tests/avi/AviTestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr long long Base = 1357095845000LL;  // 2013-01-02 03:04:05 UTC
constexpr int Fps = 25;
constexpr int FrameMs = 1000 / Fps;
constexpr int SampleRate = 16000;
constexpr int Width = 160;
constexpr int Height = 120;

long long fakeNow = 1000000;
long long fakeClock() { return fakeNow; }

// What the child wrote before the first refused chunk.
struct Written {
    int pictures = 0;
    int soundBlocks = 0;
    int refusal = 0;      // the result that ended the writing
    int stopResult = -1;  // of Stop, under the limit
    long long lastPictureStamp = 0;
};

// A small picture of noise: the limit is reached after some thousand
// chunks, whose index is larger than any one chunk, so the index of a full
// file does not fit in what the refused chunk left free.
QByteArray noisePicture(int frameNumber)
{
    QRandomGenerator random(quint32(frameNumber + 1));
    QByteArray out(Width * Height * 3 / 2, char(128));
    for (int i = 0; i < Width * Height; ++i)
        out[i] = char(random.bounded(256));
    return out;
}

// In the child: pictures and their sound, 40 ms each, until the writer
// refuses one; then Stop. Never returns.
[[noreturn]] void writeUntilRefused(const QString& path, rlim_t limitBytes, int reportFd)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limitBytes;
    Written written;
    if (::setrlimit(RLIMIT_FSIZE, &limit) == 0) {
        CAviFile writer(nullptr, nullptr, true, 0, 0, Fps, 0, 0, false);
        if (writer.openFile(QFile::encodeName(path).constData()) == AviResult::Ok) {
            const QByteArray sound(SampleRate * FrameMs / 1000 * 2, char(0x10));
            for (int n = 0; written.refusal == 0; ++n) {
                QByteArray picture = noisePicture(n);
                const long long stamp = Base + n * FrameMs;
                MediaFrameData frame = TestPictures::frame(MediaOutputFormat::I420, Width, Height, picture, stamp);
                int result = writer.AddVideoFrame(&frame, nullptr, "Lobby");
                if (result != AviResult::Ok) {
                    written.refusal = result;
                    break;
                }
                ++written.pictures;
                written.lastPictureStamp = writer.lastWrittenPictureStamp();
                fakeNow += FrameMs;
                result = writer.AddAudioFrame(sound.constData(), sound.size(), 0, 1, SampleRate, 16);
                if (result != AviResult::Ok)
                    written.refusal = result;
                else
                    ++written.soundBlocks;
            }
        }
        written.stopResult = writer.Stop();
    }
    const bool reported = ::write(reportFd, &written, sizeof written) == ssize_t(sizeof written);
    ::_exit(reported ? 0 : 1);
}

// Runs the child and reads its report.
bool writeInAChild(const QString& path, rlim_t limitBytes, Written& written)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        writeUntilRefused(path, limitBytes, fds[1]);
    }
    ::close(fds[1]);
    const bool read = child > 0 && ::read(fds[0], &written, sizeof written) == ssize_t(sizeof written);
    ::close(fds[0]);
    int status = 0;
    const bool exited =
        child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return read && exited;
}

// ffprobe's packet (or decoded frame) count of each stream type.

}  // namespace

class TestAviFullDisk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fileSizeLimitLeavesAFileOfWhatWasWritten();
    void fileThatTakesNoReservationIsWrittenAnyway();
};

void TestAviFullDisk::initTestCase()
{
    CAviFile::setClockForTesting(fakeClock);
    // Draws one time bar here, so that the child finds the fonts loaded.
    QTemporaryDir dir;
    CAviFile writer(nullptr, nullptr, false, 0, 0, Fps, 0, 0, false);
    QCOMPARE(writer.openFile(QFile::encodeName(dir.filePath("warm.avi")).constData()), AviResult::Ok);
    QByteArray picture = noisePicture(0);
    MediaFrameData frame = TestPictures::frame(MediaOutputFormat::I420, Width, Height, picture, Base);
    QCOMPARE(writer.AddVideoFrame(&frame, nullptr, "Lobby"), AviResult::Ok);
    QCOMPARE(writer.Stop(), AviResult::Ok);
}

void TestAviFullDisk::fileSizeLimitLeavesAFileOfWhatWasWritten()
{
    const rlim_t limit = 20 * 1024 * 1024;
    QTemporaryDir dir;
    const QString path = dir.filePath("full.avi");
    Written written;
    QVERIFY(writeInAChild(path, limit, written));
    QCOMPARE(written.refusal, AviResult::DiskFull);
    QCOMPARE(written.stopResult, AviResult::Ok);
    QVERIFY2(written.pictures > 500, qPrintable(QString::number(written.pictures)));
    QVERIFY(written.soundBlocks >= written.pictures - 1);
    QCOMPARE(written.lastPictureStamp, Base + (written.pictures - 1) * FrameMs);

    RiffFile file;
    QVERIFY(file.load(path));
    QVERIFY(file.bytes().size() <= qint64(limit));
    QCOMPARE(qint64(file.u32(4)), file.bytes().size() - 8);
    const QList<IndexEntry> index = file.index();
    QCOMPARE(index.size(), written.pictures + written.soundBlocks);
    QCOMPARE(file.moviChunks().size(), index.size());
    QCOMPARE(file.u32(48), quint32(written.pictures));   // total frames
    QCOMPARE(file.u32(140), quint32(written.pictures));  // video length

    const QMap<QString, int> packets = Tools::streamCounts(path, "-count_packets", "nb_read_packets");
    QCOMPARE(packets.value("video"), written.pictures);
    QCOMPARE(packets.value("audio"), written.soundBlocks);
    const QMap<QString, int> frames = Tools::streamCounts(path, "-count_frames", "nb_read_frames");
    QCOMPARE(frames.value("video"), written.pictures);
    const ToolRun strict = Tools::decodeStrictly(path);
    QVERIFY2(strict.exitCode == 0, strict.err.constData());
}

// Not every file system (or file) takes a reservation of space: the
// refusal of one is no full disk, and the chunks are written as they come.
// (The null device refuses it; a write to it succeeds.)
void TestAviFullDisk::fileThatTakesNoReservationIsWrittenAnyway()
{
    const int fd = ::open("/dev/null", O_WRONLY);
    QVERIFY(fd >= 0);
    AviChunkWriter writer;
    writer.begin(fd, 0);
    const QByteArray chunk(1000, 'x');
    for (int i = 0; i < 3; ++i)
        QCOMPARE(writer.write(AviChunkWriter::VideoChunk, 0, chunk.constData(), uint32_t(chunk.size())), AviResult::Ok);
    QCOMPARE(writer.videoChunks(), uint64_t(3));
    writer.reset();
    ::close(fd);
}

QTEST_MAIN(TestAviFullDisk)
#include "test_avi_full_disk.moc"
