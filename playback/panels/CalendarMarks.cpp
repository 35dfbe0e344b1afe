/*
 * Works out which days a calendar page asks for and which of them it marks. A page covers the
 * shown month plus the end of the month before and the start of the month after. Days are matched
 * as yyyymmdd text, so the listed days must have exactly the form calendarDayText gives.
 */
#include "playback/panels/CalendarMarks.h"

namespace {

constexpr int kQueryFirstDayOfMonthBefore = 20;
constexpr int kMarkFirstDayOfMonthBefore = 21;
constexpr int kLastDayOfMonthAfter = 10;

QByteArray dayText(int year, int month, int day)
{
    // Zero padding keeps the width fixed: 5 March 2024 becomes 20240305.
    return QByteArray::number(year).rightJustified(4, '0') + QByteArray::number(month).rightJustified(2, '0')
        + QByteArray::number(day).rightJustified(2, '0');
}

void markListed(const QDate& first, const QDate& last, const QSet<QByteArray>& listed, QList<QDate>* out)
{
    for (QDate day = first; day.isValid() && day <= last; day = day.addDays(1)) {
        if (listed.contains(calendarDayText(day)))
            out->append(day);
    }
}

}

QByteArray calendarDayText(const QDate& date) { return dayText(date.year(), date.month(), date.day()); }

CalendarQueryRange calendarQueryRange(int year, int month)
{
    // Expects a month from 1 to 12. January 2024 gives 20231220 to 20240210.
    const int beforeYear = month == 1 ? year - 1 : year;
    const int beforeMonth = month == 1 ? 12 : month - 1;
    const int afterYear = month == 12 ? year + 1 : year;
    const int afterMonth = month == 12 ? 1 : month + 1;
    return {dayText(beforeYear, beforeMonth, kQueryFirstDayOfMonthBefore),
            dayText(afterYear, afterMonth, kLastDayOfMonthAfter)};
}

QList<QDate> calendarMarkedDays(int year, int month, const QSet<QByteArray>& listedDays)
{
    QList<QDate> marked;
    const QDate first(year, month, 1);
    if (!first.isValid() || listedDays.isEmpty())
        return marked;
    // For February 2024 the three stretches are 21 to 31 January, 1 to 29 February and 1 to 10
    // March, so the result is in rising order without duplicates.
    const QDate before = first.addMonths(-1);
    markListed(QDate(before.year(), before.month(), kMarkFirstDayOfMonthBefore),
               QDate(before.year(), before.month(), before.daysInMonth()), listedDays, &marked);
    markListed(first, QDate(year, month, first.daysInMonth()), listedDays, &marked);
    const QDate after = first.addMonths(1);
    markListed(after, QDate(after.year(), after.month(), kLastDayOfMonthAfter), listedDays, &marked);
    return marked;
}
