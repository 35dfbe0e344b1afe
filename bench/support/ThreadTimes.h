#pragma once
// CPU seconds of this process's threads by thread name, from
// /proc/self/task/<tid>/stat (user and system time).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <unistd.h>
#include <vector>

struct ThreadCpu {
    QByteArray name;
    double seconds = 0;
};

inline std::vector<ThreadCpu> threadCpuTimes()
{
    std::vector<ThreadCpu> threads;
    const double tick = double(sysconf(_SC_CLK_TCK));
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const int open = line.indexOf('(');
        const int close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() < 13)
            continue;
        threads.push_back(
            {line.mid(open + 1, close - open - 1), (fields[11].toDouble() + fields[12].toDouble()) / tick});
    }
    return threads;
}
