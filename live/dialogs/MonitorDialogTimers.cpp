/*
 * Keeps one set of timer values for the whole process, read by const reference.
 */
#include "live/dialogs/MonitorDialogTimers.h"
#include "live/dialogs/MonitorDialogTimersTestHook.h"

namespace {
MonitorDialogTimers& monitorDialogTimersInForce()
{
    // A replacement is assigned into this object, so references already handed out stay valid and
    // show the new values.
    static MonitorDialogTimers timers;
    return timers;
}
}  // namespace

const MonitorDialogTimers& monitorDialogTimers() { return monitorDialogTimersInForce(); }
void setMonitorDialogTimersForTest(const MonitorDialogTimers& timers) { monitorDialogTimersInForce() = timers; }
void resetMonitorDialogTimersForTest() { monitorDialogTimersInForce() = MonitorDialogTimers(); }
