// Sequential mode of the live view: the pages of the current layout turn
// every nAutoSwitchTime seconds, wrapping to the first page with its first
// tile selected. A layout whose visible channels fit on one page steps
// through them one by one in the single-tile layout instead.
#include "live/window/MainWin.h"

#include "live/model/MonitorSettingFile.h"
#include "live/window/MainWinTimers.h"

#include <QTimer>

#include <algorithm>

void MainWin::startAutoSwitchTimer()
{
    if (autoSwitchTimer)
        autoSwitchTimer->start(monitorSetting.nAutoSwitchTime * mainWinTimers().autoSwitchMsPerSecond);
}

void MainWin::setAutoSwitch(bool on)
{
    if (on == monitorSetting.bAutoSwitch)
        return;
    monitorSetting.bAutoSwitch = on;
    if (on) {
        if (pageCount() == 1) {
            // setVideoWinLayout writes the layout and, in a session whose
            // login counted the cameras, the mode.
            setVideoWinLayout(0, false);
            if (!m_loginCounted)
                keepAutoSwitch();
            return;
        }
        startAutoSwitchTimer();
        keepAutoSwitch();
        return;
    }
    if (autoSwitchTimer)
        autoSwitchTimer->stop();
    updateMonitorPanel();
    keepAutoSwitch();
}

void MainWin::autoSwitchTimeout()
{
    const int layout = monitorSetting.nVideoWinLayout;
    if (layout < 0 || layout >= kLiveLayoutCount)
        return;
    const int next = monitorSetting.nSelectedPage[layout] + 1;
    setVideoWinLayoutPage(next < pageCount() ? next : 0, 0);
}

void MainWin::setSequentialValue(int seconds)
{
    seconds = std::clamp(seconds, MonitorSettingFile::kMinAutoSwitchSeconds, MonitorSettingFile::kMaxAutoSwitchSeconds);
    if (seconds == monitorSetting.nAutoSwitchTime)
        return;
    monitorSetting.nAutoSwitchTime = seconds;
    MonitorSettingFile::keepInt("auto_switch_time", seconds);
    if (monitorSetting.bAutoSwitch)
        startAutoSwitchTimer();
}

void MainWin::doMonitorComboboxAction(int item)
{
    const int layout = monitorSetting.nVideoWinLayout;
    if (layout >= 0 && layout < kLiveLayoutCount && item >= 0 && item < std::max(1, pageCount())
        && item != monitorSetting.nSelectedPage[layout])
        setVideoWinLayoutPage(item, 0);
}
