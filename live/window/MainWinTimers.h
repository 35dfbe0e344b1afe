#pragma once
// The live-view window's timers and waits, in one place. The program always
// runs with the values below; tests may change them through
// MainWinTimersTestHook.h only.

struct MainWinTimers {
    // init: tests of the agent's connected state, and the sleep between two
    // (10000 x 10 ms = 100 s); no events are served meanwhile.
    int agentWaitTests = 10000;
    int agentWaitSliceMs = 10;
    // doMonitorLogin: turns of the settling loop at its end (a sleep, then
    // pending events once).
    int loginSettleTurns = 50;
    int loginSettleSliceMs = 10;
    // Repaint pacing: the first period after a login or a return from
    // playback, then every later one, counted from one tick's due time to
    // the next (core/RepaintTicks.h).
    int repaintFirstMs = 50;
    int repaintMs = 33;
    // A tile left a tick behind its camera by a tick's repaint is repainted
    // alone this long after it (half a tick).
    int repaintCatchUpMs = 16;
    // One-second housekeeping: clock and event-log indicator.
    int checkGuestMs = 1000;
    // Blink period of the alarm highlight.
    int highlightMs = 2000;
    // Sequential mode: one second of its interval (nAutoSwitchTime seconds).
    int autoSwitchMsPerSecond = 1000;
    // Frame-rate display while debugging.
    int profileMs = 5000;
    // Pointer, zoom, PTZ and CPU-load timers (started by the input, PTZ and
    // CPU-governor code).
    int touchAndGoMs = 30;
    int zoomFirstMs = 500;
    int zoomRepeatMs = 30;
    int ptzMs = 1000;
    int cpuMs = 5000;
    // CPU-load governor: its first tick after a login, and the tick after
    // one that changed nothing.
    int cpuFirstMs = 10000;
    int cpuCalmMs = 10000;
    int contextMenuMs = 450;
    // A held left button on a zoomed picture pans rather than zooms once
    // the pointer moves this long after the press.
    int zoomPanAfterMs = 200;
    int cpuSliderMs = 100;
};

// The timers in force.
const MainWinTimers& mainWinTimers();

// Tick counts of the window's housekeeping (not timers: counts of the ticks
// above).
namespace MainWinCounts {
// Repaint ticks without a new frame before the area is repainted anyway.
constexpr int kIdleRepaintTicks = 11;
// Housekeeping ticks between two looks at the clock.
constexpr int kClockTicks = 10;
// Housekeeping ticks between two event-log checks after a status event, and
// how many such checks follow it.
constexpr int kEventLogBurstTicks = 20;
constexpr int kEventLogBurstRounds = 4;
// Housekeeping ticks between two event-log checks otherwise, and the rounds
// counted in that mode.
constexpr int kEventLogNormalTicks = 40;
constexpr int kEventLogNormalRounds = 6;
}

// The window's source of the local date and time as the 14 digits
// "MMDDYYYYhhmmss" (Get_Current_Date_Time unless a test replaced it).
using DateTimeDigitsSource = int (*)(char* buffer);
DateTimeDigitsSource mainWinDateTimeSource();
