#pragma once
// Runs the program's debug log inside a test application tree and reads back
// everything written to its Log folder.

#include "core/DebugLog.h"
#include "tests/support/TestAppTree.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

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

class LogCapture {
public:
    explicit LogCapture(const TestAppTree& tree) : m_tree(tree) { DebugOutput_Start(); }
    ~LogCapture() { DebugOutput_End(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // False while the log writes no file.
    bool available() const { return QFile::exists(m_tree.logDir() + "/pomixnew_00000.debug"); }
    QByteArray text() const { return readLogFolder(m_tree.logDir()); }
    int count(const QByteArray& line) const { return static_cast<int>(text().count(line)); }

private:
    const TestAppTree& m_tree;
};
