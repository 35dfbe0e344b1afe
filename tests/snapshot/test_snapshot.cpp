// Snapshots: the BMP layout (size, row padding, bottom row first) checked
// with ImageMagick and byte by byte, the BGR555 path from YCbCr, JPEG
// snapshots, the file name in local time, the folder rules (missing, a link,
// a recorder name that tries to leave it) and, through a stream's decoding
// thread, one file for two requests.

#include "core/BoundedText.h"
#include "core/SessionGlobals.h"
#include "media/decode/CodecPluginInterface.h"
#include "media/decode/QCodecPool.h"
#include "media/snapshot/SnapshotFiles.h"
#include "media/snapshot/SnapshotWriter.h"
#include "media/stream/MediaServices.h"
#include "tests/avi/AviTestSupport.h"
#include "tests/media/MediaFakes.h"
#include "tests/support/QueuedSignalSpy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <unistd.h>

namespace {

// Hidden entries are listed too, so a leftover dot file would also raise the count a test
// compares.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

// A temporary directory with a record_nvr folder inside, both removed when the test returns. dir
// has to stay declared before path, because members are built in that order and path is made from
// dir. The extra level gives a test a parent directory in which to look for files that left the
// folder.
struct Folder {
    Folder() : path(dir.filePath("record_nvr")) { QDir().mkpath(path); }
    QTemporaryDir dir;
    QString path;
    std::string native() const { return QFile::encodeName(path).toStdString(); }
};

// Reads a little-endian 32-bit BMP header field. Each byte goes through uchar first, since a plain
// char of 0x80 or more would be sign-extended and set the upper bits. Bytes 36 00 00 00 give 54.
// The caller makes sure that at + 3 lies inside the array.
quint32 le32(const QByteArray& b, int at)
{
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16
        | quint32(uchar(b[at + 3])) << 24;
}

// The zone holds for the whole process, so a caller puts the earlier one back. Without tzset the C
// library may keep working with the zone it read before.
void pinTimeZone(const char* zone)
{
    setenv("TZ", zone, 1);
    tzset();
}

}

// Qt Test runs init before each test function and again before each row that a _data slot
// supplies. Most state is local to a test; the server name, the time zone, the recorder address
// and the snapshot sink are shared by the process and are set back by the code here.
class TestSnapshot : public QObject {
    Q_OBJECT
private slots:
    void init();
    void bmpLayout_data();
    void bmpLayout();
    void bmpRowsBottomUp();
    void bitFieldBmpAndPathWriters();
    void bgr555FromYcbcr_data();
    void bgr555FromYcbcr();
    void jpegSnapshot();
    void fileName_data();
    void fileName();
    void folderRules();
    void recorderNameStaysInside();
    void unusablePicturesConsumeTheRequest();
    void twoRequestsGiveOneFile();
};

// recorderNameStaysInside changes the name, and the file names expected elsewhere start with NVR.
void TestSnapshot::init() { Set_Server_Name("NVR"); }

// rowBytes is width * bits / 8 rounded up to a multiple of 4, as BMP rows require: 351 * 2 = 702
// becomes 704, and 5 * 3 = 15 becomes 16. The I420 and YUY2 rows expect 16 bits because those
// pictures are converted before they are stored.
void TestSnapshot::bmpLayout_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("rowBytes");
    QTest::newRow("704x480 I420: 16 bits, no padding") << MediaOutputFormat::I420 << 704 << 480 << 16 << 1408;
    QTest::newRow("350 wide I420") << MediaOutputFormat::I420 << 350 << 20 << 16 << 700;
    QTest::newRow("351 wide 16-bit RGB: 2 padding bytes") << MediaOutputFormat::RGB16 << 351 << 10 << 16 << 704;
    QTest::newRow("5 wide BGR: 1 padding byte") << MediaOutputFormat::BGR24 << 5 << 4 << 24 << 16;
    QTest::newRow("32-bit") << MediaOutputFormat::Bits32 << 7 << 3 << 32 << 28;
    QTest::newRow("YUY2") << MediaOutputFormat::YUY2 << 6 << 4 << 16 << 12;
}

void TestSnapshot::bmpLayout()
{
    QFETCH(int, format);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bits);
    QFETCH(int, rowBytes);
    Folder folder;
    SnapshotWriter writer;
    writer.setFolder(folder.native());
    // Four bytes a pixel is enough for the widest format in the table. The filler is not zero, so
    // picture bytes that leaked into the row padding would fail the zero check below.
    QByteArray picture(width * height * 4, char(0x5A));
    if (format == MediaOutputFormat::I420)
        picture = TestPictures::i420(width, height, 120, 100, 150);
    else if (format == MediaOutputFormat::YUY2)
        picture = TestPictures::yuy2(width, height, 120, 100, 150);
    const MediaFrameData frame = TestPictures::frame(format, width, height, picture, 0);
    QCOMPARE(writer.save(frame, 3), SnapshotWriter::Saved);
    const QStringList files = filesIn(folder.path);
    // The rest of the name is the time of saving, which the test cannot know, so it checks just
    // the start and the ending.
    QCOMPARE(files.size(), 1);
    QVERIFY(files[0].startsWith("NVR - Camera 3 "));
    QVERIFY(files[0].endsWith(".bmp"));
    const QString path = folder.path + "/" + files[0];
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 54 is the 14-byte file header plus the 40-byte info header; the pixels follow at once,
    // without a palette or colour masks.
    QCOMPARE(bytes.size(), 54 + rowBytes * height);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(le32(bytes, 2), quint32(bytes.size()));
    QCOMPARE(le32(bytes, 10), 54u);
    QCOMPARE(le32(bytes, 14), 40u);
    QCOMPARE(le32(bytes, 18), quint32(width));
    // A positive height tells a BMP reader that the bottom row is stored first; bmpRowsBottomUp
    // checks that the pixels agree.
    QCOMPARE(le32(bytes, 22), quint32(height));
    QCOMPARE(int(uchar(bytes[28])), bits);
    // Compression 0 means that no masks follow, and a reader then takes 16-bit pixels as 5-5-5.
    QCOMPARE(le32(bytes, 30), 0u);
    QCOMPARE(le32(bytes, 34), quint32(rowBytes * height));
    // Bytes from used up to rowBytes are padding. At 351 pixels of 16 bits these are bytes 702 and
    // 703 of each row; where used equals rowBytes the inner loop does nothing.
    const int used = width * bits / 8;
    for (int row = 0; row < height; ++row)
        for (int pad = used; pad < rowBytes; ++pad)
            QCOMPARE(bytes[54 + row * rowBytes + pad], char(0));
    // Neither the group nor other users may read a saved picture.
    QVERIFY(!(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ReadGroup)));

    // An independent reader has to agree on the size and type. It may name the type BMP or BMP3,
    // and both are accepted.
    const QByteArray info = Tools::run("identify", {"-format", "%w %h %[bit-depth] %m", path}).out;
    QCOMPARE(info.split(' ').mid(0, 2), (QList<QByteArray>{QByteArray::number(width), QByteArray::number(height)}));
    QVERIFY2(info.endsWith("BMP") || info.endsWith("BMP3"), info.constData());
}

void TestSnapshot::bmpRowsBottomUp()
{
    // Top half red, bottom half blue: the first stored row is blue.
    Folder folder;
    SnapshotWriter writer;
    writer.setFolder(folder.native());
    // The colour arguments are in blue, green, red order, so 0, 0, 255 is red. Two blocks of 8 x 4
    // joined together make the 8 x 8 frame, top half first.
    QByteArray picture = TestPictures::bgr(8, 4, 0, 0, 255) + TestPictures::bgr(8, 4, 255, 0, 0);
    const MediaFrameData frame = TestPictures::frame(MediaOutputFormat::BGR24, 8, 8, picture, 0);
    QCOMPARE(writer.save(frame, 1), SnapshotWriter::Saved);
    const QString path = folder.path + "/" + filesIn(folder.path).value(0);
    QCOMPARE(Tools::pixel(path, 0, 0), (QList<int>{255, 0, 0}));
    QCOMPARE(Tools::pixel(path, 7, 7), (QList<int>{0, 0, 255}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Offset 54 is the first stored pixel, and ff 00 00 is blue in B, G, R order. The explicit
    // length keeps the zero bytes, at which a plain string literal would end.
    QCOMPARE(file.readAll().mid(54, 3), QByteArray("\xff\x00\x00", 3));
}

void TestSnapshot::bitFieldBmpAndPathWriters()
{
    QTemporaryDir dir;
    // 3 x 2 pixels of 5-6-5: red on top, green below.
    QByteArray picture;
    // The pixels are little-endian: 00 f8 is 0xF800, the five red bits, and e0 07 below is 0x07E0,
    // the six green bits.
    for (int i = 0; i < 3; ++i)
        picture += QByteArray("\x00\xf8", 2);
    for (int i = 0; i < 3; ++i)
        picture += QByteArray("\xe0\x07", 2);
    QByteArray path = QFile::encodeName(dir.filePath("fields.bmp"));
    write_bmp(path.data(), reinterpret_cast<unsigned char*>(picture.data()), 3, 2, 3, 2);
    QFile file(QString::fromLocal8Bit(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // Three 4-byte masks follow the 54 header bytes, so the pixels start at 66. A row of 3 pixels
    // takes 6 bytes and is padded to 8, which makes 66 + 16 = 82 bytes in total.
    QCOMPARE(bytes.size(), 66 + 8 * 2);
    QCOMPARE(le32(bytes, 10), 66u);
    QCOMPARE(le32(bytes, 30), 3u);
    QCOMPARE(le32(bytes, 54), 0xF800u);
    QCOMPARE(le32(bytes, 58), 0x07E0u);
    QCOMPARE(le32(bytes, 62), 0x001Fu);
    // The green row is the lower one and so comes first, followed by its two padding bytes.
    QCOMPARE(bytes.mid(66, 8), QByteArray("\xe0\x07\xe0\x07\xe0\x07\x00\x00", 8));
    QCOMPARE(Tools::pixel(QString::fromLocal8Bit(path), 0, 0), (QList<int>{255, 0, 0}));
    QCOMPARE(Tools::pixel(QString::fromLocal8Bit(path), 2, 1), (QList<int>{0, 255, 0}));
    // An existing file is never replaced.
    write_bmp(path.data(), reinterpret_cast<unsigned char*>(picture.data()), 1, 1, 0, 2);
    // The second call passes a 1 x 1 picture, which would have made a much smaller file, so the
    // unchanged size shows that the first file is still there.
    QCOMPARE(QFileInfo(QString::fromLocal8Bit(path)).size(), qint64(bytes.size()));
    QByteArray bgr = TestPictures::bgr(32, 16, 0, 0, 255);
    QByteArray jpeg = QFile::encodeName(dir.filePath("red.jpg"));
    write_jpeg(jpeg.data(), reinterpret_cast<unsigned char*>(bgr.data()), 32, 16);
    QVERIFY(Tools::identifyVerbose(QString::fromLocal8Bit(jpeg)).contains("Quality: 100"));
}

void TestSnapshot::bgr555FromYcbcr_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("I420") << MediaOutputFormat::I420;
    QTest::newRow("YUY2") << MediaOutputFormat::YUY2;
}

void TestSnapshot::bgr555FromYcbcr()
{
    QFETCH(int, format);
    // BT.601 studio range: Y 81, Cb 90, Cr 240 is red; Y 41, Cb 240, Cr 110 is blue.
    Folder folder;
    SnapshotWriter writer;
    writer.setFolder(folder.native());
    const bool planar = format == MediaOutputFormat::I420;
    QByteArray red = planar ? TestPictures::i420(16, 16, 81, 90, 240) : TestPictures::yuy2(16, 16, 81, 90, 240);
    const MediaFrameData frame = TestPictures::frame(format, 16, 16, red, 0);
    QCOMPARE(writer.save(frame, 2), SnapshotWriter::Saved);
    const QString path = folder.path + "/" + filesIn(folder.path).value(0);
    // Five bits a channel are expanded to eight when the file is read: 29 of 31 gives about 238
    // and passes the limit of 230, while 28 gives 230 and does not.
    const QList<int> rgb = Tools::pixel(path, 5, 5);
    // A failed comparison leaves the test here, so the indexing below never runs on a shorter
    // list.
    QCOMPARE(rgb.size(), 3);
    QVERIFY2(rgb[0] > 230 && rgb[1] < 24 && rgb[2] < 24,
             qPrintable(QString("%1,%2,%3").arg(rgb[0]).arg(rgb[1]).arg(rgb[2])));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The pixel is stored low byte first: pure red, 0x7C00, would be the bytes 00 7C. Bits 0 to 4
    // are blue, 5 to 9 green and 10 to 14 red; the top bit stays clear.
    const quint16 pixel = quint16(uchar(bytes[54]) | uchar(bytes[55]) << 8);
    QCOMPARE(pixel & 0x1F, 0);              // blue in the low bits
    QVERIFY(((pixel >> 10) & 0x1F) >= 29);  // red in the high ones
    QCOMPARE(pixel & 0x8000, 0);
}

void TestSnapshot::jpegSnapshot()
{
    Folder folder;
    SnapshotWriter writer(SnapshotWriter::JpegType);
    writer.setFolder(folder.native());
    QByteArray picture = TestPictures::i420(64, 48, 81, 90, 240);
    MediaFrameData frame = TestPictures::frame(MediaOutputFormat::I420, 64, 48, picture, 0);
    QCOMPARE(writer.save(frame, 4), SnapshotWriter::Saved);
    const QString path = folder.path + "/" + filesIn(folder.path).value(0);
    QVERIFY(path.endsWith(".jpg"));
    const QByteArray info = Tools::identifyVerbose(path);
    QVERIFY2(info.contains("Quality: 100"), info.constData());
    // The chroma planes have half the width and height of the luma plane.
    QVERIFY(info.contains("sampling-factor: 2x2,1x1,1x1"));
    QVERIFY(info.contains("Geometry: 64x48"));
    const QList<int> rgb = Tools::pixel(path, 30, 20);
    // The limits are tighter than for the BMP, since no channel is cut to five bits on this path.
    QVERIFY(rgb.size() == 3 && rgb[0] > 235 && rgb[1] < 20 && rgb[2] < 20);
    // 32-bit and 16-bit RGB cannot be a JPEG: the request waits for another picture.
    QByteArray wide(64 * 48 * 4, 0);
    frame = TestPictures::frame(MediaOutputFormat::Bits32, 64, 48, wide, 0);
    // KeepPending differs from Dropped, which uses the request up. The count below shows that no
    // second file was started.
    QCOMPARE(writer.save(frame, 4), SnapshotWriter::KeepPending);
    QCOMPARE(filesIn(folder.path).size(), 1);
}

void TestSnapshot::fileName_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("when");
    // 1357095845 is 2013-01-02 03:04:05 UTC. The other rows shift the moment by their offset, so
    // that the local clock shows the same time and one expected name serves all three. In a TZ
    // string the sign is reversed: JST-9 lies nine hours east of UTC.
    QTest::newRow("UTC") << QByteArray("UTC0") << qint64(1357095845);
    QTest::newRow("nine hours east") << QByteArray("JST-9") << qint64(1357095845 - 9 * 3600);
    QTest::newRow("five hours west") << QByteArray("EST5") << qint64(1357095845 + 5 * 3600);
}

void TestSnapshot::fileName()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, when);
    // A null array means that TZ was not set, which the end of the test tells apart from a set but
    // empty value.
    const QByteArray saved = qgetenv("TZ");
    pinTimeZone(zone.constData());
    char name[256];
    GetSnapshotFilename("/snap", "NVR", 3, false, name, sizeof name, time_t(when));
    QCOMPARE(QByteArray(name), QByteArray("/snap/NVR - Camera 3 2013-01-02-03-04-05.bmp"));
    GetSnapshotFilename("/snap", "NVR", 3, true, name, sizeof name, time_t(when));
    QCOMPARE(QByteArray(name), QByteArray("/snap/NVR - Camera 3 2013-01-02-03-04-05.jpg"));
    // A size of 12 leaves room for 11 characters and the terminator, so the name is cut after
    // "/snap/NVR -".
    GetSnapshotFilename("/snap", "NVR", 3, true, name, 12, time_t(when));
    QCOMPARE(QByteArray(name), QByteArray("/snap/NVR -"));
    const std::string longName(300, 'n');
    // The 300-character name cannot fit into 256 bytes; the result is cut to 255 characters and
    // still terminated.
    GetSnapshotFilename("/snap", longName.c_str(), 3, true, name, sizeof name, time_t(when));
    QCOMPARE(int(strlen(name)), 255);
    char untouched[4] = "abc";
    // Neither a null server name nor a size of 0 may write to the buffer, not even a terminator.
    GetSnapshotFilename("/snap", nullptr, 3, true, untouched, sizeof untouched, time_t(when));
    GetSnapshotFilename("/snap", "NVR", 3, true, untouched, 0, time_t(when));
    QCOMPARE(QByteArray(untouched), QByteArray("abc"));
    if (saved.isNull())
        unsetenv("TZ");
    else
        setenv("TZ", saved.constData(), 1);
    tzset();
}

void TestSnapshot::folderRules()
{
    QTemporaryDir dir;
    QByteArray picture = TestPictures::bgr(4, 4, 1, 2, 3);
    const MediaFrameData frame = TestPictures::frame(MediaOutputFormat::BGR24, 4, 4, picture, 0);
    SnapshotWriter writer;
    // Missing folder: nothing written, the request is still consumed.
    writer.setFolder(QFile::encodeName(dir.filePath("record_nvr")).toStdString());
    // Saved tells the caller that the request is used up, not that a file exists; hence the
    // separate check of the folder.
    QCOMPARE(writer.save(frame, 1), SnapshotWriter::Saved);
    QVERIFY(!QFileInfo::exists(dir.filePath("record_nvr")));
    // A link in place of the folder is not followed.
    QVERIFY(QDir(dir.path()).mkdir("elsewhere"));
    QVERIFY(::symlink(QFile::encodeName(dir.filePath("elsewhere")).constData(),
                      QFile::encodeName(dir.filePath("record_nvr")).constData())
            == 0);
    QCOMPARE(writer.save(frame, 1), SnapshotWriter::Saved);
    QVERIFY(filesIn(dir.filePath("elsewhere")).isEmpty());
    // The default folder follows the recorder address, made safe.
    const QByteArray address = szNvrIpAddr;
    // Each check makes a new writer after the address has changed. A lone ".." becomes "_", while
    // in "a/../b" the slashes are replaced and the dots stay, so the address remains a single
    // folder name.
    copyBounded(szNvrIpAddr, sizeof szNvrIpAddr, "192.168.1.20");
    QCOMPARE(SnapshotWriter().folder(), std::string("/tmp/192.168.1.20/record_nvr"));
    copyBounded(szNvrIpAddr, sizeof szNvrIpAddr, "..");
    QCOMPARE(SnapshotWriter().folder(), std::string("/tmp/_/record_nvr"));
    copyBounded(szNvrIpAddr, sizeof szNvrIpAddr, "a/../b");
    QCOMPARE(SnapshotWriter().folder(), std::string("/tmp/a_.._b/record_nvr"));
    copyBounded(szNvrIpAddr, sizeof szNvrIpAddr, address.constData());
}

void TestSnapshot::recorderNameStaysInside()
{
    Folder folder;
    SnapshotWriter writer;
    writer.setFolder(folder.native());
    QByteArray picture = TestPictures::bgr(4, 4, 1, 2, 3);
    const MediaFrameData frame = TestPictures::frame(MediaOutputFormat::BGR24, 4, 4, picture, 0);
    // The four names stay distinct after cleaning. If two became equal, saves within one second
    // would share a file name and the count of 4 would fail.
    for (const char* name : {"../x", "..", "a\nb/c", "/etc/passwd"}) {
        Set_Server_Name(name);
        QCOMPARE(writer.save(frame, 1), SnapshotWriter::Saved);
    }
    const QStringList inside = filesIn(folder.path);
    QCOMPARE(inside.size(), 4);
    for (const QString& f : inside)
        QVERIFY2(!f.contains('/') && !f.contains('\n'), qPrintable(f));
    QVERIFY(inside.filter(QRegularExpression("^\\.\\._x - Camera 1 ")).size() == 1);
    // "../x" taken literally would have put its file in this parent directory.
    QCOMPARE(QDir(folder.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

void TestSnapshot::unusablePicturesConsumeTheRequest()
{
    Folder folder;
    SnapshotWriter writer;
    writer.setFolder(folder.native());
    QByteArray picture(64, 0);
    MediaFrameData frame = TestPictures::frame(0x12345, 4, 4, picture, 0);
    QCOMPARE(writer.save(frame, 1), SnapshotWriter::Dropped);
    frame = TestPictures::frame(MediaOutputFormat::I420, 5, 4, picture, 0);  // odd I420
    QCOMPARE(writer.save(frame, 1), SnapshotWriter::Dropped);
    // The buffer holds 64 bytes while a row of 9000 pixels would need 27000, so the refusal has to
    // come before any pixel is read.
    frame = TestPictures::frame(MediaOutputFormat::BGR24, 9000, 1, picture, 0);
    QCOMPARE(writer.save(frame, 1), SnapshotWriter::Dropped);
    frame = TestPictures::frame(MediaOutputFormat::BGR24, 4, 4, picture, 0);
    // 4 x 4 x 3 is 48, so 47 is the largest length that is still too short.
    frame.outputLength = 47;  // a stated capacity below 4 x 4 x 3
    QCOMPARE(writer.save(frame, 1), SnapshotWriter::Dropped);
    frame.outputLength = 0;
    frame.output = nullptr;
    QCOMPARE(writer.save(frame, 1), SnapshotWriter::Dropped);
    QVERIFY(filesIn(folder.path).isEmpty());
}

void TestSnapshot::twoRequestsGiveOneFile()
{
    Folder folder;
    SnapshotWriter writer;
    writer.setFolder(folder.native());
    // The sink is shared by the process and points to a local writer. It is withdrawn at the end,
    // after the inner block has destroyed the stream and before the writer goes.
    MediaServices::setSnapshotSink(&writer);
    FakeDecoderScript::instance().reset();
    nCurrentMode = 0;
    nCurrentDecordThread = 1;
    QCodecPool pool{QString{}};
    pool.addVideoDecoder(FakeDecoderScript::entries());
    FakeTile tile;
    {
        TestStream stream(nullptr, &pool);
        stream.setChannelId(7);
        stream.setVideoWin(&tile);
        stream.setEnable(true);
        stream.setConnectionStatus(QBaseStream::Connected);
        QueuedSignalSpy done(&stream, &QBaseStream::takeSnapshotDone);  // from the decoding thread
        // Both requests are made before any picture is queued, so the first picture finds them
        // waiting together.
        stream.requestSnapshot();
        stream.requestSnapshot();
        MediaTestFrames::queue(stream, MediaTestFrames::video(CodecId::ZIKL, 1, true));
        QTRY_COMPARE_WITH_TIMEOUT(tile.shownCount(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
        // If requests were counted, this second picture would serve the one left over and raise
        // done to 2.
        MediaTestFrames::queue(stream, MediaTestFrames::video(CodecId::ZIKL, 2, true));
        QTRY_COMPARE_WITH_TIMEOUT(tile.shownCount(), 2, 5000);
        QTest::qWait(100);  // a second signal, sent after the picture is shown, would be here by now
        QCOMPARE(done.count(), 1);
        const QStringList files = filesIn(folder.path);
        QCOMPARE(files.size(), 1);
        QVERIFY(files[0].startsWith("NVR - Camera 7 "));
        const QString path = folder.path + "/" + files[0];
        QCOMPARE(Tools::run("identify", {"-format", "%w %h", path}).out, QByteArray("352 240"));
    }
    MediaServices::setSnapshotSink(nullptr);
}

QTEST_MAIN(TestSnapshot)
#include "test_snapshot.moc"
