// The real program at a kiosk with a keyboard and no mouse (Xvfb with no
// window manager, 1920 x 1080, key presses through xdotool only): every
// dialog and box of the control bar is opened, gone round and left by keys,
// with the focus mark back on the button it was opened from; a camera is
// chosen, the tiles, panels and screens are crossed and the session is left
// by keys alone. Where the focus stands is read from the orange focus mark
// on the whole screen; what the keys did from the program's log.
#include "tests/support/KioskMarkSteps.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

using namespace keysonly;

namespace {

// The event of a full disk in the recorder's log.
constexpr int kDiskFullEvent = 8193;

// A dialog of the control bar: the name its class has in the bar's log
// ("HPanel: <class> shown"), and the button that opens it.
struct BarDialog {
    const char* name;
    const char* className;
    QRect button;
};

QByteArray barLogLine(const BarDialog& dialog, const char* what)
{
    return QByteArray("HPanel: ") + dialog.className + ' ' + what + '\n';
}

}  // namespace

class KeysOnlyDialogsRealTest : public QObject {
    Q_OBJECT

private:
    static QString shot(const QString& name) { return QStringLiteral(POMIX_STEP_SHOTS "/%1.png").arg(name); }

    // Return on the dialog's button, walked to with Left round the bar. The
    // event button blinks; when it hides with the focus, the focus goes back
    // to the button before it and Return opens that one's dialog: it is
    // closed and the next showing tried. The mark on the button, or a null
    // rectangle when the dialog did not open.
    static QRect openBarDialog(const Kiosk& kiosk, const BarDialog& dialog)
    {
        const VirtualDisplay& display = kiosk.display;
        for (int attempt = 0; attempt < 8; ++attempt) {
            const QRect opener = pressUntilMarkIn(display, "Left", dialog.button, 30);
            if (!opener.isValid() || !dialog.button.contains(opener))
                continue;
            const int shownBefore = kiosk.log().count(" shown\n");
            const int ownBefore = kiosk.log().count(barLogLine(dialog, "shown"));
            pressKeys(display, {"Return"});
            if (!QTest::qWaitFor([&] { return kiosk.log().count(" shown\n") > shownBefore; }, 10000))
                continue;
            if (kiosk.log().count(barLogLine(dialog, "shown")) > ownBefore)
                return opener;
            pressKeys(display, {"Escape"});
            settledMark(display, QRect());
        }
        return QRect();
    }

    // Tab and Shift+Tab each go round inside the dialog: every mark they
    // show lies in the middle of the screen, and the first one comes back.
    // A control that draws its focus its own way (a spin box) shows none.
    static void goesRoundInside(const VirtualDisplay& display, const char* name)
    {
        for (const char* key : {"Tab", "shift+Tab"}) {
            QRect mark = markBox(display.grab());
            QRect first = mark;
            bool round = false;
            for (int press = 0; press < 12 && !round; ++press) {
                mark = pressAndReadMark(display, key, mark);
                QVERIFY2(!mark.isValid() || kDialogArea.contains(mark),
                         qPrintable(QStringLiteral("%1: %2 left the dialog").arg(name, key)));
                if (!mark.isValid())
                    continue;
                round = mark == first;
                if (!first.isValid())
                    first = mark;
            }
            display.grab(shot(QStringLiteral("%1-%2").arg(name, key)));
            QVERIFY2(round, qPrintable(QStringLiteral("%1: %2 did not come round").arg(name, key)));
        }
    }

    // Escape closes the dialog and the mark is back on its button.
    static void escapeGivesTheFocusBack(const Kiosk& kiosk, const BarDialog& dialog, const QRect& opener)
    {
        const int closed = kiosk.log().count(barLogLine(dialog, "closed"));
        pressKeys(kiosk.display, {"Escape"});
        waitForLogLine(kiosk.log(), barLogLine(dialog, "closed"), closed + 1, 10000);
        const bool back =
            kiosk.display.waitUntilShows([&](const QImage& screen) { return markBox(screen) == opener; }, 10000);
        kiosk.display.grab(shot(QStringLiteral("%1-closed").arg(dialog.name)));
        QVERIFY2(back, dialog.name);
        // The button is in the bar's ring: Right leaves it, Left comes back.
        const QRect right = pressAndReadMark(kiosk.display, "Right", opener);
        QVERIFY2(right != opener && kTopBar.contains(right), dialog.name);
        QVERIFY2(pressAndReadMark(kiosk.display, "Left", right) == opener, dialog.name);
    }

    // The options dialog's Reset (reached with Shift+Tab from OK) opens a
    // box over the dialog: Tab keeps to its OK, Escape gives the focus back
    // to the dialog's OK.
    static void resetBoxOfTheOptions(const VirtualDisplay& display)
    {
        const QRect ok = markBox(display.grab());
        const QRect reset = pressAndReadMark(display, "shift+Tab", ok);
        QVERIFY(reset.isValid() && kDialogArea.contains(reset) && reset != ok);
        pressKeys(display, {"Return"});
        const QRect boxOk = settledMark(display, reset, 5000);
        display.grab(shot("options-reset-box"));
        QVERIFY(boxOk.isValid() && kDialogArea.contains(boxOk) && boxOk != reset);
        QCOMPARE(pressAndReadMark(display, "Tab", boxOk), boxOk);
        pressKeys(display, {"Escape"});
        QVERIFY(display.waitUntilShows([&](const QImage& screen) { return markBox(screen) == ok; }, 10000));
    }

private slots:
    void init() { prepareKioskCase(); }

    // Each dialog of the bar, in the live view and in playback, is opened by
    // Return on its button, gone round by Tab and Shift+Tab without the
    // focus leaving it, and closed by Escape with the mark back on its
    // button. The event list's button shows once an event has come.
    void everyBarDialogIsGoneRoundAndLeftByKeys()
    {
        Kiosk kiosk;
        startAndLogInByKeys(kiosk);
        if (QTest::currentTestFailed())
            return;
        const VirtualDisplay& display = kiosk.display;
        // An event, and the recorder telling of it: the bar asks for the
        // log and its event button blinks.
        const QImage noEventButton = display.grab().copy(kEventButton);
        QVERIFY2(addEventsUntilTheButtonBlinks(kiosk, kEventButton, noEventButton), "the event button");

        // The event list first: once it has been seen its button stops
        // blinking and stays shown, a steady neighbour for the others.
        const BarDialog live[] = {{"event-list", "QEventNotificationDialog", kEventButton},
                                  {"about", "QAboutDialog", kAboutButton},
                                  {"options", "QMonitorSettingsDialog", kOptionsButton},
                                  {"sequential-interval", "QMonitorSequentialSettingDialog", kSequentialSettingButton}};
        pressKeys(display, {"Tab"});
        QVERIFY(markShowsIn(display, kTopBar));
        for (const BarDialog& dialog : live) {
            const QRect opener = openBarDialog(kiosk, dialog);
            QVERIFY2(opener.isValid(), dialog.name);
            display.grab(shot(QStringLiteral("%1-open").arg(dialog.name)));
            goesRoundInside(display, dialog.name);
            if (QTest::currentTestFailed())
                return;
            if (dialog.button == kOptionsButton) {
                resetBoxOfTheOptions(display);
                if (QTest::currentTestFailed())
                    return;
            }
            escapeGivesTheFocusBack(kiosk, dialog, opener);
            if (QTest::currentTestFailed())
                return;
        }

        // Playback: its tiles take the keys after the switch.
        QVERIFY(pressUntilMarkIn(display, "Left", kPlaybackButton, 30).isValid());
        pressKeys(display, {"Return"});
        waitForLogLine(kiosk.log(), "MainWin--button 1 is released and checked!\n");
        pressKeys(display, {"Tab"});
        QVERIFY(markShowsIn(display, kTopBar));
        const BarDialog about{"playback-about", "QAboutDialog", kAboutButton};
        const QRect opener = openBarDialog(kiosk, about);
        QVERIFY(opener.isValid());
        goesRoundInside(display, about.name);
        if (QTest::currentTestFailed())
            return;
        escapeGivesTheFocusBack(kiosk, about, opener);
        endRealProgram(kiosk.pomix);
    }

    // A disk error pops up the bar's warning box over the tiles: Tab keeps
    // to its OK, Shift+Tab goes round inside it, and Escape closes it with
    // the keys back on the tiles, where the operator was.
    void diskErrorBoxIsLeftByKeys()
    {
        Kiosk kiosk;
        const QString failure = kiosk.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QByteArray settings = kiosk.tree.configFile().toLocal8Bit();
        QVERIFY(xmlcfg_set_str(settings.constData(), "1", "monitor_setting", "popout_error_dislog"));
        const VirtualDisplay& display = kiosk.display;
        logInByKeys(display, kPassword);
        const LogFolderReader log = kiosk.log();
        waitForLogLine(log, "on_pushBtn_Ok_clicked--end\n");
        pressKeys(display, {"Tab"});
        QVERIFY(markShowsIn(display, kTopBar));
        const QRect fromTheTiles = settledMark(display, QRect());
        pressKeys(display, {"Escape"});

        recsim::LogEvent diskFull;
        diskFull.seqNum = 1;
        diskFull.eventId = kDiskFullEvent;
        diskFull.type = "Disk";
        diskFull.level = 1;
        const QDateTime now = QDateTime::currentDateTime();
        diskFull.dateTime = QDateTime(now.date(), now.time(), Qt::UTC);
        diskFull.msg = "Disk full";
        kiosk.sim.addEvent(diskFull);
        waitForLogLine(log, "seq_num=[1], eventid=[8193]", 1, 30000);
        QVERIFY(kiosk.sim.waitForNotifyConnections(1, 30000));
        kiosk.sim.pushNotify("1\n");
        waitForLogLine(log, "HPanel: QMyMessageBox2 shown\n", 1, 45000);
        QVERIFY(markShowsIn(display, kDialogArea));
        display.grab(shot("disk-error-box"));
        const QRect ok = settledMark(display, QRect());
        QCOMPARE(pressAndReadMark(display, "Tab", ok), ok);
        goesRoundInside(display, "disk-error-box");
        if (QTest::currentTestFailed())
            return;
        pressKeys(display, {"Escape"});
        waitForLogLine(log, "diskErrorMessageBox is close!!\n", 1, 10000);
        pressKeys(display, {"Tab"});
        QVERIFY(display.waitUntilShows([&](const QImage& screen) { return markBox(screen) == fromTheTiles; }, 10000));
        endRealProgram(kiosk.pomix);
    }

    // An operator with keys only: another camera from the tiles (Down, the
    // next page of the one-tile layout) and from the side panel's camera
    // tree (Return on it); Tab walks out of the tree onto the panel's pad,
    // which Tab goes round and Escape leaves for the tiles. Return on the
    // bar's button of the screen shown hands the keys to its tiles (Tab
    // from them lands on the bar where it lands from the tiles); in
    // playback Tab on Search goes on in the search panel. Logout by keys
    // ends on the login page with its address field focused: Right and
    // Return open that field's keyboard, its field focused and drawn.
    void aCameraIsChosenAndTheSessionLeftByKeys()
    {
        Kiosk kiosk;
        startAndLogInByKeys(kiosk);
        if (QTest::currentTestFailed())
            return;
        const VirtualDisplay& display = kiosk.display;
        const LogFolderReader log = kiosk.log();

        pressKeys(display, {"Down"});
        waitForLogLine(log, "set to channel 1 for video window 0 on page 1\n");
        pressKeys(display, {"shift+Tab"});
        QVERIFY(markShowsIn(display, kLiveCameraTree));
        pressKeys(display, {"Down", "Return"});
        waitForLogLine(log, "set to channel 2 for video window 0 on page 2\n");
        display.grab(shot("camera-from-the-tree"));

        const QRect pad = pressUntilMarkIn(display, "Tab", kLivePad, 8);
        QVERIFY2(pad.isValid() && kLivePad.contains(pad), "Tab from the camera tree to the pad");
        QRect mark = pad;
        bool round = false;
        for (int press = 0; press < 24 && !round; ++press) {
            mark = pressAndReadMark(display, "Tab", mark);
            QVERIFY2(mark.isValid() && kLiveSidePanel.contains(mark), "Tab round the pad");
            round = mark == pad;
        }
        QVERIFY2(round, "Tab round the pad");
        // The mark that Tab from the tiles gives on the bar.
        const auto tabFromTheTiles = [&] {
            pressKeys(display, {"Tab"});
            return markShowsIn(display, kTopBar) ? settledMark(display, QRect()) : QRect();
        };
        // Return on the bar's button of the screen shown, then Tab: where
        // Tab from the tiles lands.
        const auto modeButtonLeadsToTheTiles = [&](const QRect& button, const QRect& fromTheTiles) {
            if (!pressUntilMarkIn(display, "Left", button, 30).isValid())
                return false;
            pressKeys(display, {"Return", "Tab"});
            return display.waitUntilShows([&](const QImage& s) { return markBox(s) == fromTheTiles; }, 10000);
        };
        pressKeys(display, {"Escape"});
        const QRect liveBar = tabFromTheTiles();
        QVERIFY(liveBar.isValid());
        QVERIFY2(modeButtonLeadsToTheTiles(kMonitorButton, liveBar), "Monitor in the live view");

        // Playback: Tab on Search, a camera ticked, goes on in the panel.
        QVERIFY(pressUntilMarkIn(display, "Left", kPlaybackButton, 30).isValid());
        pressKeys(display, {"Return"});
        waitForLogLine(log, "MainWin--button 1 is released and checked!\n");
        pressKeys(display, {"shift+Tab"});
        QVERIFY(markShowsIn(display, kSearchPanel));
        pressKeys(display, {"Down"});
        const QRect search = pressUntilMarkIn(display, "Tab", kSearchButton, 30);
        QVERIFY2(search.isValid() && kSearchButton.contains(search), "Tab to Search");
        const QRect afterSearch = pressAndReadMark(display, "Tab", search);
        display.grab(shot("tab-after-search"));
        QVERIFY2(afterSearch != search && kSearchPanel.contains(afterSearch), "Tab from Search");
        pressKeys(display, {"Escape"});
        const QRect playbackBar = tabFromTheTiles();
        QVERIFY(playbackBar.isValid());
        QVERIFY2(modeButtonLeadsToTheTiles(kPlaybackButton, playbackBar), "Playback in playback");

        // Back to the live view by Monitor, then Logout.
        QVERIFY(pressUntilMarkIn(display, "Left", kMonitorButton, 30).isValid());
        const int liveShown = log.count("MainWin: live view shown\n");
        pressKeys(display, {"Return"});
        waitForLogLine(log, "MainWin: live view shown\n", liveShown + 1);
        QCOMPARE(tabFromTheTiles(), liveBar);
        QVERIFY(pressUntilMarkIn(display, "Left", kLogoutButton, 30).isValid());
        pressKeys(display, {"Return"});
        waitForLogLine(log, "monitor doLogout end\n");
        const QByteArray window = display.waitForMappedWindow(kiosk.pomix.processId());
        QTRY_COMPARE_WITH_TIMEOUT(focusedWindow(display), window, 10000);
        pressKeys(display, {"Right", "Return"});
        const bool keyboard = display.waitUntilShows(
            [](const QImage& s) {
                return keyboardShown(s, kKeyboardPanelCorner) && fieldShowsFocus(s, kKeyboardField);
            },
            10000);
        display.grab(shot("after-logout-keyboard"));
        QVERIFY(keyboard);
        endRealProgram(kiosk.pomix);
    }
};

QTEST_MAIN(KeysOnlyDialogsRealTest)
#include "test_keys_only_dialogs_real.moc"
