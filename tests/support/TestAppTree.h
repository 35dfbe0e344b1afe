#pragma once
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary application tree for one test:
//   <root>/bin (the application folder), <root>/Config, <root>/Log,
//   <root>/Decoder-Linux
// While it lives, the program's application folder points at <root>/bin.
class TestAppTree {
public:
    enum Option { WithLogDir = 1, WithConfigDir = 2, WithPluginDir = 4, All = 7 };
    explicit TestAppTree(int options = All);
    ~TestAppTree();
    TestAppTree(const TestAppTree&) = delete;
    TestAppTree& operator=(const TestAppTree&) = delete;

    QString root() const;
    QString appDir() const;
    QString configDir() const;
    QString configFile() const;
    QString logDir() const;
    QString pluginDir() const;

    // Copies the plug-ins built by this build tree into the tree's plug-in
    // folder: all of them, or only the named files.
    int copyBuiltPlugins(const QStringList& onlyThese = QStringList()) const;
    // Writes a file below the root (folders made as needed).
    bool writeFile(const QString& relativePath, const QByteArray& content) const;
    QByteArray readFile(const QString& relativePath) const;

private:
    QTemporaryDir m_dir;
};
