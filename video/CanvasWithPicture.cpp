/*
 * Puts a tile's picture and canvas together in two ways: by painting both through a QPainter, or
 * by copying the picture's pixels into the canvas. Both first clip the picture's place to the
 * canvas.
 */
#include "video/CanvasWithPicture.h"

#include <QPainter>
#include <QRect>

#include <cstring>

void paintCanvasWithPicture(QPainter& painter, QPoint at, const QImage& canvas, const QImage& picture, QPoint pictureAt)
{
    if (canvas.isNull())
        return;
    const QRect place = QRect(pictureAt, picture.size()) & canvas.rect();
    if (picture.isNull() || place.isEmpty()) {
        painter.drawImage(at, canvas);
        return;
    }
    // The canvas above, below, left and right of the picture.
    const QRect whole = canvas.rect();
    // For a 100x80 canvas and a 40x30 picture at (-10, 20), place is (0, 20, 30x30): the strips
    // are 100x20 above, 100x30 below, an empty one left and 70x30 right.
    const QRect around[4] = {
        QRect(0, 0, whole.width(), place.top()),
        QRect(0, place.bottom() + 1, whole.width(), whole.height() - place.bottom() - 1),
        QRect(0, place.top(), place.left(), place.height()),
        QRect(place.right() + 1, place.top(), whole.width() - place.right() - 1, place.height()),
    };
    for (const QRect& part : around) {
        if (!part.isEmpty())
            painter.drawImage(at + part.topLeft(), canvas, part);
    }
    painter.drawImage(at + place.topLeft(), picture, place.translated(-pictureAt));
}

void copyPictureInto(QImage& canvas, const QImage& picture, QPoint at)
{
    const QRect place = QRect(at, picture.size()) & canvas.rect();
    if (place.isEmpty() || canvas.depth() != 32 || picture.depth() != 32)
        return;
    const size_t rowBytes = size_t(place.width()) * 4;
    // Pixels cut off at the left or top are skipped in the picture: at.x() of -10 gives fromX 10.
    const int fromX = place.x() - at.x();
    const int fromY = place.y() - at.y();
    for (int y = 0; y < place.height(); ++y) {
        const uchar* from = picture.constScanLine(fromY + y) + size_t(fromX) * 4;
        std::memcpy(canvas.scanLine(place.y() + y) + size_t(place.x()) * 4, from, rowBytes);
    }
}
