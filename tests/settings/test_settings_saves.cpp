// Saves of the settings file left beside the caller (xmlcfg_keep_data): read
// back at once, written in order with the saves made at once, never synced
// on the caller's thread, and refused like a save made at once.
#include "core/AtomicFileTestHook.h"
#include "core/SettingsFileSaves.h"
#include "core/XmlConfig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAppTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A disk that takes 100 ms a sync, and which threads synced.
std::atomic<int> syncsOnTestThread{0};
std::atomic<int> syncsElsewhere{0};
std::atomic<bool> syncUnderWay{false};
std::thread::id testThread;

void slowSync()
{
    (std::this_thread::get_id() == testThread ? syncsOnTestThread : syncsElsewhere).fetch_add(1);
    syncUnderWay = true;
    usleep(100 * 1000);
    syncUnderWay = false;
}

struct SlowDisk {
    SlowDisk()
    {
        testThread = std::this_thread::get_id();
        syncsOnTestThread = 0;
        syncsElsewhere = 0;
        setBeforeFileSyncForTest(slowSync);
    }
    ~SlowDisk()
    {
        finishSettingsSaves();
        setBeforeFileSyncForTest(nullptr);
    }
};

QString readValue(const QByteArray& path, const char* key)
{
    char value[64];
    xmlcfg_get_str(path, "<none>", value, sizeof value, "monitor_setting", "layout_4", key);
    return QString::fromLatin1(value);
}

// A Config folder that the test cannot write to. Root writes into any
// folder, so a test run as root gives the tree to another user and takes
// that user's identity (for every thread) while this lives.
class ReadOnlyConfigFolder {
public:
    static constexpr uid_t kOtherUser = 65534;

    explicit ReadOnlyConfigFolder(const TestAppTree& tree) : m_folder(QFile::encodeName(tree.configDir()))
    {
        if (geteuid() == 0) {
            giveAway(QFile::encodeName(tree.root()));
            QDirIterator entries(tree.root(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                 QDirIterator::Subdirectories);
            while (entries.hasNext())
                giveAway(QFile::encodeName(entries.next()));
            m_tookOtherUser = seteuid(kOtherUser) == 0;
        }
        ::chmod(m_folder.constData(), 0555);
    }
    ~ReadOnlyConfigFolder()
    {
        finishSettingsSaves();
        ::chmod(m_folder.constData(), 0755);
        if (m_tookOtherUser && seteuid(0) != 0)
            qFatal("cannot take back the test's identity");
    }
    bool ready() const { return ::faccessat(AT_FDCWD, m_folder.constData(), W_OK, AT_EACCESS) != 0; }

private:
    static void giveAway(const QByteArray& path)
    {
        if (::lchown(path.constData(), kOtherUser, kOtherUser) != 0)
            qWarning("cannot give %s away", path.constData());
    }

    QByteArray m_folder;
    bool m_tookOtherUser = false;
};

}  // namespace

class TestSettingsSaves : public QObject {
    Q_OBJECT
private slots:
    // Kept values are read back at once while the slow disk still syncs
    // them, the caller's thread syncs nothing, and the file ends with the
    // last value of each key.
    void keptValuesAreReadBackAtOnceAndReachTheFile()
    {
        TestAppTree tree;
        const QByteArray path = tree.configFile().toLocal8Bit();
        SlowDisk disk;
        for (int page = 0; page < 20; ++page) {
            QVERIFY(xmlcfg_keep_data(path, QByteArray::number(page), "monitor_setting", "layout_4", "selected_page"));
            QCOMPARE(readValue(path, "selected_page"), QString::number(page));
        }
        QVERIFY(xmlcfg_keep_data(path, "3", "monitor_setting", "layout_4", "selected_channel"));
        QCOMPARE(readValue(path, "selected_page"), QString("19"));
        QCOMPARE(readValue(path, "selected_channel"), QString("3"));
        QCOMPARE(syncsOnTestThread.load(), 0);
        finishSettingsSaves();
        QVERIFY(syncsElsewhere.load() > 0);
        const QByteArray file = tree.readFile("Config/pomix.xml");
        QVERIFY(file.contains("<selected_page>19</selected_page>"));
        QVERIFY(file.contains("<selected_channel>3</selected_channel>"));
        QCOMPARE(QDir(tree.configDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"pomix.xml"});
    }

    // A save made at once while a kept one is being synced waits for it and
    // holds both values; a value kept after it is added to it. Nothing older
    // is written over the newer contents.
    void savesMadeAtOnceAndKeptOnesEndInOrder()
    {
        TestAppTree tree;
        const QByteArray path = tree.configFile().toLocal8Bit();
        SlowDisk disk;
        QVERIFY(xmlcfg_keep_data(path, "1", "monitor_setting", "layout_4", "selected_page"));
        QVERIFY(QTest::qWaitFor([] { return syncUnderWay.load(); }, 5000));
        QVERIFY(xmlcfg_set_str(path, "2", "monitor_setting", "layout_4", "selected_channel"));
        QVERIFY(xmlcfg_keep_data(path, "5", "monitor_setting", "layout_4", "selected_page"));
        finishSettingsSaves();
        const QByteArray file = tree.readFile("Config/pomix.xml");
        QVERIFY2(file.contains("<selected_page>5</selected_page>"), file.constData());
        QVERIFY2(file.contains("<selected_channel>2</selected_channel>"), file.constData());
        QCOMPARE(readValue(path, "selected_page"), QString("5"));
    }

    // Refused as a save made at once would be; a save that fails later
    // (no Config folder) is logged, and reads then give what the file has.
    void refusalsAndLaterFailures()
    {
        {
            TestAppTree tree;
            const QByteArray path = tree.configFile().toLocal8Bit();
            QVERIFY(xmlcfg_set_str(path, "1", "monitor_setting", "layout_4", "selected_page"));
            const QByteArray before = tree.readFile("Config/pomix.xml");
            QVERIFY(QFile::setPermissions(tree.configFile(), QFile::ReadOwner));
            QVERIFY(!xmlcfg_keep_data(path, "2", "monitor_setting", "layout_4", "selected_page"));
            QVERIFY(!xmlcfg_keep_data(path, "2", "monitor setting", "layout_4", "selected_page"));
            QVERIFY(!xmlcfg_keep_data(nullptr, "2", "monitor_setting", "layout_4", "selected_page"));
            finishSettingsSaves();
            QCOMPARE(tree.readFile("Config/pomix.xml"), before);
            QCOMPARE(readValue(path, "selected_page"), QString("1"));
        }
        {
            TestAppTree tree(TestAppTree::WithLogDir);
            LogCapture log(tree);
            const QByteArray path = tree.configFile().toLocal8Bit();
            QVERIFY(xmlcfg_keep_data(path, "2", "monitor_setting", "layout_4", "selected_page"));
            finishSettingsSaves();
            QCOMPARE(log.count("settings file " + path
                               + " could not be saved: cannot create a temporary file in its folder: No such file "
                                 "or directory\n"),
                     1);
            QCOMPARE(readValue(path, "selected_page"), QString("<none>"));
            QVERIFY(!QDir(tree.configDir()).exists());
        }
    }

    // In a Config folder that cannot be written to, every save fails, made
    // at once or kept, with the file there or not: each failure is in the
    // log once, with its reason, and reads give what the file holds.
    void savesIntoAReadOnlyFolderAreLogged_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("made at once, file there") << false << true;
        QTest::newRow("made at once, no file") << false << false;
        QTest::newRow("kept, file there") << true << true;
        QTest::newRow("kept, no file") << true << false;
    }

    void savesIntoAReadOnlyFolderAreLogged()
    {
        QFETCH(bool, kept);
        QFETCH(bool, fileThere);
        TestAppTree tree;
        LogCapture log(tree);
        const QByteArray path = tree.configFile().toLocal8Bit();
        if (fileThere)
            QVERIFY(xmlcfg_set_str(path, "1", "monitor_setting", "layout_4", "selected_page"));
        {
            ReadOnlyConfigFolder folder(tree);
            QVERIFY(folder.ready());
            for (const char* page : {"2", "3"}) {
                if (kept)
                    QVERIFY(xmlcfg_keep_data(path, page, "monitor_setting", "layout_4", "selected_page"));
                else
                    QVERIFY(!xmlcfg_set_str(path, page, "monitor_setting", "layout_4", "selected_page"));
                finishSettingsSaves();
            }
        }
        QCOMPARE(log.count("settings file " + path
                           + " could not be saved: cannot create a temporary file in its folder: Permission denied\n"),
                 2);
        QCOMPARE(log.count("could not be saved"), 2);
        QCOMPARE(readValue(path, "selected_page"), fileThere ? QString("1") : QString("<none>"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsSaves)
#include "test_settings_saves.moc"
