// Every key the screens write into the settings file is one the program
// declares its own: a file over its size cap keeps only those, so a key
// written under another name would be lost at the next save. A session
// through the login page, the live view and playback, each writing what
// the operator changes there, on the program's own declarations.
#include "PlaybackWindowFixture.h"

#include "core/OwnSettingsNamesTestHook.h"
#include "live/model/TileLayouts.h"
#include "tests/support/TimerBounds.h"

#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

using playbackwindow::PlaybackWindowFixture;

namespace {

// What the session below changes, as the check names the writes.
const char* const kChangedBySession[] = {
    // The login.
    "monitor_setting/ip_address",
    "monitor_setting/port",
    "monitor_setting/username",
    "monitor_setting/language",
    // The live view.
    "monitor_setting/video_window_layout",
    "monitor_setting/layout_4/selected_page",
    "monitor_setting/layout_4/selected_channel",
    "monitor_setting/layout_4/channelid",
    "monitor_setting/layout_4/display_mode",
    "monitor_setting/auto_switch",
    "monitor_setting/auto_switch_time",
    "monitor_setting/event_highlight",
    "monitor_setting/popout_error_dislog",
    "monitor_setting/event_notification",
    "monitor_setting/event_buzzer",
    "monitor_setting/one_digital_zoom",
    "monitor_setting/audio_on",
    "monitor_setting/display_no_permission",
    "monitor_setting/display_no_configuration",
    "monitor_setting/layout_16_unauth/channelid",
    "monitor_setting/layout_16_unconf/channelid",
    "monitor_setting/layout_16_uncoau/channelid",
    // Playback.
    "playback_setting/audio_on",
};

QString undeclared()
{
    QStringList names;
    for (const std::string& name : undeclaredSettingsWritesForTest())
        names << QString::fromStdString(name);
    return names.join(QStringLiteral(", "));
}

}  // namespace

class TestSettingsNamesWritten : public QObject {
    Q_OBJECT
private slots:
    void everyKeyWrittenIsDeclared();
};

void TestSettingsNamesWritten::everyKeyWrittenIsDeclared()
{
    clearUndeclaredSettingsWritesForTest();
    PlaybackWindowFixture f(16);
    // The login writes the remembered fields and the language.
    QVERIFY(f.live.login());
    MainWin* w = f.live.window;

    // The live view: layout, page, tile, order, display mode, sequential
    // mode and its interval, the options and the channel filter (whose
    // sections are others).
    w->setVideoWinLayout(1, false);
    w->setVideoWinLayoutPage(2, 1);
    w->setSelected(w->selectedTile(), false, true);
    w->setSelected(3, true, true);
    w->exchangeCameraForVideoWin(w->channelOfTile(0, 0), 2);
    w->videoWin[size_t(w->selectedTile())]->setOriginalSize(true);
    w->checkAndSaveDisplayMode();
    w->setAutoSwitch(true);
    w->setSequentialValue(30);
    w->setAutoSwitch(false);
    w->setEventHighlightEnabled(!w->monitorSetting.bEventHighlight);
    w->setPopOutDialogEnabled(!w->monitorSetting.bPopOutDialog);
    w->setEventNotificationEnabled(!w->monitorSetting.bEventNotification);
    w->setEventBuzzserEnabled(!w->monitorSetting.bEventBuzzer);
    w->setOneDigitalZoomEnabled(!w->monitorSetting.bOneDigitalZoom);
    w->setAudio(!w->isAudioOn());
    for (const auto& [noPermission, noConfiguration] : {std::pair{false, true}, {true, false}, {false, false}}) {
        w->setDisplayEnabled(noPermission, noConfiguration, true);
        w->setVideoWinLayout(kSixteenTileLayout, false);
        w->setSelected(w->selectedTile(), false, true);
        w->setSelected(1, true, true);
        w->resetDisplayOrder();
    }
    w->setVideoWinLayout(0, false);

    // Playback: its sound.
    QVERIFY(f.switchToPlayback());
    f.window->setAudio(!f.window->isAudioOn());

    QVERIFY2(undeclaredSettingsWritesForTest().empty(), qPrintable(undeclared()));
    // The check saw the writes: each key the session changed was noted.
    const std::vector<std::string> noted = notedSettingsWritesForTest();
    for (const char* changed : kChangedBySession)
        QVERIFY2(std::find(noted.begin(), noted.end(), changed) != noted.end(), changed);
}

QTEST_MAIN(TestSettingsNamesWritten)
#include "test_settings_names_written.moc"
