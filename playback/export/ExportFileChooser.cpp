/*
 * Takes the file name from the stored chooser if there is one, otherwise from Qt's save dialog.
 */
#include "playback/export/ExportFileChooser.h"

#include <QFileDialog>

namespace {
ExportFileChooser::Chooser& exportFileChooserForTest()
{
    static ExportFileChooser::Chooser chooser;
    return chooser;
}
}  // namespace

QString ExportFileChooser::chooseSaveFile(QWidget* parent, const QString& caption, const QString& startLocation,
                                          const QString& filter)
{
    // An empty std::function tests false, so the dialog is used until a chooser is set and again
    // after null.
    if (const Chooser& chooser = exportFileChooserForTest())
        return chooser(parent, caption, startLocation, filter);
    return QFileDialog::getSaveFileName(parent, caption, startLocation, filter);
}

void ExportFileChooser::setChooserForTest(Chooser chooser) { exportFileChooserForTest() = std::move(chooser); }
