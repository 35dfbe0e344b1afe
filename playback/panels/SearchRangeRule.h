#pragma once
// Which From/To pairs the search panel lets the user search: the recording
// search serves ranges under three calendar days.

#include <QDate>
#include <QTime>

// True when a search from fromDate fromTime to toDate toTime may run:
//  - toDate is not before fromDate;
//  - on one day, fromTime is before toTime and the two lie in different
//    minutes (a range inside one minute is refused);
//  - the span in calendar days is 0, 1 or 2, counted by day of the year,
//    across at most one year end.
// On different days the times are not compared.
bool isSearchRangeAccepted(const QDate& fromDate, const QTime& fromTime, const QDate& toDate, const QTime& toTime);
