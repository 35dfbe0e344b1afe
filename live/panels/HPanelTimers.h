#pragma once
// The control bar's timers. The program always runs with the values below;
// tests may change them through HPanelTimersTestHook.h only.

struct HPanelTimers {
    // The event button while events are unseen: shown, then hidden (a beep
    // at each hide).
    int eventShownMs = 2000;
    int eventHiddenMs = 1000;
    // Beep period of the disk-error box while event notification is off.
    int diskErrorBeepMs = 3000;

    static const HPanelTimers& current();
};
