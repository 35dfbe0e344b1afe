#pragma once
// The calendar's recording-day marks: which days the recorder is asked
// about for a shown month, and which of them get a mark.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSet>

// The days asked about while month (1..12) of year is shown: from the 20th
// of the month before to the 10th of the month after, as "YYYYMMDD" texts.
struct CalendarQueryRange {
    QByteArray start;
    QByteArray end;
};
CalendarQueryRange calendarQueryRange(int year, int month);

// The days of the shown month that carry a mark: those whose "YYYYMMDD" text
// is listed, among the 21st to the last day of the month before, every day
// of the month and the 1st to the 10th of the month after.
QList<QDate> calendarMarkedDays(int year, int month, const QSet<QByteArray>& listedDays);

// "YYYYMMDD" of a date.
QByteArray calendarDayText(const QDate& date);
