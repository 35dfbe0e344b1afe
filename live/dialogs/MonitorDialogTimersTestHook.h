#pragma once
// Test-only: replaces the monitor dialogs' timers until reset.
#include "live/dialogs/MonitorDialogTimers.h"

void setMonitorDialogTimersForTest(const MonitorDialogTimers& timers);
void resetMonitorDialogTimersForTest();
