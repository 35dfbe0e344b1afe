#pragma once
// Nearest-pixel scaling of a 24-bit BGR picture straight into a 32-bit
// canvas (QImage::Format_RGB32), in one pass over the target pixels: the
// colour order changes on the way, and no copy of the picture is made.

#include <QImage>
#include <QRect>

#include <vector>

class PictureScaler {
public:
    static bool canDrawInto(const QImage& canvas)
    {
        return canvas.format() == QImage::Format_RGB32 || canvas.format() == QImage::Format_ARGB32_Premultiplied
            || canvas.format() == QImage::Format_ARGB32;
    }
    // source lies within the picture; target may reach beyond the canvas
    // (it is clipped there).
    void drawBgr24(const unsigned char* picture, qsizetype rowBytes, const QRect& source, QImage& canvas,
                   const QRect& target);

private:
    std::vector<int> m_columnOffsets;
};
