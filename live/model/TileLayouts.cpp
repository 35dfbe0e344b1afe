/*
 * Holds the layout table and turns one of its entries into rectangles. placeLayoutTiles walks the
 * grid cell by cell and asks the two helpers whether a cell starts a large tile, is covered by one
 * or stands alone. The order of the walk fixes the tile numbers, so a tile's index in the output
 * depends on where the large tiles lie.
 */
#include "live/model/TileLayouts.h"

namespace {
// The column span of -1 fails the "greater than 0" test in both helpers, so an unused entry
// matches no cell.
constexpr LayoutBigWin kNone{-1, -1, -1, -1};
}

// clang-format off
const LayoutParm winLayoutParm[kLayoutTableSize] = {
    {1, 1, 1, {kNone, kNone}, {"layout_1", "layout_1_unconf", "layout_1_unauth", "layout_1_uncoau"}},
    {4, 2, 2, {kNone, kNone}, {"layout_4", "layout_4_unconf", "layout_4_unauth", "layout_4_uncoau"}},
    {6, 3, 3, {{0, 0, 2, 2}, kNone}, {"layout_6", "layout_6_unconf", "layout_6_unauth", "layout_6_uncoau"}},
    {8, 4, 4, {{0, 0, 3, 3}, kNone}, {"layout_8", "layout_8_unconf", "layout_8_unauth", "layout_8_uncoau"}},
    {9, 3, 3, {kNone, kNone}, {"layout_9", "layout_9_unconf", "layout_9_unauth", "layout_9_uncoau"}},
    {10, 4, 4, {{0, 0, 2, 2}, {2, 0, 2, 2}}, {"layout_10", "layout_10_unconf", "layout_10_unauth", "layout_10_uncoau"}},
    {12, 4, 3, {kNone, kNone}, {"layout_12", "layout_12_unconf", "layout_12_unauth", "layout_12_uncoau"}},
    {16, 4, 4, {kNone, kNone}, {"layout_16", "layout_16_unconf", "layout_16_unauth", "layout_16_uncoau"}},
    {20, 5, 4, {kNone, kNone}, {"layout_20", "layout_20_unconf", "layout_20_unauth", "layout_20_uncoau"}},
    {24, 6, 4, {kNone, kNone}, {"layout_24", "layout_24_unconf", "layout_24_unauth", "layout_24_uncoau"}},
    {25, 5, 5, {kNone, kNone}, {"layout_25", "layout_25_unconf", "layout_25_unauth", "layout_25_uncoau"}},
    {28, 7, 4, {kNone, kNone}, {"layout_28", "layout_28_unconf", "layout_28_unauth", "layout_28_uncoau"}},
    {30, 6, 5, {kNone, kNone}, {"layout_30", "layout_30_unconf", "layout_30_unauth", "layout_30_uncoau"}},
    {32, 8, 4, {kNone, kNone}, {"layout_32", "layout_32_unconf", "layout_32_unauth", "layout_32_uncoau"}},
    {36, 6, 6, {kNone, kNone}, {"layout_36", "layout_36_unconf", "layout_36_unauth", "layout_36_uncoau"}},
    {40, 8, 5, {kNone, kNone}, {"layout_40", "layout_40_unconf", "layout_40_unauth", "layout_40_uncoau"}},
    {42, 7, 6, {kNone, kNone}, {"layout_42", "layout_42_unconf", "layout_42_unauth", "layout_42_uncoau"}},
};
// clang-format on

namespace {

// The large tile whose top-left cell is (column, row), or null.
const LayoutBigWin* bigTileAt(const LayoutParm& parm, int column, int row)
{
    for (const LayoutBigWin& big : parm.bigWin) {
        if (big.nColSpan > 0 && big.nCol == column && big.nRow == row)
            return &big;
    }
    return nullptr;
}

// Also true for the top-left cell of a large tile, so placeLayoutTiles must ask bigTileAt first;
// otherwise the large tile itself would be skipped.
bool insideBigTile(const LayoutParm& parm, int column, int row)
{
    for (const LayoutBigWin& big : parm.bigWin) {
        if (big.nColSpan > 0 && column >= big.nCol && column < big.nCol + big.nColSpan && row >= big.nRow
            && row < big.nRow + big.nRowSpan)
            return true;
    }
    return false;
}

}  // namespace

int placeLayoutTiles(int layout, int x, int y, int width, int height, TileRect* out, int capacity)
{
    if (layout < 0 || layout >= kLayoutTableSize || !out)
        return 0;
    const LayoutParm& parm = winLayoutParm[layout];
    // Whole-number division leaves the remainder unused at the right and bottom edges: a width of
    // 1000 in 3 columns gives cells of 333 and one spare pixel.
    const int cellWidth = width / parm.nColumns;
    const int cellHeight = height / parm.nRows;
    int placed = 0;
    for (int row = 0; row < parm.nRows; ++row) {
        for (int column = 0; column < parm.nColumns; ++column) {
            // Tested before each write, so a capacity of 0 or less writes nothing.
            if (placed >= parm.nWinCount || placed >= capacity)
                return placed;
            TileRect rect{x + column * cellWidth, y + row * cellHeight, cellWidth, cellHeight};
            // In the six-tile layout, cell (0, 0) becomes tile 0 with two by two cells. Cells (1,
            // 0), (0, 1) and (1, 1) are skipped, (2, 0) and (2, 1) become tiles 1 and 2, and the
            // bottom row gives tiles 3 to 5.
            if (const LayoutBigWin* big = bigTileAt(parm, column, row)) {
                rect.width = cellWidth * big->nColSpan;
                rect.height = cellHeight * big->nRowSpan;
            } else if (insideBigTile(parm, column, row)) {
                continue;
            }
            out[placed++] = rect;
        }
    }
    return placed;
}
