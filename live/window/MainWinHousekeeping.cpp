// The live window's housekeeping: the one-second tick (the side panel's
// clock and the bar's event-log indicator), the blinking highlight of
// alarmed tiles, and the frame-rate display used for profiling.
#include "live/window/MainWin.h"

#include "core/ClockDateText.h"
#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "core/TimeFunctions.h"
#include "live/panels/HPanel.h"
#include "live/panels/VPanel.h"
#include "live/window/MainWinTimers.h"
#include "media/stream/QHttpMonitorStream.h"
#include "video/QVideoWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

// All zeros stand for a clock that could not be read; no real date has month 0.
struct ShownTime {
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

// Makes no check of its own: readClock has already made sure that both characters are digits. "07"
// gives 0 * 10 + 7 = 7.
int twoDigits(const char* text) { return (text[0] - '0') * 10 + (text[1] - '0'); }

// "MMDDYYYYhhmmss" from the window's clock source.
ShownTime readClock()
{
    // Fourteen digits and a terminator. The zero fill makes a text that is too short fail the
    // digit test below.
    char digits[15] = {};
    mainWinDateTimeSource()(digits);
    for (int i = 0; i < 14; ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return ShownTime();
    }
    // Year and seconds are skipped: "03152024142530" gives month 3, day 15, hour 14, minute 25.
    return {twoDigits(digits), twoDigits(digits + 2), twoDigits(digits + 8), twoDigits(digits + 10)};
}

}  // namespace

void MainWin::checkGuestTimeout()
{
    // The counter is tested before it is raised, so the clock is read on a tick that finds it at 0
    // and then once every kClockTicks ticks.
    if (nCheckGuestTick % MainWinCounts::kClockTicks == 0) {
        nCheckGuestTick = 0;
        updateDateTime();
    }
    ++nCheckGuestTick;

    // A burst paces the event-log checks by its own tick count and ends when its rounds are used
    // up. The return keeps the normal pacing from counting the same tick.
    if (bEventLogBurst) {
        if (nEventLogTick % MainWinCounts::kEventLogBurstTicks == 0) {
            nEventLogTick = 0;
            --nEventLogRounds;
            if (hPanel)
                hPanel->checkEventLog();
        }
        if (nEventLogRounds == 0)
            bEventLogBurst = false;
        ++nEventLogTick;
        return;
    }
    // Normal rounds are refilled whenever they run out, so these checks go on without end.
    if (nEventLogRounds == 0)
        nEventLogRounds = MainWinCounts::kEventLogNormalRounds;
    if (nEventLogTick % MainWinCounts::kEventLogNormalTicks == 0) {
        nEventLogTick = 0;
        --nEventLogRounds;
        if (hPanel)
            hPanel->checkEventLog();
    }
    ++nEventLogTick;
}

void MainWin::updateDateTime()
{
    if (!bShowDateTime)
        return;
    const ShownTime now = readClock();
    // Most ticks stop here, as the text shows no seconds. A language change passes even within the
    // same minute, because the date text is translated.
    if (now.month == nShownMonth && now.day == nShownDay && now.hour == nShownHour && now.minute == nShownMinute
        && !bLanguageChanged)
        return;
    bLanguageChanged = false;
    const QString date = clockDateText(now.month, now.day, QCoreApplication::translate("MainwinClass", "day_"));
    const QString time = QString::asprintf("%02u : %02u", unsigned(now.hour), unsigned(now.minute));
    if (vPanel)
        vPanel->setDateTimeText(date, time);
    nShownMonth = now.month;
    nShownDay = now.day;
    nShownHour = now.hour;
    nShownMinute = now.minute;
}

void MainWin::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        bLanguageChanged = true;
}

// A running timer is left alone: starting it again would begin its interval anew, and frequent
// calls could hold the blink back.
void MainWin::displayHighlightChannel()
{
    if (monitorSetting.bEventHighlight && highlightTimer && !highlightTimer->isActive())
        highlightTimer->start(mainWinTimers().highlightMs);
}

// Each timeout flips the tiles whose stream has its highlight flag set, which makes them blink.
void MainWin::highlightTimeout()
{
    const int tiles = std::min(currentLayoutTiles(), int(videoWin.size()));
    for (int i = 0; i < tiles; ++i) {
        QVideoWindow* tile = videoWin[size_t(i)];
        QBaseStream* stream = tile ? tile->stream() : nullptr;
        if (stream && stream->highlight)
            tile->setHighlightSelected(!tile->isHighlightRed());
    }
}

void MainWin::changeShowProfile()
{
    showDebugMode = !showDebugMode;
    if (!profileTimer)
        return;
    if (showDebugMode)
        profileTimer->start(mainWinTimers().profileMs);
    else
        profileTimer->stop();
}

void MainWin::resetProfiling()
{
    // The governor and showFPS measure from this same start time, so the streams' counters are
    // cleared along with it.
    profileStartTime = GetTimerMS();
    cpuGovernor.restart(profileStartTime);
    for (const QPointer<QHttpMonitorStream>& stream : monitorStream) {
        if (stream)
            stream->resetCount();
    }
    if (showDebugMode && profileTimer) {
        DebugOutput("profileTimer start \n");
        profileTimer->start(mainWinTimers().profileMs);
    }
}

void MainWin::profileTimeout()
{
    if (!showDebugMode)
        return;
    const int tiles = std::min(currentLayoutTiles(), int(videoWin.size()));
    for (int i = 0; i < tiles; ++i) {
        if (videoWin[size_t(i)])
            videoWin[size_t(i)]->showFPS(profileStartTime, 0);
    }
}
