#pragma once
// Test-only: replaces the event log's timers and clock until reset.
#include "live/events/EventLogTimers.h"

#include <functional>

void setEventLogTimersForTest(const EventLogTimers& timers);
void resetEventLogTimersForTest();
// Null goes back to the system clock.
void setEventLogClockForTest(std::function<long long()> clock);
