#pragma once
// The playback bar's ten buttons: their indices, names, pictures, tool tips
// and design rectangles (a bar area 929 wide at a 1920 screen). Every place
// that names a playback bar button uses these indices.

namespace PHPanelButton {
enum : int {
    Play = 0,
    Stop = 1,
    PrevFile = 2,
    Reverse = 3,
    NextFile = 4,
    DigitalZoom = 5,
    ZoomOut = 6,
    ZoomIn = 7,
    Audio = 8,
    Snapshot = 9,
    Count = 10
};
}

struct PHPanelButtonRow {
    const char* name;
    const char* image;
    int x;
    int y;
    int width;
    int height;
    bool checkable;
    bool shownAtStart;
    const char* normalTooltip;
    const char* checkedTooltip;
};

namespace PHPanelButtons {
constexpr int kDesignAreaWidth = 929;
constexpr const char* kTooltipContext = "QPlaybackHPanelClass";
constexpr const char* kTimeSliderName = "TimeSlider";
constexpr const char* kSpeedSliderName = "SpeedSlider";
// The speed slider's top step while the stream plays forward and backward.
constexpr int kForwardSpeedSteps = 4;
constexpr int kBackwardSpeedSteps = 3;
// The design row of a button (index 0..9).
const PHPanelButtonRow& row(int index);
// Buttons 5..9 keep their place from the bar's right edge.
inline bool isRightGroup(int index) { return index >= PHPanelButton::DigitalZoom; }
}  // namespace PHPanelButtons
