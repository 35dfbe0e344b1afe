#pragma once
// The export dialog's timers, in one place. The program always runs with
// the values below; tests may change them through
// ExportDialogTimersTestHook.h only.

struct ExportDialogTimers {
    // While the progress box is up: one reading of the writer's progress.
    int progressTickMs = 3000;
    // While the dialog is open and idle: the OK rule evaluated again.
    int usbStateMs = 5000;
};

// The timers in force.
const ExportDialogTimers& exportDialogTimers();
