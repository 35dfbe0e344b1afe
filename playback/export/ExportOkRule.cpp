#include "playback/export/ExportOkRule.h"

namespace {

constexpr int kExportRangeDays = 3;

// The end date is the start date or one of the two days after it, counted
// by day of the year within one year or across one year end.
bool endWithinExportDays(const QDate& start, const QDate& end)
{
    const int startDay = start.dayOfYear();
    const int endDay = end.dayOfYear();
    if (end.year() == start.year())
        return endDay - startDay >= 0 && endDay - startDay < kExportRangeDays;
    if (end.year() == start.year() + 1) {
        const int startYearDays = QDate::isLeapYear(start.year()) ? 366 : 365;
        return startDay >= endDay && endDay - startDay + startYearDays < kExportRangeDays;
    }
    return false;
}

}  // namespace

ExportOkVerdict evaluateExportOkRule(const ExportOkInputs& in)
{
    if (in.totalFigure == 0 || in.freeFigure == 0)
        return ExportOkVerdict::NoStorage;
    if (in.camera == -1)
        return ExportOkVerdict::NoCamera;
    if (in.startDate > in.endDate)
        return ExportOkVerdict::StartAfterEnd;
    if (in.startDate == in.endDate) {
        const bool sameMinute =
            in.startTime.hour() == in.endTime.hour() && in.startTime.minute() == in.endTime.minute();
        if (!(in.startTime < in.endTime) || sameMinute)
            return ExportOkVerdict::NotForwards;
    }
    if (!endWithinExportDays(in.startDate, in.endDate))
        return ExportOkVerdict::TooLong;
    if (in.fileName.isEmpty())
        return ExportOkVerdict::NoFileName;
    return ExportOkVerdict::Allowed;
}
