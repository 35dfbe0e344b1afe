/*
 * Converts stamps to broken-down times and back by way of whole seconds, so the milliseconds of a
 * stamp are lost on the way. Fields go to local time, while the text form uses UTC.
 */
#include "playback/search/CKLTime.h"

#include <cstdio>

tm* CKLTime::TimeStampToSystemTime(long long stamp)
{
    thread_local tm local;
    return TimeStampToSystemTime(stamp, &local) ? &local : nullptr;
}

bool CKLTime::TimeStampToSystemTime(long long stamp, tm* out)
{
    const time_t seconds = static_cast<time_t>(stamp / 1000);
    return out != nullptr && localtime_r(&seconds, out) != nullptr;
}

long long CKLTime::SystemTimeToTimeStamp(const tm& local)
{
    // mktime normalises the record it is given, so it works on a copy and the caller's stays
    // unchanged.
    tm copy = local;
    return FileTimeToTimeStamp(static_cast<long long>(mktime(&copy)));
}

std::string CKLTime::TimeStampToString(long long stamp)
{
    const time_t seconds = static_cast<time_t>(stamp / 1000);
    tm utc{};
    char text[64];
    if (gmtime_r(&seconds, &utc) == nullptr)
        return "00/00/0000 00:00:00";
    // Month comes first: stamp 0 gives "01/01/1970 00:00:00".
    snprintf(text, sizeof text, "%02u/%02u/%02u %02u:%02u:%02u", static_cast<unsigned>(utc.tm_mon + 1),
             static_cast<unsigned>(utc.tm_mday), static_cast<unsigned>(utc.tm_year + 1900),
             static_cast<unsigned>(utc.tm_hour), static_cast<unsigned>(utc.tm_min), static_cast<unsigned>(utc.tm_sec));
    return text;
}
