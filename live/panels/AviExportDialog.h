#pragma once
// What the control bar needs of the AVI export dialog. The dialog belongs to
// the playback side, above the live view: it registers a factory here, and
// the bar makes and owns one dialog through it (none while no factory is
// registered: the export button then opens nothing). GUI thread.

#include "live/panels/CameraTreeData.h"

#include <functional>
#include <memory>
#include <vector>

class QFramedBox;
class QWidget;

class AviExportDialog {
public:
    virtual ~AviExportDialog() = default;
    // The dialog's frame: shown, hidden and grabbing like the bar's other
    // dialogs; its dialogClosed(bool) ends it.
    virtual QFramedBox* box() = 0;
    virtual int adjustSize(int screenWidth, int screenHeight) = 0;
    // The cameras to offer (the dialog keeps its own copy).
    virtual void updateCameraList(const std::vector<CameraTreeNVRData>& records) = 0;
    virtual void reset() = 0;
    virtual void startUsbStateTimer() = 0;
    virtual void stopUsbStateTimer() = 0;
    // An export error code from the export run; true when it was handled.
    virtual bool convertAviError(int error) = 0;
};

namespace AviExportDialogs {
using Factory = std::function<std::unique_ptr<AviExportDialog>(QWidget* parent)>;
// Null withdraws the factory.
void setFactory(Factory factory);
// A new dialog with that parent, or null without a factory.
std::unique_ptr<AviExportDialog> make(QWidget* parent);
}  // namespace AviExportDialogs
