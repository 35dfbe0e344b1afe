#pragma once
// CPU seconds of this process's threads by thread name, from
// /proc/self/task/<tid>/stat (user and system time).

#include "bench/support/ProcessUsage.h"

#include <QDir>

#include <vector>

struct ThreadCpu {
    QByteArray name;
    double seconds = 0;
};

inline std::vector<ThreadCpu> threadCpuTimes()
{
    std::vector<ThreadCpu> threads;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        ThreadCpu thread;
        thread.seconds = statCpuSeconds(readProcFile(QStringLiteral("self/task/") + tid, "stat"), &thread.name);
        if (thread.seconds >= 0)
            threads.push_back(thread);
    }
    return threads;
}
