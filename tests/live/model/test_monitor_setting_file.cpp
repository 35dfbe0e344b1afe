// The live view's settings file: the options with their defaults and
// ranges, and the per-layout sections read into the layout tables. Each
// fixture file goes through readOptions and readArrangement; the table's
// rows give the state that follows, the debug-log lines and what the file
// holds afterwards (rewritten with identity sections after a fault,
// untouched otherwise).
#include "live/model/ChannelListText.h"
#include "live/model/LayoutPages.h"
#include "live/model/MonitorSettingFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAppTree.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// The layout tables of a window with `channels` channels.
struct Tables {
    // All layouts share one vector per kind of value, each layout owning a run of
    // maxChannel[layout] entries. For five channels the runs add up to 74 entries.
    explicit Tables(int channels)
    {
        int total = 0;
        for (int layout = 0; layout < kLiveLayoutCount; ++layout) {
            maxChannel[layout] = layoutSlotCount(winLayoutParm[layout].nWinCount, channels);
            total += maxChannel[layout];
        }
        // The fill value -1 occurs in no expected order or display mode, so a slot that the read
        // leaves unwritten fails the comparison instead of passing as channel 0.
        channelIds.assign(size_t(total), -1);
        displayModes.assign(size_t(total), -1);
    }
    // The view points into this object, so what readArrangement writes lands in these members. The
    // Tables must stay in place for as long as the view is used.
    LayoutArrangement view()
    {
        LayoutArrangement a;
        a.maxChannel = maxChannel;
        a.channelIds = &channelIds;
        a.displayModes = &displayModes;
        a.selectedPage = selectedPage;
        a.selectedChannel = selectedChannel;
        return a;
    }
    // Copies one layout's run out of the shared vector. With no slots the range is empty and so is
    // the list.
    QList<int> block(int layout) const
    {
        const int start = MonitorSettingFile::blockStart(maxChannel, layout);
        return QList<int>(channelIds.begin() + start, channelIds.begin() + start + maxChannel[layout]);
    }
    QList<int> modes(int layout) const
    {
        const int start = MonitorSettingFile::blockStart(maxChannel, layout);
        return QList<int>(displayModes.begin() + start, displayModes.begin() + start + maxChannel[layout]);
    }
    int maxChannel[kLiveLayoutCount] = {};
    std::vector<int> channelIds;
    std::vector<int> displayModes;
    int selectedPage[kLiveLayoutCount] = {};
    int selectedChannel[kLiveLayoutCount] = {};
};

// The order in which slot i holds channel i, which the tests expect wherever no usable list was
// stored. It is empty for 0.
QList<int> identity(int n)
{
    QList<int> list;
    for (int i = 0; i < n; ++i)
        list << i;
    return list;
}

// A settings file whose monitor_setting group holds the given XML.
QByteArray settingsWith(const QByteArray& inner)
{
    // The inner text goes in as it is, without escaping, so callers pass finished XML elements.
    return "<?xml version=\"1.0\"?>\n<config><monitor_setting>" + inner + "</monitor_setting></config>\n";
}

QByteArray section(const char* name, const QByteArray& keys)
{
    return "<" + QByteArray(name) + ">" + keys + "</" + name + ">";
}

// Slots are rounded up to whole pages, so five channels take two pages of the 4-tile layout. Its
// valid list entries are therefore 0 to 7, beyond the channel count, while its last page is 1 and
// its last tile 3.
constexpr int kChannels = 5;  // slots 5, 8, 6, 8, 9, 10, 12, 16

}  // namespace

// The sections test is table-driven and checks memory, log and file after a single read. The other
// tests cover the options, long lists, the case of no channels and logging from two threads. Each
// test run builds its own TestAppTree, so no settings carry over from one row to the next.
class TestMonitorSettingFile : public QObject {
    Q_OBJECT
private slots:
    // Rows: the file (empty: no file); the 4-tile layout's order, page and
    // tile afterwards, whether the read failed, the log lines it must and
    // must not hold.
    void sections_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tile");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QByteArrayList>("logged");
        const QList<int> id8 = identity(8);
        // The number logged after this text differs from check to check, so a row can tell which
        // check found the fault, not just that one did.
        const QByteArray wrong = "Channel setting is wrong";
        QTest::newRow("missing file") << QByteArray() << id8 << 0 << 0 << false << QByteArrayList{};
        // A full permutation of 0 to 7 is taken as it stands. In the logged name layout1_8, 1 is
        // the layout index and 8 its slot count.
        QTest::newRow("good list") << settingsWith(
            section("layout_4",
                    "<channelid>2,0,1,3,7,6,5,4</channelid><display_mode>1,2,0,0,0,0,0,"
                    "0</display_mode><selected_page>1</selected_page><selected_channel>2"
                    "</selected_channel>"))
                                   << QList<int>{2, 0, 1, 3, 7, 6, 5, 4} << 1 << 2 << false
                                   << QByteArrayList{"VideoWinChannelID-subcount=8, nMaxChannel[1]=8 \n",
                                                     "DisplayMode-subcount=8, nMaxChannel[1]=8 \n",
                                                     "for layout1_8: 2 0 1 3 7 6 5 4\n"};
        // Three entries for eight slots: a short list is not filled up but dropped, and identity
        // takes its place.
        QTest::newRow("short list") << settingsWith(section("layout_4", "<channelid>0,1,2</channelid>")) << id8 << 0
                                    << 0 << true
                                    << QByteArrayList{"VideoWinChannelID-subcount=3, nMaxChannel[1]=8 \n",
                                                      wrong + " - 5\n", "reset is 1\n"};
        // The count is right and each entry is in range, so neither of those checks can catch
        // this. Channel 0 appears twice and 7 is missing.
        QTest::newRow("duplicate") << settingsWith(section("layout_4", "<channelid>0,0,1,2,3,4,5,6</channelid>")) << id8
                                   << 0 << 0 << true << QByteArrayList{"reset is 1\n"};
        // Nothing after the last comma counts as an entry, so the count is 2, not 3, and the row
        // fails on the count.
        QTest::newRow("trailing comma") << settingsWith(section("layout_4", "<channelid>0,1,</channelid>")) << id8 << 0
                                        << 0 << true
                                        << QByteArrayList{"VideoWinChannelID-subcount=2, nMaxChannel[1]=8 \n",
                                                          wrong + " - 5\n"};
        // The limit is the slot count, so 8 is the first value too large. An entry ended by a
        // comma is reported with 4, and the check reported with 5 fails as well.
        QTest::newRow("number too large, comma follows")
            << settingsWith(section("layout_4", "<channelid>0,8,1,2,3,4,5,6</channelid>")) << id8 << 0 << 0 << true
            << QByteArrayList{wrong + " - 4\n", wrong + " - 5\n"};
        // The last entry has no comma after it and is reported with 3 instead of 4. It is not
        // counted either, which is why the log shows 7 entries.
        QTest::newRow("last number too large")
            << settingsWith(section("layout_4", "<channelid>0,1,2,3,4,5,6,8</channelid>")) << id8 << 0 << 0 << true
            << QByteArrayList{wrong + " - 3\n", "VideoWinChannelID-subcount=7, nMaxChannel[1]=8 \n"};
        // The section has no channel list, so a fault in the display modes alone is enough to
        // cause the reset.
        QTest::newRow("bad display mode")
            << settingsWith(section("layout_4", "<display_mode>0,9</display_mode>")) << id8 << 0 << 0 << true
            << QByteArrayList{wrong + " - 7\n", wrong + " - 9\n"};
        // Page 8 equals the slot count and is a fault. A smaller number that is merely past the
        // last page, such as 5 in the clamped row below, is corrected instead.
        QTest::newRow("page out of range") << settingsWith(section("layout_4", "<selected_page>8</selected_page>"))
                                           << id8 << 0 << 0 << true << QByteArrayList{wrong + " - 1\n", "reset is 1\n"};
        QTest::newRow("tile out of range")
            << settingsWith(section("layout_4", "<selected_channel>8</selected_channel>")) << id8 << 0 << 0 << true
            << QByteArrayList{wrong + " - 2\n"};
        // Below the slot count but past the layout's pages and tiles: brought
        // to the last page and tile without a reset.
        QTest::newRow("page and tile clamped") << settingsWith(
            section("layout_4", "<selected_page>5</selected_page><selected_channel>6</selected_channel>"))
                                               << id8 << 1 << 3 << false << QByteArrayList{};
        // The list is too short and would cause a reset if it were read. With filter 0 only the
        // plain layout_4 section counts, so the read succeeds.
        QTest::newRow("other filter's section is not read")
            << settingsWith(section("layout_4_unauth", "<channelid>0,1</channelid>")) << id8 << 0 << 0 << false
            << QByteArrayList{};
    }

    void sections()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, order);
        QFETCH(int, page);
        QFETCH(int, tile);
        QFETCH(bool, reset);
        QFETCH(QByteArrayList, logged);
        TestAppTree tree;
        // The capture is built on the tree, so the tree is declared first and outlives it.
        LogCapture log(tree);
        if (!file.isEmpty())
            QVERIFY(tree.writeFile("Config/pomix.xml", file));
        Tables tables(kChannels);
        // readArrangement returns true when the stored sections were usable and false when it had
        // to reset them.
        QCOMPARE(MonitorSettingFile::readArrangement(tables.view(), 0), !reset);
        QCOMPARE(tables.block(1), order);
        QCOMPARE(tables.selectedPage[1], page);
        QCOMPARE(tables.selectedChannel[1], tile);
        // The fixtures hold nothing for the other layouts, so these must come out as identity
        // whether or not layout 1 was reset.
        for (int layout = 0; layout < kLiveLayoutCount; ++layout) {
            if (layout != 1)
                QCOMPARE(tables.block(layout), identity(tables.maxChannel[layout]));
        }
        const QByteArray text = log.text();
        for (const QByteArray& line : logged)
            QVERIFY2(text.contains(line), line.constData());
        QCOMPARE(text.contains("reset is 1\n"), reset);
        // Every layout's order is logged.
        QVERIFY(text.contains("for layout7_16: 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n"));

        const QByteArray after = tree.readFile("Config/pomix.xml");
        if (!reset) {
            // For the missing-file row both sides are empty, so the read must not have created any
            // content.
            QCOMPARE(after, file);
            return;
        }
        // Rewritten: every section of the filter back to identity.
        for (int layout = 0; layout < kLiveLayoutCount; ++layout) {
            const int slotCount = tables.maxChannel[layout];
            const QList<int> order = identity(slotCount);
            // The stored text is compared with the output of formatChannelList. The reset covers
            // every layout, not just the one with the fault.
            QCOMPARE(MonitorSettingFile::readLayoutText(layout, 0, "channelid"),
                     formatChannelList(order.constData(), slotCount));
            QCOMPARE(tables.modes(layout), QList<int>(slotCount, 0));
            QCOMPARE(MonitorSettingFile::readLayoutText(layout, 0, "selected_page"), std::string("0"));
            QCOMPARE(MonitorSettingFile::readLayoutText(layout, 0, "selected_channel"), std::string("0"));
        }
        QCOMPARE(MonitorSettingFile::readLayoutText(1, 0, "display_mode"), std::string("0,0,0,0,0,0,0,0"));
        // Fresh tables read the rewritten file without a fault, so one reset is enough and the
        // next start does not reset again.
        Tables again(kChannels);
        QVERIFY(MonitorSettingFile::readArrangement(again.view(), 0));
    }

    void optionDefaults()
    {
        TestAppTree tree;
        MonitorSetting s;
        MonitorSettingFile::readOptions(s);
        QCOMPARE(s.nAutoSwitchTime, 5);
        QCOMPARE(s.nVideoWinLayout, 0);
        // From the one-tile view, Return goes back to the 16 tiles.
        QCOMPARE(s.nPrevVideoWinLayout, 7);
        QCOMPARE(s.nSnapshotType, 0);
        QVERIFY(QByteArray::fromStdString(s.szSnapshotPath).endsWith("/record_nvr"));
        QVERIFY(!s.bAutoSwitch && !s.bAskSnapshotPath && !s.bEventHighlight && !s.bMicrophoneOn && !s.bPopOutDialog);
        QVERIFY(s.bDisplayNoPermission && s.bDisplayNoCofiguration && s.bEventNotification && s.bAudioOn
                && s.bEventBuzzer && s.bCpuDisplay && s.bOneDigitalZoom);
        // Reading the defaults must not create the settings file.
        QVERIFY(!QFile::exists(tree.configFile()));
    }

    // Rows: stored layout and interval; what the record holds.
    void optionsClamped_data()
    {
        QTest::addColumn<QByteArray>("layout");
        QTest::addColumn<QByteArray>("interval");
        QTest::addColumn<int>("expectedLayout");
        QTest::addColumn<int>("expectedInterval");
        QTest::newRow("in range") << QByteArray("6") << QByteArray("60") << 6 << 60;
        QTest::newRow("edges") << QByteArray("7") << QByteArray("3600") << 7 << 3600;
        // The layout is held to 0 to 7 and the interval to 3 to 3600, so 12 becomes 7 and 86400
        // becomes 3600.
        QTest::newRow("too large") << QByteArray("12") << QByteArray("86400") << 7 << 3600;
        QTest::newRow("too small") << QByteArray("-1") << QByteArray("1") << 0 << 3;
        // Text that is no number ends up as 0 would: layout 0, and an interval raised to the
        // minimum of 3, not the default of 5.
        QTest::newRow("not numbers") << QByteArray("x") << QByteArray("y") << 0 << 3;
    }

    void optionsClamped()
    {
        QFETCH(QByteArray, layout);
        QFETCH(QByteArray, interval);
        QFETCH(int, expectedLayout);
        QFETCH(int, expectedInterval);
        TestAppTree tree;
        QVERIFY(tree.writeFile("Config/pomix.xml",
                               settingsWith("<video_window_layout>" + layout
                                            + "</video_window_layout><auto_switch_time>" + interval
                                            + "</auto_switch_time><display_no_permission>0"
                                              "</display_no_permission><audio_on>FALSE</audio_on>")));
        MonitorSetting s;
        MonitorSettingFile::readOptions(s);
        QCOMPARE(s.nVideoWinLayout, expectedLayout);
        // Layout 0 is the one-tile view and cannot be its own way back, so 7 stands in; any other
        // layout is its own previous one.
        QCOMPARE(s.nPrevVideoWinLayout, expectedLayout == 0 ? 7 : expectedLayout);
        QCOMPARE(s.nAutoSwitchTime, expectedInterval);
        // Both options are on by default, so finding them off shows that the stored values were
        // used, written once as 0 and once as FALSE.
        QVERIFY(!s.bDisplayNoPermission);
        QVERIFY(!s.bAudioOn);
    }

    // Lists are read whole, however long: 128 channels in the 16-tile layout.
    void longListsRoundTrip()
    {
        TestAppTree tree;
        Tables tables(128);
        // A reversed list cannot be mistaken for the identity order that a missing or rejected
        // section gives.
        std::vector<int> reversed(128);
        for (int i = 0; i < 128; ++i)
            reversed[size_t(i)] = 127 - i;
        QVERIFY(MonitorSettingFile::writeLayoutList(7, 3, "channelid", reversed.data(), 128));
        QVERIFY(MonitorSettingFile::readArrangement(tables.view(), 3));
        QCOMPARE(tables.block(7), QList<int>(reversed.begin(), reversed.end()));
        QCOMPARE(QByteArray(MonitorSettingFile::sectionName(7, 3)), "layout_16_uncoau");
    }

    // No channels: no slots, and page and tile 0 are still good.
    void noChannels()
    {
        TestAppTree tree;
        Tables tables(0);
        // With no slots, page 0 is not below the slot count, yet it must not count as a fault. The
        // true result and the absent file show that nothing was reset.
        QVERIFY(MonitorSettingFile::readArrangement(tables.view(), 0));
        QVERIFY(!QFile::exists(tree.configFile()));
    }

    // A layout's line is whole in the log while another thread logs, as
    // the settings file's writer does when a save fails.
    void layoutLinesWholeBesideAnotherThread()
    {
        TestAppTree tree;
        LogCapture log(tree);
        Tables tables(kChannels);
        // This read fills the tables with the identity order and logs each layout once, which is
        // the extra round in the counts below.
        MonitorSettingFile::readArrangement(tables.view(), 0);
        std::atomic<bool> done{false};
        std::thread beside([&] {
            while (!done.load())
                DebugOutput("another thread's line\n");
        });
        constexpr int kRounds = 200;
        for (int round = 0; round < kRounds; ++round)
            MonitorSettingFile::logArrangement(tables.view());
        done.store(true);
        // The thread is joined before the log is read and before any check. A failed check returns
        // from the function, and destroying a std::thread that is still joinable ends the program.
        beside.join();
        const QByteArray text = log.text();
        // 200 rounds and the first read give 201 whole lines; a line broken up by the other thread
        // would not match and would lower the count.
        QCOMPARE(int(text.count("for layout7_16: 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n")), kRounds + 1);
        // Counts the line starts of all layouts together: 201 rounds of 8 layouts make 1608.
        QCOMPARE(int(text.count("for layout")), (kRounds + 1) * kLiveLayoutCount);
    }
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestMonitorSettingFile)
#include "test_monitor_setting_file.moc"
