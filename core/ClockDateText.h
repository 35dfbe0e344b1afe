#pragma once
// The date the live and playback clocks show, in the language in force: the
// month's short stand-alone name and the day in two digits ("Mar 05"). The
// Chinese and Japanese interfaces (code pages 1, 2 and 4) take the Japanese
// month names and end with daySuffix, the clock's translation of "day_"
// ("3月 05日"). GUI thread only, as the language in force is.

#include <QString>

QString clockDateText(int month, int day, const QString& daySuffix);
