/*
 * Holds the fixed design data of the side panel: one row for each pad button, the default preset
 * names and the pad pictures, each reached by a plain index. A row gives the object name, the
 * normal and checked tool tips, the flags checkable, shownAtStart and laidOut, then x, y, width
 * and height inside the pad. Row order must follow the VPanelButton enum, since callers index by
 * it. The direction buttons form a gapless grid: columns start at 158, 200 and 234 with widths 42,
 * 34 and 42, so 158 + 42 = 200 and 200 + 34 = 234.
 */
#include "live/panels/VPanelButtons.h"

#include <QtGlobal>

namespace {

// clang-format off
const VPanelButtonRow kVPanelButtonRows[VPanelButtons::kButtonCount] = {
    {"ManualRecording", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Enable manual recording"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Disable manual recording"), true, true, true, 10, 7, 40, 40},
    {"Audio", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Mute off"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Mute"), true, true, true, 51, 7, 40, 40},
    {"Microphone", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Enable microphone"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Disable microphone"), true, true, false, 92, 7, 40, 40},
    {"Snapshot", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Take a snapshot"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Take a snapshot"), false, true, false, 133, 7, 40, 40},
    {"PTZLeftUp", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Up-left"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Up-left"), false, false, true, 158, 57, 42, 44},
    {"PTZUp", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Up"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Up"), false, false, true, 200, 57, 34, 44},
    {"PTZRightUp", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Up-right"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Up-right"), false, false, true, 234, 57, 42, 44},
    {"PTZLeft", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Left"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Left"), false, false, true, 158, 101, 42, 30},
    {"PTZHome", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Home"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Home"), false, false, true, 200, 101, 34, 30},
    {"PTZRight", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Right"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Right"), false, false, true, 234, 101, 42, 30},
    {"PTZLeftDown", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Down-left"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Down-left"), false, false, true, 158, 131, 42, 44},
    {"PTZDown", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Down"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Down"), false, false, true, 200, 131, 34, 44},
    {"PTZRightDown", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Down-right"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Down-right"), false, false, true, 234, 131, 42, 44},
    {"FocusNear", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Focus near"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Focus near"), false, false, true, 10, 186, 56, 40},
    {"FocusFar", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Focus far"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Focus far"), false, false, true, 66, 186, 56, 40},
    {"DigitalZoom", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Enable digital zoom"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Enable digital zoom"), true, true, true, 140, 186, 43, 40},
    {"ZoomOut", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Zoom out"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Zoom out"), false, false, true, 187, 186, 44, 40},
    {"ZoomIn", QT_TRANSLATE_NOOP("QMonitorPanelClass", "Zoom in"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Zoom in"), false, false, true, 231, 186, 43, 40},
};

// QT_TRANSLATE_NOOP only marks a string for the translation tools and leaves it in English, so
// whoever shows a name must translate it in the "QMonitorPanelClass" context.
const char* const kVPanelPresetNames[VPanelButtons::kPresetCount] = {
    QT_TRANSLATE_NOOP("QMonitorPanelClass", "Preset 1"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Preset 2"),
    QT_TRANSLATE_NOOP("QMonitorPanelClass", "Preset 3"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Preset 4"),
    QT_TRANSLATE_NOOP("QMonitorPanelClass", "Preset 5"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Preset 6"),
    QT_TRANSLATE_NOOP("QMonitorPanelClass", "Preset 7"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Preset 8"),
    QT_TRANSLATE_NOOP("QMonitorPanelClass", "Preset 9"), QT_TRANSLATE_NOOP("QMonitorPanelClass", "Preset 10"),
};

// The order must match QBaseControlPanel::Picture, because the form's constructor loads entry p
// into picture p for every p below PictureCount. A new Picture value needs its path here at the
// same position, or that loop reads past the end.
const char* const kVPanelSkinImages[] = {
    ":/res/res/monitor/PTZ_H.png",  ":/res/res/monitor/PTZ_N.png",  ":/res/res/monitor/PTZ_S.png",
    ":/res/res/monitor/PTZ_MI.png", ":/res/res/monitor/PTZ_CN.png", ":/res/res/monitor/PTZ_CS.png",
    ":/res/res/monitor/PTZ_CMI.png",
};
// clang-format on

}  // namespace

// The index is not checked and must be 0..17. The reference points into static data, so callers
// may keep it.
const VPanelButtonRow& VPanelButtons::row(int index) { return kVPanelButtonRows[index]; }

// Valid for 0..9 only; slot 0 gives "Preset 1".
const char* VPanelButtons::presetName(int index) { return kVPanelPresetNames[index]; }

// Returns a Qt resource path, not a loaded picture; the index must be one of the table's seven
// positions.
const char* VPanelButtons::skinImage(int picture) { return kVPanelSkinImages[picture]; }
