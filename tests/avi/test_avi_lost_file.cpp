// The AVI export writer whose file leaves its path while it writes: the
// file deleted, its folder removed or moved away, or another file put in
// its place. The writer notices at the first picture of the next second
// (of recorded or of wall time), writes nothing more and says so; a file
// that still exists elsewhere is finished and reads back to its last
// picture. A file left in place is written on.

#include "media/avi/AviResult.h"
#include "media/avi/CAviFile.h"
#include "tests/avi/AviTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr long long Base = 1714557600000LL;  // 2024-05-01 10:00:00 UTC
constexpr int Fps = 30;
constexpr int FrameMs = 33;
constexpr int Width = 160;
constexpr int Height = 120;

long long fakeNow = 0;
long long fakeClock() { return fakeNow; }

enum class Leave { Stays, FileDeleted, FolderRemoved, FolderMovedAway, OtherFileInPlace };

// Makes the file at `path` (in `folder`) leave its path; where the open
// file can still be read afterwards ("" when nowhere).
QString leave(Leave how, const QString& folder, const QString& path)
{
    const QString moved = folder + QStringLiteral(".moved");
    switch (how) {
    case Leave::Stays:
        return path;
    case Leave::FileDeleted:
        QFile::remove(path);
        return {};
    case Leave::FolderRemoved:
        QDir(folder).removeRecursively();
        return {};
    case Leave::FolderMovedAway:
        QDir().rename(folder, moved);
        return moved + path.mid(folder.size());
    case Leave::OtherFileInPlace: {
        const QString aside = path + QStringLiteral(".old");
        QFile::rename(path, aside);
        QFile other(path);
        other.open(QIODevice::WriteOnly);
        return aside;
    }
    }
    return {};
}

struct WriterClock {
    WriterClock()
    {
        fakeNow = 5000000;
        CAviFile::setClockForTesting(fakeClock);
    }
    ~WriterClock() { CAviFile::setClockForTesting(nullptr); }
};

}  // namespace

Q_DECLARE_METATYPE(Leave)

class TestAviLostFile : public QObject {
    Q_OBJECT
private slots:
    void writingStopsAtTheNextSecond_data();
    void writingStopsAtTheNextSecond();
    void wallClockSecondAlsoLooks();
};

void TestAviLostFile::writingStopsAtTheNextSecond_data()
{
    QTest::addColumn<Leave>("how");
    QTest::newRow("file stays") << Leave::Stays;
    QTest::newRow("file deleted") << Leave::FileDeleted;
    QTest::newRow("folder removed") << Leave::FolderRemoved;
    QTest::newRow("folder moved away") << Leave::FolderMovedAway;
    QTest::newRow("another file in its place") << Leave::OtherFileInPlace;
}

// Pictures of 10:00:00 and 10:00:01 at 30 a second; the file leaves its
// path after the tenth picture of 10:00:01. The rest of that second is
// still written (no look within it), the first picture of 10:00:02 is
// refused, and so is everything after it, sound too.
void TestAviLostFile::writingStopsAtTheNextSecond()
{
    QFETCH(Leave, how);
    const WriterClock clock;
    QTemporaryDir dir;
    const QString folder = dir.filePath("export");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/a.avi";
    QString stillAt;
    int written = 0;
    long long lastWritten = 0;
    {
        CAviFile writer(nullptr, nullptr, true, 0, 0, Fps, 0, 0, false);
        QCOMPARE(writer.openFile(QFile::encodeName(path).constData()), AviResult::Ok);
        const int leaveAfter = Fps + 10;
        const int total = 3 * Fps;
        const int firstRefused = 2 * Fps;
        const QByteArray sound(1600, char(0x10));
        for (int n = 0; n < total; ++n) {
            if (n == leaveAfter)
                stillAt = leave(how, folder, path);
            QByteArray picture = TestPictures::i420Gradient(Width, Height, n);
            // Pictures 30 ms apart stay within their second of recorded time.
            const long long stamp = Base + (n / Fps) * 1000 + (n % Fps) * FrameMs;
            MediaFrameData frame = TestPictures::frame(MediaOutputFormat::I420, Width, Height, picture, stamp);
            const int result = writer.AddVideoFrame(&frame, nullptr, "Lobby");
            const bool refused = how != Leave::Stays && n >= firstRefused;
            QCOMPARE(result, refused ? AviResult::DiskFull : AviResult::Ok);
            if (!refused) {
                ++written;
                lastWritten = stamp;
            }
            QCOMPARE(writer.AddAudioFrame(sound.constData(), sound.size(), stamp, 1, 8000, 16),
                     refused ? AviResult::DiskFull : AviResult::Ok);
        }
        QCOMPARE(writer.fileLost(), how != Leave::Stays);
        QCOMPARE(writer.lastWrittenPictureStamp(), lastWritten);
    }
    if (how == Leave::FileDeleted || how == Leave::FolderRemoved) {
        QVERIFY(!QFile::exists(path));
        return;
    }
    // Where the file still is, it is finished: every picture written reads
    // back, and no picture after the loss is in it.
    QCOMPARE(Tools::streamCounts(stillAt, "-count_frames", "nb_read_frames").value("video"),
             how == Leave::Stays ? 3 * Fps : written);
    QCOMPARE(Tools::decodeStrictly(stillAt).exitCode, 0);
}

// Pictures whose time stands still (a recorder that sends one stamp) are
// looked at once a second of wall time.
void TestAviLostFile::wallClockSecondAlsoLooks()
{
    const WriterClock clock;
    QTemporaryDir dir;
    const QString path = dir.filePath("a.avi");
    CAviFile writer(nullptr, nullptr, false, 0, 0, Fps, 0, 0, false);
    QCOMPARE(writer.openFile(QFile::encodeName(path).constData()), AviResult::Ok);
    QByteArray picture = TestPictures::i420Gradient(Width, Height, 0);
    MediaFrameData frame = TestPictures::frame(MediaOutputFormat::I420, Width, Height, picture, Base);
    QCOMPARE(writer.AddVideoFrame(&frame, nullptr, ""), AviResult::Ok);
    QVERIFY(QFile::remove(path));
    // Within the same second of wall time: not looked at.
    fakeNow += 999 - fakeNow % 1000;
    QCOMPARE(writer.AddVideoFrame(&frame, nullptr, ""), AviResult::Ok);
    fakeNow += 1;
    QCOMPARE(writer.AddVideoFrame(&frame, nullptr, ""), AviResult::DiskFull);
    QVERIFY(writer.fileLost());
}

QTEST_MAIN(TestAviLostFile)
#include "test_avi_lost_file.moc"
