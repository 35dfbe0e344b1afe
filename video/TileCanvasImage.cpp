#include "video/TileCanvasImage.h"

#include <cstring>

namespace {
constexpr int CanvasDotsPerMetre = 2835;

void copyPart(QImage& to, const QImage& from, const QRect& part)
{
    if (part.isEmpty())
        return;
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

void copyAroundHole(QImage& to, const QImage& from, const QRect& hole)
{
    if (to.isNull() || to.size() != from.size() || to.depth() != 32 || from.depth() != 32)
        return;
    const QRect whole = from.rect();
    const QRect inside = hole & whole;
    if (inside.isEmpty()) {
        copyPart(to, from, whole);
        return;
    }
    // Above, below, left and right of the hole.
    copyPart(to, from, QRect(0, 0, whole.width(), inside.top()));
    copyPart(to, from, QRect(0, inside.bottom() + 1, whole.width(), whole.height() - inside.bottom() - 1));
    copyPart(to, from, QRect(0, inside.top(), inside.left(), inside.height()));
    copyPart(to, from, QRect(inside.right() + 1, inside.top(), whole.width() - inside.right() - 1, inside.height()));
}
