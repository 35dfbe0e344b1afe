#pragma once
// What the export dialog's message box tells while it is shown.

#include "playback/export/QConvertToAviFileDialog.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/boxes/QMyMessageBoxUi.h"

#include <QLabel>

// The text of the dialog's message box while it is shown, else empty.
inline QString shownMessage(const QConvertToAviFileDialog* dialog)
{
    return dialog->messageBox()->isVisible() ? dialog->messageBox()->form()->textLabel_1->text() : QString();
}
