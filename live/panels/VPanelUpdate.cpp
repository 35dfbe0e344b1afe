// The side panel's refresh: the controls the selected tile's channel and the
// user's rights allow, the preset list and the camera tree.
#include "live/panels/VPanel.h"

#include "core/LangSetting.h"
#include "live/panels/PresetListText.h"
#include "live/panels/SidePanelHost.h"
#include "live/panels/Ui_QMonitorPanelClass.h"

namespace {
// getSelectedChannelUmsid takes a zero-filled buffer of this size and writes at most 31
// characters, so the text stays terminated.
constexpr int kUmsidBufferBytes = 32;
}

void VPanel::updateMonitorPanel()
{
    // A hidden panel keeps its old state, and the call is not counted in m_updates, so the panel
    // needs another call once it is shown.
    if (isHidden() || !m_pHost)
        return;
    ++m_updates;
    Ui_QMonitorPanelClass& ui = *m_pUi;
    ui.setButtonChecked(AudioButton, m_pHost->isAudioOn());
    if (!m_pHost->isSelectedChannelControlEnabled()) {
        for (int i = 0; i < VPanelButtons::kButtonCount; ++i) {
            if (i != AudioButton)
                ui.setButtonVisible(i, false);
        }
        emptyPresetList();
    } else {
        refreshManualRecording();
        // Presets and the PTZ pad need both the channel's capability and the user's permission.
        // With either missing the preset list is emptied, but digital zoom can still show its
        // moves.
        const bool ptzUsable = m_pHost->isSelectedChannelPTZEnabled() && m_pHost->isSelectedChannelPTZPermission();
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
    const bool enabled = m_pHost->isSelectedChannelManualRecordingEnabled();
    m_pUi->setButtonVisible(ManualRecordingButton, enabled);
    if (enabled)
        m_pUi->setButtonChecked(ManualRecordingButton, m_pHost->isSelectedChannelManualRecordingOn());
}

void VPanel::refreshPtzControls(bool ptzUsable)
{
    // Digital zoom is checked before ptzUsable, so a channel without usable PTZ still gets its
    // move and zoom buttons. The return keeps the PTZ abilities below from overwriting them.
    if (m_pHost->isSelectedChannelDigitalZoomEnabled()) {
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
    // Each ability is written as shown or hidden, so nothing of the previously selected tile's pad
    // remains.
    const bool pan = m_pHost->isSelectedChannelPTZPanEnabled();
    const bool tilt = m_pHost->isSelectedChannelPTZTiltEnabled();
    const bool zoom = m_pHost->isSelectedChannelPTZZoomEnabled();
    const bool focus = m_pHost->isSelectedChannelPTZFocusEnabled();
    ui.setButtonVisible(PtzLeftButton, pan);
    ui.setButtonVisible(PtzRightButton, pan);
    ui.setButtonVisible(PtzUpButton, tilt);
    ui.setButtonVisible(PtzDownButton, tilt);
    // A diagonal moves both axes: a camera with pan but no tilt shows left and right and none of
    // these four.
    for (int diagonal : {PtzLeftUpButton, PtzRightUpButton, PtzLeftDownButton, PtzRightDownButton})
        ui.setButtonVisible(diagonal, pan && tilt);
    ui.setButtonVisible(ZoomInButton, zoom);
    ui.setButtonVisible(ZoomOutButton, zoom);
    ui.setButtonVisible(FocusFarButton, focus);
    ui.setButtonVisible(FocusNearButton, focus);
    ui.setButtonVisible(PtzHomeButton, m_pHost->isSelectedChannelPTZHomeEnabled());
}

// Digital zoom on: the eight moves and home only while zoomed in, never
// focus; the zoom buttons always.
void VPanel::refreshDigitalZoomControls()
{
    Ui_QMonitorPanelClass& ui = *m_pUi;
    const bool zoomedIn = m_pHost->isSelectedChannelDigitalZoomIn();
    // The loop relies on the ids of the eight moves and home being consecutive; an id inserted
    // between these two ends would be shown and hidden with them.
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
    // The stream owns the strings put into names, so the list is built from them within this call.
    const int count = m_pHost->getSelectedChannelPTZPresetString(names);
    if (count <= 0) {
        emptyPresetList();
        return;
    }
    char umsid[kUmsidBufferBytes] = {};
    // With no identifier to write, umsid stays the empty string from its zero fill, so the result
    // is not checked.
    m_pHost->getSelectedChannelUmsid(umsid);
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
    const std::vector<CameraTreeNVRData> records = m_pHost->getCameraTreeNVRData(CameraTreeKind::Live);
    if (!records.empty())
        m_pUi->setCameraTreeNVRData(records);
}
