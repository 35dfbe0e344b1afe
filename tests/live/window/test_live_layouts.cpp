// Layouts, pages, the channel filter, sequential mode and the live-view
// settings of the live window logged in to the recorder simulator: which
// channels the tiles show and which streams decode, the order the filter
// makes, sequential mode on the window's timer hook, and the settings kept
// across a logout and the next login.
#include "LiveWindowFixture.h"

#include "core/SettingsFileSaves.h"

#include "core/SessionGlobals.h"
#include "live/model/MonitorSettingFile.h"
#include "playback/window/PlaybackWin.h"
#include "tests/support/TimerBounds.h"

#include <QFile>
#include <QtTest>

#include <cstdlib>

using livewindow::LiveWindowFixture;
using livewindow::tileChannels;

namespace {

void sendButton(int index) { emit hPanel->controlHPanelButtonReleased(index, false, false); }

constexpr int kPlaybackButton = 1;
constexpr int kFourTilesButton = 6;
constexpr int kSequentialButton = 15;
constexpr int kLogoutButton = 26;

QStringList pageLabels(const MainWin* w) { return w->getSelectedLayoutTotalPageString(); }

// The file's bytes once every save left beside the GUI thread is in it.
QByteArray settingsBytes()
{
    finishSettingsSaves();
    QFile file(QString::fromLocal8Bit(xmlcfg_settings_file()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The recorder grants the live-view right by the digits of `rights` (one a
// channel) and the window shows only the channels it grants (filter 2).
void showOnlyPermitted(LiveWindowFixture& f, const char* rights)
{
    recsim::Rights granted = f.sim.rights();
    granted.monitor = rights;
    f.sim.setRights(granted);
    LiveWindowFixture::setSetting("display_no_permission", "0");
}

// Short sequential-mode seconds: an interval of n s lasts n x 20 ms.
void useShortSequentialSeconds()
{
    MainWinTimers timers = mainWinTimers();
    timers.autoSwitchMsPerSecond = 20;
    setMainWinTimersForTest(timers);
}

}  // namespace

class TestLiveLayouts : public QObject {
    Q_OBJECT
private slots:
    void sixteenChannelsOnTwelveTiles();
    void filterByRightOrdersTheChannels();
    void noChannelPassesTheFilter();
    void singleTileOpensOnTheSelectedChannel();
    void onlyVisibleStreamsDecode();
    void sequentialModeTurnsThePages();
    void sequentialModeInAOnePageLayout();
    void sequentialModeOffWithOneVisibleChannel();
    void sequentialModeRestsWhilePlaybackShows();
    void settingsSurviveLogoutAndLogin();
    void unchangedValuesWriteNothing();
    void storedPageThatNoLongerExistsIsReset();
};

// 16 channels in the 12-tile layout: 24 slots, two pages; the second shows
// channels 12 to 15 and eight empty tiles, and the page is stored.
void TestLiveLayouts::sixteenChannelsOnTwelveTiles()
{
    LiveWindowFixture f(16, true, 6);
    QVERIFY(f.login());
    MainWin* w = f.window;
    QCOMPARE(w->monitorSetting.nVideoWinLayout, 6);
    QCOMPARE(w->nMaxChannel[6], 24);
    QCOMPARE(w->pageCount(), 2);
    QCOMPARE(pageLabels(w), (QStringList{"1", "2"}));
    QCOMPARE(tileChannels(w), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    emit hPanel->controlPanelPageComboboxChanged(1);
    QCOMPARE(w->monitorSetting.nSelectedPage[6], 1);
    QCOMPARE(tileChannels(w), (QList<int>{12, 13, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1}));
    QVERIFY(f.everyTileShowsPictures(4));
    QCOMPARE(LiveWindowFixture::setting("layout_12", "selected_page"), "1");
    QVERIFY(f.page.log->text().contains("set to channel 0 for video window 11 on page 1\n"));
    // A page the list does not offer is ignored.
    emit hPanel->controlPanelPageComboboxChanged(5);
    QCOMPARE(w->monitorSetting.nSelectedPage[6], 1);
}

// Filter 2 (channels with the live-view right) with the right for channels
// 3 and 7 only: the visible order 3, 7, 2, 0, 4, 5, 6, 1; the 4-tile layout
// has one page with 3 and 7 first and two empty tiles.
void TestLiveLayouts::filterByRightOrdersTheChannels()
{
    LiveWindowFixture f(8, true, 1);
    showOnlyPermitted(f, "00010001");
    QVERIFY(f.login());
    MainWin* w = f.window;
    QCOMPARE(w->nDisplayFilter, 2);
    // Positions 8 to 15 (slots of the 16-tile layout) hold no channel.
    QCOMPARE(w->TotalNowChannelID, (std::vector<int>{3, 7, 2, 0, 4, 5, 6, 1, 8, 9, 10, 11, 12, 13, 14, 15}));
    QCOMPARE(w->nNowChannelCount, 2);
    QCOMPARE(w->pageCount(), 1);
    QCOMPARE(pageLabels(w), QStringList{"1"});
    QCOMPARE(tileChannels(w), (QList<int>{3, 7, 2, 0}));
    for (int channel = 0; channel < 8; ++channel)
        QCOMPARE(bool(w->streamOfChannel(channel)->listed), channel == 3 || channel == 7);

    // Showing every channel again reads the sections of filter 0, which
    // were never written: identity order.
    w->setDisplayEnabled(true, true, true);
    QCOMPARE(w->nDisplayFilter, 0);
    QCOMPARE(w->nNowChannelCount, 8);
    QCOMPARE(tileChannels(w), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(LiveWindowFixture::setting(nullptr, "display_no_permission"), "1");
    QVERIFY(f.page.log->text().contains(
        "setDisplayEnabled-noPerm=1, noConf=1, bDisplayNoPermission=0, bDisplayNoCofiguration=1 \n"));
}

// No channel passes: no page, the list still offers "1", every tile is
// drawn empty and sequential mode stays on page 0.
void TestLiveLayouts::noChannelPassesTheFilter()
{
    LiveWindowFixture f(4, true, 1);
    showOnlyPermitted(f, "0000");
    QVERIFY(f.login());
    MainWin* w = f.window;
    QCOMPARE(w->nNowChannelCount, 0);
    QCOMPARE(w->pageCount(), 0);
    QCOMPARE(pageLabels(w), QStringList{"1"});
    w->autoSwitchTimeout();
    QCOMPARE(w->monitorSetting.nSelectedPage[1], 0);
    for (int channel = 0; channel < 4; ++channel)
        QVERIFY(!w->streamOfChannel(channel)->listed);
}

// The single tile opens on the channel that was selected, wherever layout
// 0's stored order puts it.
void TestLiveLayouts::singleTileOpensOnTheSelectedChannel()
{
    LiveWindowFixture f(8, true, 4);
    MonitorSettingFile::writeLayoutInt(0, 0, "selected_page", 0);
    const int reversed[] = {7, 6, 5, 4, 3, 2, 1, 0};
    QVERIFY(MonitorSettingFile::writeLayoutList(0, 0, "channelid", reversed, 8));
    QVERIFY(f.login());
    MainWin* w = f.window;
    w->setSelected(w->selectedTile(), false, true);
    w->setSelected(5, true, true);
    QCOMPARE(LiveWindowFixture::setting("layout_9", "selected_channel"), "5");
    sendButton(5);  // one tile
    QCOMPARE(w->monitorSetting.nVideoWinLayout, 0);
    QCOMPARE(w->monitorSetting.nPrevVideoWinLayout, 4);
    QCOMPARE(w->monitorSetting.nSelectedPage[0], 2);
    QCOMPARE(tileChannels(w), QList<int>{5});
    QCOMPARE(nCurrentDecordThread.load(), 0);
    QCOMPARE(LiveWindowFixture::setting(nullptr, "video_window_layout"), "0");
    QCOMPARE(LiveWindowFixture::setting("layout_1", "selected_page"), "2");
    sendButton(5 + 4);
    QCOMPARE(nCurrentDecordThread.load(), 1);
}

// After 16 -> 4 tiles only the four shown channels keep decoding.
void TestLiveLayouts::onlyVisibleStreamsDecode()
{
    LiveWindowFixture f(16);
    QVERIFY(f.login());
    MainWin* w = f.window;
    QVERIFY(f.everyTileShowsPictures(16));
    sendButton(kFourTilesButton);
    QCOMPARE(w->monitorSetting.nVideoWinLayout, 1);
    QTest::qWait(300);  // a picture being decoded at the switch
    int hidden[16] = {};
    int shown[4] = {};
    for (int ch = 0; ch < 16; ++ch) {
        const int decoded = w->streamOfChannel(ch)->framesDecoded;
        (ch < 4 ? shown[ch] : hidden[ch]) = decoded;
    }
    QTest::qWait(1500);
    for (int ch = 0; ch < 16; ++ch) {
        QBaseStream* stream = w->streamOfChannel(ch);
        if (ch < 4) {
            QVERIFY2(stream->framesDecoded > shown[ch], qPrintable(QString("channel %1 stopped").arg(ch)));
            QVERIFY(stream->isEnabled());
        } else {
            QVERIFY2(stream->framesDecoded == hidden[ch], qPrintable(QString("channel %1 still decodes").arg(ch)));
            QVERIFY(!stream->isEnabled());
        }
    }
}

// Four pages of four tiles at an interval of 3 (short) seconds: the pages
// turn in order and wrap to the first with tile 0 selected; the mode and
// the interval are stored.
void TestLiveLayouts::sequentialModeTurnsThePages()
{
    LiveWindowFixture f(16, true, 1);
    LiveWindowFixture::setSetting("auto_switch_time", "3");
    useShortSequentialSeconds();
    QVERIFY(f.login());
    MainWin* w = f.window;
    w->setSelected(0, false, true);
    w->setSelected(2, true, true);
    QList<int> pages;
    QList<int> tiles;
    connect(w->autoSwitchTimer, &QTimer::timeout, w, [&] {
        pages << w->monitorSetting.nSelectedPage[1];
        tiles << w->selectedTile();
    });
    sendButton(kSequentialButton);
    QVERIFY(w->monitorSetting.bAutoSwitch);
    QCOMPARE(w->autoSwitchTimer->interval(), 3 * 20);
    QCOMPARE(LiveWindowFixture::setting(nullptr, "auto_switch"), "1");
    QTRY_VERIFY_WITH_TIMEOUT(pages.size() >= 5, kReadinessWaitMs);
    QCOMPARE(pages.mid(0, 5), (QList<int>{1, 2, 3, 0, 1}));
    QCOMPARE(tiles.mid(0, 5), (QList<int>{0, 0, 0, 0, 0}));

    w->setSequentialValue(7);
    QCOMPARE(w->autoSwitchTimer->interval(), 7 * 20);
    QCOMPARE(LiveWindowFixture::setting(nullptr, "auto_switch_time"), "7");
    sendButton(kSequentialButton);
    QVERIFY(!w->monitorSetting.bAutoSwitch);
    QVERIFY(!w->autoSwitchTimer->isActive());
    QCOMPARE(LiveWindowFixture::setting(nullptr, "auto_switch"), "0");
}

// The visible channels fit on one page: the single-tile layout steps
// through them.
void TestLiveLayouts::sequentialModeInAOnePageLayout()
{
    LiveWindowFixture f(4, true, 1);
    LiveWindowFixture::setSetting("auto_switch_time", "3");
    useShortSequentialSeconds();
    QVERIFY(f.login());
    MainWin* w = f.window;
    QList<int> channels;
    connect(w->autoSwitchTimer, &QTimer::timeout, w, [&] { channels << tileChannels(w).value(0); });
    sendButton(kSequentialButton);
    QCOMPARE(w->monitorSetting.nVideoWinLayout, 0);
    QVERIFY(w->monitorSetting.bAutoSwitch);
    QCOMPARE(LiveWindowFixture::setting(nullptr, "video_window_layout"), "0");
    QCOMPARE(LiveWindowFixture::setting(nullptr, "auto_switch"), "1");
    QTRY_VERIFY_WITH_TIMEOUT(channels.size() >= 4, kReadinessWaitMs);
    QCOMPARE(channels.mid(0, 4), (QList<int>{1, 2, 3, 0}));
    // Back to four tiles: one page, the mode goes off.
    sendButton(kFourTilesButton);
    QVERIFY(!w->monitorSetting.bAutoSwitch);
    QCOMPARE(LiveWindowFixture::setting(nullptr, "auto_switch"), "0");
}

void TestLiveLayouts::sequentialModeOffWithOneVisibleChannel()
{
    LiveWindowFixture f(4, true, 1);
    showOnlyPermitted(f, "0100");
    QVERIFY(f.login());
    MainWin* w = f.window;
    QCOMPARE(w->nNowChannelCount, 1);
    sendButton(kSequentialButton);
    QCOMPARE(w->monitorSetting.nVideoWinLayout, 0);
    QVERIFY(!w->monitorSetting.bAutoSwitch);
    QVERIFY(!w->autoSwitchTimer->isActive());
    QCOMPARE(LiveWindowFixture::setting(nullptr, "auto_switch"), "0");
    QCOMPARE(tileChannels(w), QList<int>{1});
}

// While the playback screen shows, the pages stand still; back in the live
// view they turn again.
void TestLiveLayouts::sequentialModeRestsWhilePlaybackShows()
{
    LiveWindowFixture f(16, true, 1);
    LiveWindowFixture::setSetting("auto_switch_time", "3");
    useShortSequentialSeconds();
    QVERIFY(f.login());
    MainWin* w = f.window;
    sendButton(kSequentialButton);
    sendButton(kPlaybackButton);
    QCOMPARE(nCurrentMode.load(), 1);
    QVERIFY(!w->autoSwitchTimer->isActive());
    const int page = w->monitorSetting.nSelectedPage[1];
    QTest::qWait(10 * 3 * 20);
    QCOMPARE(w->monitorSetting.nSelectedPage[1], page);
    sendButton(0);  // back to live (the playback screen's button)
    QCOMPARE(nCurrentMode.load(), 0);
    QVERIFY(w->autoSwitchTimer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(w->monitorSetting.nSelectedPage[1] != page, kReadinessWaitMs);
}

// Layout, page, tile, display modes, an exchange and the options, set in
// one session, are there again after a logout and the next login.
void TestLiveLayouts::settingsSurviveLogoutAndLogin()
{
    LiveWindowFixture f(16);
    QVERIFY(f.login());
    MainWin* w = f.window;
    sendButton(kFourTilesButton);
    emit hPanel->controlPanelPageComboboxChanged(2);
    w->exchangeCameraForVideoWin(0, 1);  // channel 0 from page 0 to tile 1 of page 2
    QCOMPARE(tileChannels(w), (QList<int>{8, 0, 10, 11}));
    QVERIFY(w->streamOfChannel(0)->isEnabled());
    QVERIFY(!w->streamOfChannel(9)->isEnabled());
    QCOMPARE(w->selectedTile(), 1);
    w->setSelected(1, false, true);
    w->setSelected(3, true, true);
    w->videoWin[3]->setAspectRatio(true);
    w->checkAndSaveDisplayMode();
    w->setEventNotificationEnabled(false);
    w->setEventBuzzserEnabled(false);
    w->setEventHighlightEnabled(true);
    w->setPopOutDialogEnabled(true);
    w->setOneDigitalZoomEnabled(false);
    w->setSequentialValue(12);
    QVERIFY(f.page.log->text().contains("monitorSetting.bPopOutDialog=1\n"));
    QCOMPARE(LiveWindowFixture::setting("layout_4", "channelid"), "9,1,2,3,4,5,6,7,8,0,10,11,12,13,14,15");

    sendButton(kLogoutButton);
    QTRY_VERIFY_WITH_TIMEOUT(f.page.page->isVisible(), 5000);
    QVERIFY(f.login());
    w = f.window;
    QCOMPARE(w->monitorSetting.nVideoWinLayout, 1);
    QCOMPARE(w->monitorSetting.nSelectedPage[1], 2);
    QCOMPARE(w->selectedTile(), 3);
    QCOMPARE(tileChannels(w), (QList<int>{8, 0, 10, 11}));
    const int block = w->getSelectedLayoutChannelIndex(1);
    QCOMPARE(w->DisplayMode[size_t(block + 11)], 2);
    QVERIFY(bool(w->streamOfChannel(11)->keepAspectRatio));
    QVERIFY(!w->monitorSetting.bEventNotification);
    QVERIFY(!w->monitorSetting.bEventBuzzer);
    QVERIFY(w->monitorSetting.bEventHighlight);
    QVERIFY(w->monitorSetting.bPopOutDialog);
    QVERIFY(!w->monitorSetting.bOneDigitalZoom);
    QCOMPARE(w->monitorSetting.nAutoSwitchTime, 12);
    QVERIFY(f.everyTileShowsPictures(4));

    // Highlighting off: the blink stops and no stream stays marked.
    w->displayHighlightChannel();
    QVERIFY(w->highlightTimer->isActive());
    w->streamOfChannel(8)->highlight = true;
    w->setEventHighlightEnabled(false);
    QVERIFY(!w->highlightTimer->isActive());
    QVERIFY(!w->streamOfChannel(8)->highlight);
    QCOMPARE(LiveWindowFixture::setting(nullptr, "event_highlight"), "0");

    // The reset of the display order stores identity and keeps the page.
    w->resetDisplayOrder();
    QCOMPARE(tileChannels(w), (QList<int>{8, 9, 10, 11}));
    QCOMPARE(LiveWindowFixture::setting("layout_4", "channelid"), "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
    QCOMPARE(LiveWindowFixture::setting("layout_1", "channelid"), "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
}

// Every setter given the value it already has leaves the file's bytes
// as they were.
void TestLiveLayouts::unchangedValuesWriteNothing()
{
    LiveWindowFixture f(8, true, 1);
    QVERIFY(f.login());
    MainWin* w = f.window;
    emit hPanel->controlPanelPageComboboxChanged(1);
    const QByteArray before = settingsBytes();
    QVERIFY(!before.isEmpty());
    const MonitorSetting& s = w->monitorSetting;
    w->setEventNotificationEnabled(s.bEventNotification);
    w->setEventBuzzserEnabled(s.bEventBuzzer);
    w->setEventHighlightEnabled(s.bEventHighlight);
    w->setPopOutDialogEnabled(s.bPopOutDialog);
    w->setOneDigitalZoomEnabled(s.bOneDigitalZoom);
    w->setSequentialValue(s.nAutoSwitchTime);
    w->setDisplayEnabled(s.bDisplayNoPermission, s.bDisplayNoCofiguration, true);
    w->setAutoSwitch(false);
    w->setVideoWinLayout(1, false);
    w->setVideoWinLayout(1, true);
    w->setVideoWinLayoutPage(1, w->selectedTile());
    w->doMonitorComboboxAction(1);
    w->setSelected(w->selectedTile(), true, true);
    w->videoWin[size_t(w->selectedTile())]->setAspectRatio(false);
    w->checkAndSaveDisplayMode();
    w->exchangeCameraForVideoWin(w->channelOfTile(1, 0), 0);
    QCOMPARE(settingsBytes(), before);
    w->setEventBuzzserEnabled(!s.bEventBuzzer);
    QVERIFY(settingsBytes() != before);
}

// Back in a layout whose stored page no longer exists (fewer visible
// channels): its page and tile go to 0 and are stored.
void TestLiveLayouts::storedPageThatNoLongerExistsIsReset()
{
    LiveWindowFixture f(8, true, 1);
    MonitorSettingFile::writeLayoutInt(1, 2, "selected_page", 1);
    MonitorSettingFile::writeLayoutInt(1, 2, "selected_channel", 2);
    LiveWindowFixture::setSetting("video_window_layout", "0");
    showOnlyPermitted(f, "11110000");
    QVERIFY(f.login());
    MainWin* w = f.window;
    QCOMPARE(w->monitorSetting.nSelectedPage[1], 1);
    sendButton(kFourTilesButton);
    QCOMPARE(w->monitorSetting.nSelectedPage[1], 0);
    QCOMPARE(w->selectedTile(), 0);
    QCOMPARE(LiveWindowFixture::setting("layout_4_unauth", "selected_page"), "0");
    QCOMPARE(LiveWindowFixture::setting("layout_4_unauth", "selected_channel"), "0");
    QCOMPARE(tileChannels(w), (QList<int>{0, 1, 2, 3}));
}

QTEST_MAIN(TestLiveLayouts)
#include "test_live_layouts.moc"
