#pragma once
// Test-only: replaces the live-view window's timers, or its clock source,
// until reset.
#include "live/window/MainWinTimers.h"

void setMainWinTimersForTest(const MainWinTimers& timers);
void resetMainWinTimersForTest();
// Null restores the system clock.
void setMainWinDateTimeSourceForTest(DateTimeDigitsSource source);
