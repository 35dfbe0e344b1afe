/*
 * Lays out a temporary folder with bin beside the optional Config, Log and Decoder-Linux, and
 * points the AppPaths override at bin while the object lives. The override is set through a static
 * call, so trees alive at the same time would replace each other's.
 */
#include "tests/support/TestAppTree.h"

#include "core/AppPaths.h"
#include "core/SettingsFileSaves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestAppTree::TestAppTree(int options)
{
    QDir root(m_dir.path());
    root.mkpath("bin");
    // The options are bit flags; a folder left out is not made, yet its path function still
    // returns where it would be.
    if (options & WithConfigDir)
        root.mkpath("Config");
    if (options & WithLogDir)
        root.mkpath("Log");
    if (options & WithPluginDir)
        root.mkpath("Decoder-Linux");
    AppPaths::setAppDirOverride(appDir());
}

// A save of the tree's settings file still queued when the folder goes
// would fail and log its failure into the next test's log.
TestAppTree::~TestAppTree()
{
    // Runs while the folder still exists: m_dir, a member, is destroyed only after this body.
    finishSettingsSaves();
    AppPaths::setAppDirOverride(QString());
}

QString TestAppTree::root() const { return m_dir.path(); }
QString TestAppTree::appDir() const { return m_dir.path() + "/bin"; }
QString TestAppTree::configDir() const { return m_dir.path() + "/Config"; }
QString TestAppTree::configFile() const { return configDir() + "/pomix.xml"; }
QString TestAppTree::logDir() const { return m_dir.path() + "/Log"; }
QString TestAppTree::pluginDir() const { return m_dir.path() + "/Decoder-Linux"; }

int TestAppTree::copyBuiltPlugins(const QStringList& onlyThese) const
{
    int copied = 0;
    QDir built(POMIX_BUILD_PLUGIN_DIR);
    for (const QFileInfo& info : built.entryInfoList(QStringList() << "*.so", QDir::Files)) {
        if (!onlyThese.isEmpty() && !onlyThese.contains(info.fileName()))
            continue;
        // QFile::copy neither overwrites nor creates folders, so without WithPluginDir, or on a
        // second call, nothing is counted.
        if (QFile::copy(info.absoluteFilePath(), pluginDir() + "/" + info.fileName()))
            ++copied;
    }
    return copied;
}

bool TestAppTree::writeFile(const QString& relativePath, const QByteArray& content) const
{
    const QString path = m_dir.path() + "/" + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

QByteArray TestAppTree::readFile(const QString& relativePath) const
{
    QFile file(m_dir.path() + "/" + relativePath);
    // A missing file and an empty one both read as an empty array.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}
