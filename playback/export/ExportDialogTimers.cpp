/*
 * Keeps one set of timer values in a function's static, built on first use; readers get a
 * reference to it, so replaced values show through.
 */
#include "playback/export/ExportDialogTimers.h"
#include "playback/export/ExportDialogTimersTestHook.h"

namespace {
ExportDialogTimers& exportDialogTimersInForce()
{
    static ExportDialogTimers timers;
    return timers;
}
}  // namespace

const ExportDialogTimers& exportDialogTimers() { return exportDialogTimersInForce(); }
void setExportDialogTimersForTest(const ExportDialogTimers& timers) { exportDialogTimersInForce() = timers; }
void resetExportDialogTimersForTest() { exportDialogTimersInForce() = ExportDialogTimers(); }
