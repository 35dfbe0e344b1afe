/*
 * Refuses bad date and time pairs first and measures the span in calendar days last, so the times
 * never widen or narrow it.
 */
#include "playback/panels/SearchRangeRule.h"

namespace {
constexpr int kSearchSpanDaysLimit = 3;
}

bool isSearchRangeAccepted(const QDate& fromDate, const QTime& fromTime, const QDate& toDate, const QTime& toTime)
{
    if (!fromDate.isValid() || !toDate.isValid() || toDate < fromDate)
        return false;
    if (fromDate == toDate) {
        if (!(fromTime < toTime))
            return false;
        if (fromTime.hour() == toTime.hour() && fromTime.minute() == toTime.minute())
            return false;
    }
    int span = 0;
    // From 31 December 2023 to 1 January 2024 the span is 1 - 365 + 365 = 1.
    if (toDate.year() == fromDate.year())
        span = toDate.dayOfYear() - fromDate.dayOfYear();
    else if (toDate.year() == fromDate.year() + 1)
        span = toDate.dayOfYear() - fromDate.dayOfYear() + fromDate.daysInYear();
    else
        return false;
    return span >= 0 && span < kSearchSpanDaysLimit;
}
