#pragma once
// Reads back everything the program's debug log wrote into a Log folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <utility>

inline QByteArray readLogFolder(const QString& logDir)
{
    QByteArray all;
    const QDir dir(logDir);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

class LogFolderReader {
public:
    explicit LogFolderReader(QString logDir) : m_logDir(std::move(logDir)) {}

    // False while the log writes no file.
    bool available() const { return QFile::exists(m_logDir + "/pomixnew_00000.debug"); }
    QByteArray text() const { return readLogFolder(m_logDir); }
    int count(const QByteArray& line) const { return static_cast<int>(text().count(line)); }

private:
    QString m_logDir;
};
