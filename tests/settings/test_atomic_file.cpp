#include "core/AtomicFile.h"
#include "tests/support/TestAppTree.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <sys/stat.h>

class TestAtomicFile : public QObject {
    Q_OBJECT

private slots:
    void writesWithTheGivenModeAndLeavesNoTemporaryFile()
    {
        TestAppTree tree;
        const QByteArray path = QFile::encodeName(tree.configDir() + "/key.bin");
        QVERIFY(writeFileAtomically(path, "abc", 3));
        QVERIFY(writeFileAtomically(path, "second", 6, 0640));
        struct stat st;
        QCOMPARE(stat(path.constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0640u);
        QCOMPARE(tree.readFile("Config/key.bin"), QByteArray("second"));
        QVERIFY(writeFileAtomically(path, "", 0));
        QCOMPARE(tree.readFile("Config/key.bin"), QByteArray());
        QCOMPARE(QDir(tree.configDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"key.bin"});
    }

    void failuresLeaveTheOldFileAndNoTemporaryFile()
    {
        TestAppTree tree;
        const QByteArray file = QFile::encodeName(tree.configDir() + "/pomix.xml");
        QVERIFY(writeFileAtomically(file, "old", 3));
        QVERIFY(QFile::setPermissions(tree.configFile(), QFile::ReadOwner));
        QVERIFY(!writeFileAtomically(file, "new", 3));
        QCOMPARE(tree.readFile("Config/pomix.xml"), QByteArray("old"));

        QVERIFY(QDir(tree.configDir()).mkdir("folder"));  // renaming a file over a folder fails
        QVERIFY(!writeFileAtomically(QFile::encodeName(tree.configDir() + "/folder"), "x", 1));
        QCOMPARE(QDir(tree.configDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"pomix.xml"});

        QVERIFY(!writeFileAtomically(QFile::encodeName(tree.root() + "/missing/file"), "x", 1));
        QVERIFY(!writeFileAtomically(nullptr, "x", 1));
        QVERIFY(!writeFileAtomically("", "x", 1));
    }

    void readsAtMostTheLimit()
    {
        TestAppTree tree;
        QVERIFY(tree.writeFile("Config/data", QByteArray(20000, 'a')));
        const QByteArray path = QFile::encodeName(tree.configDir() + "/data");
        std::string text;
        QVERIFY(readFileBounded(path, 12345, text));
        QCOMPARE(text.size(), size_t(12345));
        QVERIFY(readFileBounded(path, 1 << 20, text));
        QCOMPARE(text.size(), size_t(20000));
        QVERIFY(!readFileBounded(QFile::encodeName(tree.configDir() + "/none"), 10, text));
        QVERIFY(text.empty());
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "test_atomic_file.moc"
