#pragma once
// The GUI thread's longest stalls, written to the debug log for the harness
// that runs the program for hours: with the environment variable
// POMIX_GUI_GAP_LOG_MS set to a number of milliseconds, every stretch of at
// least that long in which the GUI thread served none of its timers is
// logged as "GUI thread gap: <n> ms". Without it nothing runs.

// Starts the log when the variable asks for it (the application exists).
void startGuiGapLog();
// Stops it; before the application object is deleted.
void stopGuiGapLog();
