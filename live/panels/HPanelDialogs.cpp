/*
 * Opens and closes the dialogs of the bar and passes their values to and from the live window.
 * Each show method fills its dialog first and ends in openDialog, which remembers the focus, sets
 * the focus group and grabs the pointer. A dialog's dialogClosed signal leads to closeDialog,
 * which undoes this or hands the input to a dialog still open; accepted values are applied after
 * that. closeOpenDialogs is the other way out: it hides everything without applying a value or
 * restoring the focus.
 */
#include "live/panels/HPanel.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "live/dialogs/QMonitorSequentialSettingDialog.h"
#include "live/dialogs/QMonitorSettingsDialog.h"
#include "live/events/QEventNotificationDialog.h"
#include "live/panels/AviExportDialog.h"
#include "live/panels/Ui_QMonitorHPanelClass.h"
#include "live/window/MainWin.h"
#include "live/window/PlaybackScreen.h"
#include "widgets/boxes/QAboutDialog.h"
#include "widgets/boxes/QMyMessageBox2.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/panel/QPanelButton_V2.h"

#include <QApplication>
#include <QCoreApplication>

namespace {
// The focus group in force while a dialog of the bar is open; -1 stands for no group.
constexpr int kBarDialogFocusGroup = 2;
constexpr int kAppVersionSize = 64;

// The pointer is grabbed for framed boxes only; for any other widget, or null, the cast gives null
// and nothing happens.
void grabPointer(QWidget* dialog)
{
    if (auto* box = qobject_cast<QFramedBox*>(dialog))
        box->myGrabMouse();
}

void releasePointer(QWidget* dialog)
{
    if (auto* box = qobject_cast<QFramedBox*>(dialog))
        box->myReleaseMouse();
}
}  // namespace

// The order counts: shownDialog takes the first visible entry, so it decides which of several open
// dialogs gets the input back. Entries can be null, and callers must test them.
std::vector<QWidget*> HPanel::dialogs() const
{
    return {m_pSequentialDialog.data(),
            m_pEventDialog.data(),
            m_pAboutDialog.data(),
            m_pSettingsDialog.data(),
            m_pSettingsDialog ? m_pSettingsDialog->messageBox() : nullptr,
            m_pDiskErrorBox.data(),
            m_pAviDialog ? m_pAviDialog->box() : nullptr};
}

// isVisible() also needs the parents to be visible, so a dialog under a hidden root window is not
// found here.
QWidget* HPanel::shownDialog() const
{
    for (QWidget* dialog : dialogs()) {
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

void HPanel::restoreFocusAfterDialogs()
{
    QWidget* before = m_focusBeforeDialog.data();
    // Cleared before use, so a remembered control serves one closing and cannot return the focus
    // to an outdated place later. If it was deleted meanwhile, the guarded pointer is already null
    // and the bar's button stands in.
    m_focusBeforeDialog.clear();
    if (before && before->isVisible() && before->isEnabled()) {
        before->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* button = firstShownButton();
    if (button && button->isVisible())
        button->setFocus(Qt::OtherFocusReason);
}

void HPanel::openDialog(QWidget* dialog)
{
    // Must run before show(), and records the focus for the first dialog only. When the disk-error
    // box pops up over the options dialog, the focus is inside that dialog; recording it would
    // lose the place to return to after both are closed.
    if (!shownDialog()) {
        QWidget* focus = QApplication::focusWidget();
        m_focusBeforeDialog = focus && focus->isVisible() ? focus : nullptr;
    }
    // Shown first, because a hidden widget cannot take the focus yet.
    dialog->show();
    CKbMsFilter::m_nCurrentGroupID = kBarDialogFocusGroup;
    clearFocus();
    dialog->setFocus(Qt::OtherFocusReason);
    grabPointer(dialog);
    dialog->raise();
    DebugOutput("HPanel: %s shown\n", dialog->metaObject()->className());
}

void HPanel::showSequentialSettingDialog()
{
    if (mainWin)
        m_pSequentialDialog->setValue(mainWin->monitorSetting.nAutoSwitchTime);
    openDialog(m_pSequentialDialog);
}

void HPanel::showEventNotificationDialog()
{
    if (mainWin)
        m_pEventDialog->setEventBuzzserEnabled(mainWin->monitorSetting.bEventBuzzer);
    openDialog(m_pEventDialog);
}

// Loads the live window's options into the dialog at each opening, so edits cancelled last time do
// not reappear. The setters here and the getters in applyMonitorSettings form pairs: a new option
// needs both.
void HPanel::showMonitorSettingsDialog()
{
    if (mainWin) {
        const MonitorSetting& s = mainWin->monitorSetting;
        m_pSettingsDialog->setEventNotificationEnabled(s.bEventNotification);
        m_pSettingsDialog->setHighlightEnabled(s.bEventHighlight);
        m_pSettingsDialog->setUnauthorizedEnabled(s.bDisplayNoPermission);
        m_pSettingsDialog->setUnconfiguredEnabled(s.bDisplayNoCofiguration);
        m_pSettingsDialog->setOneDigitalZoomEnabled(s.bOneDigitalZoom);
        m_pSettingsDialog->setPopoutDialogEnabled(s.bPopOutDialog);
    }
    m_pSettingsDialog->setResetDisplayButtonEnable(true);
    openDialog(m_pSettingsDialog);
}

void HPanel::showAboutDialog()
{
    // Zero-filled, so the text is empty rather than random if nothing is written into it.
    char version[kAppVersionSize] = {};
    Get_App_Version(version, sizeof version);
    m_pAboutDialog->setAppVersion(QString::fromLatin1(version));
    openDialog(m_pAboutDialog);
}

void HPanel::showConvertToAviFileDialog()
{
    if (!m_pAviDialog || !m_pAviDialog->box())
        return;
    if (mainWin) {
        const std::vector<CameraTreeNVRData> records = mainWin->getCameraTreeNVRData(CameraTreeKind::Export);
        // An empty list is not passed on, so the dialog keeps the cameras it had.
        if (!records.empty())
            m_pAviDialog->updateCameraList(records);
    }
    m_pAviDialog->reset();
    // Runs while the dialog is open; closeDialog and closeOpenDialogs both stop it again.
    m_pAviDialog->startUsbStateTimer();
    openDialog(m_pAviDialog->box());
}

void HPanel::showDiskErrorDialog(const QString& text, const QString& psText)
{
    DebugOutput("HPanel::showDiskErrorDialog\n");
    m_pDiskErrorBox->setText(text);
    m_pDiskErrorBox->setPsText(psText);
    m_pDiskErrorBox->setcheckBoxText(
        QCoreApplication::translate("HPanel", "Show all relevant events after closing this dialog."));
    openDialog(m_pDiskErrorBox);
}

// Hiding does not destroy the dialog, so dialogClosed can still read its values after this
// returns.
void HPanel::closeDialog(QWidget* dialog)
{
    releasePointer(dialog);
    const bool exportDialog = m_pAviDialog && dialog == m_pAviDialog->box();
    if (exportDialog)
        m_pAviDialog->stopUsbStateTimer();
    dialog->hide();
    dialog->clearFocus();
    DebugOutput("HPanel: %s closed\n", dialog->metaObject()->className());
    // A box that popped up over another dialog gives the input back to it.
    if (QWidget* below = shownDialog()) {
        below->setFocus(Qt::OtherFocusReason);
        grabPointer(below);
        below->raise();
    } else {
        // The group is released before the focus moves back to a control outside the dialogs.
        CKbMsFilter::m_nCurrentGroupID = -1;
        restoreFocusAfterDialogs();
    }
    // The screen shown has its video windows drawn again after the dialog is gone; playback is
    // also told whether it was the export dialog.
    if (nCurrentMode == 1) {
        if (PlaybackScreen* playback = PlaybackScreens::current())
            playback->drawAllVideoWin(true, exportDialog);
    } else if (mainWin) {
        mainWin->drawAllVideoWin(true);
    }
}

// A session that ends or a screen that changes starts from nothing open
// above the window: every dialog and box of the bar is closed unanswered,
// a pop-up (a context menu, a list) is closed, no widget keeps the pointer
// grabbed and no focus group holds the keys.
void HPanel::closeOpenDialogs()
{
    QWidget* exportBox = m_pAviDialog ? m_pAviDialog->box() : nullptr;
    // Forgotten, not restored: the screen that held this control is being left.
    m_focusBeforeDialog.clear();
    for (QWidget* dialog : dialogs()) {
        // Tests isHidden() rather than visibility, so a dialog open under a hidden root window is
        // closed too.
        if (!dialog || dialog->isHidden())
            continue;
        DebugOutput("HPanel: %s closed unanswered\n", dialog->metaObject()->className());
        releasePointer(dialog);
        if (dialog == exportBox)
            m_pAviDialog->stopUsbStateTimer();
        dialog->hide();
        dialog->clearFocus();
    }
    // Closing one pop-up can bring up the one beneath it, hence the loop. A pop-up that refuses to
    // close ends it, as it would otherwise repeat forever.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (!popup->close())
            break;
    }
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (QWidget* grabber = QWidget::keyboardGrabber())
        grabber->releaseKeyboard();
    CKbMsFilter::m_nCurrentGroupID = -1;
}

void HPanel::dialogClosed(bool ok)
{
    QObject* from = sender();
    if (from == m_pDiskErrorBox) {
        DebugOutput("diskErrorMessageBox is close!!\n");
        // Closed before the check box is read, so that the event dialog then opens as the next
        // dialog and not underneath this box.
        closeDialog(m_pDiskErrorBox);
        if (m_pDiskErrorBox->isShowCheckBoxEnabled())
            showEventNotificationDialog();
    } else if (from == m_pSequentialDialog) {
        closeDialog(m_pSequentialDialog);
        if (ok && mainWin)
            mainWin->setSequentialValue(m_pSequentialDialog->value());
    } else if (from == m_pEventDialog) {
        // The events are seen: the button stops blinking and stays shown
        // before the focus goes back to it.
        m_bNewEvent = false;
        setEventLogStatus(false);
        closeDialog(m_pEventDialog);
        if (ok && mainWin)
            mainWin->setEventBuzzserEnabled(m_pEventDialog->isEventBuzzserEnabled());
    } else if (from == m_pAboutDialog) {
        closeDialog(m_pAboutDialog);
    } else if (m_pAviDialog && from == m_pAviDialog->box()) {
        closeDialog(m_pAviDialog->box());
    } else if (from == m_pSettingsDialog) {
        // Closed first, so the message about unsaved options appears after the dialog has given up
        // pointer and focus.
        closeDialog(m_pSettingsDialog);
        if (ok && !applyMonitorSettings())
            m_pSettingsDialog->showOptionsNotSavedDialog();
    }
}

bool HPanel::applyMonitorSettings()
{
    // With no live window there is nothing to save, which counts as success and brings up no
    // message.
    if (!mainWin)
        return true;
    const QMonitorSettingsDialog* d = m_pSettingsDialog;
    // Every option is set, whichever write fails.
    bool saved = mainWin->setEventNotificationEnabled(d->isEventNotificationEnabled());
    updateIcon();
    // The call stands left of "&& saved" so that it runs even after a failure. If the first write
    // returned false, the highlight option is still set and saved stays false; with the operands
    // swapped it would be skipped.
    saved = mainWin->setEventHighlightEnabled(d->isHighlightEnabled()) && saved;
    saved = mainWin->setDisplayEnabled(d->isUnauthorizedEnabled(), d->isUnconfiguredEnabled(), true) && saved;
    saved = mainWin->setOneDigitalZoomEnabled(d->isOneDigitalZoomEnabled()) && saved;
    saved = mainWin->setPopOutDialogEnabled(d->isPopoutDialogEnabled()) && saved;
    return saved;
}

// Acts as soon as the options dialog asks, without waiting for its closing: cancelling the dialog
// afterwards does not undo it.
void HPanel::resetDisplayChannels()
{
    DebugOutput("HPanel::resetDisplayChannels\n");
    if (mainWin)
        mainWin->resetDisplayOrder();
    m_pSettingsDialog->showResetDisplayOrderSuccessDialog();
}

void HPanel::showProfileSignal()
{
    if (mainWin)
        mainWin->changeShowProfile();
}
