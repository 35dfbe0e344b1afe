#pragma once
// The playback window's timers and waits, in one place. The program always
// runs with the values below; tests may change them through
// PlaybackWinTimersTestHook.h only.

struct PlaybackWinTimers {
    // The clock's one-second tick; the clock is looked at every
    // kPlaybackClockTicks ticks.
    int oneSecondMs = 1000;
    // Video repaint pacing while the screen is shown.
    int repaintMs = 50;
    // A search that ended a session waits this long before it lists the
    // recordings, so the recorder has let the session go.
    int searchSettleMs = 1000;
    // A speed the recorder refused is sent again after this long; speed
    // slider steps are gathered as long.
    int speedResendMs = 1000;
    // Time slider steps are gathered this long into one seek.
    int timeSliderSettleMs = 200;
    // After a seek the stream stays disabled this long, so frames decoded
    // before it are dropped.
    int seekSettleMs = 500;
    // A right press shorter than this opens the context menu.
    int contextMenuMs = 400;
    // A press held this long on the zoomed picture starts the held zoom.
    int zoomHoldMs = 500;
    // One held zoom step every this long.
    int zoomStepMs = 30;
    // Repaint pacing once the first repaint ran, counted from one tick's due
    // time to the next (core/RepaintTicks.h).
    int repaintAgainMs = 33;
    // The tile left a tick behind its pictures by a tick's repaint is
    // repainted once more this long after it (half a tick).
    int repaintCatchUpMs = 16;
    // The decoding thread waits at most this long for a continuation file
    // of the export (the GUI thread opens it).
    int exportFileWaitMs = 10000;
};

constexpr int kPlaybackClockTicks = 10;

const PlaybackWinTimers& playbackWinTimers();

// The window's source of the local date and time as the 14 digits
// "MMDDYYYYhhmmss" (Get_Current_Date_Time unless a test replaced it).
using PlaybackDateTimeSource = int (*)(char* buffer);
PlaybackDateTimeSource playbackWinDateTimeSource();
