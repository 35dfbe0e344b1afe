/*
 * Answers leap year and month length questions and steps a date forward, using the month lengths
 * both to validate and to carry.
 */
#include "playback/search/CalendarDays.h"

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool isCalendarDate(int year, int month, int day) { return day >= 1 && day <= daysInMonth(year, month); }

void advanceCalendarDay(int* year, int* month, int* day)
{
    // 2023-12-31 overflows the day, then the month, and becomes 2024-01-01.
    if (++*day <= daysInMonth(*year, *month))
        return;
    *day = 1;
    if (++*month <= 12)
        return;
    *month = 1;
    ++*year;
}
