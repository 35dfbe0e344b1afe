#include "core/AppPaths.h"

#include "core/DebugLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <cstring>

namespace {
QMutex& overrideLock()
{
    static QMutex lock;
    return lock;
}
QString& overrideDir()
{
    static QString dir;
    return dir;
}

// The debug log uses no Qt and asks here for its folder each time it starts a
// file: <app>/../Log as the file system spells it, none while the application
// folder is unknown or the path does not fit.
bool logFolderForDebugLog(char* out, int size)
{
    if (AppPaths::appDir().isEmpty())
        return false;
    const QByteArray dir = QFile::encodeName(AppPaths::logDir());
    if (dir.isEmpty() || dir.size() >= size)
        return false;
    std::memcpy(out, dir.constData(), size_t(dir.size()) + 1);
    return true;
}

// Registered while the program's static objects are set up; every program
// that has an application folder links this file.
[[maybe_unused]] const bool logFolderRegistered = [] {
    DebugOutput_SetFolderSource(&logFolderForDebugLog);
    return true;
}();
}

namespace AppPaths {

QString appDir()
{
    {
        QMutexLocker guard(&overrideLock());
        if (!overrideDir().isEmpty())
            return overrideDir();
    }
    return QCoreApplication::applicationDirPath();
}

void setAppDirOverride(const QString& dir)
{
    QMutexLocker guard(&overrideLock());
    overrideDir() = dir;
}

QString configFile() { return appDir() + "/../Config/pomix.xml"; }
QString logDir() { return appDir() + "/../Log"; }
QString pluginDir() { return appDir() + "/../Decoder-Linux"; }

}
