#pragma once
// Plain calendar arithmetic on the proleptic Gregorian calendar, with no time
// zone: month lengths and the day after a date.

bool isLeapYear(int year);
// Days of month (1..12) of year; 0 for a month outside 1..12.
int daysInMonth(int year, int month);
// True when year, month and day name a day the calendar has.
bool isCalendarDate(int year, int month, int day);
// Moves a calendar date one day on, across month and year ends.
void advanceCalendarDay(int* year, int* month, int* day);
