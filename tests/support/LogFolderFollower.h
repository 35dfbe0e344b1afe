#pragma once
// Follows the program's debug log folder for a long run: each poll reads
// only what was written since the last one, across the log's rotation (a
// slot file that starts over is read again from its start; the ".old"
// files it leaves were read under their first names). For runs whose logs grow to many
// megabytes, where reading the whole folder at every wait would cost more
// than the run.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>

#include <utility>

class LogFolderFollower {
public:
    explicit LogFolderFollower(QString logDir) : m_logDir(std::move(logDir)) {}

    // The text written since the last poll, file by file in name order.
    QByteArray poll()
    {
        QByteArray fresh;
        const QDir dir(m_logDir);
        for (const QString& name : dir.entryList({"pomixnew_*.debug"}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            qint64& offset = m_offsets[name];
            if (file.size() < offset)
                offset = 0;
            if (file.size() == offset || !file.seek(offset))
                continue;
            const QByteArray text = file.readAll();
            // Whole lines only: a line being written is read at the next poll.
            const qsizetype end = text.lastIndexOf('\n') + 1;
            fresh += text.left(end);
            offset += end;
        }
        return fresh;
    }

private:
    QString m_logDir;
    QHash<QString, qint64> m_offsets;
};
