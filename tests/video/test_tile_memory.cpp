// The memory a live tile keeps for its pictures: the canvas it shows and one
// more image of its size the next picture is scaled into, however the
// pictures fall between the paints, and none of them once the canvas is let
// go. Read from the allocator's count of bytes in use.

#include "TileFixture.h"
#include "TileTestStreams.h"

#include <QPainter>
#include <QtTest>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define POMIX_TEST_SANITIZER_ALLOCATOR 1
#endif
#endif
#ifdef POMIX_TEST_SANITIZER_ALLOCATOR
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

using namespace TileFixture;

namespace {

qint64 allocatedBytes()
{
#ifdef POMIX_TEST_SANITIZER_ALLOCATOR
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

constexpr int kTileWidth = 1280;
constexpr int kTileHeight = 720;
constexpr qint64 kCanvasBytes = qint64(kTileWidth) * kTileHeight * 4;

}  // namespace

class TestTileMemory : public QObject {
    Q_OBJECT
private slots:
    void twoImagesOfTheTileAtMost_data();
    void twoImagesOfTheTileAtMost();
};

void TestTileMemory::twoImagesOfTheTileAtMost_data()
{
    // A round of the live view, repeated: 'P' a picture, '.' a paint.
    QTest::addColumn<QString>("round");
    QTest::newRow("one picture a paint") << "P.";
    QTest::newRow("two between two paints (one held)") << "PP.";
    QTest::newRow("three between two paints") << "PPP.";
    QTest::newRow("paints without pictures between") << "P..";
}

void TestTileMemory::twoImagesOfTheTileAtMost()
{
    QFETCH(QString, round);
    std::unique_ptr<QWidget> widget = owner();
    TestLiveStream stream;
    stream.listAndConnect();
    QVideoWindow tile(widget.get(), QVideoWindow::LiveMode);
    tile.init();
    tile.setGeometry(0, 0, kTileWidth, kTileHeight);
    tile.setStream(&stream);
    tile.show();
    const std::vector<unsigned char> dark = bgrPicture(kTileWidth, kTileHeight, QColor(10, 10, 10));
    const std::vector<unsigned char> light = bgrPicture(kTileWidth, kTileHeight, Picture);
    QImage screen(kTileWidth, kTileHeight, QImage::Format_RGB32);
    const qint64 withCanvas = allocatedBytes();

    int pictures = 0;
    for (int rounds = 0; rounds < 12; ++rounds) {
        for (const QChar step : round) {
            if (step == 'P') {
                const std::vector<unsigned char>& data = pictures++ % 2 ? light : dark;
                tile.display(MediaOutputFormat::BGR24, kTileWidth, kTileHeight, data.data(), 0, "");
            } else {
                QPainter painter(&screen);
                tile.paint(painter);
            }
        }
    }
    // The last picture is on the screen after the paints a held one takes.
    for (int paints = 0; paints < 2; ++paints) {
        QPainter painter(&screen);
        tile.paint(painter);
    }
    QCOMPARE(screen.pixelColor(640, 360), pictures % 2 ? QColor(10, 10, 10) : Picture);
    const qint64 kept = allocatedBytes() - withCanvas;
    QVERIFY2(kept <= kCanvasBytes * 5 / 4,
             qPrintable(QString("%1 bytes kept beside a canvas of %2").arg(kept).arg(kCanvasBytes)));

    tile.releaseCanvas();
    const qint64 released = withCanvas - allocatedBytes();
    QVERIFY2(released >= kCanvasBytes * 3 / 4,
             qPrintable(QString("%1 bytes let go with a canvas of %2").arg(released).arg(kCanvasBytes)));
}

QTEST_MAIN(TestTileMemory)
#include "test_tile_memory.moc"
