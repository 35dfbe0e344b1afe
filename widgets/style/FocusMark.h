#pragma once
// How a control shows that it has the keyboard focus where neither its own
// pictures nor the toolkit's style show it: an orange frame along its
// edges, in the orange of the login page's focused language box.

#include <QColor>

class QPainter;
class QRect;

namespace FocusMark {
constexpr int Width = 2;
QColor colour();
// Draws the frame Width pixels wide just inside rect.
void draw(QPainter& painter, const QRect& rect);
}
