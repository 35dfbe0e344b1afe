/*
 * Works out a spot on a widget and moves the pointer there.
 */
#include "widgets/focus/PointerLanding.h"

#include "widgets/focus/KeyPlacedPointer.h"

#include <QCursor>
#include <QWidget>

namespace PointerLanding {

QPoint landingPoint(const QWidget* target)
{
    const QPoint topLeft = target->mapToGlobal(QPoint(0, 0));
    // The division comes first: a height of 50 gives 3 * 12 = 36, not 37.
    return QPoint(topLeft.x() + target->width() / 2, topLeft.y() + 3 * (target->height() / 4));
}

void moveOnto(const QWidget* target)
{
    if (!target)
        return;
    const QPoint landing = landingPoint(target);
    // Noted before the move, so the placement is known when its move event arrives.
    KeyPlacedPointer::placedOn(target, landing);
    QCursor::setPos(landing);
}

}  // namespace PointerLanding
