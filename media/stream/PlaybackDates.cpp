/*
 * Splits a stamp into calendar fields in UTC, as local time would shift them by this machine's
 * offset. A stamp of 1999 gives 1970-01-01 00:00:01, the milliseconds being dropped.
 */
#include "media/stream/PlaybackDates.h"

#include <QDateTime>

namespace PlaybackDates {

date_st dateOfStamp(long long stampMs)
{
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(stampMs, Qt::UTC);
    date_st d{};
    d.year = t.date().year();
    d.month = t.date().month();
    d.day = t.date().day();
    d.hour = t.time().hour();
    d.minute = t.time().minute();
    d.second = t.time().second();
    return d;
}

}
