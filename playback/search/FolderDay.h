#pragma once
// A day folder of the recorder's recording tree, as the recording search
// walks them: the day counter runs from 1 to 31 in every month, whatever the
// calendar says, so days the calendar lacks (April 31, February 30) are
// listed like any other. And the folder paths of a channel's days and hours:
//   <root>/channel<n>/YYYY-MM-DD        day
//   <root>/channel<n>/YYYY-MM-DD/hh     hour
//   <root>/channel<n>/YYYY-MM-DD/hhD    second folder of the same hour
// with n the 0-based channel index plus 1.

#include <ctime>
#include <string>

struct FolderDay {
    int year = 0;
    int month = 1;  // 1..12
    int day = 1;    // 1..31

    // The day of a broken-down time (year - 1900, month 0..11).
    static FolderDay of(const tm& time);
    // After day 31, day 1 of the next month; after month 12, month 1 of the next year.
    FolderDay next() const;
    // Before day 1, day 31 of the previous month; before month 1, month 12 of the previous year.
    FolderDay previous() const;
    bool isAfter(const FolderDay& other) const;
    bool isBefore(const FolderDay& other) const;
    bool isSameDay(const FolderDay& other) const;
};

constexpr int kFolderDaysPerMonth = 31;

std::string dayFolderPath(const char* root, unsigned channelIndex, const FolderDay& day);
// secondFolder: the "hhD" folder of the hour.
std::string hourFolderPath(const char* root, unsigned channelIndex, const FolderDay& day, int hour, bool secondFolder);
