#pragma once
// The export dialog as the control bar holds it. The dialog is a child of
// the root window, which may delete it before the bar lets the handle go:
// the handle watches it and deletes it only while it is still there; every
// call on a dialog that is gone does nothing.

#include "live/panels/AviExportDialog.h"

#include <QPointer>

class QConvertToAviFileDialog;

class ExportDialogHandle final : public AviExportDialog {
public:
    explicit ExportDialogHandle(QConvertToAviFileDialog* dialog);
    ~ExportDialogHandle() override;
    ExportDialogHandle(const ExportDialogHandle&) = delete;
    ExportDialogHandle& operator=(const ExportDialogHandle&) = delete;

    QFramedBox* box() override;
    int adjustSize(int screenWidth, int screenHeight) override;
    void updateCameraList(const std::vector<CameraTreeNVRData>& records) override;
    void reset() override;
    void startUsbStateTimer() override;
    void stopUsbStateTimer() override;
    bool convertAviError(int error) override;

    QConvertToAviFileDialog* dialog() const;

private:
    QPointer<QConvertToAviFileDialog> m_dialog;
};

// Makes the bar's export dialog this one, from the next bar on.
void registerExportDialogWithBar();
