#pragma once
// Test-only: replaces the control bar's timers until reset, and counts the
// bar's beeps instead of sounding them.
#include "live/panels/HPanelTimers.h"

#include <functional>

void setHPanelTimersForTest(const HPanelTimers& timers);
void resetHPanelTimersForTest();
// Null sounds the beeps again.
void setHPanelBeepForTest(std::function<void()> beep);
