#pragma once
// The control bar's 27 buttons: their indices, names, tool tips, flags and
// design rectangles (a bar 1280 pixels wide), and the separator lines and
// page list beside them. Every place that names a bar button uses these
// indices: the bar's signals, the screens' handlers and the bar's layout.

enum HPanelButton {
    MonitorButton = 0,
    PlaybackModeButton = 1,
    ConfigurationButton = 2,
    PanelButton = 3,
    FullScreenButton = 4,
    OneChannelButton = 5,
    SixteenChannelsButton = 12,
    OtherChannelsButton = 13,
    SaveViewButton = 14,
    SequentialModeButton = 15,
    SequentialSettingButton = 16,
    SoftTriggerButton = 17,
    ExportAviFileButton = 18,
    SysSettingButton = 19,
    AlarmButton = 20,
    CpuUsageButton = 21,
    MultiScreenButton = 22,
    MonitorOptionsButton = 23,
    HelpButton = 24,
    AboutButton = 25,
    LogoutButton = 26,
};

struct HPanelItemGeometry {
    int x;
    int y;
    int width;
    int height;
    const char* image;
};

struct HPanelButtonRow {
    const char* name;
    const char* normalTooltip;
    const char* checkedTooltip;
    bool checkable;
    bool shownAtStart;
    bool laidOut;
    HPanelItemGeometry design;
};

namespace HPanelButtons {
constexpr int kButtonCount = 27;
constexpr int kLineCount = 5;
// Buttons, then the page list after button 14: the keyboard ring's order.
constexpr int kControlCount = kButtonCount + 1;
constexpr int kComboRingPosition = 15;
constexpr int kDesignWidth = 1280;
constexpr int kBarHeight = 53;
// Screens this wide or narrower leave out the 16-tile button.
constexpr int kNarrowScreenWidth = 1024;
constexpr const char* kTooltipContext = "QMonitorHPanelClass";
constexpr const char* kComboName = "VideoPage";
constexpr const char* kBarImage = ":/res/res/monitor/Bar.png";
constexpr const char* kLineImage = ":/res/res/monitor/line.png";

// The design row of a button (index 0..26).
const HPanelButtonRow& row(int index);
const HPanelItemGeometry& designLine(int index);
const HPanelItemGeometry& designCombo();

// Whether the button is laid out in this process. The 16-tile button stops
// being laid out for the rest of the process once a bar has been laid out
// for a narrow screen (dropSixteenChannels).
bool isLaidOut(int index);
void dropSixteenChannels();
// The layout buttons are 5..12 (the eight layouts) and 13 (any other).
inline bool isLayoutButton(int index) { return index >= OneChannelButton && index <= OtherChannelsButton; }
inline bool isModeButton(int index) { return index >= MonitorButton && index <= ConfigurationButton; }
}  // namespace HPanelButtons
