/*
 * Passes the bar's calls on to the dialog through a QPointer, which turns null once the dialog is
 * deleted; box() and dialog() then return null. The registered factory makes a new dialog under
 * the given parent and wraps it in a handle.
 */
#include "playback/export/ExportDialogHandle.h"

#include "playback/export/QConvertToAviFileDialog.h"

ExportDialogHandle::ExportDialogHandle(QConvertToAviFileDialog* dialog) : m_dialog(dialog) {}

// Deleting null does nothing, so a dialog already deleted by its parent is not deleted twice.
ExportDialogHandle::~ExportDialogHandle() { delete m_dialog.data(); }

QFramedBox* ExportDialogHandle::box() { return m_dialog.data(); }

QConvertToAviFileDialog* ExportDialogHandle::dialog() const { return m_dialog.data(); }

int ExportDialogHandle::adjustSize(int screenWidth, int screenHeight)
{
    // Without a dialog the answer is -1.
    return m_dialog ? m_dialog->adjustSize(screenWidth, screenHeight) : -1;
}

void ExportDialogHandle::updateCameraList(const std::vector<CameraTreeNVRData>& records)
{
    if (m_dialog)
        m_dialog->updateCameraList(records);
}

void ExportDialogHandle::reset()
{
    if (m_dialog)
        m_dialog->reset();
}

void ExportDialogHandle::startUsbStateTimer()
{
    if (m_dialog)
        m_dialog->startUsbStateTimer();
}

void ExportDialogHandle::stopUsbStateTimer()
{
    if (m_dialog)
        m_dialog->stopUsbStateTimer();
}

// A dialog that is gone answers false.
bool ExportDialogHandle::convertAviError(int error) { return m_dialog && m_dialog->convertAviError(error); }

void registerExportDialogWithBar()
{
    AviExportDialogs::setFactory([](QWidget* parent) -> std::unique_ptr<AviExportDialog> {
        return std::make_unique<ExportDialogHandle>(new QConvertToAviFileDialog(parent, Qt::WindowFlags()));
    });
}
