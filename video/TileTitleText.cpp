/*
 * Formats title texts from the values passed in and keeps no state. playbackTitle joins the
 * decoded channel name with the results of frameDateTime and speedText; debugTitle builds on
 * codecName.
 */
#include "video/TileTitleText.h"

#include "core/CharacterCut.h"
#include "core/RecorderText.h"

#include <ctime>

namespace TileTitleText {

const char* codecName(unsigned codecId)
{
    switch (codecId) {
    case 0x10000:
        return "MJPG";
    case 0x20000:
        return "ZMP4";
    case 0x40000:
        return "Z264";
    case 0x80000:
        return "ZM6K";
    case 0x100000:
        return "ZXPG";
    case 0x200000:
        return "AVM4";
    case 0x1000000:
        return "M6KJ";
    default:
        return "none";
    }
}

QString speedText(int level, bool backward)
{
    if (level <= 0)
        return QString();
    static const int Factors[] = {2, 4, 8, 16, 16};
    // Level 3 gives 8; levels 4 and up all give 16.
    const int factor = level <= 5 ? Factors[level - 1] : 16;
    return QString::asprintf(backward ? "(-%dX)" : "(+%dX)", factor);
}

QString frameDateTime(long long timeStamp)
{
    if (timeStamp < 1)
        return QString();
    // Cuts off the milliseconds: 1999 becomes second 1.
    const time_t seconds = time_t(timeStamp / 1000);
    struct tm utc = {};
    if (!gmtime_r(&seconds, &utc))
        return QString();
    // tm_mon counts from 0 and tm_year from 1900. A time stamp of 86400000 gives "01/02/1970
    // 00:00:00".
    return QString::asprintf("%02d/%02d/%04d %02d:%02d:%02d", utc.tm_mon + 1, utc.tm_mday, utc.tm_year + 1900,
                             utc.tm_hour, utc.tm_min, utc.tm_sec);
}

QString playbackTitle(const char* name, long long timeStamp, int speedLevel, bool backward)
{
    // The length is passed on explicitly because a name that fills its field need not end in a
    // zero byte.
    const qsizetype length = qsizetype(boundedNameLength(name, ChannelNameBytes));
    const QString channel = name ? decodeRecorderText(QByteArray(name, length)) : QString();
    // This form of arg replaces all markers in one pass, so a channel name containing "%2" stays
    // intact. Empty parts keep their separators: without date and speed the title ends in two
    // spaces.
    return QStringLiteral("%1 %2 %3").arg(channel, frameDateTime(timeStamp), speedText(speedLevel, backward));
}

QString debugTitle(const QString& channelName, int videoWidth, int videoHeight, unsigned codecId, int pictureWidth,
                   int pictureHeight, float framesPerSecond)
{
    // A NaN fails this comparison too and shows as 0.0.
    const double rate = framesPerSecond > 0 ? double(framesPerSecond) : 0.0;
    return QStringLiteral("%1%2%3%4%5")
        .arg(channelName, QString::asprintf("-%dx%d", videoWidth, videoHeight),
             QString::asprintf("-%s", codecName(codecId)), QString::asprintf(",%dx%d", pictureWidth, pictureHeight),
             QString::asprintf(",%.1ffps", rate));
}

}
