#pragma once
// The program's clocks and dates: the log's millisecond time stamps and their
// texts, the 14-digit date-time text of the screens' clocks, local dates to
// time stamps (with the rule for the hour a daylight-saving change makes
// ambiguous) and the local UTC offset.
//
// Time stamps are signed 64-bit milliseconds since 1970-01-01 00:00 UTC; they
// become seconds by dropping the milliseconds toward zero.

#include <cstdint>
#include <ctime>

// A broken-down local date.
struct date_st {
    int32_t year;         // four digits
    int32_t month;        // 1-12
    int32_t day;          // 1-31
    int32_t hour;         // 0-23
    int32_t minute;       // 0-59
    int32_t second;       // 0-59
    int32_t millisecond;  // 0-999
    int32_t isDst;        // nonzero: daylight-saving time
};

// Milliseconds since 1970 of the time of day. The first call of this or of
// Get_Current_Date_Time writes "current_time_stamp\n" to standard error and
// reads the system's time-zone file.
long long current_time_stamp();

// Wrapping clocks from the time of day: milliseconds (wraps every ~49.7
// days) and microseconds (wraps every ~71.6 minutes).
uint32_t GetTimerMS();
uint32_t GetTimer();

// Local time of stamp as "YY/MM/DD-hh:mm:ss.mmm" (year modulo 100); a stamp of
// 0 or less gives "00/00/00-00:00:00". The two-argument form takes a buffer of
// at least kTimeStringSize bytes; every form writes at most size bytes.
constexpr int kTimeStringSize = 22;
void make_time_string2(char* buffer, long long stamp);
void make_time_string2(char* buffer, int size, long long stamp);

// The same text for now, using only calls that are safe inside a signal
// handler: the clock, and the UTC offset of the most recent time text.
void make_time_string_signal_safe(char* buffer, int size);

// Current local time as 14 digits MMDDYYYYhhmmss in a buffer of at least 15
// bytes; returns 0, or 1 with 14 zero digits when the clock reads 0 or less.
int Get_Current_Date_Time(char* buffer);
// The same text for a given stamp.
int make_date_time_digits(char* buffer, long long stamp);

// Time stamp of a local date. Where a daylight-saving change makes the date
// ambiguous, preferDst nonzero takes the daylight-saving reading; a date in
// the gap maps to the later reading. The date's own isDst is not consulted.
long long make_time_stamp_from_date_and_time2(const date_st* date, int preferDst);

// Time stamp of a local date with the date's isDst as the daylight-saving hint.
long long make_time_stamp_from_date_and_time(const date_st* date);
// Fills date from the local time of stamp; returns the daylight-saving flag.
int get_date_and_time(date_st* date, long long stamp);
// Adds seconds to date (converted as make_time_stamp_from_date_and_time) and
// converts back; returns the new daylight-saving flag.
int date_and_time_add(date_st* date, int seconds);
// Local broken-down time of stamp.
void get_date_and_time_from_tm(long long stamp, struct tm* out);
bool is_time_in_dst(long seconds);
bool is_in_dst(long long stamp);

// UTC offset in seconds (negative west of UTC) of the local time now, or of
// the given moment.
int get_time_zone();
int do_get_time_zone(long seconds);

// Reads the system's time-zone file ("/etc/localtime", else
// "/etc/config/localtime") and keeps its type records; writes one line to
// standard error when neither opens. Callers pass 0.
void get_local_time_info(int unused);
