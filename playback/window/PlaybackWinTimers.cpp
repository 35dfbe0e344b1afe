/*
 * Holds the playback window's timings and clock source in force, each in a function-local static
 * made on first use. Getters and setters go through the same two accessors, so a replaced value
 * holds for later calls until a reset, or a null source, restores the default.
 */
#include "playback/window/PlaybackWinTimers.h"
#include "playback/window/PlaybackWinTimersTestHook.h"

#include "core/TimeFunctions.h"

namespace {
PlaybackWinTimers& playbackTimersInForce()
{
    static PlaybackWinTimers timers;
    return timers;
}

PlaybackDateTimeSource& playbackClockSourceInForce()
{
    static PlaybackDateTimeSource source = &Get_Current_Date_Time;
    return source;
}
}  // namespace

const PlaybackWinTimers& playbackWinTimers() { return playbackTimersInForce(); }
void setPlaybackWinTimersForTest(const PlaybackWinTimers& timers) { playbackTimersInForce() = timers; }
void resetPlaybackWinTimersForTest() { playbackTimersInForce() = PlaybackWinTimers(); }

PlaybackDateTimeSource playbackWinDateTimeSource() { return playbackClockSourceInForce(); }
void setPlaybackWinDateTimeSourceForTest(PlaybackDateTimeSource source)
{
    playbackClockSourceInForce() = source ? source : &Get_Current_Date_Time;
}
