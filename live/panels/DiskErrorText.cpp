/*
 * Turns a disk event into a main text and, for some events, a note. forEvent picks the wording by
 * event id and calls parseOperatingTime only for the operating-time event, whose numbers must be
 * taken from the incoming text.
 */
#include "live/panels/DiskErrorText.h"

#include <QCoreApplication>
#include <QRegularExpression>

void DiskErrorText::parseOperatingTime(const QString& text, int& hours, int& disk)
{
    // Read as far as the text follows the pattern: the hours, then the disk.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*HDD operating time reached limitation\s*([+-]?\d{1,9})(?: hr, You should replace HDD\s*([+-]?\d{1,9}))?)"));
    // Set before matching, so a text that does not fit gives 0 for both. "HDD operating time
    // reached limitation 30000 hr, You should replace HDD 2" gives 30000 and 2; if it ends after
    // 30000, the disk stays 0.
    hours = 0;
    disk = 0;
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return;
    // At most nine digits are captured, so the number fits an int.
    hours = match.captured(1).toInt();
    if (match.hasCaptured(2))
        disk = match.captured(2).toInt();
}

DiskErrorText DiskErrorText::forEvent(const QString& text, int eventId, int language)
{
    DiskErrorText out;
    const QString japaneseNote = language == kJapaneseLanguage
        ? QCoreApplication::translate("HPanel", "May have a hard disk failure. ps string")
        : QString();
    switch (eventId) {
    case kOperatingTimeEvent: {
        int hours = 0;
        int disk = 0;
        parseOperatingTime(text, hours, disk);
        // Each arg call fills the lowest marker left, so the disk must come before the hours.
        out.mainText = QCoreApplication::translate("QObject",
                                                   "The operating time of HDD %1 has reached the suggested upper "
                                                   "limit of %2 hours. You are recommended to replace the hard drive "
                                                   "as soon as possible.")
                           .arg(disk)
                           .arg(hours);
        break;
    }
    case kStorageFullEvent:
        out.mainText = QCoreApplication::translate("HPanel", "Recording stopped due to storage full.");
        out.note = japaneseNote;
        break;
    case kWriteFailedEvent:
        out.mainText = QCoreApplication::translate("HPanel", "Failed to write recording data on the disk.");
        out.note = japaneseNote;
        break;
    default:
        // Other events pass their text on unchanged, without a note.
        out.mainText = text;
        break;
    }
    return out;
}
