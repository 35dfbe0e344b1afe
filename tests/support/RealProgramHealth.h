#pragma once
// Figures of a running process read from /proc: resident memory, open file
// descriptors and threads. Every figure is -1 when the process has gone or
// /proc cannot be read.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

struct ProcessFigures {
    qint64 residentKiB = -1;
    int openFiles = -1;
    int threads = -1;

    bool valid() const { return residentKiB >= 0 && openFiles >= 0 && threads >= 0; }
};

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
    figures.threads = int(procStatusValue(text, "Threads"));
    const QDir descriptors(base + "/fd");
    if (descriptors.exists())
        figures.openFiles = int(descriptors.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size());
    return figures;
}
