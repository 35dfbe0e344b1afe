// The memory live tiles keep for their pictures: the canvases they show
// and the few images of a tile's size that the tiles share to scale their
// next pictures into, however many tiles there are and however the
// pictures fall between the paints, and none of them once the canvases are
// let go. Read from the allocator's count of bytes in use.

#include "TileFixture.h"
#include "TileTestStreams.h"

#include "video/SpareTileCanvases.h"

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

constexpr int kTileWidth = 960;
constexpr int kTileHeight = 540;
constexpr qint64 kCanvasBytes = qint64(kTileWidth) * kTileHeight * 4;

struct LiveTiles {
    explicit LiveTiles(int count) : widget(owner())
    {
        for (int k = 0; k < count; ++k) {
            streams.push_back(std::make_unique<TestLiveStream>());
            streams.back()->listAndConnect();
            auto tile = std::make_unique<QVideoWindow>(widget.get(), QVideoWindow::LiveMode);
            tile->init();
            tile->setGeometry(0, 0, kTileWidth, kTileHeight);
            tile->setStream(streams.back().get());
            tile->show();
            // Tiles that look unlike around their pictures: event-highlight
            // bands in red or black, bars beside the picture in half of
            // them, a frame and title bar of its own in the first.
            streams.back()->highlight = true;
            tile->setHighlightSelected(k % 2 == 1);
            tile->setAspectRatio(k % 4 >= 2);
            tile->setSelected(k == 0, true);
            tiles.push_back(std::move(tile));
        }
    }
    std::unique_ptr<QWidget> widget;
    std::vector<std::unique_ptr<TestLiveStream>> streams;
    std::vector<std::unique_ptr<QVideoWindow>> tiles;
};

}  // namespace

class TestTileMemory : public QObject {
    Q_OBJECT
private slots:
    void aFewSparesServeAllTiles_data();
    void aFewSparesServeAllTiles();
};

void TestTileMemory::aFewSparesServeAllTiles_data()
{
    // A round of the live view, repeated: 'P' a picture for every tile, '.'
    // a paint of every tile.
    QTest::addColumn<int>("tiles");
    QTest::addColumn<QString>("round");
    QTest::newRow("one picture a paint") << 1 << "P.";
    QTest::newRow("two between two paints (one held)") << 1 << "PP.";
    QTest::newRow("three between two paints") << 1 << "PPP.";
    QTest::newRow("paints without pictures between") << 1 << "P..";
    QTest::newRow("eight tiles, one picture a paint") << 8 << "P.";
    QTest::newRow("eight tiles, two between two paints") << 8 << "PP.";
}

// Beside the canvases the tiles show, the pictures take no more than the
// shared spares of a tile's size, whatever the number of tiles, and every
// tile keeps its own frame, title bar and bars; when the tiles let their
// canvases go, the spares go too.
void TestTileMemory::aFewSparesServeAllTiles()
{
    QFETCH(int, tiles);
    QFETCH(QString, round);
    LiveTiles view(tiles);
    const std::vector<unsigned char> dark = bgrPicture(kTileWidth, kTileHeight, QColor(10, 10, 10));
    const std::vector<unsigned char> light = bgrPicture(kTileWidth, kTileHeight, Picture);
    QImage screen(kTileWidth, kTileHeight, QImage::Format_RGB32);
    const auto paintAll = [&] {
        for (const auto& tile : view.tiles) {
            QPainter painter(&screen);
            tile->paint(painter);
        }
    };
    const qint64 withCanvases = allocatedBytes();

    int pictures = 0;
    for (int rounds = 0; rounds < 12; ++rounds) {
        for (const QChar step : round) {
            if (step == 'P') {
                const std::vector<unsigned char>& data = pictures++ % 2 ? light : dark;
                for (const auto& tile : view.tiles)
                    tile->display(MediaOutputFormat::BGR24, kTileWidth, kTileHeight, data.data(), 0, "");
            } else {
                paintAll();
            }
        }
    }
    // The last picture is on the screen after the paints a held one takes,
    // and each tile keeps its own look around it.
    paintAll();
    paintAll();
    const QColor last = pictures % 2 ? QColor(10, 10, 10) : Picture;
    for (int k = 0; k < tiles; ++k) {
        QPainter painter(&screen);
        view.tiles[size_t(k)]->paint(painter);
        painter.end();
        QCOMPARE(screen.pixelColor(480, 270), last);
        QCOMPARE(screen.pixelColor(6, 31), k % 2 ? Red : Black);
        QCOMPARE(screen.pixelColor(20, 270), k % 4 >= 2 ? Black : last);
        QCOMPARE(screen.pixelColor(2, 2), k == 0 ? SelectedColour : OtherColour);
        QCOMPARE(screen.pixelColor(5, 5), k == 0 ? SelectedColour : OtherColour);
    }
    const qint64 kept = allocatedBytes() - withCanvases;
    QVERIFY2(kept <= kCanvasBytes * SpareTileCanvases::kMostOfASize + kCanvasBytes / 4,
             qPrintable(QString("%1 bytes kept beside canvases of %2").arg(kept).arg(kCanvasBytes)));

    for (const auto& tile : view.tiles)
        tile->releaseCanvas();
    const qint64 released = withCanvases - allocatedBytes();
    QVERIFY2(released >= kCanvasBytes * tiles - kCanvasBytes / 4,
             qPrintable(QString("%1 bytes let go by %2 canvases of %3").arg(released).arg(tiles).arg(kCanvasBytes)));
}

QTEST_MAIN(TestTileMemory)
#include "test_tile_memory.moc"
