/*
 * Reads a recording file name by fixed positions and works out the day on which the recording
 * ended. parseRecordingName collects nine number fields, has hasValidFields check them and only
 * then fills the caller's struct. endDate asks endsNextDay, since the name gives no date for the
 * end.
 */
#include "playback/search/RecordingName.h"

#include "playback/search/CalendarDays.h"

namespace {

// Reads width decimal digits at text[at]; false on anything else.
bool readDigits(std::string_view text, size_t at, int width, int* value)
{
    // No length is checked here: the caller must know that the digits lie inside text, as
    // parseRecordingName does from its length test.
    int result = 0;
    for (int i = 0; i < width; ++i) {
        const char c = text[at + static_cast<size_t>(i)];
        if (c < '0' || c > '9')
            return false;
        result = result * 10 + (c - '0');
    }
    *value = result;
    return true;
}

bool isTimeOfDay(int hour, int minute, int second)
{
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

}

void RecordingName::endDate(int* endYear, int* endMonth, int* endDay) const
{
    *endYear = year;
    *endMonth = month;
    *endDay = day;
    if (endsNextDay())
        advanceCalendarDay(endYear, endMonth, endDay);
}

bool RecordingName::hasValidFields() const
{
    return year >= kFirstRecordingYear && year <= kLastRecordingYear && isCalendarDate(year, month, day)
        && isTimeOfDay(startHour, startMinute, startSecond) && isTimeOfDay(endHour, endMinute, endSecond);
}

bool RecordingName::endsNextDay() const
{
    const int start = (startHour * 60 + startMinute) * 60 + startSecond;
    const int end = (endHour * 60 + endMinute) * 60 + endSecond;
    // 23:50:00 to 00:10:00 gives 85800 and 600, so the end falls on the next day; equal times stay
    // on the same day.
    return end < start;
}

bool parseRecordingName(std::string_view text, RecordingName* out)
{
    // Field layout: offset, width, and the separator that follows it.
    struct Field {
        size_t at;
        int width;
        char after;
    };
    // The year ends at offset 4, where the '-' must stand, and the month starts at 5. The last '.'
    // stands at 28, right before the extension.
    static const Field kFields[9] = {{0, 4, '-'},  {5, 2, '-'},  {8, 2, '_'},  {11, 2, '-'}, {14, 2, '-'},
                                     {17, 2, '~'}, {20, 2, '-'}, {23, 2, '-'}, {26, 2, '.'}};
    // The length is tested before substr and the loop, which index the text without a check of
    // their own.
    if (out == nullptr || text.size() != kRecordingNameLength || text.substr(29) != "avi")
        return false;
    int values[9];
    for (int i = 0; i < 9; ++i) {
        const Field& field = kFields[i];
        if (!readDigits(text, field.at, field.width, &values[i])
            || text[field.at + static_cast<size_t>(field.width)] != field.after)
            return false;
    }
    RecordingName name;
    name.year = values[0];
    name.month = values[1];
    name.day = values[2];
    name.startHour = values[3];
    name.startMinute = values[4];
    name.startSecond = values[5];
    name.endHour = values[6];
    name.endMinute = values[7];
    name.endSecond = values[8];
    if (!name.hasValidFields())
        return false;
    *out = name;
    return true;
}
