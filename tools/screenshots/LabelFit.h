#pragma once
// Finds the texts of a rendered screen that do not fit their widgets: a
// label, button, check box or group box title, or a table's column title,
// whose text, in its own font, is wider than the room it is given. Word-wrapped labels
// and rich text are left out (they wrap).

#include <QStringList>

class QWidget;

namespace LabelFit {

// One line per text that does not fit, naming the widget, the text and the
// two widths; empty when every shown text fits.
QStringList tooWide(const QWidget* screen);

}  // namespace LabelFit
