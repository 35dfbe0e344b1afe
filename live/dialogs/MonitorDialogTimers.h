#pragma once
// The monitor dialogs' timers, in one place. The program always runs with
// the values below; tests may change them through
// MonitorDialogTimersTestHook.h only.

struct MonitorDialogTimers {
    // Options dialog: five F5 presses within this time of the first one
    // switch the tiles' profile display.
    int profileKeysMs = 2000;
};

// The timers in force.
const MonitorDialogTimers& monitorDialogTimers();
