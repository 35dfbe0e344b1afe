#pragma once
// Test-only: replaces the protocol timers until reset. Call it only while no
// agent thread or request is running.
#include "recorder/ProtocolTimers.h"

void setProtocolTimersForTest(const ProtocolTimers& timers);
void resetProtocolTimersForTest();
void setStreamTimersForTest(const StreamTimers& timers);
void resetStreamTimersForTest();
