#pragma once
#include "live/dialogs/BarDialogStandIn.h"

// The live-view options dialog: until it is built, it holds the options
// its check boxes would show and offers its Reset button and its profile
// switch as operations.
class QMonitorSettingsDialog : public BarDialogStandIn {
    Q_OBJECT
public:
    explicit QMonitorSettingsDialog(QWidget* parent);

    void setEventNotificationEnabled(bool on) { m_eventNotification = on; }
    void setHighlightEnabled(bool on) { m_highlight = on; }
    void setUnauthorizedEnabled(bool on) { m_unauthorized = on; }
    void setUnconfiguredEnabled(bool on) { m_unconfigured = on; }
    void setOneDigitalZoomEnabled(bool on) { m_oneDigitalZoom = on; }
    void setPopoutDialogEnabled(bool on) { m_popout = on; }
    void setResetDisplayButtonEnable(bool on) { m_resetEnabled = on; }
    bool isEventNotificationEnabled() const { return m_eventNotification; }
    bool isHighlightEnabled() const { return m_highlight; }
    bool isUnauthorizedEnabled() const { return m_unauthorized; }
    bool isUnconfiguredEnabled() const { return m_unconfigured; }
    bool isOneDigitalZoomEnabled() const { return m_oneDigitalZoom; }
    bool isPopoutDialogEnabled() const { return m_popout; }
    bool isResetDisplayButtonEnabled() const { return m_resetEnabled; }
    // Confirms a reset of the display order; counted.
    void showResetDisplayOrderSuccessDialog() { ++m_resetConfirmations; }
    int resetConfirmations() const { return m_resetConfirmations; }
    // The Reset button and the profile switch.
    void pressReset() { emit resetDisplayChannels(); }
    void switchProfile() { emit showProfileSignal(); }

signals:
    void resetDisplayChannels();
    void showProfileSignal();

private:
    bool m_eventNotification = false;
    bool m_highlight = false;
    bool m_unauthorized = false;
    bool m_unconfigured = false;
    bool m_oneDigitalZoom = false;
    bool m_popout = false;
    bool m_resetEnabled = false;
    int m_resetConfirmations = 0;
};
