#pragma once
// The stamps of a play range: seconds since 1970 on the scale of the frames'
// time stamps, which count the recorder's local wall-clock time as if it
// were UTC. And the play range a search gives: the part of the searched
// range that the recordings found cover.

#include "core/TimeFunctions.h"

#include <string_view>

// Seconds of a local date-time (its millisecond is dropped). The date is
// turned into UTC seconds by the time functions and the UTC offset in force
// at that moment is added back, so a date in the other daylight-saving
// season than today comes out right as well. A date in the hour that occurs
// twice is read as standard time.
long long playRangeStamp(const date_st& date);

// Start and end of a recording from its name (playback/search/RecordingName.h),
// second, millisecond and daylight-saving flag 0 where not named; the end lies
// on the next day when its time is before the start time. False when name is
// not a recording name.
bool recordingStartOf(std::string_view name, date_st* start);
bool recordingEndOf(std::string_view name, date_st* end);

struct PlayRange {
    date_st realStart{};  // the later of the search start and the first recording's start minute
    date_st realEnd{};    // the earlier of the search end and the last recording's end
    long long realStartStamp = 0;
    long long realEndStamp = 0;
    long long fileStartStamp = 0;
    long long fileEndStamp = 0;
    long long searchStartStamp = 0;
    long long searchEndStamp = 0;
};

// The play range of a search from searchStart to searchEnd that found
// recordings, the one whose name sorts first being firstName and the one
// whose name sorts last lastName. The first recording counts from the start
// of its start minute. False, with range untouched, when either name is not
// a recording name.
bool playRangeOf(const date_st& searchStart, const date_st& searchEnd, std::string_view firstName,
                 std::string_view lastName, PlayRange* range);
