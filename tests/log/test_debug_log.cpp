/*
 * Drives the debug log's free functions against a throwaway application tree and checks the files
 * they leave in its Log folder. A test usually prepares files there, starts the log, writes lines,
 * then reads the folder back through LogTestTree and compares names and bytes. The log functions
 * take no handle, so their state belongs to the process; init and cleanup therefore give each test
 * and data row its own tree, whose destruction ends the log.
 */
#include "core/DebugLog.h"
#include "tests/log/LogTestTree.h"

#include <QRegularExpression>
#include <QtTest>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

class TestDebugLog : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<LogTestTree> m_log;

private slots:
    void init() { m_log = std::make_unique<LogTestTree>(); }
    void cleanup() { m_log.reset(); }

    // Columns: the files present, the slot a start must pick and the names left afterwards. The
    // lowest free slot wins: with 0 and 2 present it is 1.
    void folderStates_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("after");

        QTest::newRow("empty") << QStringList() << slotName(0) << QStringList{slotName(0)};
        QTest::newRow("slots 0-1") << QStringList{slotName(0), slotName(1)} << slotName(2)
                                   << QStringList{slotName(0), slotName(1), slotName(2)};
        QTest::newRow("hole at slot 1") << QStringList{slotName(0), slotName(2)} << slotName(1)
                                        << QStringList{slotName(0), slotName(1), slotName(2)};
        QStringList allFive;
        QStringList allOld;
        for (int slot = 0; slot < 5; ++slot) {
            allFive << slotName(slot);
            allOld << slotName(slot, true);
        }
        QTest::newRow("all five") << allFive << slotName(0) << (QStringList(allOld) << slotName(0));
        // The .old files of slots 1 and 3 already exist and must give way to the newly renamed
        // ones.
        QTest::newRow("all five and older .old files")
            << (QStringList(allFive) << slotName(1, true) << slotName(3, true)) << slotName(0)
            << (QStringList(allOld) << slotName(0));
        // With slot 0 missing the start is expected to clear the other slots, the .old files and
        // the two pomix_ names; pomixnew_readme stays, so the prefix alone does not condemn a
        // file.
        QTest::newRow("slot 0 missing, others and .old files")
            << QStringList{slotName(2),         slotName(3),   slotName(1, true), slotName(4, true),
                           "pomix_00001.debug", "pomix_7.txt", "notes.txt",       "pomixnew_readme"}
            << slotName(0) << QStringList{"notes.txt", "pomixnew_readme", slotName(0)};
    }
    void folderStates()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, chosen);
        QFETCH(QStringList, after);
        // Each file holds its own name, so its content still tells where it came from after a
        // rename.
        for (const QString& name : existing)
            QVERIFY(m_log->write(name, name.toLatin1() + "\n"));

        DebugOutput_Start();

        after.sort();
        QCOMPARE(m_log->entries(), after);
        QCOMPARE(m_log->file(chosen), kStartMarker);
        for (const QString& name : after) {
            if (name == chosen)
                continue;
            // A rotated file holds what its slot held; anything else is untouched.
            QString origin = name;
            // pomixnew_00001.debug.old chopped by four gives pomixnew_00001.debug; if that existed
            // before the start, its content must be here, even when an older .old file stood in
            // the way.
            if (name.endsWith(".old") && existing.contains(name.chopped(4)))
                origin = name.chopped(4);
            QCOMPARE(m_log->file(name), origin.toLatin1() + "\n");
        }

        DebugOutput("first line %d\n", 1);
        QVERIFY(m_log->file(chosen).endsWith("  first line 1\n"));
    }

    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("rotates");
        // The size is compared before the line is added: a file of 10485760 bytes still takes the
        // line, one of 10485761 does not.
        QTest::newRow("exactly 10 MiB") << kLogLimit << false;
        QTest::newRow("one byte over") << kLogLimit + 1 << true;
    }
    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, rotates);
        DebugOutput_Start();
        // Grown from outside while logging is on, so the next line must notice the file's real
        // size.
        QVERIFY(m_log->resize(slotName(0), size));

        DebugOutput("after the limit\n");

        const QByteArray first = m_log->file(slotName(0));
        if (!rotates) {
            QVERIFY(first.endsWith("  after the limit\n"));
            QVERIFY(!QFile::exists(m_log->path(slotName(1))));
            return;
        }
        // The full file gets the 18-byte end marker and nothing else; the line itself goes to the
        // next slot.
        QCOMPARE(first.size(), size + kEndMarker.size());
        QVERIFY(first.endsWith(kEndMarker));
        const QByteArray second = m_log->file(slotName(1));
        QVERIFY(second.startsWith(kStartMarker));
        QVERIFY(QRegularExpression("\\A" + kStampPattern + "after the limit\\n\\z")
                    .match(QString::fromLatin1(second.mid(kStartMarker.size())))
                    .hasMatch());
    }

    // Slot 4 is the last, so outgrowing it turns the five files into .old files and the line lands
    // in a new slot 0. Slot 4 is still closed with the end marker first.
    void lastSlotRotatesToOldFiles()
    {
        for (int slot = 0; slot < 4; ++slot)
            QVERIFY(m_log->write(slotName(slot), "earlier\n"));
        DebugOutput_Start();  // slot 4
        QVERIFY(QFile::exists(m_log->path(slotName(4))));
        QVERIFY(m_log->resize(slotName(4), kLogLimit + 1));

        DebugOutput("next\n");

        QStringList expected;
        for (int slot = 0; slot < 5; ++slot)
            expected << slotName(slot, true);
        expected << slotName(0);
        expected.sort();
        QCOMPARE(m_log->entries(), expected);
        QVERIFY(m_log->file(slotName(4, true)).endsWith(kEndMarker));
        QVERIFY(m_log->file(slotName(0)).startsWith(kStartMarker));
        QVERIFY(m_log->file(slotName(0)).endsWith("  next\n"));
    }

    // Log lines name the login user: every file the log makes, the rotated
    // ones and the export copy included, is readable by its owner only,
    // whatever the umask lets through.
    void filesArePrivate()
    {
        // Under this umask a file created with mode 0666 would come out as 0644, so the 0600
        // checked below has to come from the log itself.
        const mode_t previous = umask(022);
        DebugOutput_Start();
        DebugOutput("user [%s]\n", "admin");
        QVERIFY(m_log->resize(slotName(0), kLogLimit + 1));
        DebugOutput("next slot\n");
        DebugOutput_Export();
        umask(previous);
        const QStringList expected{slotName(0), slotName(1), exportName(0)};
        for (const QString& name : expected) {
            struct stat info {};
            QCOMPARE(stat(QFile::encodeName(m_log->path(name)).constData(), &info), 0);
            QCOMPARE(info.st_mode & 0777, 0600u);
        }
    }

    void lineLayout()
    {
        DebugOutput_Start();
        // The argument carries its own % signs, which must come out unchanged: finished text is
        // not formatted a second time.
        DebugOutput("value %d [%s]\n", 5, "recorder text %s %n");
        DebugOutput_NoTime("plain %x\n", 255);
        DebugOutput("no line end");
        const QString text = QString::fromLatin1(m_log->file(slotName(0)).mid(kStartMarker.size()));
        QVERIFY2(QRegularExpression("\\A" + kStampPattern + "value 5 \\[recorder text %s %n\\]\\nplain ff\\n"
                                    + kStampPattern + "no line end\\z")
                     .match(text)
                     .hasMatch(),
                 qPrintable(text));
    }

    void longMessagesAreCut()
    {
        DebugOutput_Start();
        const QByteArray message(3000, 'm');
        DebugOutput("%s", message.constData());
        DebugOutput_NoTime("\n%s", message.constData());
        const QByteArray body = m_log->file(slotName(0)).mid(kStartMarker.size());
        const QList<QByteArray> parts = body.split('\n');
        QCOMPARE(parts.size(), 2);
        // The stamp (dd/dd/dd-dd:dd:dd.ddd) is 21 characters, then come two spaces and at most
        // 2046 bytes of message, 2069 in all.
        QCOMPARE(parts[0].size(), 21 + 2 + 2046);
        QCOMPARE(parts[0].mid(23), message.left(2046));
        QCOMPARE(parts[1], message.left(2045));  // the line end counts as one of the 2046
    }

    void nothingBeforeStartOrAfterEnd()
    {
        DebugOutput("before start\n");
        DebugOutput_NoTime("before start\n");
        QVERIFY(m_log->entries().isEmpty());

        DebugOutput_Start();
        DebugOutput("inside\n");
        DebugOutput_End();
        DebugOutput("after end\n");
        DebugOutput_NoTime("after end\n");
        // A second end marker would break the endsWith check below, which wants one marker
        // directly after the last line.
        DebugOutput_End();  // a second end changes nothing

        const QByteArray content = m_log->file(slotName(0));
        QVERIFY(content.startsWith(kStartMarker));
        QVERIFY(content.contains("  inside\n"));
        QVERIFY(content.endsWith("  inside\n" + kEndMarker));
        QCOMPARE(m_log->entries(), QStringList{slotName(0)});
    }

    void missingLogFolderKeepsLoggingOff()
    {
        // Reset before the new tree is built: a plain assignment would construct the second tree
        // first and run the first one's destructor, with its DebugOutput_End, afterwards.
        m_log.reset();
        m_log = std::make_unique<LogTestTree>(TestAppTree::WithConfigDir);
        DebugOutput_Start();
        DebugOutput("dropped\n");
        DebugOutput_End();
        QVERIFY(!QFileInfo::exists(m_log->dir()));

        // Once the folder exists a later start succeeds.
        QVERIFY(QDir().mkpath(m_log->dir()));
        // Creating the folder is not enough; logging stays off until the next start.
        DebugOutput("still dropped\n");
        DebugOutput_Start();
        DebugOutput("kept\n");
        const QByteArray content = m_log->file(slotName(0));
        QVERIFY(content.endsWith("  kept\n"));
        QVERIFY(!content.contains("dropped"));
    }

    void folderComesFromTheRegisteredSource()
    {
        // The application folder's Log folder is registered from the start.
        const DebugLogFolderSource application = DebugOutput_SetFolderSource(nullptr);
        // Puts the source back on each way out, a failed check's early return included, because
        // the source outlives this test and later ones need it.
        struct Restore {
            DebugLogFolderSource source;
            ~Restore() { DebugOutput_SetFolderSource(source); }
        } restore{application};
        QVERIFY(application != nullptr);
        DebugOutput_Start();
        DebugOutput("no source\n");
        // The setter returns the source it replaces, here the null set above. A source that
        // returns false must leave logging off, just as having none does.
        QVERIFY(DebugOutput_SetFolderSource([](char*, int) { return false; }) == nullptr);
        DebugOutput_Start();
        DebugOutput("source without folder\n");
        QVERIFY(m_log->entries().isEmpty());

        DebugOutput_SetFolderSource(application);
        DebugOutput_Start();
        DebugOutput("kept\n");
        QCOMPARE(m_log->entries(), QStringList{slotName(0)});
        QVERIFY(m_log->file(slotName(0)).endsWith("  kept\n"));
    }

    void failedWriteMovesToTheNextSlot()
    {
        DebugOutput_Start();
        const qint64 size = QFileInfo(m_log->path(slotName(0))).size();
        // Let the file grow by only 100 bytes: the next line fails half way.
        const sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        // The file holds the 19-byte start marker, so the limit is 119; the line needs 524 bytes,
        // of which 100 fit. Lowering just the soft limit lets it be raised again without
        // privileges.
        small.rlim_cur = static_cast<rlim_t>(size + 100);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        DebugOutput("%s\n", QByteArray(500, 'x').constData());
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
        signal(SIGXFSZ, previous);

        DebugOutput("recovered\n");
        // The cut line stays in slot 0 with no end marker after it, and logging carries on in slot
        // 1.
        QCOMPARE(QFileInfo(m_log->path(slotName(0))).size(), size + 100);
        const QByteArray next = m_log->file(slotName(1));
        QVERIFY(next.startsWith(kStartMarker));
        QVERIFY(next.endsWith("  recovered\n"));
    }
};

QTEST_GUILESS_MAIN(TestDebugLog)
#include "test_debug_log.moc"
