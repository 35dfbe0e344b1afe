// Pictures as cameras' encoders make them (libavcodec's H.264 and MPEG-4
// with B-frames, sizes that are no multiple of 16), decoded by libavcodec's
// own decoder, drawn into a live tile from a thread of their own: each lands
// in the tile's canvas exactly as the tile's painter draws it at the
// picture's place, whole, and the next paint shows it.

#include "TileFixture.h"
#include "TileTestStreams.h"

#include "media/frame/MediaFrameData.h"
#include "tests/media/ReferenceDecode.h"
#include "tests/media/TestEncoder.h"
#include "video/QXvVideoEngine.h"

#include <QPainter>
#include <QtTest>

#include <thread>

using namespace TileFixture;

class TestTileEncodedPictures : public QObject {
    Q_OBJECT
private slots:
    void everyPictureLandsWhole_data();
    void everyPictureLandsWhole();
};

void TestTileEncodedPictures::everyPictureLandsWhole_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("tile");
    const int h264 = int(TestEncoder::Codec::H264);
    const int mpeg4 = int(TestEncoder::Codec::Mpeg4);
    QTest::newRow("H.264, B-frames, 354x238 into a small tile") << h264 << 354 << 238 << QSize(480, 440);
    QTest::newRow("H.264, B-frames, 354x238 into a whole screen") << h264 << 354 << 238 << QSize(1920, 1027);
    QTest::newRow("H.264, B-frames, 1282x722 into a small tile") << h264 << 1282 << 722 << QSize(481, 270);
    QTest::newRow("MPEG-4, B-frames, 322x182 into a small tile") << mpeg4 << 322 << 182 << QSize(480, 440);
}

void TestTileEncodedPictures::everyPictureLandsWhole()
{
    QFETCH(int, codec);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, tile);
    const TestEncoder::Codec encoder = TestEncoder::Codec(codec);
    const EncodedClip clip = TestEncoder::encode(encoder, width, height, 12, 6, 2);
    QVERIFY(clip.ok());
    const QList<DecodedPicture> pictures =
        referenceDecode(encoder == TestEncoder::Codec::H264 ? AV_CODEC_ID_H264 : AV_CODEC_ID_MPEG4, clip.frames);
    QCOMPARE(pictures.size(), 12);

    auto widget = owner();
    QVideoWindow window(widget.get(), QVideoWindow::LiveMode);
    QCOMPARE(window.init(), 0);
    TestLiveStream stream;
    stream.listAndConnect();
    window.setGeometry(0, 0, tile.width(), tile.height());
    window.setStream(&stream);
    window.show();

    QImage previous;
    for (const DecodedPicture& picture : pictures) {
        QCOMPARE(QSize(picture.width, picture.height), QSize(width, height));
        const auto* planes = reinterpret_cast<const unsigned char*>(picture.planes.constData());
        std::thread decoding([&] { window.display(MediaOutputFormat::I420, width, height, planes, 0, ""); });
        decoding.join();
        QVERIFY(window.hasNewFrame());

        // The tile's place for the picture, in its canvas (the tile is at 0, 0).
        const QRect place = window.pictureRect();
        QVERIFY(!place.isEmpty());
        QVERIFY(QRect(QPoint(0, 0), tile).contains(place));
        QImage expected = window.canvasCopy();
        expected.fill(Qt::black);
        QXvVideoEngine painter;
        painter.setDstStartPoint(unsigned(place.x()), unsigned(place.y()));
        painter.setDstSize(unsigned(place.width()), unsigned(place.height()));
        QCOMPARE(painter.display1(&expected, MediaOutputFormat::I420, unsigned(width), unsigned(height), planes, false),
                 0);
        const QImage drawn = window.canvasCopy().copy(place);
        QVERIFY2(drawn == expected.copy(place), qPrintable(QString("picture %1").arg(picture.pts)));
        QVERIFY2(drawn != previous, qPrintable(QString("picture %1 is the one before").arg(picture.pts)));
        previous = drawn;

        QImage screen(tile, QImage::Format_RGB32);
        screen.fill(Qt::green);
        QPainter onScreen(&screen);
        window.paint(onScreen);
        onScreen.end();
        QVERIFY(screen.copy(place) == drawn);
        QVERIFY(!window.hasNewFrame());
    }
}

QTEST_MAIN(TestTileEncodedPictures)
#include "test_tile_encoded_pictures.moc"
