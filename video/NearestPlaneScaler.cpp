#include "video/NearestPlaneScaler.h"

#include <cstddef>
#include <cstring>

namespace {

constexpr int kPrefetchStrideBytes = 64;  // one cache line

void prefetchRow(const uint8_t* row, int bytes)
{
    for (int offset = 0; offset < bytes; offset += kPrefetchStrideBytes)
        __builtin_prefetch(row + offset);
    __builtin_prefetch(row + bytes - 1);
}

void pickColumns(const uint8_t* in, const int* columns, uint8_t* out, int count)
{
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const uint8_t a = in[columns[i]];
        const uint8_t b = in[columns[i + 1]];
        const uint8_t c = in[columns[i + 2]];
        const uint8_t d = in[columns[i + 3]];
        out[i] = a;
        out[i + 1] = b;
        out[i + 2] = c;
        out[i + 3] = d;
    }
    for (; i < count; ++i)
        out[i] = in[columns[i]];
}

}

void NearestPlaneScaler::prepareColumns(int sourceWidth, int targetWidth)
{
    if (sourceWidth == m_sourceWidth && targetWidth == m_targetWidth)
        return;
    m_columns.resize(size_t(targetWidth));
    for (int i = 0; i < targetWidth; ++i)
        m_columns[size_t(i)] = sourceIndex(i, targetWidth, sourceWidth);
    m_sourceWidth = sourceWidth;
    m_targetWidth = targetWidth;
}

void NearestPlaneScaler::scale(const uint8_t* source, int sourceStride, int sourceWidth, int sourceHeight,
                               uint8_t* target, int targetStride, int targetWidth, int targetHeight)
{
    if (!source || !target || sourceWidth <= 0 || sourceHeight <= 0 || targetWidth <= 0 || targetHeight <= 0)
        return;
    prepareColumns(sourceWidth, targetWidth);
    const int* columns = m_columns.data();
    int previousRow = -1;
    const uint8_t* previousOut = nullptr;
    int row = sourceIndex(0, targetHeight, sourceHeight);
    for (int y = 0; y < targetHeight; ++y) {
        uint8_t* out = target + std::ptrdiff_t(y) * targetStride;
        const int nextRow = y + 1 < targetHeight ? sourceIndex(y + 1, targetHeight, sourceHeight) : row;
        if (row == previousRow) {
            // Enlarged pictures repeat rows: copy the one just made.
            std::memcpy(out, previousOut, size_t(targetWidth));
        } else {
            if (nextRow != row)
                prefetchRow(source + std::ptrdiff_t(nextRow) * sourceStride, sourceWidth);
            pickColumns(source + std::ptrdiff_t(row) * sourceStride, columns, out, targetWidth);
            previousRow = row;
            previousOut = out;
        }
        row = nextRow;
    }
}
