#pragma once
// The tile layouts of the live view: the constant table winLayoutParm (17
// descriptions; the live view uses entries 0 to 7) and the placement of a
// layout's tiles in a video area. No Qt.

struct LayoutBigWin {
    int nCol;
    int nRow;
    int nColSpan;
    int nRowSpan;  // all four -1: no large tile
};

struct LayoutParm {
    int nWinCount;
    int nColumns;
    int nRows;
    LayoutBigWin bigWin[2];
    const char* configName[4];  // settings section under channel filter 0..3
};

constexpr int kLayoutTableSize = 17;
constexpr int kLiveLayoutCount = 8;    // layouts 0..7: 1, 4, 6, 8, 9, 10, 12, 16 tiles
constexpr int kSixteenTileLayout = 7;  // the default layout
constexpr int kMaxLayoutTiles = 16;    // tiles of the largest live layout

extern const LayoutParm winLayoutParm[kLayoutTableSize];

struct TileRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TileRect&) const = default;
};

// Places the tiles of layout `layout` (0 .. kLayoutTableSize - 1) in the
// area at (x, y) of raw size width x height: cells of floor(width / columns)
// by floor(height / rows), walked row by row and, within a row, column by
// column; the top-left cell of a large tile takes the next tile with its
// span, the other cells of a large tile are skipped. Writes nWinCount
// rectangles (at most `capacity`) and returns how many it wrote; 0 for a
// layout out of range.
int placeLayoutTiles(int layout, int x, int y, int width, int height, TileRect* out, int capacity);
