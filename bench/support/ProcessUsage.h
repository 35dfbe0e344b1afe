#pragma once
// CPU time and resident memory of a process (or of one of its threads) from
// /proc: "self", a process id, or "self/task/<tid>".

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <unistd.h>

// User plus system CPU seconds from a /proc/.../stat line; -1 when the line
// does not parse. name, when given, receives the command name.
inline double statCpuSeconds(const QByteArray& line, QByteArray* name = nullptr)
{
    const int open = line.indexOf('(');
    const int close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return -1;
    // After the name: state, ppid, ..., utime (the 12th), stime (the 13th).
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    if (name)
        *name = line.mid(open + 1, close - open - 1);
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

inline QByteArray readProcFile(const QString& process, const char* file)
{
    QFile in(QStringLiteral("/proc/") + process + QLatin1Char('/') + QLatin1String(file));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// All threads' CPU seconds of the process; -1 when it is gone.
inline double processCpuSeconds(const QString& process) { return statCpuSeconds(readProcFile(process, "stat")); }

// VmRSS in MB; 0 when the process is gone.
inline double residentMegabytes(const QString& process)
{
    for (const QByteArray& line : readProcFile(process, "status").split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}
