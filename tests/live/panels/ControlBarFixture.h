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
#include "tests/support/ScreenTimers.h"
#include "tests/support/TestAppTree.h"
#include "tests/support/TimerExpiries.h"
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

// The bar's timers, made to expire only where a test says so (expireNow).
inline void barTimersExpireOnlyByTheTest()
{
    HPanelTimers timers;
    timers.eventShownMs = kNeverExpiresMs;
    timers.eventHiddenMs = kNeverExpiresMs;
    timers.diskErrorBeepMs = kNeverExpiresMs;
    setHPanelTimersForTest(timers);
}

// The bar's event timer.
inline QTimer* eventTimer() { return screenTimer(hPanel, "eventTimer"); }

// The event button's visibility now and after each of `expiries` expiries
// of the bar's event timer, which the test brings about; fewer when the
// timer stopped.
inline QList<bool> blinkStates(const ControlBarFixture& f, int expiries)
{
    QList<bool> states{f.shown(AlarmButton)};
    for (int i = 0; i < expiries && expireNow(eventTimer()); ++i)
        states << f.shown(AlarmButton);
    return states;
}

// What is wrong with the blink that checkEventLog() starts, at the bar's
// real periods: the button shown 2 s and hidden 1 s in turn, a beep at each
// hide, measured over two periods on the event timer's own expiries (never
// early, late at most by kLoadedLatenessMs each); empty when nothing is.
inline QString realBlinkFaults(ControlBarFixture& f)
{
    QTimer* blink = eventTimer();
    QElapsedTimer clock;
    clock.start();
    TimerExpiries expiries(blink, clock);
    // The button and the beeps as each expiry left them.
    QList<bool> shown;
    QList<int> beeps;
    QObject::connect(blink, &QTimer::timeout, blink, [&] {
        shown << f.shown(AlarmButton);
        beeps << f.beeps;
    });
    const qint64 startedAfter = clock.elapsed();
    hPanel->checkEventLog();
    const qint64 startedBefore = clock.elapsed();
    if (!blink->isActive() || !f.shown(AlarmButton))
        return QStringLiteral("no blink started");
    const QList<qint64> lengths = {2000, 1000, 2000, 1000};
    if (!QTest::qWaitFor([&] { return expiries.expiries().size() >= lengths.size(); },
                         int(6000 + lengths.size() * kLoadedLatenessMs)))
        return QStringLiteral("%1 expiries").arg(expiries.expiries().size());
    QObject::disconnect(blink, &QTimer::timeout, blink, nullptr);
    if (shown.mid(0, 4) != QList<bool>{false, true, false, true})
        return QStringLiteral("the button did not hide and show in turn");
    if (beeps.mid(0, 4) != QList<int>{1, 1, 2, 2})
        return QStringLiteral("not one beep at each hide");
    return expiries.restartedLengthFaults(lengths, startedAfter, startedBefore);
}

}  // namespace controlbar
