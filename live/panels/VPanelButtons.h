#pragma once
// The side panel's 18 pad buttons: their indices, names, tool tips, flags
// and rectangles inside the control pad, with the panel's other names and
// pictures. The panel, its layout and the live window's button handler all
// name pad buttons through these indices.

enum VPanelButton {
    ManualRecordingButton = 0,
    AudioButton = 1,
    MicrophoneButton = 2,
    SnapshotButton = 3,
    PtzLeftUpButton = 4,
    PtzUpButton = 5,
    PtzRightUpButton = 6,
    PtzLeftButton = 7,
    PtzHomeButton = 8,
    PtzRightButton = 9,
    PtzLeftDownButton = 10,
    PtzDownButton = 11,
    PtzRightDownButton = 12,
    FocusNearButton = 13,
    FocusFarButton = 14,
    DigitalZoomButton = 15,
    ZoomOutButton = 16,
    ZoomInButton = 17,
};

struct VPanelButtonRow {
    const char* name;
    const char* normalTooltip;
    const char* checkedTooltip;
    bool checkable;
    bool shownAtStart;
    bool laidOut;
    // Inside the control pad.
    int x;
    int y;
    int width;
    int height;
};

namespace VPanelButtons {
constexpr int kButtonCount = 18;
constexpr int kPresetCount = 10;
// Buttons 0..3, the preset list, then buttons 4..17: the keyboard ring.
constexpr int kControlCount = kButtonCount + 1;
constexpr int kComboRingPosition = 4;
constexpr const char* kContext = "QMonitorPanelClass";
constexpr const char* kPageName = "ControlPages";
constexpr const char* kComboName = "Presets";
constexpr const char* kLogoImage = ":/res/res/monitor/LogoKelomark.png";

// The design row of a button (index 0..17).
const VPanelButtonRow& row(int index);
// The default name of preset slot i (0..9), "Preset 1" ... "Preset 10",
// untranslated.
const char* presetName(int index);
// The pad picture of one skin state (QBaseControlPanel::Picture order).
const char* skinImage(int picture);
// The buttons that move, zoom or focus the camera (4..14, 16, 17).
inline bool isPadControl(int index)
{
    return (index >= PtzLeftUpButton && index <= FocusFarButton) || index == ZoomOutButton || index == ZoomInButton;
}
}  // namespace VPanelButtons
