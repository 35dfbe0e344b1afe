#include "DebugLogCapture.h"

#include "core/DebugLog.h"

#include <QDir>
#include <QFile>

DebugLogCapture::DebugLogCapture()
{
    DebugOutput_Start();
}

DebugLogCapture::~DebugLogCapture()
{
    if (m_running)
        DebugOutput_End();
}

QByteArray DebugLogCapture::text()
{
    if (m_running) {
        DebugOutput_End();
        m_running = false;
    }
    QByteArray all;
    const QDir dir(m_tree.logDir());
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}
