#pragma once
// Figures of a running process read from /proc: resident memory, open file
// descriptors and threads. Every figure is -1 when the process has gone or
// /proc cannot be read.
//
// The thread and descriptor counts leave out the workers of Qt's global
// thread pool, each a thread with its event loop's wake-up descriptor. The
// raster paint engine hands parts of large image draws to that pool, so the
// number of workers follows how many draws overlapped in the last 30 s (a
// worker ends after that long idle) and is bounded by the pool's size: a
// busy moment of painting is not something left open. The export's own
// one-thread pool, which closes finished files, has a worker of that name
// too, at most one.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>

struct ProcessFigures {
    qint64 residentKiB = -1;
    int openFiles = -1;
    int threads = -1;
    // Qt's pool workers, not in the two counts above.
    int poolWorkers = -1;

    bool valid() const { return residentKiB >= 0 && openFiles >= 0 && threads >= 0; }
};

// The name Qt gives its thread pool's workers.
inline constexpr char kPoolWorkerName[] = "Thread (pooled)";

struct ThreadCounts {
    int own = 0;
    int poolWorkers = 0;
};

// The process's threads from one listing of its tasks; a task that ended
// while listed is in neither count.
inline ThreadCounts threadCounts(const QString& processBase)
{
    ThreadCounts counts;
    const QStringList tasks = QDir(processBase + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        QFile name(processBase + "/task/" + task + "/comm");
        if (!name.open(QIODevice::ReadOnly))
            continue;
        ++(name.readAll().trimmed() == kPoolWorkerName ? counts.poolWorkers : counts.own);
    }
    return counts;
}

// The value of one "Name:   value kB" line of /proc/<pid>/status; -1 when absent.
inline qint64 procStatusValue(const QByteArray& status, const QByteArray& name)
{
    for (const QByteArray& line : status.split('\n')) {
        if (!line.startsWith(name + ':'))
            continue;
        const QList<QByteArray> fields = line.mid(name.size() + 1).simplified().split(' ');
        bool ok = false;
        const qint64 value = fields.value(0).toLongLong(&ok);
        return ok ? value : -1;
    }
    return -1;
}

inline ProcessFigures readProcessFigures(qint64 pid)
{
    ProcessFigures figures;
    const QString base = QStringLiteral("/proc/%1").arg(pid);
    QFile status(base + "/status");
    if (!status.open(QIODevice::ReadOnly))
        return figures;
    const QByteArray text = status.readAll();
    figures.residentKiB = procStatusValue(text, "VmRSS");
    const ThreadCounts threads = threadCounts(base);
    if (threads.own == 0)
        return figures;
    figures.threads = threads.own;
    figures.poolWorkers = threads.poolWorkers;
    const QDir descriptors(base + "/fd");
    if (descriptors.exists())
        figures.openFiles =
            int(descriptors.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size()) - figures.poolWorkers;
    return figures;
}

// The soaks' target for the growth of the resident memory over a run.
constexpr double kMemoryGrowthTargetPercent = 5.0;

inline double mebibytes(qint64 kib) { return double(kib) / 1024.0; }

// The least resident memory read every everyMs over windowMs; -1 when the
// process has gone. The program's heaps swing by a few MiB within seconds
// as pictures and replies come and go and as the free room is handed back:
// a single reading at each end of a run would weigh where in that swing
// each fell, the least of a window compares like with like.
inline qint64 leastResidentKiB(qint64 pid, int windowMs, int everyMs)
{
    QElapsedTimer window;
    window.start();
    qint64 least = readProcessFigures(pid).residentKiB;
    while (window.elapsed() < windowMs) {
        QThread::msleep(everyMs);
        const qint64 now = readProcessFigures(pid).residentKiB;
        if (now > 0 && (least <= 0 || now < least))
            least = now;
    }
    return least;
}

// The soaks' window for the resident memory at each end of a run: longer
// than the few seconds of the heaps' swing while video flows.
constexpr int kResidentWindowMs = 10000;
constexpr int kResidentReadEveryMs = 250;

// The program's figures settle this long after a recovery or a change of
// screen (the agent's and the event poller's short requests come and go).
constexpr int kFiguresSettleMs = 30000;

// Two readings a second apart with the same descriptor and thread counts,
// for at most kFiguresSettleMs; the last reading.
inline ProcessFigures steadyFigures(qint64 pid)
{
    QElapsedTimer clock;
    clock.start();
    ProcessFigures before = readProcessFigures(pid);
    for (;;) {
        QThread::msleep(1000);
        const ProcessFigures now = readProcessFigures(pid);
        if ((now.openFiles == before.openFiles && now.threads == before.threads) || clock.elapsed() > kFiguresSettleMs)
            return now;
        before = now;
    }
}

// Reads the figures until the descriptor and thread counts are those of
// target (at most those with atMost), for at most kFiguresSettleMs; the
// last reading.
inline ProcessFigures settledFigures(qint64 pid, const ProcessFigures& target, bool atMost = false)
{
    const auto settled = [&](const ProcessFigures& now) {
        return atMost ? now.valid() && now.openFiles <= target.openFiles && now.threads <= target.threads
                      : now.openFiles == target.openFiles && now.threads == target.threads;
    };
    QElapsedTimer clock;
    clock.start();
    ProcessFigures now = readProcessFigures(pid);
    while (!settled(now) && clock.elapsed() < kFiguresSettleMs) {
        QThread::msleep(250);
        now = readProcessFigures(pid);
    }
    return now;
}
