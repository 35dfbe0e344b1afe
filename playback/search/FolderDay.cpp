/*
 * Steps and compares the days of the recording tree and builds the folder paths for them. Every
 * month is given 31 days, so stepping never skips a folder that a calendar would rule out. The
 * hour path extends the day path.
 */
#include "playback/search/FolderDay.h"

#include <cstdio>
#include <tuple>

FolderDay FolderDay::of(const tm& time)
{
    FolderDay day;
    day.year = time.tm_year + 1900;
    day.month = time.tm_mon + 1;
    day.day = time.tm_mday;
    return day;
}

FolderDay FolderDay::next() const
{
    FolderDay result = *this;
    // April 30 is followed by April 31 and only then by May 1.
    if (++result.day > kFolderDaysPerMonth) {
        result.day = 1;
        if (++result.month > 12) {
            result.month = 1;
            ++result.year;
        }
    }
    return result;
}

FolderDay FolderDay::previous() const
{
    FolderDay result = *this;
    if (--result.day < 1) {
        result.day = kFolderDaysPerMonth;
        if (--result.month < 1) {
            result.month = 12;
            --result.year;
        }
    }
    return result;
}

bool FolderDay::isAfter(const FolderDay& other) const
{
    // Compares year first, then month, then day, so 2024-01-01 is after 2023-12-31.
    return std::tie(year, month, day) > std::tie(other.year, other.month, other.day);
}

bool FolderDay::isBefore(const FolderDay& other) const { return other.isAfter(*this); }

bool FolderDay::isSameDay(const FolderDay& other) const { return !isAfter(other) && !isBefore(other); }

std::string dayFolderPath(const char* root, unsigned channelIndex, const FolderDay& day)
{
    char path[256];
    // Adding 1ull widens the sum, so the largest unsigned index does not wrap to channel 0.
    snprintf(path, sizeof path, "%s/channel%llu/%04d-%02d-%02d", root, channelIndex + 1ull, day.year, day.month,
             day.day);
    return path;
}

std::string hourFolderPath(const char* root, unsigned channelIndex, const FolderDay& day, int hour, bool secondFolder)
{
    char name[16];
    // Hour 7 gives "/07", or "/07D" for the second folder.
    snprintf(name, sizeof name, secondFolder ? "/%02dD" : "/%02d", hour);
    return dayFolderPath(root, channelIndex, day) + name;
}
