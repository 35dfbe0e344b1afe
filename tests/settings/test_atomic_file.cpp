/*
 * Runs the atomic writer and the two bounded readers against real files, with a new TestAppTree
 * for each test function or data row, so no files carry over. The write tests check the return
 * value, then the content, then the folder listing, where a leftover temporary file would show up.
 * The read tests check how much arrives and whether the caller's string is emptied when nothing
 * can be read.
 */
#include "core/AtomicFile.h"
#include "tests/support/TestAppTree.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

class TestAtomicFile : public QObject {
    Q_OBJECT

private slots:
    void writesWithTheGivenModeAndLeavesNoTemporaryFile()
    {
        TestAppTree tree;
        const QByteArray path = QFile::encodeName(tree.configDir() + "/key.bin");
        QVERIFY(writeFileAtomically(path, "abc", 3));
        // This replaces the file just written, so the mode checked below must come from this call
        // and not from the first one.
        QVERIFY(writeFileAtomically(path, "second", 6, 0640));
        struct stat st;
        QCOMPARE(stat(path.constData(), &st), 0);
        // The mask drops the file type bits: a regular file's 0100640 becomes 0640.
        QCOMPARE(st.st_mode & 0777, 0640u);
        QCOMPARE(tree.readFile("Config/key.bin"), QByteArray("second"));
        // Zero bytes is a valid write that leaves an empty file, not an error.
        QVERIFY(writeFileAtomically(path, "", 0));
        QCOMPARE(tree.readFile("Config/key.bin"), QByteArray());
        // QDir::Hidden matters because a temporary file whose name starts with a dot would
        // otherwise escape the listing.
        QCOMPARE(QDir(tree.configDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"key.bin"});
    }

    void failuresLeaveTheOldFileAndNoTemporaryFile()
    {
        TestAppTree tree;
        const QByteArray file = QFile::encodeName(tree.configDir() + "/pomix.xml");
        QVERIFY(writeFileAtomically(file, "old", 3));
        // A rename needs write permission on the folder, not on the file it replaces, so rename
        // alone would not refuse this target.
        QVERIFY(QFile::setPermissions(tree.configFile(), QFile::ReadOwner));
        QVERIFY(!writeFileAtomically(file, "new", 3));
        QCOMPARE(tree.readFile("Config/pomix.xml"), QByteArray("old"));

        QVERIFY(QDir(tree.configDir()).mkdir("folder"));  // renaming a file over a folder fails
        QVERIFY(!writeFileAtomically(QFile::encodeName(tree.configDir() + "/folder"), "x", 1));
        // QDir::Files leaves the subfolder out, so after both failures only the old file may be
        // listed.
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
        // Cutting at the limit still counts as success here; readRegularFile, tested below, is the
        // one that reports a cut.
        QVERIFY(readFileBounded(path, 12345, text));
        QCOMPARE(text.size(), size_t(12345));
        QVERIFY(readFileBounded(path, 1 << 20, text));
        QCOMPARE(text.size(), size_t(20000));
        // The string still holds 20000 bytes from the previous read, so the next check shows that
        // a failed read clears it.
        QVERIFY(!readFileBounded(QFile::encodeName(tree.configDir() + "/none"), 10, text));
        QVERIFY(text.empty());
    }

    void tellsWhatItRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("size");
        QTest::newRow("smaller than the limit") << "data" << 30000 << int(BoundedRead::Whole) << 20000;
        QTest::newRow("exactly the limit") << "data" << 20000 << int(BoundedRead::Whole) << 20000;
        // Together with the row above this pins the boundary: 20000 bytes under a limit of 20000
        // are Whole, under 19999 they are Cut.
        QTest::newRow("one byte over the limit") << "data" << 19999 << int(BoundedRead::Cut) << 19999;
        QTest::newRow("missing") << "none" << 10 << int(BoundedRead::Missing) << 0;
        QTest::newRow("folder") << "folder" << 10 << int(BoundedRead::NotRegular) << 0;
        QTest::newRow("FIFO without a writer") << "fifo" << 10 << int(BoundedRead::NotRegular) << 0;
        QTest::newRow("device") << "device" << 10 << int(BoundedRead::NotRegular) << 0;
    }
    void tellsWhatItRead()
    {
        QFETCH(QString, name);
        QFETCH(int, limit);
        QFETCH(int, result);
        QFETCH(int, size);
        TestAppTree tree;
        QVERIFY(tree.writeFile("Config/data", QByteArray(20000, 'a')));
        QVERIFY(QDir(tree.configDir()).mkdir("folder"));
        // A plain blocking open for reading would wait for a writer that never comes, so this row
        // would hang.
        QCOMPARE(mkfifo(QFile::encodeName(tree.configDir() + "/fifo").constData(), 0600), 0);
        // The link leads to a device that never runs out of bytes, so the type must be judged on
        // the link's target.
        QCOMPARE(symlink("/dev/zero", QFile::encodeName(tree.configDir() + "/device").constData()), 0);
        // The old content makes the rows of size 0 prove that the string was emptied.
        std::string text = "old";
        QCOMPARE(int(readRegularFile(QFile::encodeName(tree.configDir() + "/" + name), limit, text)), result);
        QCOMPARE(text.size(), size_t(size));
    }
};

// No widgets are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestAtomicFile)
#include "test_atomic_file.moc"
