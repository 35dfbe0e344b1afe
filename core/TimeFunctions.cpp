/*
 * Converts between millisecond stamps, local dates and fixed-width texts, with the C library's
 * time-zone rules behind the ordinary conversions. The signal-safe text cannot use those rules,
 * since localtime_r may take locks, so it adds the UTC offset last stored by make_time_string2 and
 * works out the calendar by plain arithmetic. The first request for the current time also loads
 * the zone file, once per process. What threads share is held in an atomic offset, a once flag and
 * a zone table behind a mutex.
 */
#include "core/TimeFunctions.h"

#include "core/SignalSafeText.h"
#include "core/TimeZoneFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <sys/time.h>

namespace {

const char kZeroTimeString[] = "00/00/00-00:00:00";
const char kZeroDateTimeDigits[] = "00000000000000";

// UTC offset of the most recent local time text, for the signal-safe form.
std::atomic<long> lastLocalOffset{0};

std::mutex zoneTableLock;
ZoneTable zoneTable;

std::once_flag firstUse;

// Threads that arrive during the first call wait in call_once until the zone file has been read.
// Nothing called from inside the lambda may come back here, or it would wait for itself.
void noteFirstUse()
{
    std::call_once(firstUse, [] {
        fputs("current_time_stamp\n", stderr);
        get_local_time_info(0);
    });
}

long long clockMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// False when the C library cannot express the moment as a broken-down date, for instance when the
// year does not fit an int.
bool localTime(long long seconds, tm& out)
{
    const time_t t = static_cast<time_t>(seconds);
    return localtime_r(&t, &out) != nullptr;
}

struct Civil {
    long long year;
    int month, day, hour, minute, second;
};

// Calendar date of a count of seconds since 1970 (proleptic Gregorian, no zone).
Civil civilFromSeconds(long long seconds)
{
    long long days = seconds / 86400;
    long long secondOfDay = seconds % 86400;
    // Division truncates toward zero, so moments before 1970 leave a negative remainder. For -1
    // the day is 0 and the rest -1, which becomes day -1, second 86399.
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        --days;
    }
    // Days are counted from 1 March of year 0, so that a leap day falls at the end of its year.
    // The calendar repeats every 400 years, which are 146097 days; the subtraction in the next
    // step makes the division round down for negative counts.
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0, and five of them from there span 153 days. Day 31 of such a
    // year gives index 1 and day 31 - 31 + 1, which is 1 April.
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    Civil c;
    c.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    c.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February belong to the year that began the March before, hence the added one.
    // Second 0 gives year 369 of era 4 and month 1, so 369 + 1600 + 1 = 1970.
    c.year = yearOfEra + era * 400 + (c.month <= 2 ? 1 : 0);
    c.hour = static_cast<int>(secondOfDay / 3600);
    c.minute = static_cast<int>(secondOfDay / 60 % 60);
    c.second = static_cast<int>(secondOfDay % 60);
    return c;
}

// "YY/MM/DD-hh:mm:ss.mmm" with the year modulo 100, so every field keeps its
// two digits whatever the clock says.
void writeTimeString(char* buffer, int size, long long year, int month, int day, int hour, int minute, int second,
                     int millisecond)
{
    SignalSafeText text(buffer, size);
    // The second modulo keeps a negative year in 0 to 99: -1 becomes 99.
    text.addInt((year % 100 + 100) % 100, 2).add("/").addInt(month, 2).add("/").addInt(day, 2);
    text.add("-").addInt(hour, 2).add(":").addInt(minute, 2).add(":").addInt(second, 2);
    text.add(".").addInt(millisecond, 3);
}

void writeZeroTimeString(char* buffer, int size) { SignalSafeText(buffer, size).add(kZeroTimeString); }

tm tmFromDate(const date_st* date, int isDst)
{
    tm t{};
    t.tm_year = date->year - 1900;
    t.tm_mon = date->month - 1;
    t.tm_mday = date->day;
    t.tm_hour = date->hour;
    t.tm_min = date->minute;
    t.tm_sec = date->second;
    t.tm_isdst = isDst;
    return t;
}

// mktime normalises the fields it is given, so it works on a copy and the caller's date stays as
// it was. A date it cannot convert comes back as -1.
long long mktimeSeconds(const date_st* date, int isDst)
{
    tm t = tmFromDate(date, isDst);
    return static_cast<long long>(mktime(&t));
}

}

long long current_time_stamp()
{
    noteFirstUse();
    return clockMilliseconds();
}

void make_time_string2(char* buffer, long long stamp) { make_time_string2(buffer, kTimeStringSize, stamp); }

void make_time_string2(char* buffer, int size, long long stamp)
{
    if (!buffer || size <= 0)
        return;
    tm local{};
    if (stamp <= 0 || !localTime(stamp / 1000, local)) {
        writeZeroTimeString(buffer, size);
        return;
    }
    // Relaxed order is enough: the offset is a single value and no other data depends on it.
    lastLocalOffset.store(local.tm_gmtoff, std::memory_order_relaxed);
    writeTimeString(buffer, size, local.tm_year + 1900LL, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec, static_cast<int>(stamp % 1000));
}

// Until make_time_string2 has converted a stamp, the stored offset is 0 and this text shows UTC.
void make_time_string_signal_safe(char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    const long long stamp = clockMilliseconds();
    if (stamp <= 0) {
        writeZeroTimeString(buffer, size);
        return;
    }
    const Civil c = civilFromSeconds(stamp / 1000 + lastLocalOffset.load(std::memory_order_relaxed));
    writeTimeString(buffer, size, c.year, c.month, c.day, c.hour, c.minute, c.second, static_cast<int>(stamp % 1000));
}

int Get_Current_Date_Time(char* buffer)
{
    noteFirstUse();
    return make_date_time_digits(buffer, clockMilliseconds());
}

// The size passed on counts the terminator, 15 bytes in all. 5 March 2024, 07:08:09 gives
// 03052024070809.
int make_date_time_digits(char* buffer, long long stamp)
{
    SignalSafeText text(buffer, sizeof kZeroDateTimeDigits);
    tm local{};
    if (stamp <= 0 || !localTime(stamp / 1000, local)) {
        text.add(kZeroDateTimeDigits);
        return 1;
    }
    text.addInt(local.tm_mon + 1, 2).addInt(local.tm_mday, 2).addInt(local.tm_year + 1900LL, 4);
    text.addInt(local.tm_hour, 2).addInt(local.tm_min, 2).addInt(local.tm_sec, 2);
    return 0;
}

// Reads the date once as standard and once as daylight-saving time, then checks which reading
// agrees with the flag in force at the moment it names. With offsets of -5 and -4 hours, 02:30 in
// the spring gap reads as 07:30 UTC (already daylight time) or 06:30 UTC (still standard time), so
// both disagree and the later one is taken. In the repeated autumn hour both agree, and only then
// does preferDst decide.
long long make_time_stamp_from_date_and_time2(const date_st* date, int preferDst)
{
    const long long standardSeconds = mktimeSeconds(date, 0);
    const long long daylightSeconds = mktimeSeconds(date, 1);
    const long long standard = standardSeconds * 1000 + date->millisecond;
    const long long daylight = daylightSeconds * 1000 + date->millisecond;
    if (standard == daylight)
        return standard;
    const bool standardIsDst = is_time_in_dst(standardSeconds);
    const bool daylightIsDst = is_time_in_dst(daylightSeconds);
    if (standardIsDst && daylightIsDst)
        return daylight;  // an ordinary summer time
    if (!standardIsDst && !daylightIsDst)
        return standard;  // an ordinary winter time
    if (standardIsDst && !daylightIsDst)
        return standard;                     // inside the gap when clocks go forward: the later reading
    return preferDst ? daylight : standard;  // the hour that occurs twice
}

long long make_time_stamp_from_date_and_time(const date_st* date)
{
    return mktimeSeconds(date, date->isDst) * 1000 + date->millisecond;
}

int get_date_and_time(date_st* date, long long stamp)
{
    tm local{};
    get_date_and_time_from_tm(stamp, &local);
    date->year = local.tm_year + 1900;
    date->month = local.tm_mon + 1;
    date->day = local.tm_mday;
    date->hour = local.tm_hour;
    date->minute = local.tm_min;
    date->second = local.tm_sec;
    date->millisecond = static_cast<int32_t>(stamp % 1000);
    date->isDst = local.tm_isdst > 0 ? 1 : 0;
    return date->isDst;
}

// Adds elapsed time, not wall-clock time: 86400 seconds from noon across a one-hour spring change
// end at 13:00. The long long factor keeps the product from overflowing int.
int date_and_time_add(date_st* date, int seconds)
{
    const long long stamp = make_time_stamp_from_date_and_time(date) + seconds * 1000LL;
    return get_date_and_time(date, stamp);
}

// The result of the conversion is not passed on, so out is cleared first to leave no stale fields.
void get_date_and_time_from_tm(long long stamp, struct tm* out)
{
    *out = tm{};
    localTime(stamp / 1000, *out);
}

// A negative tm_isdst means that the flag is unknown and counts as no daylight-saving time.
bool is_time_in_dst(long seconds)
{
    tm local{};
    return localTime(seconds, local) && local.tm_isdst > 0;
}

bool is_in_dst(long long stamp) { return is_time_in_dst(static_cast<long>(stamp / 1000)); }

int get_time_zone() { return do_get_time_zone(static_cast<long>(time(nullptr))); }

int do_get_time_zone(long seconds)
{
    // The offset the system's own local-time conversion applies. (The type
    // records of the zone file are not used for it: their first record of a
    // given daylight-saving flag is usually the zone's historic local mean
    // time, not its present offset.)
    tm local{};
    if (!localTime(seconds, local))
        return 0;
    return static_cast<int>(local.tm_gmtoff);
}

// Only a failed open moves on to the next path; a file that opens but cannot be used ends the
// search. The file is read into a local table, so the lock is held just for the copy. Any failure
// replaces the stored table with an empty one.
void get_local_time_info(int)
{
    static const char* const kPaths[] = {"/etc/localtime", "/etc/config/localtime"};
    ZoneTable table;
    int openErrno = 0;
    ZoneFileResult result = ZoneFileResult::OpenFailed;
    for (const char* path : kPaths) {
        result = read_zone_file(path, table, &openErrno);
        if (result != ZoneFileResult::OpenFailed)
            break;
    }
    if (result == ZoneFileResult::OpenFailed)
        fprintf(stderr, "get_local_time_info() failed errno=%d.......\n", openErrno);
    std::lock_guard<std::mutex> guard(zoneTableLock);
    zoneTable = table;
}

// The sum is made in 64 bits and then cut to its low 32. Unsigned subtraction of two readings
// still works across one wrap: 5 - 4294967290 gives 11. Setting the system clock moves this timer
// too.
uint32_t GetTimerMS()
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return static_cast<uint32_t>(static_cast<uint64_t>(tv.tv_sec) * 1000u + static_cast<uint64_t>(tv.tv_usec) / 1000u);
}

uint32_t GetTimer()
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return static_cast<uint32_t>(static_cast<uint64_t>(tv.tv_sec) * 1000000u + static_cast<uint64_t>(tv.tv_usec));
}
