// Where the tiles of every layout lie: the video area of the window (bar,
// side panel, full screen) with the layout's tiles placed in it, at
// 1920x1080 and 1024x768, and every tile of the layouts with large tiles
// and of the 16-tile layout at 1920x1080 with the side panel.
#include "live/model/TileLayouts.h"
#include "live/window/VideoArea.h"

#include <QtTest>

#include <vector>

namespace {

// Both tests get their tiles here, in two steps: videoAreaFor turns the window size and panel
// state into an area, and placeLayoutTiles fills that area. The result keeps the order of
// placement, which the tests rely on when they take the first and last tile or compare a whole
// list. layout indexes winLayoutParm unchecked, so it has to be a valid index; the rows below use
// 0 to 7.
std::vector<QRect> tilesOf(int layout, int w, int h, bool sidePanel, bool fullScreen)
{
    VideoAreaInput in;
    in.windowWidth = w;
    in.windowHeight = h;
    // The expected origins follow from these two sizes: beside the panel x is 307 + 2 = 309, and
    // below the bar y is 53 + 1 = 54. Changing either number moves the expected rectangles of the
    // rows that show that panel or bar.
    in.sidePanelWidth = 307;
    in.barHeight = 53;
    in.sidePanelShown = sidePanel;
    in.fullScreen = fullScreen;
    // Columns and rows count cells, not tiles. The 6-tile rows show it: their cell is a third of
    // the area each way, because the large tile covers several cells.
    in.columns = winLayoutParm[layout].nColumns;
    in.rows = winLayoutParm[layout].nRows;
    const VideoArea a = videoAreaFor(in);
    TileRect rects[kMaxLayoutTiles];
    // The capacity goes in with the array, and the return value tells how many entries were
    // placed; the loop below copies just those.
    const int placed = placeLayoutTiles(layout, a.x, a.y, a.rawWidth, a.rawHeight, rects, kMaxLayoutTiles);
    std::vector<QRect> out;
    for (int i = 0; i < placed; ++i)
        out.push_back(QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height));
    return out;
}

}  // namespace

// The first test pins the cell size and the two end tiles for each layout on several screens and
// covers the tiles in between by general rules. The second spells out every tile for three
// layouts. Expected values are literals or plain arithmetic on them, not read from the layout
// tables, so a change in the tables or in the rounding shows up as a failure.
class TestLayoutGeometry : public QObject {
    Q_OBJECT
private slots:
    // Rows: screen, panels, layout; the cell size, the first tile (the large
    // one where the layout has one) and the last tile (the bottom-right cell).
    void everyLayoutOnEveryScreen_data()
    {
        // The values streamed into each row follow this column order, and the names and types must
        // match the QFETCH lines of the test. A new column needs a value in every row.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("sidePanel");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("last");
        // The area is 1920 - 309 - 2 = 1609 wide and 1080 - 54 - 1 = 1025 high. With one tile, the
        // cell, the first tile and the last tile are all that area.
        QTest::newRow("1920x1080, side panel, 1 tiles") << 1920 << 1080 << true << false << 0 << QSize(1609, 1025)
                                                        << QRect(309, 54, 1609, 1025) << QRect(309, 54, 1609, 1025);
        // Cells are rounded down: 1609 / 2 gives 804 and 1025 / 2 gives 512, and the odd pixel
        // stays unused at the right and bottom. The last tile starts at 309 + 804 = 1113 and 54 +
        // 512 = 566.
        QTest::newRow("1920x1080, side panel, 4 tiles") << 1920 << 1080 << true << false << 1 << QSize(804, 512)
                                                        << QRect(309, 54, 804, 512) << QRect(1113, 566, 804, 512);
        // On a grid of 3 by 3 cells the large tile takes 2 by 2, so 1072 by 682. The last cell
        // starts two cells in: 309 + 2 * 536 = 1381 and 54 + 2 * 341 = 736.
        QTest::newRow("1920x1080, side panel, 6 tiles") << 1920 << 1080 << true << false << 2 << QSize(536, 341)
                                                        << QRect(309, 54, 1072, 682) << QRect(1381, 736, 536, 341);
        // Here the grid is 4 by 4 and the large tile takes 3 by 3 cells: 3 * 402 = 1206 and 3 *
        // 256 = 768.
        QTest::newRow("1920x1080, side panel, 8 tiles") << 1920 << 1080 << true << false << 3 << QSize(402, 256)
                                                        << QRect(309, 54, 1206, 768) << QRect(1515, 822, 402, 256);
        QTest::newRow("1920x1080, side panel, 9 tiles") << 1920 << 1080 << true << false << 4 << QSize(536, 341)
                                                        << QRect(309, 54, 536, 341) << QRect(1381, 736, 536, 341);
        QTest::newRow("1920x1080, side panel, 10 tiles") << 1920 << 1080 << true << false << 5 << QSize(402, 256)
                                                         << QRect(309, 54, 804, 512) << QRect(1515, 822, 402, 256);
        // The one grid with unequal sides, 4 columns by 3 rows: 1609 / 4 gives 402 and 1025 / 3
        // gives 341. Swapping columns and rows would show up in this layout only.
        QTest::newRow("1920x1080, side panel, 12 tiles") << 1920 << 1080 << true << false << 6 << QSize(402, 341)
                                                         << QRect(309, 54, 402, 341) << QRect(1515, 736, 402, 341);
        QTest::newRow("1920x1080, side panel, 16 tiles") << 1920 << 1080 << true << false << 7 << QSize(402, 256)
                                                         << QRect(309, 54, 402, 256) << QRect(1515, 822, 402, 256);
        // Without the panel x drops to 2 and the width grows to 1920 - 2 - 2 = 1916, while y and
        // the heights stay as they were.
        QTest::newRow("1920x1080, no side panel, 1 tiles") << 1920 << 1080 << false << false << 0 << QSize(1916, 1025)
                                                           << QRect(2, 54, 1916, 1025) << QRect(2, 54, 1916, 1025);
        QTest::newRow("1920x1080, no side panel, 4 tiles") << 1920 << 1080 << false << false << 1 << QSize(958, 512)
                                                           << QRect(2, 54, 958, 512) << QRect(960, 566, 958, 512);
        QTest::newRow("1920x1080, no side panel, 6 tiles") << 1920 << 1080 << false << false << 2 << QSize(638, 341)
                                                           << QRect(2, 54, 1276, 682) << QRect(1278, 736, 638, 341);
        QTest::newRow("1920x1080, no side panel, 8 tiles") << 1920 << 1080 << false << false << 3 << QSize(479, 256)
                                                           << QRect(2, 54, 1437, 768) << QRect(1439, 822, 479, 256);
        QTest::newRow("1920x1080, no side panel, 9 tiles") << 1920 << 1080 << false << false << 4 << QSize(638, 341)
                                                           << QRect(2, 54, 638, 341) << QRect(1278, 736, 638, 341);
        QTest::newRow("1920x1080, no side panel, 10 tiles") << 1920 << 1080 << false << false << 5 << QSize(479, 256)
                                                            << QRect(2, 54, 958, 512) << QRect(1439, 822, 479, 256);
        QTest::newRow("1920x1080, no side panel, 12 tiles") << 1920 << 1080 << false << false << 6 << QSize(479, 341)
                                                            << QRect(2, 54, 479, 341) << QRect(1439, 736, 479, 341);
        QTest::newRow("1920x1080, no side panel, 16 tiles") << 1920 << 1080 << false << false << 7 << QSize(479, 256)
                                                            << QRect(2, 54, 479, 256) << QRect(1439, 822, 479, 256);
        // sidePanel is still true in the full-screen rows, yet the area starts at 2, 1: full
        // screen has to win over the panel and drop the bar too. The height becomes 1080 - 1 - 1 =
        // 1078.
        QTest::newRow("1920x1080, full screen, 1 tiles") << 1920 << 1080 << true << true << 0 << QSize(1916, 1078)
                                                         << QRect(2, 1, 1916, 1078) << QRect(2, 1, 1916, 1078);
        QTest::newRow("1920x1080, full screen, 4 tiles") << 1920 << 1080 << true << true << 1 << QSize(958, 539)
                                                         << QRect(2, 1, 958, 539) << QRect(960, 540, 958, 539);
        QTest::newRow("1920x1080, full screen, 6 tiles") << 1920 << 1080 << true << true << 2 << QSize(638, 359)
                                                         << QRect(2, 1, 1276, 718) << QRect(1278, 719, 638, 359);
        QTest::newRow("1920x1080, full screen, 8 tiles") << 1920 << 1080 << true << true << 3 << QSize(479, 269)
                                                         << QRect(2, 1, 1437, 807) << QRect(1439, 808, 479, 269);
        QTest::newRow("1920x1080, full screen, 9 tiles") << 1920 << 1080 << true << true << 4 << QSize(638, 359)
                                                         << QRect(2, 1, 638, 359) << QRect(1278, 719, 638, 359);
        QTest::newRow("1920x1080, full screen, 10 tiles") << 1920 << 1080 << true << true << 5 << QSize(479, 269)
                                                          << QRect(2, 1, 958, 538) << QRect(1439, 808, 479, 269);
        QTest::newRow("1920x1080, full screen, 12 tiles") << 1920 << 1080 << true << true << 6 << QSize(479, 359)
                                                          << QRect(2, 1, 479, 359) << QRect(1439, 719, 479, 359);
        QTest::newRow("1920x1080, full screen, 16 tiles") << 1920 << 1080 << true << true << 7 << QSize(479, 269)
                                                          << QRect(2, 1, 479, 269) << QRect(1439, 808, 479, 269);
        // At this size the area is square, 1024 - 309 - 2 = 713 by 768 - 54 - 1 = 713, so the
        // cells are square as well, except in the 12-tile layout with its 178 by 237.
        QTest::newRow("1024x768, side panel, 1 tiles") << 1024 << 768 << true << false << 0 << QSize(713, 713)
                                                       << QRect(309, 54, 713, 713) << QRect(309, 54, 713, 713);
        QTest::newRow("1024x768, side panel, 4 tiles") << 1024 << 768 << true << false << 1 << QSize(356, 356)
                                                       << QRect(309, 54, 356, 356) << QRect(665, 410, 356, 356);
        QTest::newRow("1024x768, side panel, 6 tiles") << 1024 << 768 << true << false << 2 << QSize(237, 237)
                                                       << QRect(309, 54, 474, 474) << QRect(783, 528, 237, 237);
        QTest::newRow("1024x768, side panel, 8 tiles") << 1024 << 768 << true << false << 3 << QSize(178, 178)
                                                       << QRect(309, 54, 534, 534) << QRect(843, 588, 178, 178);
        QTest::newRow("1024x768, side panel, 9 tiles") << 1024 << 768 << true << false << 4 << QSize(237, 237)
                                                       << QRect(309, 54, 237, 237) << QRect(783, 528, 237, 237);
        QTest::newRow("1024x768, side panel, 10 tiles") << 1024 << 768 << true << false << 5 << QSize(178, 178)
                                                        << QRect(309, 54, 356, 356) << QRect(843, 588, 178, 178);
        QTest::newRow("1024x768, side panel, 12 tiles") << 1024 << 768 << true << false << 6 << QSize(178, 237)
                                                        << QRect(309, 54, 178, 237) << QRect(843, 528, 178, 237);
        QTest::newRow("1024x768, side panel, 16 tiles") << 1024 << 768 << true << false << 7 << QSize(178, 178)
                                                        << QRect(309, 54, 178, 178) << QRect(843, 588, 178, 178);
    }

    void everyLayoutOnEveryScreen()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, sidePanel);
        QFETCH(bool, fullScreen);
        QFETCH(int, layout);
        QFETCH(QSize, cell);
        QFETCH(QRect, first);
        QFETCH(QRect, last);
        const std::vector<QRect> tiles = tilesOf(layout, width, height, sidePanel, fullScreen);
        // The count is compared first because a failed QCOMPARE leaves the function, so an empty
        // result never reaches front() and back().
        QCOMPARE(int(tiles.size()), winLayoutParm[layout].nWinCount);
        QCOMPARE(tiles.front(), first);
        QCOMPARE(tiles.back(), last);
        // Tiles never overlap and every tile is a whole number of cells.
        for (size_t i = 0; i < tiles.size(); ++i) {
            // A large tile of 1072 over a cell of 536 leaves 0. A tile stretched by a leftover
            // pixel, say to 537, would leave 1 and fail.
            QCOMPARE(tiles[i].width() % cell.width(), 0);
            QCOMPARE(tiles[i].height() % cell.height(), 0);
            // Starting at i + 1 tests each pair once. Tiles that merely touch do not intersect:
            // one at x 309 and 804 wide covers pixels up to 1112, and its neighbour starts at
            // 1113.
            for (size_t j = i + 1; j < tiles.size(); ++j)
                QVERIFY2(!tiles[i].intersects(tiles[j]), qPrintable(QString("tiles %1 and %2").arg(i).arg(j)));
        }
    }

    void worked1920x1080WithSidePanel_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<QRect>>("expected");
        QList<QRect> sixteen;
        // Tiles run row by row, i % 4 giving the column and i / 4 the row. Tile 6 is in column 2
        // of row 1, so it starts at 309 + 804 = 1113 and 54 + 256 = 310.
        for (int i = 0; i < 16; ++i)
            sixteen << QRect(309 + (i % 4) * 402, 54 + (i / 4) * 256, 402, 256);
        QTest::newRow("16 tiles") << 7 << sixteen;
        // The large tile comes first, then the two cells to its right from top to bottom, then the
        // bottom row from left to right.
        QTest::newRow("6 tiles") << 2 << QList<QRect>{QRect(309, 54, 1072, 682),  QRect(1381, 54, 536, 341),
                                                      QRect(1381, 395, 536, 341), QRect(309, 736, 536, 341),
                                                      QRect(845, 736, 536, 341),  QRect(1381, 736, 536, 341)};
        // Two large tiles side by side fill the top half, and two rows of four single cells follow
        // below.
        QTest::newRow("10 tiles") << 5 << QList<QRect>{QRect(309, 54, 804, 512),   QRect(1113, 54, 804, 512),
                                                       QRect(309, 566, 402, 256),  QRect(711, 566, 402, 256),
                                                       QRect(1113, 566, 402, 256), QRect(1515, 566, 402, 256),
                                                       QRect(309, 822, 402, 256),  QRect(711, 822, 402, 256),
                                                       QRect(1113, 822, 402, 256), QRect(1515, 822, 402, 256)};
    }

    void worked1920x1080WithSidePanel()
    {
        QFETCH(int, layout);
        QFETCH(QList<QRect>, expected);
        const std::vector<QRect> tiles = tilesOf(layout, 1920, 1080, true, false);
        // The vector becomes a QList so that both sides have the same type. List equality covers
        // the number of tiles and their order as well as the rectangles.
        QCOMPARE(QList<QRect>(tiles.begin(), tiles.end()), expected);
    }
};

// No application object is created; the tests only do arithmetic on rectangles. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestLayoutGeometry)
#include "test_layout_geometry.moc"
