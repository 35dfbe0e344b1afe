#pragma once
#include <QPoint>

class QWidget;

// Where keyboard navigation puts the mouse pointer on a widget: the
// horizontal middle, three quarters of the way down (integer halves and
// quarters), in global coordinates.
namespace PointerLanding {
QPoint landingPoint(const QWidget* target);
// Puts the pointer on the landing point of target; nothing for null.
void moveOnto(const QWidget* target);
}
