#pragma once
// Scaling of a planar YCbCr 4:2:0 picture (I420, rows without padding)
// straight into a 32-bit canvas (QImage::Format_RGB32): the source rectangle
// is scaled in YCbCr to the target size first, by nearest pixel (no
// smoothing, as every other picture of a tile), and only then turned into
// colour (BT.601), so the work follows the size drawn, not the picture's.
// This goes a band of a few target rows at a time: only one band's scaled
// planes are kept, and they are still in the cache when they are turned into
// colour. The band's scratch is kept from one call to the next and changes
// only with the target size.

#include "video/NearestPlaneScaler.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

class YuvPictureScaler {
public:
    static bool canDrawInto(const QImage& canvas);
    // width and height even and positive; source lies within the picture;
    // target may reach beyond the canvas (it is clipped there). False when
    // nothing could be drawn.
    bool drawI420(const unsigned char* picture, int width, int height, const QRect& source, QImage& canvas,
                  const QRect& target);
    size_t scratchBytes() const { return m_scaled.size(); }

    // Target rows scaled and turned into colour at a time (even, so that
    // each band starts its chroma pairs as one pass over all rows would).
    static constexpr int BandRows = 16;

private:
    bool prepareScratch(size_t bytes);

    std::vector<uint8_t> m_scaled;
    NearestPlaneScaler m_luma;
    NearestPlaneScaler m_chroma;
};
