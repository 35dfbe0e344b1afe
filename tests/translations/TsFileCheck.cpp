/*
 * Reads a translation file as a stream of XML and turns each faulty entry into one or two lines of
 * text. problems loads the file and hands its bytes to problemsInText, which remembers the latest
 * context name, lets readMessage consume each message element and passes the result to
 * checkMessage. Faults are appended to one list, so an empty list means that nothing was found.
 */
#include "tests/translations/TsFileCheck.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type;
    // Tells a missing translation element from one that is present but empty.
    bool hasTranslation = false;
};

QString describe(const TsMessage& message, const QString& what)
{
    return QStringLiteral("%1 | %2: %3").arg(message.context, message.source, what);
}

void checkMessage(const TsMessage& message, QStringList& out)
{
    // The entry's state is tested before its text: each early return keeps an entry that is gone,
    // unfinished or empty from also being reported for its placeholders.
    if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete")) {
        out << describe(message, QStringLiteral("no longer in the code (%1)").arg(message.type));
        return;
    }
    if (!message.hasTranslation || message.type == QLatin1String("unfinished")) {
        out << describe(message, QStringLiteral("unfinished"));
        return;
    }
    if (message.translation.isEmpty()) {
        out << describe(message, QStringLiteral("empty translation"));
        return;
    }
    // No return here, so one entry can be reported for placeholders and escapes alike.
    if (TsFileCheck::placeholders(message.translation) != TsFileCheck::placeholders(message.source))
        out << describe(message, QStringLiteral("placeholders differ in \"%1\"").arg(message.translation));
    if (message.translation.count(QLatin1String("&&")) != message.source.count(QLatin1String("&&")))
        out << describe(message, QStringLiteral("\"&&\" escapes differ in \"%1\"").arg(message.translation));
}

// Reads one <message> element; the reader stands on its start tag.
TsMessage readMessage(QXmlStreamReader& reader, const QString& context)
{
    TsMessage message;
    message.context = context;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("source")) {
            message.source = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")) {
            message.hasTranslation = true;
            message.type = reader.attributes().value(QLatin1String("type")).toString();
            // Plural entries keep their forms in child elements; without this flag the reader
            // would raise an error on them.
            message.translation = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else {
            // Steps over the element with all its children, so the loop goes on with the next
            // sibling.
            reader.skipCurrentElement();
        }
    }
    return message;
}

}  // namespace

QStringList TsFileCheck::placeholders(const QString& text)
{
    // Captures the number without the L, at most two digits: "%L1" gives "%1".
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2})"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << QLatin1Char('%') + it.next().captured(1);
    // Sorting makes word order irrelevant, while repeats still count.
    found.sort();
    return found;
}

QStringList TsFileCheck::problemsInText(const QByteArray& tsText)
{
    QStringList out;
    QXmlStreamReader reader(tsText);
    QString context;
    int messages = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("name")) {
            // Holds for every message up to the next name element.
            context = reader.readElementText();
        } else if (reader.name() == QLatin1String("message")) {
            checkMessage(readMessage(reader, context), out);
            ++messages;
        }
    }
    // A broken file keeps the faults found before the break and gets this line added.
    if (reader.hasError())
        out << QStringLiteral("not a readable translation file: %1").arg(reader.errorString());
    else if (messages == 0)
        out << QStringLiteral("no entries");
    return out;
}

QStringList TsFileCheck::problems(const QString& tsPath)
{
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot open %1").arg(tsPath)};
    return problemsInText(file.readAll());
}
