#pragma once
// Test-only: replaces the stream timers until reset.
#include "media/StreamTimers.h"

void setStreamTimersForTest(const StreamTimers& timers);
void resetStreamTimersForTest();
