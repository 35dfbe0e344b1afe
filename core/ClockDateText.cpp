#include "core/ClockDateText.h"

#include "core/LangSetting.h"

#include <QLocale>

namespace {
bool usesJapaneseMonthNames(int codePage) { return codePage == 1 || codePage == 2 || codePage == 4; }
}  // namespace

// The month name comes from a locale of its own: the process default stays
// as it is.
QString clockDateText(int month, int day, const QString& daySuffix)
{
    const bool japanese = usesJapaneseMonthNames(getIntByLanguageName());
    const QLocale locale = japanese ? QLocale(QLocale::Japanese, QLocale::Japan) : getLocaleByLanguageName();
    const QString suffix = japanese ? daySuffix : QString();
    return locale.standaloneMonthName(month, QLocale::ShortFormat) + QString::asprintf(" %02u", unsigned(day)) + suffix;
}
