#pragma once
// Checks one Qt Linguist translation file (.ts) for entries that would leave
// a text of the interface untranslated or broken: unfinished or empty
// translations, entries whose source text is gone from the code (vanished
// or obsolete), and translations whose placeholders (%1, %2, ...) or "&&"
// escapes differ from their source text.

#include <QString>
#include <QStringList>

namespace TsFileCheck {

// The placeholders of a text, sorted: "%2 of %1" gives {"%1", "%2"};
// "%L1" counts as "%1".
QStringList placeholders(const QString& text);

// One line per faulty entry ("<context> | <source>: <what is wrong>"); an
// unreadable file gives one line that says so. Empty when the file is clean.
QStringList problems(const QString& tsPath);

// The same check on the text of a translation file.
QStringList problemsInText(const QByteArray& tsText);

}  // namespace TsFileCheck
