/*
 * Holds the fixed design of the bar as constant tables, for buttons, separator lines and page
 * list, and answers which buttons a bar gets. A layout reads its rectangles, flags and texts
 * through the accessors and asks isLaidOut for each button; that answer joins the table's flag
 * with one process-wide switch for the 16-tile button. The tables are never written, and the
 * switch is atomic and goes one way only, from false to true. Tool tips are merely marked for
 * translation here, so the reader must translate them in the context kTooltipContext.
 */
#include "live/panels/HPanelButtons.h"

#include <QtGlobal>

#include <atomic>

namespace {

// clang-format off
const HPanelButtonRow kHPanelButtonRows[HPanelButtons::kButtonCount] = {
    {"Monitor", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Monitor"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Monitor"), true, true, true, {12, 5, 50, 44, ":/res/res/monitor/monitor.png"}},
    {"Playback", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Playback"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Playback"), true, true, true, {67, 5, 50, 44, ":/res/res/monitor/playback.png"}},
    {"Configuration", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "System configuration"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "System configuration"), true, true, true, {122, 5, 50, 44, ":/res/res/monitor/setting.png"}},
    {"Panel", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Hide Control Panel"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Show Control Panel"), true, true, true, {226, 21, 41, 26, ":/res/res/monitor/HidePanel.png"}},
    {"FullScreen", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Full Screen"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Full Screen"), false, true, true, {295, 9, 41, 38, ":/res/res/monitor/FullScreen.png"}},
    {"OneChannel", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Single Channel"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Single Channel"), true, true, true, {356, 9, 41, 38, ":/res/res/monitor/1ch.png"}},
    {"FourChannels", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "4 Channels"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "4 Channels"), true, true, true, {403, 9, 41, 38, ":/res/res/monitor/4ch.png"}},
    {"SixChannels", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "6 Channels"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "6 Channels"), true, true, true, {450, 9, 41, 38, ":/res/res/monitor/6ch.png"}},
    {"EightChannels", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "8 Channels"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "8 Channels"), true, true, true, {497, 9, 41, 38, ":/res/res/monitor/8ch.png"}},
    {"NineChannels", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "9 Channels"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "9 Channels"), true, true, true, {544, 9, 41, 38, ":/res/res/monitor/9ch.png"}},
    {"TenChannels", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "10 Channels"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "10 Channels"), true, true, true, {591, 9, 41, 38, ":/res/res/monitor/10ch.png"}},
    {"TwelveChannels", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "12 Channels"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "12 Channels"), true, true, true, {638, 9, 41, 38, ":/res/res/monitor/12ch.png"}},
    {"SixteenChannels", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "16 Channels"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "16 Channels"), true, true, true, {685, 9, 41, 38, ":/res/res/monitor/16ch.png"}},
    {"OtherChannels", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Other channel combination"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Other channel combination"), true, false, false, {685, 9, 41, 38, ":/res/res/monitor/MultiCh.png"}},
    {"SaveView", "", "", false, false, false, {732, 9, 41, 38, ":/res/res/monitor/SaveView.png"}},
    {"SequentialMode", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Sequential Mode"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Sequential Mode"), true, true, true, {856, 9, 27, 38, ":/res/res/monitor/Sequential.png"}},
    {"SequentialSetting", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Sequential Mode Setting"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Sequential Mode Setting"), false, true, true, {884, 9, 14, 38, ":/res/res/monitor/SequentialSelect.png"}},
    {"SoftTrigger", "", "", false, false, false, {878, 9, 41, 38, ":/res/res/monitor/Trigger.png"}},
    {"ExportAviFile", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Convert to AVI file..."), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Convert to AVI file..."), false, true, true, {926, 9, 41, 38, ":/res/res/monitor/exportAVI.png"}},
    {"SysSetting", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Options"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Options"), false, true, true, {926, 9, 41, 38, ":/res/res/monitor/sys_setting.png"}},
    {"Alarm", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Event Notification"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Event Notification"), false, false, true, {926, 9, 38, 38, ":/res/res/monitor/Notification.png"}},
    {"CpuUsage", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "CPU"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "CPU"), false, true, true, {972, 13, 32, 32, ""}},
    {"MultiScreen", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Multi Displays"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Multi Displays"), true, false, false, {1025, 9, 41, 38, ":/res/res/monitor/MultiScreen.png"}},
    {"MonitorOptions", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Monitor options"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Monitor options"), false, false, false, {1072, 9, 41, 38, ":/res/res/monitor/Options.png"}},
    {"Help", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Help"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Help"), false, false, false, {1133, 9, 41, 38, ":/res/res/monitor/help.png"}},
    {"About", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "About"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "About"), false, true, true, {1180, 9, 41, 38, ":/res/res/monitor/about.png"}},
    {"Logout", QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Logout"), QT_TRANSLATE_NOOP("QMonitorHPanelClass", "Logout"), false, true, true, {1227, 9, 41, 38, ":/res/res/monitor/logout.png"}},
};

// Each line is 2 pixels wide and covers rows 1 to 51 of the 53, leaving one row free above and
// below. The x values sit in the gaps between button groups: the full-screen button ends at 295 +
// 41 = 336 and the single-channel button starts at 356, so the line at 345 has 9 pixels free on
// both sides. Moving a button group in the table above means moving its line here as well.
const HPanelItemGeometry kHPanelDesignLines[HPanelButtons::kLineCount] = {
    {345, 1, 2, 51, HPanelButtons::kLineImage}, {782, 1, 2, 51, HPanelButtons::kLineImage},
    {907, 1, 2, 51, HPanelButtons::kLineImage}, {1014, 1, 2, 51, HPanelButtons::kLineImage},
    {1122, 1, 2, 51, HPanelButtons::kLineImage},
};
// clang-format on

const HPanelItemGeometry kHPanelDesignCombo = {793, 9, 56, 38, ""};

// Process-wide on purpose: a bar laid out for a narrow screen leaves the
// 16-tile button out of every later bar of the process.
std::atomic<bool> g_sixteenChannelsDropped{false};

}  // namespace

// The index is not checked and must be 0 to 26. The rows' order has to match the HPanelButton
// values, for instance row 20 is the alarm button: a row added in the middle would shift the
// meaning of all later indices. Some rows share a place on purpose of the flags or the screen
// shown, such as 12 and 13 at x 685, so a row's rectangle alone does not say that its button is
// there.
const HPanelButtonRow& HPanelButtons::row(int index) { return kHPanelButtonRows[index]; }

// Not checked either: the index must be 0 to 4.
const HPanelItemGeometry& HPanelButtons::designLine(int index) { return kHPanelDesignLines[index]; }

// The page list is no button and has no row: its 56 pixels from x 793 end at 849, before the
// sequential button at 856. Its image is empty.
const HPanelItemGeometry& HPanelButtons::designCombo() { return kHPanelDesignCombo; }

// Unlike row(), this takes any index: one outside the table is simply not laid out.
bool HPanelButtons::isLaidOut(int index)
{
    if (index < 0 || index >= kButtonCount)
        return false;
    // The switch overrides the table for this one button: row 12 says true, yet the answer is
    // false once a narrow screen has been seen, also for a later bar on a wide one.
    if (index == SixteenChannelsButton && g_sixteenChannelsDropped.load())
        return false;
    // The table leaves out 13, 14, 17, 22, 23 and 24. Being laid out is not the same as being
    // shown: the alarm button is laid out but starts hidden.
    return kHPanelButtonRows[index].laidOut;
}

// Sets the switch and nothing more: no existing button is touched. It has to be called before a
// narrow bar asks isLaidOut, or that bar would still get the button.
void HPanelButtons::dropSixteenChannels() { g_sixteenChannelsDropped.store(true); }
