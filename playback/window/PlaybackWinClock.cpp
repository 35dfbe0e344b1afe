// The clock at the bottom of the search panel and the warning box.
#include "playback/window/PlaybackWin.h"

#include "core/ClockDateText.h"
#include "core/DebugLog.h"
#include "playback/panels/PVPanel.h"
#include "playback/window/PlaybackWinTimers.h"
#include "video/QVideoWindow.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/focus/CKbMsFilter.h"

#include <QCoreApplication>

namespace {

constexpr int kClockDigits = 14;

// Folds count decimal digits into a number and checks none of them, so the caller must have done
// so: "0307" read at 2 for 2 digits gives 7.
int digitsAt(const char* digits, int at, int count)
{
    int value = 0;
    for (int i = at; i < at + count; ++i)
        value = value * 10 + (digits[i] - '0');
    return value;
}

}

void PlaybackWin::oneSecTimeout()
{
    // Tested before the increment, so a count of 0 refreshes the clock at once and the next
    // refresh comes kPlaybackClockTicks calls later.
    if (nOneSecTick % kPlaybackClockTicks == 0) {
        nOneSecTick = 0;
        updateDateTime();
    }
    ++nOneSecTick;
}

void PlaybackWin::updateDateTime()
{
    // Zero-filled, so digits the source leaves unwritten fail the check below and the time already
    // shown stays.
    char digits[kClockDigits + 2] = {};
    playbackWinDateTimeSource()(digits);
    for (int i = 0; i < kClockDigits; ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return;
    }
    const int month = digitsAt(digits, 0, 2);
    const int day = digitsAt(digits, 2, 2);
    const int hour = digitsAt(digits, 8, 2);
    const int minute = digitsAt(digits, 10, 2);
    // The text is rebuilt only when a shown value changes; bClockDirty forces it within the same
    // minute.
    if (month == nShownMonth && day == nShownDay && hour == nShownHour && minute == nShownMinute && !bClockDirty)
        return;
    bClockDirty = false;
    const QString date = clockDateText(month, day, QCoreApplication::translate("PlaybackClass", "day_"));
    const QString time = QString::asprintf("%02u : %02u", unsigned(hour), unsigned(minute));
    if (pvPanel)
        pvPanel->setDateTimeText(date, time);
    nShownMonth = month;
    nShownDay = day;
    nShownHour = hour;
    nShownMinute = minute;
}

void PlaybackWin::warning(const QString& text)
{
    if (!msgBox)
        return;
    msgBox->setText(text);
    DebugOutput("PlaybackWin--warning: %s\n", text.toUtf8().constData());
    // A second warning while the box is up must not note the focus again, as the box itself holds
    // it by then.
    if (!msgBox->isVisible())
        m_boxFocus.boxOpens();
    msgBox->show();
    CKbMsFilter::m_nCurrentGroupID = 2;
    if (pvPanel)
        pvPanel->clearFocus();
    msgBox->setFocus();
    msgBox->myGrabMouse();
    msgBox->raise();
}

void PlaybackWin::dialogClosed(bool)
{
    // Outside a signal sender() is null and would equal a null msgBox, hence the second test.
    if (sender() != msgBox || !msgBox)
        return;
    msgBox->myReleaseMouse();
    CKbMsFilter::m_nCurrentGroupID = -1;
    msgBox->hide();
    msgBox->clearFocus();
    // Back to the control the operator was on, else the search panel.
    m_boxFocus.boxClosed(pvPanel);
    drawVideoWin(false);
}
