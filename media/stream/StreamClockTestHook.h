#pragma once
// Test-only: the clock the live streams read, until reset. Set it only
// while no stream exists.
#include "media/stream/StreamClock.h"

void setStreamClockForTest(StreamClockSource source);
void resetStreamClockForTest();
