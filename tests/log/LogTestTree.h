#pragma once
// A temporary application tree for debug-log tests, with helpers over its
// Log folder. The log is ended when the tree goes, so that no test writes
// into the next one's folder.
#include "core/DebugLog.h"
#include "tests/support/TestAppTree.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

// What every log file holds, and what each time-stamped line begins with.
inline const QByteArray kStartMarker("Start of debug...\n\n");
inline const QByteArray kEndMarker("End of debug...\n\n\n");
inline const QString kStampPattern("\\d\\d/\\d\\d/\\d\\d-\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d  ");
constexpr qint64 kLogLimit = 10485760;

inline QString slotName(int slot, bool old = false)
{
    return QString::asprintf("pomixnew_%05d.debug", slot) + (old ? ".old" : "");
}

inline QString exportName(int slot, bool old = false)
{
    return QString::asprintf("pomixsigexport_%05d.debug", slot) + (old ? ".old" : "");
}

class LogTestTree {
public:
    explicit LogTestTree(int options = TestAppTree::All) : m_tree(options) {}
    ~LogTestTree() { DebugOutput_End(); }
    LogTestTree(const LogTestTree&) = delete;
    LogTestTree& operator=(const LogTestTree&) = delete;

    TestAppTree& tree() { return m_tree; }
    QString dir() const { return m_tree.logDir(); }
    QString path(const QString& name) const { return dir() + "/" + name; }

    QStringList entries() const { return QDir(dir()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name); }

    QByteArray file(const QString& name) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return file.readAll();
    }

    bool write(const QString& name, const QByteArray& content) const
    {
        return m_tree.writeFile("Log/" + name, content);
    }

    // Grows (or shrinks) a file to size bytes without writing them.
    bool resize(const QString& name, qint64 size) const
    {
        QFile file(path(name));
        return file.resize(size);
    }

private:
    TestAppTree m_tree;
};
