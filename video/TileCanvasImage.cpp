#include "video/TileCanvasImage.h"

#include <cstring>

namespace {
constexpr int CanvasDotsPerMetre = 2835;

// Whole rows of `from` into `to`, images with rows of the same length.
void copyRows(uchar* to, const uchar* from, qsizetype rowBytes, int top, int rows)
{
    if (rows > 0)
        std::memcpy(to + qsizetype(top) * rowBytes, from + qsizetype(top) * rowBytes, size_t(rowBytes) * size_t(rows));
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
    if (to.isNull() || to.size() != from.size() || to.depth() != 32 || from.depth() != 32
        || to.bytesPerLine() != from.bytesPerLine())
        return;
    const QRect whole = from.rect();
    QRect inside = hole & whole;
    if (inside.isEmpty())
        inside = QRect(0, whole.height(), whole.width(), 0);
    uchar* target = to.bits();
    const uchar* source = from.constBits();
    const qsizetype rowBytes = from.bytesPerLine();
    const size_t width = size_t(whole.width()) * 4;
    // Above and below the hole whole rows, beside it the parts left and
    // right of it.
    copyRows(target, source, rowBytes, 0, inside.top());
    copyRows(target, source, rowBytes, inside.bottom() + 1, whole.height() - inside.bottom() - 1);
    const size_t left = size_t(inside.left()) * 4;
    const size_t right = size_t(inside.right() + 1) * 4;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const qsizetype row = qsizetype(y) * rowBytes;
        if (left > 0)
            std::memcpy(target + row, source + row, left);
        if (right < width)
            std::memcpy(target + row + qsizetype(right), source + row + qsizetype(right), width - right);
    }
}
