#pragma once
// Conversions between time stamps (signed 64-bit milliseconds since 1970),
// seconds (time_t), local broken-down times and texts.

#include <ctime>
#include <string>

class CKLTime {
public:
    CKLTime() = delete;

    // Local broken-down time of stamp / 1000 seconds (the division truncates
    // toward zero, so -1999 is second -1). The record belongs to the calling
    // thread and is overwritten by its next call; copy the fields at once.
    // Null when the system cannot convert the time.
    static tm* TimeStampToSystemTime(long long stamp);
    // The same into the caller's record; false when it cannot be converted.
    static bool TimeStampToSystemTime(long long stamp, tm* out);
    // Local time of a broken-down record (mktime, honouring its
    // daylight-saving flag; -1 lets the system decide) in milliseconds.
    static long long SystemTimeToTimeStamp(const tm& local);

    static long long TimeStampToFileTime(long long stamp) { return stamp / 1000; }
    static long long FileTimeToTimeStamp(long long seconds) { return seconds * 1000; }
    static long long AddTimeStampBySeconds(long long stamp, long long seconds) { return stamp + seconds * 1000; }

    // "MM/DD/YYYY hh:mm:ss" of the stamp in UTC; "00/00/0000 00:00:00" when
    // it cannot be converted.
    static std::string TimeStampToString(long long stamp);
};
