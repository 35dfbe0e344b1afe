#pragma once
// Where the side panel's parts go. The panel keeps its design size and is
// laid out from the bottom of the live window: only the camera page grows
// with the window's height. A pure function of that height.

#include <QRect>

struct VPanelGeometry {
    QRect panel;        // in the parent (the root window)
    QRect page;         // camera page, in the panel
    QRect pad;          // control pad
    QRect combo;        // preset list
    QRect presetLabel;  // its label "Presets"
    QRect dateTime;     // logo and clock
    QRect date;
    QRect time;
};

namespace VPanelLayout {
constexpr int kPanelWidth = 307;
constexpr int kPanelTop = 53;  // below the control bar

// The geometry for a live window `height` pixels high.
VPanelGeometry compute(int height);
// A button's rectangle in the panel for a pad at `pad`.
QRect buttonRect(const QRect& pad, int index);
}  // namespace VPanelLayout
