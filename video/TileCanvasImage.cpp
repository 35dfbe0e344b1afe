/*
 * Makes the 32-bit canvases and carries surroundings from one to another. copyAroundHole splits
 * the area outside the hole into at most four rectangles, and copyPart moves each with one memcpy
 * per row.
 */
#include "video/TileCanvasImage.h"

#include <cstring>

namespace {
// 72 dots per inch: 72 / 0.0254 is about 2835.
constexpr int CanvasDotsPerMetre = 2835;

void copyPart(QImage& to, const QImage& from, const QRect& part)
{
    if (part.isEmpty())
        return;
    // Four bytes a pixel. Nothing here checks bounds: the caller has clipped the part and compared
    // the image sizes.
    const size_t offset = size_t(part.x()) * 4;
    const size_t rowBytes = size_t(part.width()) * 4;
    for (int y = part.top(); y <= part.bottom(); ++y)
        std::memcpy(to.scanLine(y) + offset, from.constScanLine(y) + offset, rowBytes);
}
}

QImage newUnfilledTileCanvas(QSize size)
{
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_RGB32);
    if (!image.isNull()) {
        image.setDotsPerMeterX(CanvasDotsPerMetre);
        image.setDotsPerMeterY(CanvasDotsPerMetre);
    }
    return image;
}

QImage newTileCanvas(QSize size)
{
    QImage image = newUnfilledTileCanvas(size);
    if (!image.isNull())
        image.fill(Qt::black);
    return image;
}

void copyAroundHole(QImage& to, const QImage& from, const QRect& hole, const QRect& within)
{
    if (to.isNull() || to.size() != from.size() || to.depth() != 32 || from.depth() != 32)
        return;
    const QRect whole = within.isNull() ? from.rect() : within & from.rect();
    const QRect inside = hole & whole;
    if (inside.isEmpty()) {
        copyPart(to, from, whole);
        return;
    }
    // Above, below, left and right of the hole.
    copyPart(to, from, QRect(whole.left(), whole.top(), whole.width(), inside.top() - whole.top()));
    // bottom() is the last row inside, hence the + 1. In rows 0 to 99 with a hole over 20 to 79,
    // this part starts at 80 and has 99 - 79 = 20 rows.
    copyPart(to, from, QRect(whole.left(), inside.bottom() + 1, whole.width(), whole.bottom() - inside.bottom()));
    // The side parts span only the hole's rows, so no corner is copied twice.
    copyPart(to, from, QRect(whole.left(), inside.top(), inside.left() - whole.left(), inside.height()));
    copyPart(to, from, QRect(inside.right() + 1, inside.top(), whole.right() - inside.right(), inside.height()));
}
