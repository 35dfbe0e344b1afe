/*
 * Turns a text list of pictures into PictureEntry records and stops at the first line it cannot
 * accept. The reader cuts comments and skips blank lines, then parseLine() splits the rest at
 * white space, fills an entry and checks it. Entries are appended as they pass, so after a failure
 * the caller's list can hold the earlier ones and should not be used.
 */
#include "Manifest.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace {

// The first character cannot be a slash or a dot. The pattern allows both later on, so ".." and
// "//" need tests of their own.
bool isSafeResourcePath(const QString& path)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_./-]*\\.(png|gif)$"));
    return allowed.match(path).hasMatch() && !path.contains(QLatin1String("..")) && !path.contains(QLatin1String("//"));
}

// Fills *entry before checking it, so its values count only when the result is true.
bool parseLine(const QString& line, int number, PictureEntry* entry, QString* error)
{
    const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (fields.size() < 5 || fields.size() > 6) {
        *error = QStringLiteral("line %1: expected 5 or 6 fields").arg(number);
        return false;
    }
    bool okW = false, okH = false, okF = false;
    entry->path = fields[0];
    entry->frameWidth = fields[1].toInt(&okW);
    entry->height = fields[2].toInt(&okH);
    entry->frames = fields[3].toInt(&okF);
    entry->drawer = fields[4];
    entry->argument = fields.size() == 6 ? fields[5] : QString();
    entry->lineNumber = number;
    if (!isSafeResourcePath(entry->path)) {
        *error = QStringLiteral("line %1: bad picture name \"%2\"").arg(number).arg(entry->path);
        return false;
    }
    // The width limit applies to the whole strip of a PNG: 8 frames of 1024 make 8192 and pass. A
    // GIF counts one frame.
    if (!okW || !okH || !okF || entry->frameWidth < 1 || entry->height < 1 || entry->frames < 1 || entry->width() > 8192
        || entry->height > 8192 || entry->frames > 64) {
        *error = QStringLiteral("line %1: bad size or frame count").arg(number);
        return false;
    }
    return true;
}

}  // namespace

bool readPictureManifest(const QString& fileName, QList<PictureEntry>* pictures, QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot open %1").arg(fileName);
        return false;
    }
    QTextStream in(&file);
    QSet<QString> seen;
    pictures->clear();
    int number = 0;
    while (!in.atEnd()) {
        QString line = in.readLine();
        // Counted before blank lines are skipped, so messages give the line's place in the file.
        ++number;
        const int hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        if (line.trimmed().isEmpty())
            continue;
        PictureEntry entry;
        if (!parseLine(line, number, &entry, error))
            return false;
        if (seen.contains(entry.path)) {
            *error = QStringLiteral("line %1: \"%2\" listed twice").arg(number).arg(entry.path);
            return false;
        }
        seen.insert(entry.path);
        pictures->append(entry);
    }
    if (pictures->isEmpty()) {
        *error = QStringLiteral("%1 lists no picture").arg(fileName);
        return false;
    }
    return true;
}
