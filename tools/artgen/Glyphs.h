#pragma once
#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// The symbols on the program's buttons and icons, drawn as lines and shapes
// on a 24 x 24 design square that is fitted, centred, into the given box.
namespace glyphs {

struct Ink {
    QColor line;           // main colour
    QColor accent;         // second colour (recording dot, lit marks)
    bool checked = false;  // draw the checked variant (pause, sound on, ...)
};

// Returns false for an unknown name (nothing is drawn).
bool draw(QPainter& painter, const QString& name, const QRectF& box, const Ink& ink);
bool exists(const QString& name);

}  // namespace glyphs
