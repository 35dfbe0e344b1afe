#include "TileFrameCodes.h"

namespace {

// Kept off each tile's edge: its border and the gap between tiles.
constexpr int kTileInsetPixels = 3;
// The code band sits under the title bar, in the top part of the tile.
constexpr int kBandSearchDivisor = 2;
// The code reader samples the middle row of a band this many rows high.
constexpr int kCodeRowsPerTry = 8;

}  // namespace

QRect tileCell(const QRect& videoArea, int columns, int i)
{
    const int column = i % columns;
    const int row = i / columns;
    const int left = videoArea.left() + column * videoArea.width() / columns;
    const int right = videoArea.left() + (column + 1) * videoArea.width() / columns;
    const int top = videoArea.top() + row * videoArea.height() / columns;
    const int bottom = videoArea.top() + (row + 1) * videoArea.height() / columns;
    return QRect(left, top, right - left, bottom - top - kCodeRowsPerTry);
}

QRect tileCodeBand(const quint8* screen, int stride, const QRect& tile, int channel)
{
    const int width = tile.width() - 2 * kTileInsetPixels;
    if (width < 64)
        return {};
    const int lastTop = tile.top() + tile.height() / kBandSearchDivisor;
    for (int top = tile.top(); top <= lastTop; ++top) {
        recsim::FrameCode code;
        const quint8* row = screen + qsizetype(top) * stride + tile.left() + kTileInsetPixels;
        if (recsim::readFrameCode(row, stride, width, kCodeRowsPerTry, &code) && code.channel == channel)
            return QRect(tile.left() + kTileInsetPixels, top, width, kCodeRowsPerTry);
    }
    return {};
}

std::optional<recsim::FrameCode> readCodeBand(const quint8* band, int width)
{
    recsim::FrameCode code;
    if (!recsim::readFrameCode(band, width, width, kCodeRowsPerTry, &code))
        return std::nullopt;
    return code;
}

int tilesShowingTheirChannel(const quint8* screen, int stride, const QRect& videoArea, int columns)
{
    int shown = 0;
    for (int i = 0; i < columns * columns; ++i)
        if (!tileCodeBand(screen, stride, tileCell(videoArea, columns, i), i).isEmpty())
            ++shown;
    return shown;
}
