#pragma once
#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// A small line font for the letters the pictures carry. Drawing text with
// lines instead of a system font keeps every picture the same on every
// machine. Glyphs sit on a 4 x 6 grid; unknown characters draw nothing.
namespace strokefont {

// Width of the text when its capitals are capHeight high.
qreal textWidth(const QString& text, qreal capHeight);

// Draws the text centred in box with capitals capHeight high.
void drawCentred(QPainter& painter, const QString& text, const QRectF& box, qreal capHeight, qreal penWidth,
                 const QColor& colour);

}  // namespace strokefont
