#pragma once
// Where the export dialog asks for the target file: the toolkit's modal
// save dialog, or, in tests, a chooser that answers at once.

#include <QString>

#include <functional>

class QWidget;

namespace ExportFileChooser {

using Chooser = std::function<QString(QWidget* parent, const QString& caption, const QString& startLocation,
                                      const QString& filter)>;

// The chosen name, or empty when the user cancelled.
QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& startLocation, const QString& filter);

// Test-only: answers every later request; null restores the save dialog.
void setChooserForTest(Chooser chooser);

}  // namespace ExportFileChooser
