#pragma once
// A control bar on a shown, active root window, with a live window without
// a session behind it (its settings are the bar's options) and an event
// poller whose new-event count the tests set. The bar's beeps are counted.

#include "core/SessionGlobals.h"
#include "live/events/QEventNotificationDialog.h"
#include "live/events/QEventSequenceNum.h"
#include "live/panels/HPanel.h"
#include "live/panels/HPanelTimersTestHook.h"
#include "live/panels/Ui_QMonitorHPanelClass.h"
#include "live/window/MainWin.h"
#include "tests/support/TestAppTree.h"
#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/panel/QPanelButton_V2.h"
#include "widgets/panel/QPanelComboBox.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace controlbar {

struct ControlBarFixture {
    explicit ControlBarFixture(int width = 1920)
    {
        rootWidget = root.widget();
        nCurrentMode = 0;
        bHasAdminUser = false;
        eventSeq = new QEventSequenceNum;
        mainWin = new MainWin(root.widget(), Qt::WindowFlags());
        hPanel = new HPanel(root.widget(), Qt::WindowFlags());
        setHPanelBeepForTest([this] { ++beeps; });
        result = hPanel->adjustSize(width, 1080);
        hPanel->show();
        hPanel->updatePanel();
    }
    ~ControlBarFixture()
    {
        setHPanelBeepForTest(nullptr);
        resetHPanelTimersForTest();
        delete hPanel;
        hPanel = nullptr;
        delete mainWin;
        mainWin = nullptr;
        delete eventSeq;
        eventSeq = nullptr;
        rootWidget = nullptr;
        nCurrentMode = 0;
    }

    Ui_QMonitorHPanelClass* ui() const { return hPanel->form(); }
    QPanelButton_V2* button(int index) const { return ui()->button(index); }
    void click(int index) { QTest::mouseClick(button(index), Qt::LeftButton); }
    bool shown(int index) const { return !button(index)->isHidden(); }

    // x of Monitor, Playback, Panel, FullScreen, OneChannel, SixteenChannels,
    // line 0, line 1, page list, SequentialMode, SequentialSetting, line 2,
    // ExportAviFile, SysSetting, Alarm, line 4, About, Logout.
    QList<int> placedXs() const
    {
        const Ui_QMonitorHPanelClass* u = ui();
        const HPanelItemGeometry* placed = u->geometry().button;
        return {button(MonitorButton)->x(),
                button(PlaybackModeButton)->x(),
                button(PanelButton)->x(),
                button(FullScreenButton)->x(),
                button(OneChannelButton)->x(),
                placed[SixteenChannelsButton].x,
                u->line(0)->x(),
                u->line(1)->x(),
                u->pageComboBox()->x(),
                button(SequentialModeButton)->x(),
                button(SequentialSettingButton)->x(),
                u->line(2)->x(),
                placed[ExportAviFileButton].x,
                button(SysSettingButton)->x(),
                placed[AlarmButton].x,
                u->line(4)->x(),
                button(AboutButton)->x(),
                button(LogoutButton)->x()};
    }

    TestAppTree tree;  // the settings file the window's setters write
    WidgetTestRoot root;
    int result = -1;
    int beeps = 0;
};

// The event button's visibility, sampled every 10 ms until it has taken
// `changes` states or the time is up: the list of its states, each change
// once, and the time taken.
inline QList<bool> alarmStates(ControlBarFixture& f, int changes, qint64& elapsedMs, int limitMs = 5000)
{
    QList<bool> states;
    QElapsedTimer clock;
    clock.start();
    while (states.size() < changes && clock.elapsed() < limitMs) {
        const bool shown = f.shown(AlarmButton);
        if (states.isEmpty() || states.last() != shown)
            states << shown;
        QTest::qWait(10);
    }
    elapsedMs = clock.elapsed();
    return states;
}

}  // namespace controlbar
