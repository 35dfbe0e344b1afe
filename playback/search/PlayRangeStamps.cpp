/*
 * Turns the names of the first and last recordings found into dates and stamps and cuts the
 * searched range down to them. playRangeOf parses both names before anything else, then compares
 * the ends on the stamp scale and picks date and stamp of each end together, so that the two
 * describe the same moment.
 */
#include "playback/search/PlayRangeStamps.h"

#include "playback/search/RecordingName.h"

namespace {

date_st dateOf(int year, int month, int day, int hour, int minute, int second)
{
    date_st date{};
    date.year = year;
    date.month = month;
    date.day = day;
    date.hour = hour;
    date.minute = minute;
    date.second = second;
    return date;
}

}

long long playRangeStamp(const date_st& date)
{
    // The division brings the stamp to whole seconds first, because the offset added below is in
    // seconds.
    const long long utcSeconds = make_time_stamp_from_date_and_time2(&date, 0) / 1000;
    return utcSeconds + do_get_time_zone(static_cast<long>(utcSeconds));
}

bool recordingStartOf(std::string_view name, date_st* start)
{
    RecordingName recording;
    if (start == nullptr || !parseRecordingName(name, &recording))
        return false;
    *start = dateOf(recording.year, recording.month, recording.day, recording.startHour, recording.startMinute,
                    recording.startSecond);
    return true;
}

bool recordingEndOf(std::string_view name, date_st* end)
{
    RecordingName recording;
    if (end == nullptr || !parseRecordingName(name, &recording))
        return false;
    int year = 0;
    int month = 0;
    int day = 0;
    recording.endDate(&year, &month, &day);
    *end = dateOf(year, month, day, recording.endHour, recording.endMinute, recording.endSecond);
    return true;
}

bool playRangeOf(const date_st& searchStart, const date_st& searchEnd, std::string_view firstName,
                 std::string_view lastName, PlayRange* range)
{
    date_st fileStart;
    date_st fileEnd;
    if (range == nullptr || !recordingStartOf(firstName, &fileStart) || !recordingEndOf(lastName, &fileEnd))
        return false;
    // Only the start is cut to its minute. A first recording from 10:15:42 counts from 10:15:00,
    // so a search from 10:15:20 keeps its own start.
    fileStart.second = 0;
    PlayRange result;
    result.searchStartStamp = playRangeStamp(searchStart);
    result.searchEndStamp = playRangeStamp(searchEnd);
    result.fileStartStamp = playRangeStamp(fileStart);
    result.fileEndStamp = playRangeStamp(fileEnd);
    const bool startFromFile = result.searchStartStamp < result.fileStartStamp;
    result.realStart = startFromFile ? fileStart : searchStart;
    result.realStartStamp = startFromFile ? result.fileStartStamp : result.searchStartStamp;
    // On equal stamps the file's end is taken. A search to 11:00:00 over a last recording ending
    // 10:58:30 ends at 10:58:30.
    const bool endFromSearch = result.searchEndStamp < result.fileEndStamp;
    result.realEnd = endFromSearch ? searchEnd : fileEnd;
    result.realEndStamp = endFromSearch ? result.searchEndStamp : result.fileEndStamp;
    *range = result;
    return true;
}
