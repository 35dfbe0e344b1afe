#pragma once
// Nearest-pixel scaling of one 8-bit plane (a luma or chroma plane of a
// planar picture): every target pixel takes the source pixel that covers its
// centre, the same choice PictureScaler makes for 24-bit pictures. While one
// row is picked the source row of the next is fetched ahead, since the
// source usually comes cold from memory and only some of its rows are read.
// A plane may be scaled a band of rows at a time (the rows do not depend on
// each other). The column table (NearestColumnPicker) is kept from one call
// to the next and changes only with the widths.

#include "video/NearestColumnPicker.h"

#include <cstdint>

class NearestPlaneScaler {
public:
    // Both sizes positive; the source rows hold sourceWidth bytes each,
    // sourceStride apart, and the target rows targetWidth, targetStride apart.
    void scale(const uint8_t* source, int sourceStride, int sourceWidth, int sourceHeight, uint8_t* target,
               int targetStride, int targetWidth, int targetHeight);
    // Only rows [firstRow, firstRow + rowCount) of the plane scaled to
    // targetHeight rows, row firstRow written at target.
    void scaleRows(const uint8_t* source, int sourceStride, int sourceWidth, int sourceHeight, uint8_t* target,
                   int targetStride, int targetWidth, int targetHeight, int firstRow, int rowCount);

    // The source index whose pixel covers the centre of target pixel i.
    static int sourceIndex(int i, int targetLength, int sourceLength)
    {
        return int(((2LL * i + 1) * sourceLength) / (2LL * targetLength));
    }

private:
    void prepareColumns(int sourceWidth, int targetWidth);

    NearestColumnPicker m_picker;
    int m_sourceWidth = 0;
    int m_targetWidth = 0;
};
