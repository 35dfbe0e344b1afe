/*
 * Brings the bar in line with the current mode, the user's rights and the main window's settings.
 * updatePanel picks the playback or the live branch, each of which sets both the checked and the
 * visible state of its controls, so switching modes leaves nothing behind from the other. The
 * keyboard focus target is chosen last, since it depends on which buttons ended up shown.
 * showEvent restores only the configuration button, the focus target and the event button.
 */
#include "live/panels/HPanel.h"

#include "core/SessionGlobals.h"
#include "live/panels/HPanelTimers.h"
#include "live/panels/Ui_QMonitorHPanelClass.h"
#include "live/window/MainWin.h"
#include "live/window/PlaybackScreen.h"
#include "widgets/panel/QPanelButton_V2.h"

#include <QTimer>

namespace {
constexpr int kModeLineCount = 3;  // lines 0..2 belong to the live controls
}

void HPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_pUi->setButtonVisible(ConfigurationButton, bHasAdminUser);
    followLayoutWithFocusProxy();
    // Unseen events resume blinking if the timer had stopped; a running timer keeps its phase.
    // Otherwise the button is steady, or hidden when there is no event or notification is off.
    if (m_bNewEvent && eventNotificationOn()) {
        if (!m_pEventTimer->isActive()) {
            m_pUi->setEventButtonVisible(true);
            startEventTimer(HPanelTimers::current().eventShownMs);
        }
    } else {
        m_pUi->setEventButtonVisible(m_bHasEvent && eventNotificationOn());
    }
    m_pUi->setButtonVisible(CpuUsageButton, false);
}

void HPanel::updatePanel()
{
    // A hidden bar is not updated, so a caller has to show it before calling this.
    if (isHidden())
        return;
    ++m_updates;
    m_pUi->setButtonVisible(ConfigurationButton, bHasAdminUser);
    if (nCurrentMode == 1)
        updateForPlayback();
    else
        updateForMonitor();
    m_pUi->setButtonVisible(CpuUsageButton, false);
    m_pUi->setKeyboardControlOrder();
    followLayoutWithFocusProxy();
}

void HPanel::followLayoutWithFocusProxy()
{
    if (!mainWin)
        return;
    QWidget* target = m_pUi->button(OneChannelButton + mainWin->monitorSetting.nVideoWinLayout);
    // In playback the layout buttons are hidden, so the focus goes to the first usable button
    // instead. If there is none, the old proxy stays.
    if (!target || target->isHidden() || !target->isEnabled())
        target = firstShownButton();
    if (target && focusProxy() != target)
        setFocusProxy(target);
}

QWidget* HPanel::firstShownButton() const
{
    for (int i = 0; i < HPanelButtons::kButtonCount; ++i) {
        QWidget* button = m_pUi->button(i);
        if (button && !button->isHidden() && button->isEnabled())
            return button;
    }
    return nullptr;
}

void HPanel::updateForPlayback()
{
    m_pUi->setButtonChecked(PlaybackModeButton, true);
    m_pUi->setButtonChecked(MonitorButton, false);
    m_pUi->setButtonChecked(ConfigurationButton, false);
    PlaybackScreen* playback = PlaybackScreens::current();
    // The button is checked while the side panel is hidden; no playback screen counts as hidden.
    m_pUi->setButtonChecked(PanelButton, !(playback && playback->isSidePanelShown()));
    // Relies on the button numbers from OneChannelButton to SequentialSettingButton being
    // contiguous; a button numbered between them is hidden here and shown again in live view.
    for (int i = OneChannelButton; i <= SequentialSettingButton; ++i)
        m_pUi->setButtonVisible(i, false);
    m_pUi->setComboboxVisible(false);
    for (int k = 0; k < kModeLineCount; ++k)
        m_pUi->setLineVisible(k, false);
    m_pUi->setButtonVisible(ExportAviFileButton, true);
    m_pUi->setButtonVisible(SysSettingButton, false);
    m_pUi->adjustForPlayback();
}

void HPanel::updateForMonitor()
{
    m_pUi->setButtonChecked(PlaybackModeButton, false);
    m_pUi->setButtonChecked(MonitorButton, true);
    m_pUi->setButtonChecked(ConfigurationButton, false);
    m_pUi->setButtonChecked(PanelButton, !(mainWin && mainWin->bShowVPanel));
    m_pUi->adjustForMonitor();
    for (int i = OneChannelButton; i <= SequentialSettingButton; ++i)
        m_pUi->setButtonVisible(i, true);
    m_pUi->setComboboxVisible(true);
    for (int k = 0; k < kModeLineCount; ++k)
        m_pUi->setLineVisible(k, true);
    // Without a main window the live controls are shown but keep their last checked states and
    // page list.
    if (mainWin) {
        updateLayoutButtons(mainWin->monitorSetting.nVideoWinLayout);
        m_pUi->setButtonChecked(SequentialModeButton, mainWin->monitorSetting.bAutoSwitch);
        updatePageList();
    }
    m_pUi->setButtonVisible(ExportAviFileButton, false);
    m_pUi->setButtonVisible(SysSettingButton, true);
}

// Layouts 0..7 have their own button; any other shows "other".
void HPanel::updateLayoutButtons(int layout)
{
    constexpr int kOwnButtonLayouts = SixteenChannelsButton - OneChannelButton + 1;
    // Layout 3 checks OneChannelButton + 3 and unchecks the rest; -1 or 8 goes to the other
    // branch, which leaves m_nCheckedLayoutButton at the last layout that had its own button.
    if (layout >= 0 && layout < kOwnButtonLayouts) {
        m_pUi->setButtonChecked(OtherChannelsButton, false);
        for (int i = OneChannelButton; i <= SixteenChannelsButton; ++i)
            m_pUi->setButtonChecked(i, i == OneChannelButton + layout);
        m_nCheckedLayoutButton = OneChannelButton + layout;
    } else {
        m_pUi->setButtonChecked(OtherChannelsButton, true);
        for (int i = OneChannelButton; i <= SixteenChannelsButton; ++i)
            m_pUi->setButtonChecked(i, false);
    }
}

void HPanel::updatePageList()
{
    // Uses mainWin unchecked, so the caller must have tested it.
    const QStringList labels = mainWin->getSelectedLayoutTotalPageString();
    if (labels.isEmpty())
        return;
    const int layout = mainWin->monitorSetting.nVideoWinLayout;
    // The range test keeps a layout without a stored page from reading past nSelectedPage; it gets
    // page 0.
    const int page = layout >= 0 && layout < kLiveLayoutCount ? mainWin->monitorSetting.nSelectedPage[layout] : 0;
    // Sized to the whole list, so it opens without scrolling.
    m_pUi->setComboboxMaxVisibleItems(int(labels.size()));
    m_pUi->setComboboxItems(labels, page);
}
