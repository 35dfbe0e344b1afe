/*
 * Presents the simulator's recordings the way a recorder's disk would: as files of at most one
 * hour in folders by channel, day and hour. recordingFiles cuts the recordings into those files,
 * and both replies are built from its result, one as a folder listing and one as a list of days
 * with recordings. Nothing is cached, so each reply reflects the SimState it is given. Channels
 * count from 0 in the data and from 1 in paths and requests.
 */
#include "RecordingCatalog.h"

#include <QSet>

#include <algorithm>
#include <map>

namespace recsim {

namespace {

const QByteArray kNormalRoot = "/record_nvr";
const QByteArray kAlarmRoot = "/record_nvr_alarm";

// Pads to two digits, 7 to "07"; a longer number is not cut.
QByteArray two(int v) { return QByteArray::number(v).rightJustified(2, '0'); }

QByteArray dateText(const QDate& d)
{
    return QByteArray::number(d.year()).rightJustified(4, '0') + '-' + two(d.month()) + '-' + two(d.day());
}

QByteArray timeText(const QTime& t) { return two(t.hour()) + '-' + two(t.minute()) + '-' + two(t.second()); }

// An empty list is answered with the code -1, not with a count of 0. Two lines "a" and "b" give
// "\n0\n2\na\nb\n": code, count, then the lines.
Reply listingReply(const QList<QByteArray>& lines)
{
    if (lines.isEmpty())
        return Reply::text("\n-1\n");
    QByteArray body = "\n0\n" + QByteArray::number(lines.size()) + '\n';
    for (const QByteArray& line : lines)
        body += line + '\n';
    return Reply::text(body);
}

// A parsed folder path; level 0 root, 1 channel, 2 day, 3 hour.
struct FolderPath {
    // Stays false for a path that parsePath refuses; the other fields then mean nothing.
    bool valid = false;
    bool alarm = false;
    int channel = -1;
    QDate day;
    int hour = -1;
    bool second = false;  // the "HHD" folder
    int level = 0;
};

// Reads the path from the root down, raising level with each part that is accepted; one bad part
// makes the whole path invalid. "/record_nvr/channel2/2024-05-01/13D" gives channel 1, that day,
// hour 13, second set and level 3.
FolderPath parsePath(const QByteArray& path)
{
    FolderPath f;
    QList<QByteArray> parts = path.split('/');
    // Dropping the empty parts makes leading, doubled and trailing slashes harmless.
    parts.removeAll(QByteArray());
    if (parts.isEmpty())
        return f;
    if ('/' + parts.at(0) == kAlarmRoot)
        f.alarm = true;
    else if ('/' + parts.at(0) != kNormalRoot)
        return f;
    f.valid = true;
    if (parts.size() >= 2) {
        if (!parts.at(1).startsWith("channel"))
            return FolderPath();
        bool ok = false;
        // The number starts after the 7 letters of "channel". "channel0" becomes -1 and is refused
        // below, as is "channel" without a number.
        f.channel = parts.at(1).mid(7).toInt(&ok) - 1;
        if (!ok || f.channel < 0)
            return FolderPath();
        f.level = 1;
    }
    if (parts.size() >= 3) {
        f.day = QDate::fromString(QString::fromLatin1(parts.at(2)), QStringLiteral("yyyy-MM-dd"));
        if (!f.day.isValid())
            return FolderPath();
        f.level = 2;
    }
    if (parts.size() >= 4) {
        QByteArray hour = parts.at(3);
        if (hour.endsWith('D')) {
            f.second = true;
            hour.chop(1);
        }
        bool ok = false;
        f.hour = hour.toInt(&ok);
        // The length is checked after the 'D' is cut off, so "07" and "07D" pass while "7" does
        // not.
        if (!ok || hour.size() != 2 || f.hour < 0 || f.hour > 23)
            return FolderPath();
        f.level = 3;
    }
    if (parts.size() >= 5)
        return FolderPath();
    return f;
}

}  // namespace

QByteArray RecordingFile::name() const
{
    // Only the start carries a date. That is enough because recordingFiles never lets a file cross
    // an hour, so it cannot cross midnight either.
    return dateText(start.date()) + '_' + timeText(start.time()) + '~' + timeText(end.time()) + ".avi";
}

QByteArray RecordingFile::listingLine() const
{
    return "F " + QByteArray::number(size) + ' ' + name() + ' ' + dateText(start.date()) + ' ' + timeText(start.time())
        + '~' + timeText(end.time()) + ".avi";
}

// Cuts each recording at the full hours and sorts the pieces by start. 10:30:00 to 12:15:00
// becomes 10:30:00~10:59:59, 11:00:00~11:59:59 and 12:00:00~12:15:00. Recordings with invalid or
// reversed times are left out.
QList<RecordingFile> recordingFiles(const QList<Recording>& recordings)
{
    QList<RecordingFile> files;
    for (const Recording& r : recordings) {
        if (!r.start.isValid() || !r.end.isValid() || r.end < r.start)
            continue;
        // Slots are in UTC, as the recordings' wall-clock times are, so every step of 3600 seconds
        // lands on the next full hour with no clock change in between.
        QDateTime slot(r.start.date(), QTime(r.start.time().hour(), 0), Qt::UTC);
        // The end is inclusive: a recording that ends at exactly 12:00:00 still gets a last file
        // for hour 12.
        while (slot <= r.end) {
            const QDateTime slotEnd = slot.addSecs(3599);
            RecordingFile file;
            file.channel = r.channel;
            file.alarm = r.alarm;
            file.start = std::max(r.start, slot);
            file.end = std::min(r.end, slotEnd);
            file.size = r.size;
            files.append(file);
            slot = slot.addSecs(3600);
        }
    }
    std::sort(files.begin(), files.end(),
              [](const RecordingFile& a, const RecordingFile& b) { return a.start < b.start; });
    return files;
}

Reply folderListingReply(const SimState& state, const QByteArray& path)
{
    const FolderPath folder = parsePath(path);
    QList<QByteArray> lines;
    if (folder.valid) {
        std::map<QByteArray, QByteArray> folders;  // name -> line, sorted by name
        for (const RecordingFile& file : recordingFiles(state.recordings)) {
            if (file.alarm != folder.alarm)
                continue;
            const QByteArray day = dateText(file.start.date());
            switch (folder.level) {
            case 0:
                // emplace keeps the first line for a name. As the files come sorted by start, the
                // day shown for a channel is that of its earliest file.
                folders.emplace("channel" + QByteArray::number(file.channel + 1),
                                "D 0 channel" + QByteArray::number(file.channel + 1) + ' ' + day);
                break;
            case 1:
                if (file.channel == folder.channel)
                    folders.emplace(day, "D 0 " + day + ' ' + day);
                break;
            case 2:
                if (file.channel == folder.channel && file.start.date() == folder.day)
                    folders.emplace(two(file.start.time().hour()), "D 0 " + two(file.start.time().hour()) + ' ' + day);
                break;
            default:
                // Only the repeated hour of a clock change would use "HHD".
                if (!folder.second && file.channel == folder.channel && file.start.date() == folder.day
                    && file.start.time().hour() == folder.hour)
                    lines.append(file.listingLine());
                break;
            }
        }
        // Folders come in text order, so "channel10" stands before "channel2".
        for (const auto& item : folders)
            lines.append(item.second);
    }
    QByteArray normalized = path;
    while (normalized.endsWith('/'))
        normalized.chop(1);
    // Extras are added even when the path was not valid, so a folder known only from folderExtras
    // is listed instead of answered with -1.
    lines += state.folderExtras.value(normalized);
    return listingReply(lines);
}

Reply recordingDaysReply(const SimState& state, int channelFromOne, const QByteArray& start, const QByteArray& end)
{
    if (state.recordingDaysError != 0)
        return Reply::text("\n\n-" + QByteArray::number(qAbs(state.recordingDaysError)) + '\n');
    const QDate from = QDate::fromString(QString::fromLatin1(start), QStringLiteral("yyyyMMdd"));
    const QDate to = QDate::fromString(QString::fromLatin1(end), QStringLiteral("yyyyMMdd"));
    // Both dates belong to the range, so the same day twice asks for that one day.
    if (!from.isValid() || !to.isValid() || to < from || channelFromOne < 1)
        return Reply::text("\n\n-2\n");
    QSet<QDate> seen;
    QList<QDate> days;
    for (const RecordingFile& file : recordingFiles(state.recordings)) {
        // Going by hourly files instead of whole recordings makes one from 23:30 to 00:20 count
        // for both days. Normal and alarm files count alike.
        const QDate d = file.start.date();
        if (file.channel != channelFromOne - 1 || d < from || d > to || seen.contains(d))
            continue;
        seen.insert(d);
        days.append(d);
    }
    std::sort(days.begin(), days.end());
    // No days found is a plain count of 0 here, unlike the -1 of an empty folder listing.
    QByteArray body = "\n\n" + QByteArray::number(days.size()) + '\n';
    for (const QDate& d : days)
        body += d.toString(QStringLiteral("yyyyMMdd")).toLatin1() + '\n';
    return Reply::text(body);
}

}  // namespace recsim
