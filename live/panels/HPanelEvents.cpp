/*
 * Turns the count of new events into a blinking button, beeps and a disk-error box. checkEventLog
 * feeds setEventLogStatus, which raises the flags and starts m_pEventTimer; eventTimeout then
 * restarts it with the length of the next phase. While m_bNewEvent is set the button blinks, and
 * with m_bHasEvent alone it stays shown. The disk-error box beeps from the same timer.
 */
#include "live/panels/HPanel.h"

#include "core/DebugLog.h"
#include "core/LangSetting.h"
#include "core/SessionGlobals.h"
#include "live/events/QEventNotificationDialog.h"
#include "live/events/QEventSequenceNum.h"
#include "live/panels/DiskErrorText.h"
#include "live/panels/HPanelBeep.h"
#include "live/panels/HPanelTimers.h"
#include "live/panels/Ui_QMonitorHPanelClass.h"
#include "live/window/MainWin.h"
#include "widgets/boxes/QMyMessageBox2.h"
#include "widgets/panel/QPanelButton_V2.h"

#include <QTimer>

// Without a main window these three settings read as off.
bool HPanel::eventNotificationOn() const { return mainWin && mainWin->monitorSetting.bEventNotification; }

bool HPanel::eventBuzzerOn() const { return mainWin && mainWin->monitorSetting.bEventBuzzer; }

bool HPanel::popOutDialogOn() const { return mainWin && mainWin->monitorSetting.bPopOutDialog; }

void HPanel::startEventTimer(int intervalMs) { m_pEventTimer->start(intervalMs); }

void HPanel::showEventButtonIfHasEvent() { m_pUi->setEventButtonVisible(m_bHasEvent && eventNotificationOn()); }

void HPanel::checkEventLog()
{
    ++m_eventLogChecks;
    const int pending = eventSeq ? eventSeq->newEventCount() : 0;
    // An open dialog takes the new-events path even with nothing pending, so with notification on
    // its list is refreshed at each check.
    if (m_pEventDialog->isHidden() && pending <= 0) {
        setEventLogStatus(false);
        return;
    }
    if (eventSeq)
        eventSeq->takeNewEventCount();
    setEventLogStatus(true);
}

void HPanel::setEventLogStatus(bool newEvents)
{
    if (!newEvents) {
        // A check that finds nothing does not end the blinking; m_bNewEvent has to be cleared
        // first, as clearAllEventLog does.
        if (m_bNewEvent)
            return;
        m_pEventTimer->stop();
        showEventButtonIfHasEvent();
        return;
    }
    m_bHasEvent = true;
    m_bNewEvent = true;
    const int realSeq = m_pEventDialog->getRealPopoutSeq();
    if (popOutDialogOn() && m_pEventDialog->isHidden()) {
        // Each sequence number opens the box once: with last 4 and real 5 it opens and last
        // becomes 5, so the next check at 5 skips it.
        if (m_pEventDialog->getLastPopoutSeq() < realSeq) {
            DebugOutput("show popout dialog\n");
            m_pEventDialog->setLastPopoutSeq(realSeq);
            diskErrorEvent(m_pEventDialog->getDiskErrorMsg(), m_pEventDialog->getDiskErrorEventID());
            // Needed even with notification off, because eventTimeout beeps for the box: first
            // after 2000 ms, then every 3000 ms while it is up.
            if (!m_pEventTimer->isActive())
                startEventTimer(HPanelTimers::current().eventShownMs);
        }
    } else {
        // Counts as seen: it never pops up later.
        m_pEventDialog->setLastPopoutSeq(realSeq);
    }
    if (eventNotificationOn()) {
        if (!m_pEventTimer->isActive()) {
            m_pUi->setEventButtonVisible(true);
            startEventTimer(HPanelTimers::current().eventShownMs);
        }
        if (!m_pEventDialog->isHidden())
            m_pEventDialog->updateEventLog(-1, false);
    }
}

// With notification on, the button is shown for one period and hidden for
// the next, with a beep at each hide; with it off, the timer only runs
// while the disk-error box is up.
void HPanel::eventTimeout()
{
    m_pEventTimer->stop();
    const HPanelTimers& timers = HPanelTimers::current();
    if (eventNotificationOn()) {
        if (!m_pUi->isEventButtonLit()) {
            startEventTimer(timers.eventShownMs);
            m_pUi->switchEventButtonStatus();
            return;
        }
        startEventTimer(timers.eventHiddenMs);
        m_pUi->switchEventButtonStatus();
    } else {
        if (m_pDiskErrorBox->isHidden())
            return;
        startEventTimer(timers.diskErrorBeepMs);
    }
    // The disk-error box beeps whatever the buzzer setting; events beep only with the buzzer on
    // and the dialog closed.
    if ((m_pEventDialog->isHidden() && eventBuzzerOn()) || !m_pDiskErrorBox->isHidden())
        HPanelBeep::sound();
}

void HPanel::updateIcon()
{
    if (!eventNotificationOn()) {
        m_pEventTimer->stop();
        m_pUi->setEventButtonVisible(false);
    } else {
        if (m_bHasEvent)
            m_pUi->setEventButtonVisible(true);
        if (m_bNewEvent && !m_pEventTimer->isActive())
            startEventTimer(HPanelTimers::current().eventShownMs);
    }
    m_pUi->setButtonVisible(CpuUsageButton, false);
}

void HPanel::clearAllEventLog()
{
    // Must be cleared before the call below, which returns early while it is set; with both flags
    // down the call stops the timer and hides the button.
    m_bNewEvent = false;
    m_bHasEvent = false;
    setEventLogStatus(false);
}

void HPanel::diskErrorEvent(const QString& text, int eventId)
{
    const DiskErrorText shown = DiskErrorText::forEvent(text, eventId, getIntByLanguageName());
    // A box already on screen gets the new text in place instead of a second box.
    if (m_pDiskErrorBox->isHidden()) {
        showDiskErrorDialog(shown.mainText, shown.note);
        return;
    }
    DebugOutput("DiskErrorDialog is display\n");
    m_pDiskErrorBox->setText(shown.mainText);
    m_pDiskErrorBox->setPsText(shown.note);
}
