// Pictures as cameras' encoders make them (libavcodec's H.264 and MPEG-4
// with B-frames, sizes that are no multiple of 16), decoded by libavcodec's
// own decoder, drawn into a live tile by a decoding thread of their own
// while the GUI thread paints the tile over and over: every paint shows one
// whole picture exactly as the tile's painter draws it at the picture's
// place, never parts of two, in their order, and each picture is shown.
// A paint while a picture is being scaled does not wait for the scaling.

#include "TileFixture.h"
#include "TileTestStreams.h"

#include "media/frame/MediaFrameData.h"
#include "tests/media/ReferenceDecode.h"
#include "tests/media/TestEncoder.h"
#include "video/QXvVideoEngine.h"
#include "video/TileScalingTestHook.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace TileFixture;

namespace {

struct LiveTile {
    explicit LiveTile(QSize size) : widget(owner()), window(widget.get(), QVideoWindow::LiveMode)
    {
        window.init();
        stream.listAndConnect();
        window.setGeometry(0, 0, size.width(), size.height());
        window.setStream(&stream);
        window.show();
    }
    // The tile painted onto a screen of its size.
    QImage painted(QSize size)
    {
        QImage screen(size, QImage::Format_RGB32);
        screen.fill(Qt::green);
        QPainter onScreen(&screen);
        window.paint(onScreen);
        onScreen.end();
        return screen;
    }
    std::unique_ptr<QWidget> widget;
    TestLiveStream stream;
    QVideoWindow window;
};

// The picture as the tile's painter draws it at `place` of a canvas.
QImage drawnByThePainter(const QImage& canvas, const QRect& place, int width, int height, const unsigned char* planes)
{
    QImage expected = canvas;
    expected.fill(Qt::black);
    QXvVideoEngine painter;
    painter.setDstStartPoint(unsigned(place.x()), unsigned(place.y()));
    painter.setDstSize(unsigned(place.width()), unsigned(place.height()));
    if (painter.display1(&expected, MediaOutputFormat::I420, unsigned(width), unsigned(height), planes, false) != 0)
        return {};
    return expected.copy(place);
}

const unsigned char* planesOf(const DecodedPicture& picture)
{
    return reinterpret_cast<const unsigned char*>(picture.planes.constData());
}

// Tests only: the scaling of a picture in progress, held until the test
// lets it go (at most 10 s).
QSemaphore scalingStarted;
QSemaphore scalingMayEnd;
std::atomic<bool> scalingWaitedInVain{false};
void holdTheScaling()
{
    scalingStarted.release();
    if (!scalingMayEnd.tryAcquire(1, 10000))
        scalingWaitedInVain = true;
}

}  // namespace

class TestTileEncodedPictures : public QObject {
    Q_OBJECT
private slots:
    void everyPictureLandsWhole_data();
    void everyPictureLandsWhole();
    void aPaintDoesNotWaitForAScaling();
};

void TestTileEncodedPictures::everyPictureLandsWhole_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("size");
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
    QFETCH(QSize, size);
    const TestEncoder::Codec encoder = TestEncoder::Codec(codec);
    const EncodedClip clip = TestEncoder::encode(encoder, width, height, 12, 6, 2);
    QVERIFY(clip.ok());
    const QList<DecodedPicture> pictures =
        referenceDecode(encoder == TestEncoder::Codec::H264 ? AV_CODEC_ID_H264 : AV_CODEC_ID_MPEG4, clip.frames);
    QCOMPARE(pictures.size(), 12);

    LiveTile tile(size);
    QVideoWindow& window = tile.window;
    // The first picture lays the tile out: the place of every picture.
    std::thread([&] { window.display(MediaOutputFormat::I420, width, height, planesOf(pictures[0]), 0, ""); }).join();
    const QRect place = window.pictureRect();
    QVERIFY(!place.isEmpty());
    QVERIFY(QRect(QPoint(0, 0), size).contains(place));
    QList<QImage> expected;
    for (const DecodedPicture& picture : pictures) {
        QCOMPARE(QSize(picture.width, picture.height), QSize(width, height));
        expected << drawnByThePainter(window.canvasCopy(), place, width, height, planesOf(picture));
        QVERIFY(!expected.last().isNull());
        if (expected.size() > 1)
            QVERIFY2(expected.last() != expected[expected.size() - 2], "two pictures alike: the test sees nothing");
    }
    QVERIFY(tile.painted(size).copy(place) == expected[0]);

    // The decoding thread draws each picture once the GUI has painted the
    // one before, so the paints run while every picture is drawn.
    std::atomic<int> shown{0};
    std::atomic<bool> stop{false};
    std::thread decoding([&] {
        for (int i = 1; i < pictures.size() && !stop; ++i) {
            window.display(MediaOutputFormat::I420, width, height, planesOf(pictures[i]), 0, "");
            while (shown.load() < i && !stop)
                std::this_thread::yield();
        }
    });
    QString fault;
    QElapsedTimer waited;
    waited.start();
    int paints = 0;
    while (shown.load() < pictures.size() - 1 && fault.isEmpty() && waited.elapsed() < 60000) {
        const QImage drawn = tile.painted(size).copy(place);
        ++paints;
        const qsizetype index = expected.indexOf(drawn);
        if (index < 0)
            fault = QString("paint %1 shows no whole picture (after picture %2)").arg(paints).arg(shown.load());
        else if (index < shown.load())
            fault = QString("paint %1 shows picture %2 after picture %3").arg(paints).arg(index).arg(shown.load());
        else
            shown = int(index);
    }
    stop = true;
    decoding.join();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(shown.load(), int(pictures.size()) - 1);
    QVERIFY(tile.painted(size).copy(place) == expected.last());
    QVERIFY(!window.hasNewFrame());
}

// While a decoding thread scales a picture for the tile, a paint shows the
// picture before it at once; the next paint after the scaling shows the new
// one.
void TestTileEncodedPictures::aPaintDoesNotWaitForAScaling()
{
    const EncodedClip clip = TestEncoder::encode(TestEncoder::Codec::H264, 354, 238, 2, 6, 0);
    QVERIFY(clip.ok());
    const QList<DecodedPicture> pictures = referenceDecode(AV_CODEC_ID_H264, clip.frames);
    QCOMPARE(pictures.size(), 2);
    const QSize size(480, 440);
    LiveTile tile(size);
    QVideoWindow& window = tile.window;
    window.display(MediaOutputFormat::I420, 354, 238, planesOf(pictures[0]), 0, "");
    const QRect place = window.pictureRect();
    const QImage first = drawnByThePainter(window.canvasCopy(), place, 354, 238, planesOf(pictures[0]));
    const QImage second = drawnByThePainter(window.canvasCopy(), place, 354, 238, planesOf(pictures[1]));
    QVERIFY(!first.isNull() && first != second);

    scalingWaitedInVain = false;
    setTileScalingHookForTest(&holdTheScaling);
    std::thread decoding([&] { window.display(MediaOutputFormat::I420, 354, 238, planesOf(pictures[1]), 0, ""); });
    const bool started = scalingStarted.tryAcquire(1, 10000);
    const QImage duringTheScaling = started ? tile.painted(size).copy(place) : QImage();
    scalingMayEnd.release();
    decoding.join();
    setTileScalingHookForTest(nullptr);
    QVERIFY(started);
    QVERIFY2(!scalingWaitedInVain, "the paint waited for the scaling");
    QVERIFY(duringTheScaling == first);
    QVERIFY(tile.painted(size).copy(place) == second);
}

QTEST_MAIN(TestTileEncodedPictures)
#include "test_tile_encoded_pictures.moc"
