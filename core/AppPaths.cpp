#include "core/AppPaths.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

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
