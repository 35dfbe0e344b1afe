#pragma once
// Test-only: replaces the playback window's timers, or its clock source,
// until reset.
#include "playback/window/PlaybackWinTimers.h"

void setPlaybackWinTimersForTest(const PlaybackWinTimers& timers);
void resetPlaybackWinTimersForTest();
// Null restores the system clock.
void setPlaybackWinDateTimeSourceForTest(PlaybackDateTimeSource source);
