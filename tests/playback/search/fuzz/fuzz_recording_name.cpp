// libFuzzer target: the name of an hour listing's entry read as a recording
// name, against the walks' filters and the recording times. A name that is
// accepted must have the one padded form, so writing its fields back gives
// the same text.

#include "playback/search/PlayRangeStamps.h"
#include "playback/search/RecordingName.h"
#include "playback/search/WalkFilters.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An entry's name is at most 254 characters and ends at its first NUL.
    const char* text = reinterpret_cast<const char*>(data);
    const std::string_view name(text, strnlen(text, size < 254 ? size : 254));
    tm range{};
    range.tm_year = 124;
    range.tm_mon = 4;
    range.tm_mday = 1;
    range.tm_hour = size % 24;
    range.tm_min = static_cast<int>(size % 60);
    const bool forward = forwardWalkKeeps(name, range);
    const bool backward = backwardWalkKeeps(name, range);
    RecordingName parsed;
    const bool ok = parseRecordingName(name, &parsed);
    if (!ok && (forward || backward))
        abort();
    date_st start{};
    date_st end{};
    if (recordingStartOf(name, &start) != ok || recordingEndOf(name, &end) != ok)
        abort();
    if (!ok)
        return 0;
    char again[64];
    snprintf(again, sizeof again, "%04d-%02d-%02d_%02d-%02d-%02d~%02d-%02d-%02d.avi", parsed.year, parsed.month,
             parsed.day, parsed.startHour, parsed.startMinute, parsed.startSecond, parsed.endHour, parsed.endMinute,
             parsed.endSecond);
    if (name != again)
        abort();
    const bool endAfterStart = (end.year > start.year) || (end.month != start.month) || (end.day != start.day)
        || (end.hour * 3600 + end.minute * 60 + end.second >= start.hour * 3600 + start.minute * 60 + start.second);
    if (!endAfterStart)
        abort();
    return 0;
}
