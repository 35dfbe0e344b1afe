/*
 * Scales a plane of single bytes by nearest pixel, whole or in bands of target rows. scale() is
 * scaleRows() over the full height; scaleRows() prepares the column table, then picks each new
 * source row through m_picker and copies repeated ones. The table stays in the object between
 * calls, so threads sharing one scaler could change it under each other.
 */
#include "video/NearestPlaneScaler.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

constexpr int kPrefetchStrideBytes = 64;  // one cache line

void prefetchRow(const uint8_t* row, int bytes)
{
    for (int offset = 0; offset < bytes; offset += kPrefetchStrideBytes)
        __builtin_prefetch(row + offset);
    // A row need not start on a cache line, so its last byte may lie in a line the steps missed:
    // 70 bytes starting 60 into a line touch three lines, the loop only two.
    __builtin_prefetch(row + bytes - 1);
}

}

void NearestPlaneScaler::prepareColumns(int sourceWidth, int targetWidth)
{
    // The table depends on the two widths alone, so further bands and pictures of the same widths
    // reuse it.
    if (sourceWidth == m_sourceWidth && targetWidth == m_targetWidth)
        return;
    std::vector<int> columns(static_cast<size_t>(targetWidth));
    for (int i = 0; i < targetWidth; ++i)
        columns[size_t(i)] = sourceIndex(i, targetWidth, sourceWidth);
    m_picker.prepare(columns, sourceWidth);
    m_sourceWidth = sourceWidth;
    m_targetWidth = targetWidth;
}

void NearestPlaneScaler::scale(const uint8_t* source, int sourceStride, int sourceWidth, int sourceHeight,
                               uint8_t* target, int targetStride, int targetWidth, int targetHeight)
{
    scaleRows(source, sourceStride, sourceWidth, sourceHeight, target, targetStride, targetWidth, targetHeight, 0,
              targetHeight);
}

// target points at the output of firstRow, not at row 0 of the whole picture, while firstRow and
// targetHeight still choose the source rows. Bad arguments leave the target untouched.
void NearestPlaneScaler::scaleRows(const uint8_t* source, int sourceStride, int sourceWidth, int sourceHeight,
                                   uint8_t* target, int targetStride, int targetWidth, int targetHeight, int firstRow,
                                   int rowCount)
{
    if (!source || !target || sourceWidth <= 0 || sourceHeight <= 0 || targetWidth <= 0 || targetHeight <= 0
        || firstRow < 0 || rowCount <= 0 || rowCount > targetHeight - firstRow)
        return;
    prepareColumns(sourceWidth, targetWidth);
    // No source row is -1, so the first row of a band is always picked and previousOut is set
    // before any copy reads it.
    int previousRow = -1;
    const uint8_t* previousOut = nullptr;
    int row = sourceIndex(firstRow, targetHeight, sourceHeight);
    for (int y = firstRow; y < firstRow + rowCount; ++y) {
        uint8_t* out = target + std::ptrdiff_t(y - firstRow) * targetStride;
        // The next row may lie in the next band: it is fetched all the same.
        const int nextRow = y + 1 < targetHeight ? sourceIndex(y + 1, targetHeight, sourceHeight) : row;
        if (row == previousRow) {
            // Enlarged pictures repeat rows: copy the one just made.
            std::memcpy(out, previousOut, size_t(targetWidth));
        } else {
            // A repeated row will be copied from the target, so its source isn't needed again.
            if (nextRow != row)
                prefetchRow(source + std::ptrdiff_t(nextRow) * sourceStride, sourceWidth);
            m_picker.pick(source + std::ptrdiff_t(row) * sourceStride, out);
            previousRow = row;
            previousOut = out;
        }
        row = nextRow;
    }
}
