// The monitor dialogs and the processor-load governor in a session logged
// in to the recorder simulator: the bar opens the dialogs with the live
// window's values, and what OK, Cancel, Reset and F5 do reaches the window
// and the settings file; the governor slows and speeds up shown streams.
#include "tests/live/window/LiveWindowFixture.h"
#include "core/SettingsFileSaves.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "live/dialogs/QMonitorSequentialSettingDialog.h"
#include "live/dialogs/QMonitorSettingsDialog.h"
#include "live/dialogs/Ui_QMonitorSettingsDialog.h"
#include "live/dialogs/Ui_QSequentialSettingDialog.h"
#include "live/model/MonitorSettingFile.h"
#include "live/panels/Ui_QMonitorHPanelClass.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/panel/QPanelButton_V2.h"
#include "widgets/panel/QPanelSpinBox.h"

#include <QCheckBox>
#include <QFile>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

using livewindow::LiveWindowFixture;
using livewindow::tileChannels;

namespace {

void clickBar(int index) { QTest::mouseClick(hPanel->form()->button(index), Qt::LeftButton); }

void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modifiers);
}

QByteArray settingsFileBytes()
{
    finishSettingsSaves();  // what is read is the file
    QFile file(QString::fromLocal8Bit(xmlcfg_settings_file()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray option(const char* name) { return LiveWindowFixture::setting(nullptr, name); }

// The bar's closing step ran: hidden, focus group and pointer given back.
bool closedByTheBar(const QWidget* dialog)
{
    return dialog->isHidden() && CKbMsFilter::m_nCurrentGroupID == -1 && QWidget::mouseGrabber() == nullptr;
}

const char* const kOptionKeys[] = {"event_notification",    "popout_error_dislog",      "event_highlight",
                                   "display_no_permission", "display_no_configuration", "one_digital_zoom"};
const char* const kOptionBoxes[] = {"eventNotiCheckBox",    "popoutDialogCheckBox", "highlightCheckBox",
                                    "unauthorizedCheckBox", "unconfiguredCheckBox", "onlyOneCheckBox"};

QList<bool> windowOptions(const MonitorSetting& s)
{
    return {s.bEventNotification,   s.bPopOutDialog,          s.bEventHighlight,
            s.bDisplayNoPermission, s.bDisplayNoCofiguration, s.bOneDigitalZoom};
}

QList<bool> boxStates(const QMonitorSettingsDialog* d)
{
    QList<bool> states;
    for (const char* name : kOptionBoxes)
        states << d->findChild<QCheckBox*>(name)->isChecked();
    return states;
}

// Ticks every box, each on the page that shows it.
void clickEveryBox(QMonitorSettingsDialog* d)
{
    QTabWidget* tabs = d->form()->monitorSetTabWidget;
    for (const char* name : kOptionBoxes) {
        auto* box = d->findChild<QCheckBox*>(name);
        tabs->setCurrentWidget(box->parentWidget()->parentWidget());
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    }
}

// Process times that grow by `step` ticks at each reading.
struct FakeProcessTimes {
    std::shared_ptr<std::atomic<unsigned long long>> total = std::make_shared<std::atomic<unsigned long long>>(0);
    std::shared_ptr<std::atomic<unsigned long long>> step = std::make_shared<std::atomic<unsigned long long>>(0);
    CpuLoadGovernor::StatLineSource source() const
    {
        return [total = total, step = step]() -> std::optional<std::string> {
            const unsigned long long now = total->fetch_add(step->load()) + step->load();
            return "1 (pomix) S 1 1 1 0 -1 0 0 0 0 0 " + std::to_string(now) + " 0 0 0\n";
        };
    }
};

int levelSum(MainWin* w)
{
    int sum = 0;
    for (int i = 0; i < w->currentLayoutTiles(); ++i) {
        if (QBaseStream* stream = w->videoWin[size_t(i)]->stream())
            sum += stream->fpsLevel();
    }
    return sum;
}

}  // namespace

class TestMonitorDialogsLive : public QObject {
    Q_OBJECT
private slots:
    void sequentialIntervalTypedAndConfirmed();
    void optionsConfirmedOrCancelled();
    void resetRewritesTheOrderAndConfirms();
    void fivePressesOfF5SwitchTheProfileDisplay();
    void governorSlowsAndSpeedsUpShownStreams();
};

// Typed, Tab to OK, Return: the interval reaches the window and the file.
// Escape after another value leaves both as they were.
void TestMonitorDialogsLive::sequentialIntervalTypedAndConfirmed()
{
    LiveWindowFixture f(4, true, 1);
    QVERIFY(f.login());
    MainWin* w = f.window;
    QMonitorSequentialSettingDialog* d = hPanel->sequentialDialog();
    const int before = w->monitorSetting.nAutoSwitchTime;
    clickBar(SequentialSettingButton);
    QVERIFY(d->isVisible());
    QCOMPARE(CKbMsFilter::m_nCurrentGroupID, 2);
    QCOMPARE(d->form()->spinBox->value(), before);
    QVERIFY(d->form()->spinBox->hasFocus());
    key(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("45"));
    key(Qt::Key_Tab);
    QVERIFY(d->form()->okButton->hasFocus());
    key(Qt::Key_Return);
    QVERIFY(closedByTheBar(d));
    QCOMPARE(w->monitorSetting.nAutoSwitchTime, 45);
    QCOMPARE(option("auto_switch_time"), "45");

    const QByteArray saved = settingsFileBytes();
    clickBar(SequentialSettingButton);
    QCOMPARE(d->form()->spinBox->value(), 45);
    key(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("60"));
    key(Qt::Key_Escape);
    QVERIFY(closedByTheBar(d));
    QCOMPARE(w->monitorSetting.nAutoSwitchTime, 45);
    QCOMPARE(settingsFileBytes(), saved);
}

// The boxes show the window's options; Cancel writes nothing, OK writes
// every changed key and the window takes the values.
void TestMonitorDialogsLive::optionsConfirmedOrCancelled()
{
    LiveWindowFixture f(4, true, 1);
    QVERIFY(f.login());
    MainWin* w = f.window;
    QMonitorSettingsDialog* d = hPanel->settingsDialog();
    const QList<bool> before = windowOptions(w->monitorSetting);
    const QByteArray saved = settingsFileBytes();

    clickBar(SysSettingButton);
    QVERIFY(d->isVisible() && d->isResetDisplayButtonEnabled());
    QCOMPARE(boxStates(d), before);
    clickEveryBox(d);
    QTest::mouseClick(d->form()->cancelButton, Qt::LeftButton);
    QVERIFY(closedByTheBar(d));
    QCOMPARE(windowOptions(w->monitorSetting), before);
    QCOMPARE(settingsFileBytes(), saved);

    clickBar(SysSettingButton);
    QCOMPARE(boxStates(d), before);
    clickEveryBox(d);
    d->form()->okButton->setFocus();
    key(Qt::Key_Return);
    QVERIFY(closedByTheBar(d));
    QList<bool> flipped;
    for (bool on : before)
        flipped << !on;
    QCOMPARE(windowOptions(w->monitorSetting), flipped);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(option(kOptionKeys[i]), flipped[i] ? QByteArray("1") : QByteArray("0"));
}

// A stored order of the 4-tile layout; Reset brings every layout back to
// channel order in the file and on the tiles, confirms in its box and
// stays disabled until the dialog is opened again.
void TestMonitorDialogsLive::resetRewritesTheOrderAndConfirms()
{
    LiveWindowFixture f(4, true, 1);
    const int order[] = {3, 2, 1, 0};
    QVERIFY(MonitorSettingFile::writeLayoutList(1, 0, "channelid", order, 4));
    QVERIFY(f.login());
    MainWin* w = f.window;
    QCOMPARE(tileChannels(w), (QList<int>{3, 2, 1, 0}));
    QMonitorSettingsDialog* d = hPanel->settingsDialog();
    clickBar(SysSettingButton);
    QTest::mouseClick(d->form()->resetDisplayButton, Qt::LeftButton);
    QCOMPARE(tileChannels(w), (QList<int>{0, 1, 2, 3}));
    for (int layout = 0; layout < kLiveLayoutCount; ++layout) {
        const int slotCount = w->nMaxChannel[layout];
        QList<QByteArray> identity;
        for (int slot = 0; slot < slotCount; ++slot)
            identity << QByteArray::number(slot);
        QCOMPARE(QByteArray::fromStdString(MonitorSettingFile::readLayoutText(layout, 0, "channelid")),
                 identity.join(','));
    }
    QMyMessageBox* box = d->messageBox();
    QVERIFY(box->isVisible());
    QVERIFY(f.page.log->text().contains("HPanel::resetDisplayChannels\n"));
    QVERIFY(!d->isResetDisplayButtonEnabled());
    key(Qt::Key_Return);
    QVERIFY(box->isHidden());
    QVERIFY(d->isVisible() && !d->isResetDisplayButtonEnabled());
    QVERIFY(d->form()->okButton->hasFocus());
    key(Qt::Key_Escape);
    QVERIFY(closedByTheBar(d));
    clickBar(SysSettingButton);
    QVERIFY(d->isResetDisplayButtonEnabled());
    key(Qt::Key_Escape);
}

void TestMonitorDialogsLive::fivePressesOfF5SwitchTheProfileDisplay()
{
    LiveWindowFixture f(4, true, 1);
    QVERIFY(f.login());
    MainWin* w = f.window;
    const bool before = showDebugMode;
    clickBar(SysSettingButton);
    for (int k = 0; k < 5; ++k)
        key(Qt::Key_F5);
    QCOMPARE(showDebugMode, !before);
    QCOMPARE(w->profileTimer->isActive(), !before);
    for (int k = 0; k < 5; ++k)
        key(Qt::Key_F5);
    QCOMPARE(showDebugMode, before);
    key(Qt::Key_Escape);
}

// Process times that grow fast: each tick slows the stream that showed the
// most pictures by one level, and ticks come at the short interval. Idle
// again: each tick speeds one back up until none is slowed, then the long
// interval.
void TestMonitorDialogsLive::governorSlowsAndSpeedsUpShownStreams()
{
    MainWinTimers timers;
    timers.cpuFirstMs = 100;
    timers.cpuMs = 150;
    timers.cpuCalmMs = 400;
    setMainWinTimersForTest(timers);
    LiveWindowFixture f(4, true, 1);
    QVERIFY(f.login());
    MainWin* w = f.window;
    QVERIFY(f.everyTileShowsPictures(4));
    QVERIFY(w->cpuTimer->isActive());
    FakeProcessTimes times;
    times.step->store(1000000);
    w->cpuGovernor = CpuLoadGovernor(CpuLoadGovernor::Machine{times.source(), 100, 1});
    w->startCpuGovernor();
    hPanel->setCpuUsage(7);
    QVERIFY(QTest::qWaitFor([&] { return levelSum(w) >= 3; }, 10000));
    QCOMPARE(w->cpuTimer->interval(), 150);
    QCOMPARE(hPanel->cpuUsage(), 0);
    QVERIFY(f.page.log->text().contains("cpu usage too high("));
    QCOMPARE(w->cpuGovernor.maxCpuUsage(), 50);  // 4 connected channels: 60 - 10

    times.step->store(0);
    QVERIFY(QTest::qWaitFor([&] { return levelSum(w) == 0 && w->cpuTimer->interval() == 400; }, 10000));
    QVERIFY(f.page.log->text().contains("cpu usage too low("));
    // Logout stops the ticks.
    w->doLogout();
    QVERIFY(!w->cpuTimer->isActive());
}

QTEST_MAIN(TestMonitorDialogsLive)
#include "test_monitor_dialogs_live.moc"
