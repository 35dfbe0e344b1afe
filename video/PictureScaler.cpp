/*
 * Picks source pixels for the visible part of the target, row by row, through a table of byte
 * offsets worked out once per call, so that the inner loop has no division.
 */
#include "video/PictureScaler.h"

#include "video/NearestPlaneScaler.h"

namespace {

inline int sourceIndex(int i, int targetLength, int sourceLength)
{
    return NearestPlaneScaler::sourceIndex(i, targetLength, sourceLength);
}

}

void PictureScaler::drawBgr24(const unsigned char* picture, qsizetype rowBytes, const QRect& source, QImage& canvas,
                              const QRect& target)
{
    const QRect clipped = target & canvas.rect();
    if (!picture || clipped.isEmpty() || source.isEmpty() || !canDrawInto(canvas))
        return;
    const int columns = clipped.width();
    m_columnOffsets.resize(size_t(columns));
    // Counted from the target's own left edge, so clipping cuts the picture without shifting it: a
    // target 100 wide at x = -10 starts at its pixel 10, which for a source 50 wide at x = 0 is
    // column 21 * 50 / 200 = 5, byte offset 15.
    for (int i = 0; i < columns; ++i)
        m_columnOffsets[size_t(i)] =
            3 * (source.x() + sourceIndex(clipped.x() - target.x() + i, target.width(), source.width()));

    uchar* bits = canvas.bits();
    const qsizetype canvasRowBytes = canvas.bytesPerLine();
    const int* offsets = m_columnOffsets.data();
    int previousRow = -1;
    const QRgb* previousOut = nullptr;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        const int row = source.y() + sourceIndex(y - target.y(), target.height(), source.height());
        QRgb* out = reinterpret_cast<QRgb*>(bits + y * canvasRowBytes) + clipped.x();
        if (row == previousRow) {
            // Enlarged pictures repeat rows: copy the one just made.
            std::copy(previousOut, previousOut + columns, out);
            continue;
        }
        const unsigned char* in = picture + qsizetype(row) * rowBytes;
        for (int i = 0; i < columns; ++i) {
            const unsigned char* p = in + offsets[i];
            // The alpha byte is set to full because the two ARGB32 formats that canDrawInto
            // accepts would show a zero there as transparent.
            out[i] = 0xff000000u | uint(p[2]) << 16 | uint(p[1]) << 8 | uint(p[0]);
        }
        previousRow = row;
        previousOut = out;
    }
}
