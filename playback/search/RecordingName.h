#pragma once
// The name the recorder gives a recording file in its hour folders:
//   YYYY-MM-DD_hh-mm-ss~hh-mm-ss.avi
// the start date, the start time and the end time, every field zero-padded
// to its width. Only the start carries a date: an end time before the start
// time lies on the next day. With the padding, the byte order of two names
// is the order of their start times.

#include <string_view>

struct RecordingName {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31, a day the month has
    int startHour = 0;
    int startMinute = 0;
    int startSecond = 0;
    int endHour = 0;
    int endMinute = 0;
    int endSecond = 0;

    // True when the end time of day is before the start time of day.
    bool endsNextDay() const;
    // The date of the end: the start's date, or the day after it.
    void endDate(int* endYear, int* endMonth, int* endDay) const;
    // The date is a day of the calendar within the years below; every time
    // has hours 0..23, minutes and seconds 0..59.
    bool hasValidFields() const;
};

// Length of every recording name.
constexpr int kRecordingNameLength = 32;
// Years a recording name may carry.
constexpr int kFirstRecordingYear = 1970;
constexpr int kLastRecordingYear = 9999;

// Reads a recording name. True only when the whole text has the form above
// and its fields are valid (hasValidFields); out is written only then.
bool parseRecordingName(std::string_view text, RecordingName* out);
