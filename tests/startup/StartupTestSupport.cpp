/*
 * Reads back the log that a program run left behind and searches it for texts, so that tests can
 * check what was logged and in which order.
 */
#include "tests/startup/StartupTestSupport.h"

#include <QFile>

QByteArray readProgramLog(const QString& logDir)
{
    QByteArray all;
    for (int slot = 0; slot < 5; ++slot) {
        // Slot 0 gives pomixnew_00000.debug; a slot without a file is skipped.
        QFile file(QString("%1/pomixnew_%2.debug").arg(logDir).arg(slot, 5, 10, QChar('0')));
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

bool containsInOrder(const QByteArray& log, const QList<QByteArray>& texts, QString* why)
{
    qsizetype from = 0;
    for (const QByteArray& text : texts) {
        const qsizetype at = log.indexOf(text, from);
        if (at < 0) {
            if (why)
                *why = QString("not found in order: \"%1\"\nlog:\n%2")
                           .arg(QString::fromLatin1(text), QString::fromLatin1(log));
            return false;
        }
        // Searching on behind the match makes two equal texts need two occurrences.
        from = at + text.size();
    }
    return true;
}

int countOf(const QByteArray& log, const QByteArray& text)
{
    int count = 0;
    for (qsizetype at = log.indexOf(text); at >= 0; at = log.indexOf(text, at + text.size()))
        ++count;
    return count;
}
