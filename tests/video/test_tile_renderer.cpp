// The tile's painter: colour order, destination and zoom rectangles, the
// conversion buffer, I420 pictures scaled before they become colour (a band
// of rows at a time), and the sizes it refuses.

#include "media/frame/MediaFrameData.h"
#include "video/NearestPlaneScaler.h"
#include "video/QXvVideoEngine.h"
#include "video/YuvPictureScaler.h"

#include <QPainter>
#include <QtTest>

#include <libyuv/convert.h>
#include <libyuv/convert_argb.h>

#include <vector>

namespace {

const QColor Background(1, 2, 3);

// The tile's own canvas is 32-bit (pictures are scaled straight into it);
// other canvases take QPainter's path.
QImage blankCanvas(QImage::Format format = QImage::Format_RGB32)
{
    QImage canvas(480, 440, format);
    canvas.fill(Background);
    return canvas;
}

// A BGR picture whose four quadrants have their own colours; outside the
// rectangle `inner` (when given) every pixel has the colour `outer`.
std::vector<unsigned char> quadrantPicture(int width, int height, const QRect& inner = QRect(),
                                           QColor outer = Qt::white)
{
    const QColor quadrants[4] = {QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200), QColor(200, 200, 0)};
    const QRect area = inner.isNull() ? QRect(0, 0, width, height) : inner;
    const QPoint middle(area.x() + area.width() / 2, area.y() + area.height() / 2);
    std::vector<unsigned char> data(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            QColor c = outer;
            if (area.contains(x, y))
                c = quadrants[(y >= middle.y() ? 2 : 0) + (x >= middle.x() ? 1 : 0)];
            unsigned char* p = &data[(size_t(y) * width + x) * 3];
            p[0] = uchar(c.blue());
            p[1] = uchar(c.green());
            p[2] = uchar(c.red());
        }
    }
    return data;
}

// The engine draws into `target`, from `zoom` of the picture when not null.
void aim(QXvVideoEngine& engine, const QRect& target, const QRect& zoom)
{
    engine.setDstStartPoint(unsigned(target.x()), unsigned(target.y()));
    engine.setDstSize(unsigned(target.width()), unsigned(target.height()));
    if (!zoom.isNull()) {
        engine.setSrcDZStartPoint(unsigned(zoom.x()), unsigned(zoom.y()));
        engine.setSrcDZSize(unsigned(zoom.width()), unsigned(zoom.height()));
    }
}

}

class TestTileRenderer : public QObject {
    Q_OBJECT
private slots:
    void bgrBytesBecomeRgbColours();
    void pictureFillsExactlyTheDestination_data();
    void pictureFillsExactlyTheDestination();
    void zoomDrawsOnlyTheZoomRectangle_data();
    void zoomDrawsOnlyTheZoomRectangle();
    void shrinkingKeepsNearestPixels();
    void conversionBufferIsKeptForTheSameSize();
    void i420MatchesTheBgrPicture_data();
    void i420MatchesTheBgrPicture();
    void i420PicksTheNearestPixels_data();
    void i420PicksTheNearestPixels();
    void i420InBandsEqualsOnePass_data();
    void i420InBandsEqualsOnePass();
    void i420SizeChangeBetweenPictures();
    void otherPictureFormats();
    void zeroAndBadSizesAreRefused();
    void convertAndKeepThenPaint();
};

void TestTileRenderer::bgrBytesBecomeRgbColours()
{
    std::vector<unsigned char> data(352 * 240 * 3);
    for (size_t i = 0; i < data.size(); i += 3) {
        data[i] = 10;
        data[i + 1] = 20;
        data[i + 2] = 30;
    }
    QXvVideoEngine engine;
    QCOMPARE(engine.init(), 0);
    engine.setDstStartPoint(4, 29);
    QCOMPARE(engine.setDstSize(472, 407), 0);
    QImage canvas = blankCanvas();
    QCOMPARE(engine.display1(&canvas, MediaOutputFormat::BGR24, 352, 240, data.data(), false), 0);
    QCOMPARE(canvas.pixelColor(200, 200), QColor(30, 20, 10));
    // No copy is made of a 24-bit picture.
    QVERIFY(engine.conversionBuffer() == nullptr);
    QCOMPARE(engine.colorFormat(), 1u);
    QCOMPARE(engine.sourceSize(), QSize(352, 240));

    std::vector<unsigned char> swapped(data.size());
    QCOMPARE(engine.convertBGRToRGB(data.data(), swapped.data()), 352 * 240 * 3);
    QCOMPARE(int(swapped[0]), 30);
    QCOMPARE(int(swapped[2]), 10);
}

static void canvasFormats()
{
    QTest::addColumn<int>("format");
    QTest::newRow("32-bit canvas") << int(QImage::Format_RGB32);
    QTest::newRow("24-bit canvas") << int(QImage::Format_RGB888);
}

void TestTileRenderer::pictureFillsExactlyTheDestination_data() { canvasFormats(); }

void TestTileRenderer::pictureFillsExactlyTheDestination()
{
    QFETCH(int, format);
    const std::vector<unsigned char> data = quadrantPicture(352, 240);
    QXvVideoEngine engine;
    engine.setDstStartPoint(4, 29);
    engine.setDstSize(472, 407);
    QImage canvas = blankCanvas(QImage::Format(format));
    QCOMPARE(engine.display1(&canvas, MediaOutputFormat::BGR24, 352, 240, data.data(), false), 0);
    // Corners of the destination (4, 29)-(475, 435) and just outside it.
    QCOMPARE(canvas.pixelColor(4, 29), QColor(200, 0, 0));
    QCOMPARE(canvas.pixelColor(475, 29), QColor(0, 200, 0));
    QCOMPARE(canvas.pixelColor(4, 435), QColor(0, 0, 200));
    QCOMPARE(canvas.pixelColor(475, 435), QColor(200, 200, 0));
    QCOMPARE(canvas.pixelColor(3, 29), Background);
    QCOMPARE(canvas.pixelColor(4, 28), Background);
    QCOMPARE(canvas.pixelColor(476, 435), Background);
    QCOMPARE(canvas.pixelColor(475, 436), Background);
    QCOMPARE(engine.destinationRect(), QRect(4, 29, 472, 407));
}

void TestTileRenderer::zoomDrawsOnlyTheZoomRectangle_data() { canvasFormats(); }

void TestTileRenderer::zoomDrawsOnlyTheZoomRectangle()
{
    QFETCH(int, format);
    const QRect zoom(88, 60, 176, 120);
    const std::vector<unsigned char> data = quadrantPicture(352, 240, zoom, Qt::white);
    QXvVideoEngine engine;
    engine.setDstStartPoint(4, 29);
    engine.setDstSize(472, 407);
    engine.setSrcDZStartPoint(88, 60);
    QCOMPARE(engine.setSrcDZSize(176, 120), 0);
    QCOMPARE(engine.zoomSourceRect(), zoom);
    QImage canvas = blankCanvas(QImage::Format(format));
    QCOMPARE(engine.display1(&canvas, MediaOutputFormat::BGR24, 352, 240, data.data(), true), 0);
    QVERIFY(engine.zoomed());
    QCOMPARE(canvas.pixelColor(4, 29), QColor(200, 0, 0));
    QCOMPARE(canvas.pixelColor(475, 435), QColor(200, 200, 0));
    for (int y = 29; y <= 435; ++y)
        for (int x = 4; x <= 475; ++x)
            QVERIFY2(canvas.pixelColor(x, y) != QColor(Qt::white), "a pixel outside the zoom rectangle was drawn");

    // Without the zoom flag the whole picture is drawn again.
    QCOMPARE(engine.display1(&canvas, MediaOutputFormat::BGR24, 352, 240, data.data(), false), 0);
    QCOMPARE(canvas.pixelColor(4, 29), QColor(Qt::white));
}

void TestTileRenderer::shrinkingKeepsNearestPixels()
{
    // Columns of 1, 2, 3, ... in a 1280-wide picture, shrunk to 394 columns
    // that reach beyond the canvas on the right: each target column takes the
    // source column under its centre; nothing is written outside the canvas.
    std::vector<unsigned char> data(1280 * 4 * 3);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 1280; ++x)
            data[size_t(y * 1280 + x) * 3] = uchar(x % 251);
    QXvVideoEngine engine;
    engine.setDstStartPoint(200, 10);
    engine.setDstSize(394, 2);
    QImage canvas = blankCanvas();
    QCOMPARE(engine.display1(&canvas, MediaOutputFormat::BGR24, 1280, 4, data.data(), false), 0);
    for (int i = 0; i < 280; ++i) {
        const int source = int(((2LL * i + 1) * 1280) / (2 * 394));
        QCOMPARE(canvas.pixelColor(200 + i, 11).blue(), source % 251);
    }
    QCOMPARE(canvas.pixelColor(199, 10), Background);
    QCOMPARE(canvas.pixelColor(200, 12), Background);
}

void TestTileRenderer::conversionBufferIsKeptForTheSameSize()
{
    std::vector<unsigned char> i420(352 * 240 * 3 / 2, 128);
    QXvVideoEngine engine;
    engine.setDstStartPoint(0, 0);
    engine.setDstSize(176, 120);
    QImage canvas = blankCanvas();
    // I420 is scaled before it becomes colour: no picture-sized copy, only
    // one band of the scaled picture, kept for the same destination.
    QCOMPARE(engine.display1(&canvas, MediaOutputFormat::I420, 352, 240, i420.data(), false), 0);
    QCOMPARE(engine.conversionBufferBytes(), size_t(0));
    constexpr size_t Band = YuvPictureScaler::BandRows;
    QCOMPARE(engine.scaledPictureBytes(), 176 * Band * 3 / 2);
    QCOMPARE(engine.sourceSize(), QSize(352, 240));
    QCOMPARE(engine.display1(&canvas, MediaOutputFormat::I420, 352, 240, i420.data(), false), 0);
    QCOMPARE(engine.scaledPictureBytes(), 176 * Band * 3 / 2);
    engine.setDstSize(101, 61);  // odd sides: chroma columns rounded up
    canvas = blankCanvas();
    QCOMPARE(engine.display1(&canvas, MediaOutputFormat::I420, 352, 240, i420.data(), false), 0);
    QCOMPARE(engine.scaledPictureBytes(), 101 * Band + 2 * 51 * (Band / 2));
    // A grey I420 picture comes out grey.
    const QColor grey = canvas.pixelColor(10, 10);
    QVERIFY(qAbs(grey.red() - grey.green()) <= 2 && qAbs(grey.blue() - grey.green()) <= 2);
    QVERIFY(grey.green() > 110 && grey.green() < 150);
    QCOMPARE(canvas.pixelColor(101, 10), Background);
    QCOMPARE(canvas.pixelColor(10, 61), Background);

    // Other canvases still take the conversion into a picture-sized buffer.
    QImage other = blankCanvas(QImage::Format_RGB888);
    QCOMPARE(engine.display1(&other, MediaOutputFormat::I420, 352, 240, i420.data(), false), 0);
    const unsigned char* first = engine.conversionBuffer();
    QVERIFY(first);
    QCOMPARE(engine.conversionBufferBytes(), size_t(352 * 240 * 3));
    QCOMPARE(engine.display1(&other, MediaOutputFormat::I420, 352, 240, i420.data(), false), 0);
    QCOMPARE(engine.conversionBuffer(), first);
    std::vector<unsigned char> small(176 * 120 * 3 / 2, 128);
    QCOMPARE(engine.display1(&other, MediaOutputFormat::I420, 176, 120, small.data(), false), 0);
    QCOMPARE(engine.conversionBufferBytes(), size_t(176 * 120 * 3));
}

void TestTileRenderer::i420MatchesTheBgrPicture_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("target");
    QTest::addColumn<QRect>("zoom");  // null: the whole picture
    QTest::newRow("720p shrunk into a 16-tile cell") << QSize(1280, 720) << QRect(4, 29, 394, 223) << QRect();
    QTest::newRow("CIF enlarged") << QSize(352, 240) << QRect(4, 29, 472, 407) << QRect();
    QTest::newRow("same size, no scaling") << QSize(352, 240) << QRect(10, 20, 352, 240) << QRect();
    QTest::newRow("odd destination") << QSize(352, 240) << QRect(3, 5, 201, 133) << QRect();
    QTest::newRow("zoom at odd offsets") << QSize(352, 240) << QRect(4, 29, 472, 407) << QRect(89, 61, 175, 119);
    QTest::newRow("zoom, same size") << QSize(640, 480) << QRect(0, 0, 176, 120) << QRect(101, 77, 176, 120);
    QTest::newRow("clipped at the canvas edge") << QSize(352, 240) << QRect(300, 300, 352, 240) << QRect();
    QTest::newRow("clipped at the top left") << QSize(640, 360) << QRect(-50, -31, 320, 180) << QRect();
}

// Drawn from I420 (scaled in YCbCr, then made colour) the picture matches
// the same picture drawn from BGR24, inside the destination, and nothing
// outside it changes.
void TestTileRenderer::i420MatchesTheBgrPicture()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, target);
    QFETCH(QRect, zoom);
    const int w = picture.width(), h = picture.height();
    // A smooth picture: colours change slowly, as in a camera's.
    std::vector<unsigned char> bgr(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &bgr[(size_t(y) * w + x) * 3];
            p[0] = uchar(40 + 160 * x / w);
            p[1] = uchar(30 + 180 * y / h);
            p[2] = uchar(220 - 150 * (x + y) / (w + h));
        }
    }
    std::vector<unsigned char> i420(size_t(w) * h * 3 / 2);
    uint8_t* py = i420.data();
    uint8_t* pu = py + w * h;
    uint8_t* pv = pu + (w / 2) * (h / 2);
    QCOMPARE(libyuv::RGB24ToI420(bgr.data(), w * 3, py, w, pu, w / 2, pv, w / 2, w, h), 0);
    std::vector<unsigned char> back(bgr.size());
    QCOMPARE(libyuv::I420ToRGB24(py, w, pu, w / 2, pv, w / 2, back.data(), w * 3, w, h), 0);

    const auto draw = [&](int format, const unsigned char* data) {
        QXvVideoEngine engine;
        aim(engine, target, zoom);
        QImage canvas = blankCanvas();
        const int result = engine.display1(&canvas, unsigned(format), unsigned(w), unsigned(h), data, !zoom.isNull());
        return std::make_pair(result, canvas);
    };
    const auto [yuvResult, fromYuv] = draw(MediaOutputFormat::I420, i420.data());
    const auto [bgrResult, fromBgr] = draw(MediaOutputFormat::BGR24, back.data());
    QCOMPARE(yuvResult, 0);
    QCOMPARE(bgrResult, 0);
    const QRect inside = target & fromBgr.rect();
    QVERIFY(!inside.isEmpty());
    double difference = 0;
    int counted = 0;
    for (int y = 0; y < fromBgr.height(); ++y) {
        for (int x = 0; x < fromBgr.width(); ++x) {
            const QColor a = fromYuv.pixelColor(x, y);
            const QColor b = fromBgr.pixelColor(x, y);
            if (!inside.contains(x, y)) {
                QCOMPARE(a, Background);
                continue;
            }
            difference += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
            counted += 3;
        }
    }
    QCOMPARE(counted, inside.width() * inside.height() * 3);
    QVERIFY2(difference / counted < 3, qPrintable(QString::number(difference / counted)));
}

void TestTileRenderer::i420PicksTheNearestPixels_data() { i420MatchesTheBgrPicture_data(); }

// Every drawn pixel is exactly the picture's pixel under its centre: a grey
// picture whose luma differs from each neighbour shows any pixel taken one
// off (a smoothed or shifted pick) or a row or column left out.
void TestTileRenderer::i420PicksTheNearestPixels()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, target);
    QFETCH(QRect, zoom);
    const int w = picture.width(), h = picture.height();
    std::vector<unsigned char> i420(size_t(w) * h * 3 / 2, 128);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            i420[size_t(y) * w + x] = uchar(16 + (x * 7 + y * 13) % 220);
    const uint8_t* py = i420.data();
    const uint8_t* pu = py + w * h;
    const uint8_t* pv = pu + (w / 2) * (h / 2);
    QImage whole(w, h, QImage::Format_RGB32);
    QCOMPARE(libyuv::I420ToARGB(py, w, pu, w / 2, pv, w / 2, whole.bits(), int(whole.bytesPerLine()), w, h), 0);

    QXvVideoEngine engine;
    aim(engine, target, zoom);
    const QRect source = zoom.isNull() ? QRect(0, 0, w, h) : zoom;
    QImage canvas = blankCanvas();
    QCOMPARE(engine.display1(&canvas, MediaOutputFormat::I420, unsigned(w), unsigned(h), i420.data(), !zoom.isNull()),
             0);
    // Twice: the second picture goes through the kept tables and scratch.
    QCOMPARE(engine.display1(&canvas, MediaOutputFormat::I420, unsigned(w), unsigned(h), i420.data(), !zoom.isNull()),
             0);
    const QRect inside = target & canvas.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const int fromY =
            source.y() + NearestPlaneScaler::sourceIndex(y - target.y(), target.height(), source.height());
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int fromX =
                source.x() + NearestPlaneScaler::sourceIndex(x - target.x(), target.width(), source.width());
            if (canvas.pixel(x, y) != whole.pixel(fromX, fromY))
                QFAIL(qPrintable(
                    QStringLiteral("(%1,%2) is not the picture's (%3,%4)").arg(x).arg(y).arg(fromX).arg(fromY)));
        }
    }
}

void TestTileRenderer::i420InBandsEqualsOnePass_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("target");  // the canvas is 480x440
    QTest::addColumn<QRect>("zoom");    // null: the whole picture
    QTest::newRow("enlarged over many bands, clipped at an odd top row")
        << QSize(352, 240) << QRect(5, -31, 401, 400) << QRect();
    QTest::newRow("odd height clipped at the bottom") << QSize(352, 240) << QRect(3, 60, 472, 433) << QRect();
    QTest::newRow("clipped at every side, odd left and top") << QSize(640, 360) << QRect(-13, -17, 507, 475) << QRect();
    QTest::newRow("720p shrunk, odd height") << QSize(1280, 720) << QRect(4, 29, 394, 223) << QRect();
    QTest::newRow("zoom at odd offsets, clipped at an odd top row")
        << QSize(352, 240) << QRect(4, -9, 472, 427) << QRect(89, 61, 175, 119);
    QTest::newRow("lower than a band, clipped at an odd top row")
        << QSize(352, 240) << QRect(10, -3, 200, 11) << QRect();
}

// Scaled and made colour a band of rows at a time, the picture is the very
// one that scaling all three planes whole and converting them in one pass
// from the first row on the canvas gives: there rows pair with chroma rows
// counted from that row, odd or not. Luma and both chroma planes differ
// from pixel to pixel and row to row, so a band that starts one row off or
// pairs its rows with the wrong chroma row shows, and nothing outside the
// destination changes.
void TestTileRenderer::i420InBandsEqualsOnePass()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, target);
    QFETCH(QRect, zoom);
    const int w = picture.width(), h = picture.height();
    const int chromaW = w / 2, chromaH = h / 2;
    std::vector<unsigned char> i420(size_t(w) * h * 3 / 2);
    uint8_t* py = i420.data();
    uint8_t* pu = py + w * h;
    uint8_t* pv = pu + chromaW * chromaH;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            py[y * w + x] = uint8_t(16 + (x * 7 + y * 13) % 220);
    for (int y = 0; y < chromaH; ++y) {
        for (int x = 0; x < chromaW; ++x) {
            pu[y * chromaW + x] = uint8_t(28 + (x * 11 + y * 5) % 200);
            pv[y * chromaW + x] = uint8_t(28 + (x * 3 + y * 17) % 200);
        }
    }

    const QRect source = zoom.isNull() ? QRect(0, 0, w, h) : zoom;
    // The source rectangle of a plane with `divisor` pixels a sample,
    // scaled whole to the target's size in that plane.
    const auto scaleWhole = [&](const uint8_t* plane, int stride, int divisor) {
        const int fromW = (source.width() + divisor - 1) / divisor, fromH = (source.height() + divisor - 1) / divisor;
        const int toW = (target.width() + divisor - 1) / divisor, toH = (target.height() + divisor - 1) / divisor;
        const uint8_t* first = plane + (source.y() / divisor) * stride + source.x() / divisor;
        std::vector<uint8_t> scaled(size_t(toW) * toH);
        for (int y = 0; y < toH; ++y)
            for (int x = 0; x < toW; ++x)
                scaled[size_t(y) * toW + x] = first[NearestPlaneScaler::sourceIndex(y, toH, fromH) * stride
                                                    + NearestPlaneScaler::sourceIndex(x, toW, fromW)];
        return scaled;
    };
    const std::vector<uint8_t> scaledY = scaleWhole(py, w, 1);
    const std::vector<uint8_t> scaledU = scaleWhole(pu, chromaW, 2);
    const std::vector<uint8_t> scaledV = scaleWhole(pv, chromaW, 2);
    QImage expected = blankCanvas();
    const QRect inside = target & expected.rect();
    QVERIFY(!inside.isEmpty());
    const int fromX = inside.x() - target.x(), fromY = inside.y() - target.y();
    const int strideY = target.width(), strideUV = (target.width() + 1) / 2;
    const qsizetype chromaAt = qsizetype(fromY / 2) * strideUV + fromX / 2;
    QCOMPARE(libyuv::I420ToARGB(scaledY.data() + qsizetype(fromY) * strideY + fromX, strideY, scaledU.data() + chromaAt,
                                strideUV, scaledV.data() + chromaAt, strideUV,
                                expected.scanLine(inside.y()) + inside.x() * 4, int(expected.bytesPerLine()),
                                inside.width(), inside.height()),
             0);

    QXvVideoEngine engine;
    aim(engine, target, zoom);
    for (int turn = 0; turn < 2; ++turn) {  // the second through the kept tables and scratch
        QImage canvas = blankCanvas();
        QCOMPARE(
            engine.display1(&canvas, MediaOutputFormat::I420, unsigned(w), unsigned(h), i420.data(), !zoom.isNull()),
            0);
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (canvas.pixel(x, y) != expected.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("(%1,%2) differs from one pass").arg(x).arg(y)));
    }
}

// A stream that switches resolution mid-stream: the next picture of the
// new size fills the same destination wholly, with the new size's planes.
void TestTileRenderer::i420SizeChangeBetweenPictures()
{
    const auto solid = [](int w, int h, uint8_t y, uint8_t u, uint8_t v) {
        std::vector<unsigned char> picture(size_t(w) * h * 3 / 2, y);
        std::fill(picture.begin() + w * h, picture.begin() + w * h + (w / 2) * (h / 2), u);
        std::fill(picture.begin() + w * h + (w / 2) * (h / 2), picture.end(), v);
        return picture;
    };
    const std::vector<unsigned char> large = solid(1280, 720, 81, 90, 240);  // red
    const std::vector<unsigned char> small = solid(352, 240, 41, 240, 110);  // blue
    QXvVideoEngine engine;
    engine.setDstStartPoint(4, 29);
    engine.setDstSize(394, 223);
    QImage canvas = blankCanvas();
    QCOMPARE(engine.display1(&canvas, MediaOutputFormat::I420, 1280, 720, large.data(), false), 0);
    QVERIFY(canvas.pixelColor(200, 100).red() > 200);
    QCOMPARE(engine.display1(&canvas, MediaOutputFormat::I420, 352, 240, small.data(), false), 0);
    QCOMPARE(engine.sourceSize(), QSize(352, 240));
    for (const QPoint& p : {QPoint(4, 29), QPoint(397, 29), QPoint(4, 251), QPoint(397, 251), QPoint(200, 140)}) {
        const QColor c = canvas.pixelColor(p);
        QVERIFY2(c.blue() > 200 && c.red() < 60, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }
    QCOMPARE(canvas.pixelColor(398, 100), Background);
    QCOMPARE(canvas.pixelColor(100, 252), Background);
}

void TestTileRenderer::otherPictureFormats()
{
    QXvVideoEngine engine;
    engine.setDstStartPoint(0, 0);
    engine.setDstSize(16, 16);
    QImage canvas = blankCanvas();

    std::vector<quint16> rgb16(16 * 16, quint16(0xF800));  // red in 5-6-5
    QCOMPARE(engine.display1(&canvas, MediaOutputFormat::RGB16, 16, 16,
                             reinterpret_cast<const unsigned char*>(rgb16.data()), false),
             0);
    QCOMPARE(canvas.pixelColor(5, 5), QColor(255, 0, 0));

    std::vector<quint32> rgb32(16 * 16, 0xff0000ffu);  // blue, bytes B G R X
    QCOMPARE(engine.display1(&canvas, MediaOutputFormat::Bits32, 16, 16,
                             reinterpret_cast<const unsigned char*>(rgb32.data()), false),
             0);
    QCOMPARE(canvas.pixelColor(5, 5), QColor(0, 0, 255));

    // YUY2: two grey pixels in four bytes.
    std::vector<unsigned char> yuy2(16 * 16 * 2);
    for (size_t i = 0; i < yuy2.size(); i += 4) {
        yuy2[i] = 235;
        yuy2[i + 1] = 128;
        yuy2[i + 2] = 235;
        yuy2[i + 3] = 128;
    }
    QCOMPARE(engine.display1(&canvas, MediaOutputFormat::YUY2, 16, 16, yuy2.data(), false), 0);
    QVERIFY(canvas.pixelColor(5, 5).green() > 240);
}

void TestTileRenderer::zeroAndBadSizesAreRefused()
{
    QXvVideoEngine engine;
    engine.setDstStartPoint(4, 29);
    QCOMPARE(engine.setDstSize(472, 407), 0);
    QCOMPARE(engine.setDstSize(0, 100), -1);
    QCOMPARE(engine.setDstSize(100, 0), -1);
    QCOMPARE(engine.destinationRect(), QRect(4, 29, 472, 407));
    QCOMPARE(engine.setSrcDZSize(176, 120), 0);
    QCOMPARE(engine.setSrcDZSize(0, 5), -1);
    QCOMPARE(engine.zoomSourceRect().size(), QSize(176, 120));
    QCOMPARE(engine.setSrcSize(0, 5), -1);

    const std::vector<unsigned char> data = quadrantPicture(352, 240);
    QImage canvas = blankCanvas();
    const QImage before = canvas.copy();
    struct Case {
        unsigned format, width, height;
        const unsigned char* data;
    };
    const Case refused[] = {
        {1, 0, 240, data.data()},                                    // zero width: never read with a stale size
        {1, 352, 0, data.data()},                                    // zero height
        {1, 352, 240, nullptr},                                      // no data
        {1, 8193, 2, data.data()},                                   // wider than any picture
        {99, 352, 240, data.data()},                                 // a format without a known layout
        {unsigned(MediaOutputFormat::I420), 351, 240, data.data()},  // odd I420 width
    };
    for (const Case& c : refused)
        QCOMPARE(engine.display1(&canvas, c.format, c.width, c.height, c.data, false), -1);
    QCOMPARE(canvas, before);
    QCOMPARE(engine.display1(nullptr, 1, 352, 240, data.data(), false), -1);
}

void TestTileRenderer::convertAndKeepThenPaint()
{
    std::vector<unsigned char> data = quadrantPicture(352, 240);
    QXvVideoEngine engine;
    engine.setDstStartPoint(10, 10);
    engine.setDstSize(100, 50);
    QCOMPARE(engine.display(MediaOutputFormat::BGR24, 352, 240, data.data(), false), 0);
    std::fill(data.begin(), data.end(), 0);  // the kept picture is a copy
    QImage target = blankCanvas();
    QPainter painter(&target);
    engine.paint(painter);
    painter.end();
    QCOMPARE(target.pixelColor(10, 10), QColor(200, 0, 0));
    QCOMPARE(target.pixelColor(109, 59), QColor(200, 200, 0));
    QCOMPARE(target.pixelColor(110, 60), Background);
}

QTEST_GUILESS_MAIN(TestTileRenderer)
#include "test_tile_renderer.moc"
