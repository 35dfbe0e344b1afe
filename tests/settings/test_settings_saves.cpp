// Saves of the settings file left beside the caller (xmlcfg_keep_data): read
// back at once, written in order with the saves made at once, never synced
// on the caller's thread, and refused like a save made at once.
#include "core/AtomicFileTestHook.h"
#include "core/SettingsFileSaves.h"
#include "core/XmlConfig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAppTree.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <atomic>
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
            QCOMPARE(log.count("settings file " + path + " could not be saved\n"), 1);
            QCOMPARE(readValue(path, "selected_page"), QString("<none>"));
            QVERIFY(!QDir(tree.configDir()).exists());
        }
    }
};

QTEST_GUILESS_MAIN(TestSettingsSaves)
#include "test_settings_saves.moc"
