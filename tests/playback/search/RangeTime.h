#pragma once
// A search range time as the callers fill it, from "YYYY-MM-DD hh:mm":
// year - 1900, month 0..11, day, hour and minute; everything else 0.
#include <cstdio>
#include <ctime>

inline tm rangeTime(const char* text)
{
    tm time{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    sscanf(text, "%d-%d-%d %d:%d", &year, &month, &day, &hour, &minute);
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    return time;
}
