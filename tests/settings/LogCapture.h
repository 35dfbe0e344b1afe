#pragma once
// Starts the program's debug log in a test application tree and reads back
// what was written to its first slot.

#include "core/DebugLog.h"
#include "tests/support/TestAppTree.h"

#include <QFile>

class LogCapture {
public:
    explicit LogCapture(const TestAppTree& tree)
        : m_file(tree.logDir() + "/pomixnew_00000.debug")
    {
        DebugOutput_Start();
    }
    ~LogCapture() { DebugOutput_End(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // False while the log writes no file (tests then skip their log checks).
    bool available() const { return QFile::exists(m_file); }

    QByteArray text() const
    {
        QFile file(m_file);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int count(const QByteArray& line) const { return static_cast<int>(text().count(line)); }

private:
    QString m_file;
};
