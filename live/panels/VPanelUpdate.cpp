// The side panel's refresh: the controls the selected tile's channel and the
// user's rights allow, the preset list and the camera tree.
#include "live/panels/VPanel.h"

#include "core/LangSetting.h"
#include "core/SessionGlobals.h"
#include "live/panels/PresetListText.h"
#include "live/panels/Ui_QMonitorPanelClass.h"
#include "live/window/MainWin.h"

namespace {
constexpr int kUmsidBufferBytes = 32;
}

void VPanel::updateMonitorPanel()
{
    if (isHidden() || !mainWin)
        return;
    ++m_updates;
    Ui_QMonitorPanelClass& ui = *m_pUi;
    ui.setButtonChecked(AudioButton, mainWin->monitorSetting.bAudioOn);
    if (!mainWin->isSelectedChannelControlEnabled()) {
        for (int i = 0; i < VPanelButtons::kButtonCount; ++i) {
            if (i != AudioButton)
                ui.setButtonVisible(i, false);
        }
        emptyPresetList();
    } else {
        refreshManualRecording();
        const bool ptzUsable = mainWin->isSelectedChannelPTZEnabled() && mainWin->isSelectedChannelPTZPermission();
        refreshPtzControls(ptzUsable);
        if (ptzUsable)
            refreshPresetList();
        else
            emptyPresetList();
    }
    refreshCameraTree();
    ui.setKeyboardControlOrder();
}

void VPanel::refreshManualRecording()
{
    const bool enabled = mainWin->isSelectedChannelManualRecordingEnabled();
    m_pUi->setButtonVisible(ManualRecordingButton, enabled);
    if (enabled)
        m_pUi->setButtonChecked(ManualRecordingButton, mainWin->isSelectedChannelManualRecordingOn());
}

void VPanel::refreshPtzControls(bool ptzUsable)
{
    if (mainWin->isSelectedChannelDigitalZoomEnabled()) {
        refreshDigitalZoomControls();
        return;
    }
    Ui_QMonitorPanelClass& ui = *m_pUi;
    ui.setButtonVisible(DigitalZoomButton, true);
    ui.setButtonChecked(DigitalZoomButton, false);
    if (!ptzUsable) {
        for (int i = 0; i < VPanelButtons::kButtonCount; ++i) {
            if (VPanelButtons::isPadControl(i))
                ui.setButtonVisible(i, false);
        }
        return;
    }
    const bool pan = mainWin->isSelectedChannelPTZPanEnabled();
    const bool tilt = mainWin->isSelectedChannelPTZTiltEnabled();
    const bool zoom = mainWin->isSelectedChannelPTZZoomEnabled();
    const bool focus = mainWin->isSelectedChannelPTZFocusEnabled();
    ui.setButtonVisible(PtzLeftButton, pan);
    ui.setButtonVisible(PtzRightButton, pan);
    ui.setButtonVisible(PtzUpButton, tilt);
    ui.setButtonVisible(PtzDownButton, tilt);
    for (int diagonal : {PtzLeftUpButton, PtzRightUpButton, PtzLeftDownButton, PtzRightDownButton})
        ui.setButtonVisible(diagonal, pan && tilt);
    ui.setButtonVisible(ZoomInButton, zoom);
    ui.setButtonVisible(ZoomOutButton, zoom);
    ui.setButtonVisible(FocusFarButton, focus);
    ui.setButtonVisible(FocusNearButton, focus);
    ui.setButtonVisible(PtzHomeButton, mainWin->isSelectedChannelPTZHomeEnabled());
}

// Digital zoom on: the eight moves and home only while zoomed in, never
// focus; the zoom buttons always.
void VPanel::refreshDigitalZoomControls()
{
    Ui_QMonitorPanelClass& ui = *m_pUi;
    const bool zoomedIn = mainWin->isSelectedChannelDigitalZoomIn();
    for (int i = PtzLeftUpButton; i <= PtzRightDownButton; ++i)
        ui.setButtonVisible(i, zoomedIn);
    ui.setButtonVisible(FocusNearButton, false);
    ui.setButtonVisible(FocusFarButton, false);
    ui.setButtonVisible(DigitalZoomButton, true);
    ui.setButtonChecked(DigitalZoomButton, true);
    ui.setButtonVisible(ZoomInButton, true);
    ui.setButtonVisible(ZoomOutButton, true);
}

void VPanel::refreshPresetList()
{
    const char* names[VPanelButtons::kPresetCount] = {};
    const int count = mainWin->getSelectedChannelPTZPresetString(names);
    if (count <= 0) {
        emptyPresetList();
        return;
    }
    char umsid[kUmsidBufferBytes] = {};
    mainWin->getSelectedChannelUmsid(umsid);
    m_pUi->setComboboxMaxVisibleItems(count);
    m_pUi->setComboboxItems(PresetListText::items(names, count, umsid, getIntByLanguageName()), 0);
}

void VPanel::emptyPresetList()
{
    m_pUi->setComboboxMaxVisibleItems(1);
    m_pUi->setComboboxItems(QStringList(), 0);
}

// With no records the tree keeps its content.
void VPanel::refreshCameraTree()
{
    const std::vector<CameraTreeNVRData> records = mainWin->getCameraTreeNVRData(CameraTreeKind::Live);
    if (!records.empty())
        m_pUi->setCameraTreeNVRData(records);
}
