#pragma once
// The control bar of a session: a strip 53 pixels high across the top of
// the root window, shared by the live view and the playback screen. It
// turns its buttons' presses and releases into two signals for the screen
// shown, keeps its two radio groups (screen mode, tile layout) consistent,
// opens the dialogs that belong to it and hands their values to the live
// window, and shows new recorder events by blinking its event button and
// beeping.
//
// Split by concern:
//   HPanel.cpp         construction, sizing, buttons and radio groups
//   HPanelUpdate.cpp   showing and updatePanel (live or playback look)
//   HPanelDialogs.cpp  opening and closing the bar's dialogs
//   HPanelEvents.cpp   event button, beeps and the disk-error box
//
// Everything runs in the GUI thread; the event poller's new-event count is
// the only value shared with another thread (taken by atomic exchange).

#include "live/panels/HPanelButtons.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class AviExportDialog;
class QAboutDialog;
class QEventNotificationDialog;
class QMonitorSequentialSettingDialog;
class QMonitorSettingsDialog;
class QMyMessageBox2;
class QTimer;
class Ui_QMonitorHPanelClass;

class HPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBarHeight = HPanelButtons::kBarHeight;

    HPanel(QWidget* parent, Qt::WindowFlags flags);
    ~HPanel() override;

    // Lays the bar and its dialogs out for a screen of that size; negative
    // when a widget could not be made.
    int adjustSize(int width, int height);
    // Brings the bar in line with the screen mode and the live window's
    // state (nothing while the bar is hidden).
    void updatePanel();
    // Back to the state of a new session.
    void reset();
    // Stops the blink, closes what the bar has open (closeOpenDialogs) and
    // hides the bar (logout).
    void saveAndHide();
    // Closes every open dialog and box of the bar unanswered, any pop-up,
    // releases pointer and keyboard grabs and resets the focus group.
    void closeOpenDialogs();
    // True when none of the bar's dialogs is open: only then may a screen
    // hide the bar for full screen.
    bool canBeClosed() const;
    // Turns the event poller's new-event count into the event button state.
    void checkEventLog();
    // The event button's state machine: new events arrived, or none.
    void setEventLogStatus(bool newEvents);
    // A disk-error event of the recorder: the warning box pops up, or only
    // its texts change while it is open.
    void diskErrorEvent(const QString& text, int eventId);
    void showDiskErrorDialog(const QString& text, const QString& psText);
    // Hands an export error code to the AVI export dialog; false without one.
    bool convertAviError(int error);
    // Stores the CPU load figure (not shown).
    void setCpuUsage(int percent);

    Ui_QMonitorHPanelClass* form() const { return m_pUi.get(); }
    QEventNotificationDialog* eventDialog() const;
    QMonitorSequentialSettingDialog* sequentialDialog() const;
    QMonitorSettingsDialog* settingsDialog() const;
    QAboutDialog* aboutDialog() const;
    AviExportDialog* aviDialog() const { return m_pAviDialog.get(); }
    QMyMessageBox2* diskErrorBox() const;
    bool hasNewEvent() const { return m_bNewEvent; }
    bool hasEvent() const { return m_bHasEvent; }
    bool isEventTimerActive() const;
    int cpuUsage() const;
    // How often the screens asked, for their tests.
    int updateCount() const { return m_updates; }
    int eventLogChecks() const { return m_eventLogChecks; }
    int resetCount() const { return m_resets; }

signals:
    void controlHPanelButtonReleased(int index, bool clicked, bool checked);
    void controlHPanelButtonClicked(int index, bool clicked, bool checked);
    void controlPanelPageComboboxChanged(int item);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void currentIndexChanged(int index);
    void onButtonToggled(bool checked);
    void onButtonReleased();
    void onButtonClicked();
    void eventTimeout();
    void popupChanged(bool shown);
    void dialogClosed(bool ok);
    void clearAllEventLog();
    void resetDisplayChannels();
    void showProfileSignal();

private:
    int indexOfSender() const;
    bool isButtonChecked(int index) const;
    void report(int index);
    void releaseLayoutButton(int index);
    void releaseModeButton(int index);
    void updateForPlayback();
    void updateForMonitor();
    void updateLayoutButtons(int layout);
    void updatePageList();
    // The bar's focus proxy follows the current layout's button; where that
    // button is not shown (the 16-tile one on narrow screens, every layout
    // button in playback) the first shown and enabled button stands in.
    void followLayoutWithFocusProxy();
    // The first button not hidden and enabled (null when none).
    QWidget* firstShownButton() const;
    bool eventNotificationOn() const;
    bool eventBuzzerOn() const;
    bool popOutDialogOn() const;
    void startEventTimer(int intervalMs);
    void showEventButtonIfHasEvent();

    void showSequentialSettingDialog();
    void showEventNotificationDialog();
    void showMonitorSettingsDialog();
    void showAboutDialog();
    void showConvertToAviFileDialog();
    void openDialog(QWidget* dialog);
    void closeDialog(QWidget* dialog);
    // Every dialog and box of the bar (null where one is missing).
    std::vector<QWidget*> dialogs() const;
    // The shown dialog that keeps the input after another one closed.
    QWidget* shownDialog() const;
    // The focus after the last dialog closed: the control that had it
    // before the first one opened, else the bar's first shown and enabled
    // button.
    void restoreFocusAfterDialogs();
    // The options dialog's values put in force; false when the settings
    // file did not take all of them.
    bool applyMonitorSettings();
    void updateIcon();

    std::unique_ptr<Ui_QMonitorHPanelClass> m_pUi;
    // The dialogs are children of the root window, which may delete them
    // before the bar (a raised bar comes last among its children): held so
    // that the bar's destructor deletes only those still there.
    QPointer<QMonitorSequentialSettingDialog> m_pSequentialDialog;
    QPointer<QEventNotificationDialog> m_pEventDialog;
    QPointer<QAboutDialog> m_pAboutDialog;
    QPointer<QMonitorSettingsDialog> m_pSettingsDialog;
    std::unique_ptr<AviExportDialog> m_pAviDialog;
    QPointer<QMyMessageBox2> m_pDiskErrorBox;
    // The control with the focus when the first dialog opened.
    QPointer<QWidget> m_focusBeforeDialog;
    int m_nCheckedLayoutButton = -1;
    int m_nPressedButton = -1;
    bool m_bClickArmed = true;
    QTimer* m_pEventTimer = nullptr;
    bool m_bNewEvent = false;
    bool m_bHasEvent = false;
    bool m_bPopupCursor = false;
    int m_updates = 0;
    int m_eventLogChecks = 0;
    int m_resets = 0;
};
