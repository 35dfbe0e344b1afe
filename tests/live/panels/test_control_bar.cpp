// The control bar on its own (a live window without a session behind it):
// its layout at the design widths, its radio groups and press reports, its
// live and playback looks, the keyboard ring, the event button's blink and
// beeps driven by the event poller's count, and the disk-error box.
#include "ControlBarFixture.h"

#include "live/dialogs/BarDialogStandIn.h"
#include "live/dialogs/QMonitorSequentialSettingDialog.h"
#include "live/dialogs/QMonitorSettingsDialog.h"
#include "live/dialogs/Ui_QSequentialSettingDialog.h"
#include "live/panels/AviExportDialog.h"
#include "live/panels/DiskErrorText.h"
#include "tests/support/FocusMarkCheck.h"
#include "widgets/boxes/QAboutDialog.h"
#include "widgets/boxes/QMyMessageBox2.h"
#include "widgets/boxes/QMyMessageBox2Ui.h"
#include "widgets/panel/QPanelSpinBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

using controlbar::blinkStates;
using controlbar::ControlBarFixture;

namespace {

using Spy = QSignalSpy;

// The export dialog as the playback side would register it: counts what
// the bar asks of it.
class CountingAviDialog : public BarDialogStandIn, public AviExportDialog {
public:
    explicit CountingAviDialog(QWidget* parent) : BarDialogStandIn(parent, QStringLiteral("QConvertToAviFileDialog")) {}
    QFramedBox* box() override { return this; }
    int adjustSize(int w, int h) override { return BarDialogStandIn::adjustSize(w, h); }
    void updateCameraList(const std::vector<CameraTreeNVRData>&) override { ++cameraLists; }
    void reset() override { ++resets; }
    void startUsbStateTimer() override { usbTimer = true; }
    void stopUsbStateTimer() override { usbTimer = false; }
    bool convertAviError(int error) override
    {
        errors << error;
        return true;
    }
    int cameraLists = 0;
    int resets = 0;
    bool usbTimer = false;
    QList<int> errors;
};

// Counts the wheel events a screen receives.
class WheelCounter : public QObject {
public:
    int wheels = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        wheels += event->type() == QEvent::Wheel;
        return false;
    }
};

QList<QVariant> releaseOf(int index, bool checked) { return {index, false, checked}; }

// A poll's reply that brought one disk-error event, taken into the event
// dialog's poll state as a poll would.
void recordDiskError(QEventNotificationDialog* events, int seq, int eventId, const char* msg)
{
    EventLogEntry event;
    event.seqNum = seq;
    event.eventId = eventId;
    event.msg = msg;
    EventLogReply reply;
    reply.events.push_back(event);
    events->pollState().takeReply(reply, nullptr);
}

// The names of the controls the focus visits from Monitor, k presses of key.
QStringList ringFrom(ControlBarFixture& f, int key, int presses)
{
    QWidget* at = f.button(MonitorButton);
    at->setFocus();
    QStringList names{at->objectName()};
    for (int k = 0; k < presses; ++k) {
        sendKey(QApplication::focusWidget(), key);
        names << QApplication::focusWidget()->objectName();
    }
    return names;
}

}  // namespace

class TestControlBar : public QObject {
    Q_OBJECT
private slots:
    void init() { resetHPanelTimersForTest(); }

    void layoutAtTheScreenWidth_data();
    void layoutAtTheScreenWidth();
    void layoutRadioGroup();
    void modeRadioGroup();
    void dragOffReportsThePressOnly();
    void playbackLookAndBack();
    void liveLookFollowsTheWindow();
    void keyboardRing();
    void focusedButtonIsMarked();
    void newEventsBlinkAndBeep();
    void noBeepWhileTheEventDialogIsOpen();
    void eventButtonHasTheFocusBackAfterItsDialog();
    void notificationOffShowsNothing();
    void diskErrorTexts_data();
    void diskErrorTexts();
    void diskErrorPopsUpOnce();
    void barDialogsHandTheirValuesOn();
    void exportDialogThroughItsFactory();
    void raisedBarGoesWithItsRoot();
    void wheelGoesToTheLiveWindow();
    void languageChangeRetranslatesTheTooltips();
    void pageListOpenShowsTheArrow();
};

// x of every placed control at three widths (1024 runs in a process of its
// own: it changes the process's rule for the 16-tile button).
void TestControlBar::layoutAtTheScreenWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("xs");
    // In the order of ControlBarFixture::placedXs.
    QTest::newRow("1920") << 1920 << QList<int>{12,  67,  242, 311,  372,  701,  361,  751,  762,
                                                824, 852, 875, 1716, 1716, 1763, 1809, 1820, 1867};
    QTest::newRow("1280") << 1280 << QList<int>{12,  67,  242, 311,  372,  701,  361,  751,  762,
                                                824, 852, 875, 1076, 1076, 1123, 1169, 1180, 1227};
    QTest::newRow("1025") << 1025 << QList<int>{12,  67,  242, 311, 372, 701, 361, 751, 762,
                                                824, 852, 875, 821, 821, 868, 914, 925, 972};
}

void TestControlBar::layoutAtTheScreenWidth()
{
    QFETCH(int, width);
    QFETCH(QList<int>, xs);
    ControlBarFixture f(width);
    QCOMPARE(f.result, 0);
    Ui_QMonitorHPanelClass* ui = f.ui();
    QCOMPARE(f.placedXs(), xs);
    QCOMPARE(hPanel->geometry(), QRect(0, 0, width, 53));
    for (int i = OneChannelButton; i <= SixteenChannelsButton; ++i)
        QCOMPARE(f.button(i)->x(), 372 + 47 * (i - OneChannelButton));
    // Not laid out: zero-sized and hidden; line 3 never shown.
    for (int i : {OtherChannelsButton, SaveViewButton, SoftTriggerButton, MultiScreenButton, MonitorOptionsButton,
                  HelpButton}) {
        QCOMPARE(f.button(i)->size(), QSize(0, 0));
        QVERIFY(f.button(i)->isHidden());
    }
    QVERIFY(ui->line(3)->isHidden());
    QVERIFY(f.button(CpuUsageButton)->isHidden() && !f.button(CpuUsageButton)->isEnabled());
}

// A click on the checked layout button keeps it checked and says nothing;
// a click on another one moves the check and reports once. Every click
// reports its press once.
void TestControlBar::layoutRadioGroup()
{
    ControlBarFixture f;
    QVERIFY(f.button(SixteenChannelsButton)->isChecked());  // the window's layout
    Spy released(hPanel, &HPanel::controlHPanelButtonReleased);
    Spy pressed(hPanel, &HPanel::controlHPanelButtonClicked);
    f.click(SixteenChannelsButton);
    QVERIFY(f.button(SixteenChannelsButton)->isChecked());
    QCOMPARE(released.count(), 0);
    QCOMPARE(pressed.count(), 1);
    f.click(OneChannelButton + 1);
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.takeFirst(), releaseOf(OneChannelButton + 1, true));
    QVERIFY(!f.button(SixteenChannelsButton)->isChecked());
    QVERIFY(f.button(OneChannelButton + 1)->isChecked());
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(pressed.last(), (QList<QVariant>{OneChannelButton + 1, true, false}));
    // A button that is not laid out ignores the bar's setters.
    f.ui()->setButtonVisible(SaveViewButton, true);
    f.ui()->setButtonChecked(OtherChannelsButton, true);
    QVERIFY(f.button(SaveViewButton)->isHidden() && !f.button(OtherChannelsButton)->isChecked());
}

void TestControlBar::modeRadioGroup()
{
    ControlBarFixture f;
    Spy released(hPanel, &HPanel::controlHPanelButtonReleased);
    f.click(MonitorButton);
    QVERIFY(f.button(MonitorButton)->isChecked());
    QCOMPARE(released.count(), 0);
    f.click(PlaybackModeButton);
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.takeFirst(), releaseOf(PlaybackModeButton, true));
    QVERIFY(!f.button(MonitorButton)->isChecked());
    // Plain buttons report every release.
    f.click(FullScreenButton);
    QCOMPARE(released.takeFirst(), releaseOf(FullScreenButton, false));
}

// Pressed, dragged off with the button held, released beside it: one press
// report, no release; the release over the bar re-arms the press report.
void TestControlBar::dragOffReportsThePressOnly()
{
    ControlBarFixture f;
    QVERIFY(f.root.activate());
    Spy released(hPanel, &HPanel::controlHPanelButtonReleased);
    Spy pressed(hPanel, &HPanel::controlHPanelButtonClicked);
    QPanelButton_V2* logout = f.button(LogoutButton);
    const QPoint on = logout->mapTo(f.root.widget(), logout->rect().center());
    const QPoint off = on + QPoint(0, 40);
    QTest::mousePress(f.root.window(), Qt::LeftButton, Qt::NoModifier, on);
    QTest::mouseMove(f.root.window(), off);
    QTest::mouseRelease(f.root.window(), Qt::LeftButton, Qt::NoModifier, off);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 0);
    QTest::mouseClick(f.root.window(), Qt::LeftButton, Qt::NoModifier, on);
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.takeFirst(), releaseOf(LogoutButton, false));
}

// Playback hides the live controls and moves Panel and FullScreen 44 pixels
// right; the live view brings everything back.
void TestControlBar::playbackLookAndBack()
{
    ControlBarFixture f;
    Ui_QMonitorHPanelClass* ui = f.ui();
    nCurrentMode = 1;
    hPanel->updatePanel();
    for (int i = OneChannelButton; i <= SequentialSettingButton; ++i)
        QVERIFY2(!f.shown(i), qPrintable(QString::number(i)));
    QVERIFY(ui->pageComboBox()->isHidden());
    for (int k : {0, 1, 2})
        QVERIFY(ui->line(k)->isHidden());
    QVERIFY(f.shown(ExportAviFileButton) && !f.shown(SysSettingButton));
    QVERIFY(f.button(PlaybackModeButton)->isChecked() && !f.button(MonitorButton)->isChecked());
    QCOMPARE(f.button(PanelButton)->x(), 286);
    QCOMPARE(f.button(FullScreenButton)->x(), 355);
    QCOMPARE(f.button(PanelButton)->y(), 21);

    nCurrentMode = 0;
    hPanel->updatePanel();
    for (int i = OneChannelButton; i <= SequentialSettingButton; ++i)
        QCOMPARE(f.shown(i), HPanelButtons::isLaidOut(i));
    QVERIFY(!ui->pageComboBox()->isHidden() && !ui->line(1)->isHidden());
    QVERIFY(!f.shown(ExportAviFileButton) && f.shown(SysSettingButton));
    QVERIFY(f.button(MonitorButton)->isChecked() && !f.button(PlaybackModeButton)->isChecked());
    QCOMPARE(f.button(PanelButton)->x(), 242);
    QCOMPARE(f.button(FullScreenButton)->x(), 311);
}

// The window's layout, sequential mode, side panel and pages; nothing
// while the bar is hidden.
void TestControlBar::liveLookFollowsTheWindow()
{
    ControlBarFixture f;
    mainWin->monitorSetting.nVideoWinLayout = 1;
    mainWin->monitorSetting.bAutoSwitch = true;
    mainWin->bShowVPanel = true;
    bHasAdminUser = true;
    hPanel->updatePanel();
    QVERIFY(f.button(OneChannelButton + 1)->isChecked() && !f.button(SixteenChannelsButton)->isChecked());
    QVERIFY(f.button(SequentialModeButton)->isChecked());
    QVERIFY(!f.button(PanelButton)->isChecked());
    QVERIFY(f.shown(ConfigurationButton));
    QCOMPARE(f.ui()->pageComboBox()->count(), 1);
    QCOMPARE(f.ui()->pageComboBox()->itemText(0), QStringLiteral("1"));
    QCOMPARE(f.button(PanelButton)->toolTip(), QStringLiteral("Hide Control Panel"));
    mainWin->bShowVPanel = false;
    hPanel->updatePanel();
    QCOMPARE(f.button(PanelButton)->toolTip(), QStringLiteral("Show Control Panel"));
    // A layout without a button of its own: no layout button checked.
    mainWin->monitorSetting.nVideoWinLayout = 8;
    hPanel->updatePanel();
    for (int i = OneChannelButton; i <= SixteenChannelsButton; ++i)
        QVERIFY(!f.button(i)->isChecked());
    bHasAdminUser = false;
    hPanel->hide();
    const int updates = hPanel->updateCount();
    hPanel->updatePanel();
    QCOMPARE(hPanel->updateCount(), updates);
    QVERIFY(f.shown(ConfigurationButton));
}

// Tab and the right arrow go round the shown controls; Shift+Tab and the
// left arrow go back; the event button joins the ring when it shows.
void TestControlBar::keyboardRing()
{
    ControlBarFixture f;
    QVERIFY(f.root.activate());
    const QStringList live{"Monitor",        "Playback",        "Panel",         "FullScreen",     "OneChannel",
                           "FourChannels",   "SixChannels",     "EightChannels", "NineChannels",   "TenChannels",
                           "TwelveChannels", "SixteenChannels", "VideoPage",     "SequentialMode", "SequentialSetting",
                           "SysSetting",     "About",           "Logout",        "Monitor"};
    QCOMPARE(ringFrom(f, Qt::Key_Tab, 18), live);
    QStringList back = live;
    std::reverse(back.begin(), back.end());
    QCOMPARE(ringFrom(f, Qt::Key_Backtab, 18), back);
    QCOMPARE(ringFrom(f, Qt::Key_Left, 18), back);
    QCOMPARE(ringFrom(f, Qt::Key_Down, 18), live);

    nCurrentMode = 1;
    hPanel->updatePanel();
    QCOMPARE(
        ringFrom(f, Qt::Key_Tab, 7),
        (QStringList{"Monitor", "Playback", "Panel", "FullScreen", "ExportAviFile", "About", "Logout", "Monitor"}));
    nCurrentMode = 0;
    hPanel->updatePanel();
    eventSeq->addNewEvents(1);
    hPanel->checkEventLog();
    f.ui()->setKeyboardControlOrder();
    QCOMPARE(ringFrom(f, Qt::Key_Backtab, 4), (QStringList{"Monitor", "Logout", "About", "Alarm", "SysSetting"}));

    // The blinking button with the focus on it only goes dark: it keeps
    // the focus and its place in the ring through every blink, and Return
    // on it in the dark phase opens the event list. Without the focus it
    // hides; going away for good hands the focus back to the control
    // before it.
    QPanelButton_V2* alarm = f.ui()->button(AlarmButton);
    alarm->setFocus();
    QTRY_VERIFY(alarm->hasFocus());
    for (const bool lit : {false, true, false}) {
        f.ui()->switchEventButtonStatus();
        QVERIFY(!alarm->isHidden());
        QCOMPARE(alarm->isBlinkedOff(), !lit);
        QCOMPARE(f.ui()->isEventButtonLit(), lit);
        QCOMPARE(QApplication::focusWidget(), alarm);
    }
    QCOMPARE(ringFrom(f, Qt::Key_Backtab, 4), (QStringList{"Monitor", "Logout", "About", "Alarm", "SysSetting"}));
    QCOMPARE(QApplication::focusWidget(), f.ui()->button(SysSettingButton));
    sendKey(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), alarm);
    QVERIFY(alarm->isBlinkedOff());
    sendKey(alarm, Qt::Key_Return);
    QVERIFY(hPanel->eventDialog()->isVisible());
    emit hPanel->eventDialog()->dialogClosed(false);
    QCOMPARE(QApplication::focusWidget(), alarm);
    QVERIFY(f.ui()->isEventButtonLit());
    f.ui()->button(AboutButton)->setFocus();
    QTRY_VERIFY(f.ui()->button(AboutButton)->hasFocus());
    f.ui()->switchEventButtonStatus();
    QVERIFY(alarm->isHidden());
    f.ui()->switchEventButtonStatus();
    alarm->setFocus();
    QTRY_VERIFY(alarm->hasFocus());
    f.ui()->setEventButtonVisible(false);
    QVERIFY(alarm->isHidden());
    QCOMPARE(QApplication::focusWidget(), f.ui()->button(SysSettingButton));
}

// The focus shows on a bar button whatever its state frame: a checked
// layout button's frames do not change with the pointer, so only the mark
// tells the focused one from the others.
void TestControlBar::focusedButtonIsMarked()
{
    ControlBarFixture f;
    QVERIFY(f.root.activate());
    for (int index : {int(SixteenChannelsButton), int(OneChannelButton)}) {
        QPanelButton_V2* layout = f.button(index);
        QPanelButton_V2* other = f.button(FullScreenButton);
        QVERIFY(!layout->isHovered());
        const QString fault = focusMarkFault(layout, other);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(layout->isChecked() == (index == SixteenChannelsButton));
    }
}

// New events: the button blinks (shown 2 s, hidden 1 s) and each hide
// beeps; the count is taken. The test lets the blink timer expire.
void TestControlBar::newEventsBlinkAndBeep()
{
    controlbar::barTimersExpireOnlyByTheTest();
    ControlBarFixture f;
    hPanel->checkEventLog();
    QVERIFY(!f.shown(AlarmButton) && !hPanel->isEventTimerActive());
    eventSeq->addNewEvents(3);
    hPanel->checkEventLog();
    QCOMPARE(eventSeq->newEventCount(), 0);
    QVERIFY(hPanel->hasNewEvent() && hPanel->hasEvent());
    // Two periods: shown, hidden, shown, hidden, shown again.
    QCOMPARE(blinkStates(f, 4), (QList<bool>{true, false, true, false, true}));
    QCOMPARE(f.beeps, 2);
    // Looked at: opening and closing the dialog stops the blink and leaves
    // the button shown.
    f.click(AlarmButton);
    QVERIFY(hPanel->eventDialog()->isVisible());
    emit hPanel->eventDialog()->dialogClosed(true);
    QVERIFY(!hPanel->hasNewEvent() && !hPanel->isEventTimerActive() && f.shown(AlarmButton));
    // "Clear All" hides it.
    hPanel->eventDialog()->clearall();
    QVERIFY(!f.shown(AlarmButton) && !hPanel->hasEvent());
}

void TestControlBar::noBeepWhileTheEventDialogIsOpen()
{
    controlbar::barTimersExpireOnlyByTheTest();
    ControlBarFixture f;
    eventSeq->addNewEvents(1);
    hPanel->checkEventLog();
    f.click(AlarmButton);
    QVERIFY(hPanel->eventDialog()->isVisible());
    QVERIFY(!hPanel->canBeClosed());
    hPanel->checkEventLog();
    QCOMPARE(blinkStates(f, 4), (QList<bool>{true, false, true, false, true}));
    QCOMPARE(f.beeps, 0);
    emit hPanel->eventDialog()->dialogClosed(false);
    QVERIFY(hPanel->canBeClosed());
}

// The event list closes while its button is in a hidden blink: the button
// stays shown from then on, in the keyboard ring, and has the focus back.
void TestControlBar::eventButtonHasTheFocusBackAfterItsDialog()
{
    controlbar::barTimersExpireOnlyByTheTest();
    ControlBarFixture f;
    QVERIFY(f.root.activate());
    eventSeq->addNewEvents(1);
    hPanel->checkEventLog();
    QWidget* alarm = f.button(AlarmButton);
    alarm->setFocus();
    QTRY_VERIFY(alarm->hasFocus());
    sendKey(alarm, Qt::Key_Return);
    QVERIFY(hPanel->eventDialog()->isVisible());
    QCOMPARE(blinkStates(f, 1), (QList<bool>{true, false}));
    emit hPanel->eventDialog()->dialogClosed(false);
    QVERIFY(f.shown(AlarmButton));
    QCOMPARE(QApplication::focusWidget(), alarm);
    QCOMPARE(ringFrom(f, Qt::Key_Backtab, 4), (QStringList{"Monitor", "Logout", "About", "Alarm", "SysSetting"}));
}

void TestControlBar::notificationOffShowsNothing()
{
    controlbar::barTimersExpireOnlyByTheTest();
    ControlBarFixture f;
    mainWin->monitorSetting.bEventNotification = false;
    eventSeq->addNewEvents(2);
    hPanel->checkEventLog();
    QVERIFY(!f.shown(AlarmButton) && !hPanel->isEventTimerActive());
    QTest::qWait(350);
    QCOMPARE(f.beeps, 0);
}

void TestControlBar::diskErrorTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("eventId");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("mainText");
    QTest::addColumn<QString>("note");
    const QString hdd =
        QStringLiteral("The operating time of HDD %1 has reached the suggested upper limit of %2 hours. "
                       "You are recommended to replace the hard drive as soon as possible.");
    QTest::newRow("operating time") << "HDD operating time reached limitation 20000 hr, You should replace HDD 3."
                                    << 8195 << 0 << hdd.arg(3).arg(20000) << QString();
    QTest::newRow("disk missing") << "HDD operating time reached limitation 20000 hr" << 8195 << 0
                                  << hdd.arg(0).arg(20000) << QString();
    QTest::newRow("not the pattern") << "<b>disk</b> 12 34" << 8195 << 0 << hdd.arg(0).arg(0) << QString();
    QTest::newRow("storage full") << "x" << 8193 << 0 << "Recording stopped due to storage full." << QString();
    QTest::newRow("write failed, Japanese")
        << "x" << 8192 << DiskErrorText::kJapaneseLanguage << "Failed to write recording data on the disk."
        << "May have a hard disk failure. ps string";
    QTest::newRow("other id") << "<i>as sent</i>" << 4097 << 2 << "<i>as sent</i>" << QString();
}

void TestControlBar::diskErrorTexts()
{
    QFETCH(QString, text);
    QFETCH(int, eventId);
    QFETCH(int, language);
    const DiskErrorText shown = DiskErrorText::forEvent(text, eventId, language);
    QTEST(shown.mainText, "mainText");
    QTEST(shown.note, "note");
}

// A newer disk error pops the box up once, as plain text, and beeps every
// period while it is open even with notification off; a second one only
// replaces the text. Closed with its box ticked, the event dialog opens.
void TestControlBar::diskErrorPopsUpOnce()
{
    controlbar::barTimersExpireOnlyByTheTest();
    ControlBarFixture f;
    mainWin->monitorSetting.bPopOutDialog = true;
    mainWin->monitorSetting.bEventNotification = false;
    QEventNotificationDialog* events = hPanel->eventDialog();
    QMyMessageBox2* box = hPanel->diskErrorBox();
    recordDiskError(events, 7, 8192, "<b>Disk 2</b> failed");
    eventSeq->addNewEvents(1);
    hPanel->checkEventLog();
    QVERIFY(box->isVisible());
    QCOMPARE(box->form()->textLabel_1->text(), QStringLiteral("Failed to write recording data on the disk."));
    QCOMPARE(box->form()->textLabel_1->textFormat(), Qt::PlainText);
    QCOMPARE(events->getLastPopoutSeq(), 7);
    for (int period = 0; period < 2; ++period)
        QVERIFY(expireNow(controlbar::eventTimer()));
    QCOMPARE(f.beeps, 2);
    recordDiskError(events, 8, 8193, "second");
    hPanel->setEventLogStatus(true);
    QVERIFY(box->isVisible());
    QCOMPARE(box->form()->textLabel_1->text(), QStringLiteral("Recording stopped due to storage full."));
    box->setShowCheckBoxEnabled(true);
    emit box->dialogClosed(true);
    QVERIFY(box->isHidden());
    QVERIFY(events->isVisible());
    emit events->dialogClosed(false);

    // With the option off a disk error counts as seen and never pops up.
    mainWin->monitorSetting.bPopOutDialog = false;
    recordDiskError(events, 9, 8195, "third");
    hPanel->setEventLogStatus(true);
    QVERIFY(box->isHidden());
    mainWin->monitorSetting.bPopOutDialog = true;
    hPanel->setEventLogStatus(true);
    QVERIFY(box->isHidden());
}

// The sequential interval, the options and the about box: opened by their
// buttons with the window's values, handed back on OK only.
void TestControlBar::barDialogsHandTheirValuesOn()
{
    ControlBarFixture f;
    mainWin->monitorSetting.nAutoSwitchTime = 9;
    f.click(SequentialSettingButton);
    QMonitorSequentialSettingDialog* sequential = hPanel->sequentialDialog();
    QVERIFY(sequential->isVisible());
    QCOMPARE(sequential->value(), 9);
    QPanelSpinBox* spin = sequential->form()->spinBox;
    QCOMPARE(spin->minimum(), 3);
    QCOMPARE(spin->maximum(), 3600);
    spin->setValue(30);
    sendKey(sequential->form()->cancelButton, Qt::Key_Escape);
    QVERIFY(sequential->isHidden());
    QCOMPARE(mainWin->monitorSetting.nAutoSwitchTime, 9);

    f.click(SysSettingButton);
    QMonitorSettingsDialog* options = hPanel->settingsDialog();
    QVERIFY(options->isVisible() && options->isResetDisplayButtonEnabled());
    QVERIFY(options->isEventNotificationEnabled());
    options->setOneDigitalZoomEnabled(false);
    options->setPopoutDialogEnabled(true);
    options->accept();
    QVERIFY(!mainWin->monitorSetting.bOneDigitalZoom);
    QVERIFY(mainWin->monitorSetting.bPopOutDialog);

    f.click(AboutButton);
    QVERIFY(hPanel->aboutDialog()->isVisible() && !hPanel->canBeClosed());
    emit hPanel->aboutDialog()->dialogClosed(true);
    QVERIFY(hPanel->aboutDialog()->isHidden() && hPanel->canBeClosed());
}

// Without a registered export dialog the button opens nothing and export
// errors are not handled; with one, the bar opens, prepares and closes it.
void TestControlBar::exportDialogThroughItsFactory()
{
    {
        ControlBarFixture f;
        QVERIFY(!hPanel->aviDialog());
        QVERIFY(!hPanel->convertAviError(112));
        nCurrentMode = 1;
        hPanel->updatePanel();
        f.click(ExportAviFileButton);
        QVERIFY(hPanel->canBeClosed());
    }
    CountingAviDialog* made = nullptr;
    AviExportDialogs::setFactory([&made](QWidget* parent) {
        auto dialog = std::make_unique<CountingAviDialog>(parent);
        made = dialog.get();
        return dialog;
    });
    ControlBarFixture f;
    AviExportDialogs::setFactory(nullptr);
    QVERIFY(made && hPanel->aviDialog() == made);
    QVERIFY(made->isHidden());
    QVERIFY(hPanel->convertAviError(112));
    QCOMPARE(made->errors, QList<int>{112});
    nCurrentMode = 1;
    hPanel->updatePanel();
    f.click(ExportAviFileButton);
    QVERIFY(made->isVisible());
    QVERIFY(made->usbTimer);
    QVERIFY(!hPanel->canBeClosed());
    QCOMPARE(made->resets, 1);
    QCOMPARE(made->cameraLists, 0);  // a window without a session has no cameras
    made->finish(true);
    QVERIFY(made->isHidden() && !made->usbTimer && hPanel->canBeClosed());
}

// The wheel turned over the bar reaches the screen shown.
void TestControlBar::wheelGoesToTheLiveWindow()
{
    ControlBarFixture f;
    WheelCounter counter;
    mainWin->installEventFilter(&counter);
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(hPanel, &wheel);
    QCOMPARE(counter.wheels, 1);
}

void TestControlBar::languageChangeRetranslatesTheTooltips()
{
    ControlBarFixture f;
    TableTranslator translator;
    translator.add("QMonitorHPanelClass", "Logout", QStringLiteral("Abmelden"));
    translator.add("QMonitorHPanelClass", "Show Control Panel", QStringLiteral("Leiste zeigen"));
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(f.button(LogoutButton)->toolTip(), QStringLiteral("Abmelden"));
    QCOMPARE(f.button(PanelButton)->toolTip(), QStringLiteral("Leiste zeigen"));  // checked: no side panel
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(f.button(LogoutButton)->toolTip(), QStringLiteral("Logout"));
}

// The page list's pick reaches the screen; while the list is open the
// arrow is the override cursor, and closing takes back only that one.
void TestControlBar::pageListOpenShowsTheArrow()
{
    ControlBarFixture f;
    Spy picked(hPanel, &HPanel::controlPanelPageComboboxChanged);
    QPanelComboBox* pages = f.ui()->pageComboBox();
    emit pages->activated(0);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.takeFirst(), QList<QVariant>{0});
    QApplication::setOverrideCursor(Qt::BusyCursor);
    emit pages->popupChanged(false);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    emit pages->popupChanged(true);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    emit pages->popupChanged(false);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QApplication::restoreOverrideCursor();
    QVERIFY(!QApplication::overrideCursor());
}

// A bar raised above its dialogs comes after them among the root's children,
// so the root deletes the dialogs first: the bar must not delete them again.
void TestControlBar::raisedBarGoesWithItsRoot()
{
    auto root = std::make_unique<QWidget>();
    QWidget* const previousRoot = rootWidget;
    rootWidget = root.get();
    auto* bar = new HPanel(root.get(), Qt::WindowFlags());
    bar->raise();
    QCOMPARE(root->children().last(), bar);
    QPointer<QWidget> eventDialog = bar->eventDialog();
    QVERIFY(eventDialog);
    root.reset();
    QVERIFY(!eventDialog);
    rootWidget = previousRoot;
}

QTEST_MAIN(TestControlBar)
#include "test_control_bar.moc"
