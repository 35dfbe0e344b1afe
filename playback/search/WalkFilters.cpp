/*
 * Decides from a file name whether the walk keeps a recording. Minutes are compared only within
 * the range's own first or last hour; recordings of other hours pass.
 */
#include "playback/search/WalkFilters.h"

#include "playback/search/RecordingName.h"

namespace {

bool isDayOf(const tm& time, int year, int month, int day)
{
    return time.tm_year + 1900 == year && time.tm_mon + 1 == month && time.tm_mday == day;
}

}

bool forwardWalkKeeps(std::string_view name, const tm& rangeStart)
{
    RecordingName recording;
    if (!parseRecordingName(name, &recording))
        return false;
    int year = 0;
    int month = 0;
    int day = 0;
    // The end date is needed because a recording running past midnight ends on the day after its
    // name's date.
    recording.endDate(&year, &month, &day);
    const bool endedBeforeStart = isDayOf(rangeStart, year, month, day) && recording.endHour == rangeStart.tm_hour
        && recording.endMinute < rangeStart.tm_min;
    return !endedBeforeStart;
}

bool backwardWalkKeeps(std::string_view name, const tm& rangeEnd)
{
    RecordingName recording;
    if (!parseRecordingName(name, &recording))
        return false;
    // With a range end of 10:30, a start at 10:30:59 is kept and one at 10:31:00 is not.
    const bool beganAfterEnd = isDayOf(rangeEnd, recording.year, recording.month, recording.day)
        && recording.startHour == rangeEnd.tm_hour && recording.startMinute > rangeEnd.tm_min;
    return !beganAfterEnd;
}
