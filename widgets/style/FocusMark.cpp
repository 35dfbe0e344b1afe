/*
 * Fills four strips along the edges, overlapping at the corners.
 */
#include "widgets/style/FocusMark.h"

#include <QPainter>
#include <QRect>

namespace FocusMark {

QColor colour() { return {255, 101, 0}; }

void draw(QPainter& painter, const QRect& rect)
{
    const QColor orange = colour();
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), Width), orange);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: with rows 0 to 59 the
    // strip covers 58 and 59.
    painter.fillRect(QRect(rect.left(), rect.bottom() - Width + 1, rect.width(), Width), orange);
    painter.fillRect(QRect(rect.left(), rect.top(), Width, rect.height()), orange);
    painter.fillRect(QRect(rect.right() - Width + 1, rect.top(), Width, rect.height()), orange);
}

}  // namespace FocusMark
