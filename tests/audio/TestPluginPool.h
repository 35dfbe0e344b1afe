#pragma once
// A temporary application tree with its debug log running and a codec pool
// over the plug-ins copied into its plug-in folder.

#include "media/decode/QCodecPool.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAppTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <memory>

struct TestPluginPool {
    TestAppTree tree;
    LogCapture log{tree};
    std::unique_ptr<QCodecPool> pool;
    bool ok = true;

    explicit TestPluginPool(const QStringList& pluginFiles)
    {
        for (const QString& file : pluginFiles)
            ok = QFile::copy(file, QDir(tree.pluginDir()).filePath(QFileInfo(file).fileName())) && ok;
        pool = std::make_unique<QCodecPool>(tree.pluginDir());
        pool->searchCodec();
    }
};
