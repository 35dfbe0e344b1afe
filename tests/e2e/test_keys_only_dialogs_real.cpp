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

    // Return on the dialog's button, walked to with Left round the bar, each
    // Left once the one before has moved the mark. The event button blinks:
    // when it hides with the focus, the focus goes back to the button
    // before it, so a Left may seem to leave the mark where it was, and
    // Return may open that one's dialog: it is closed and the walk tried
    // again. The mark on the button, or a null rectangle, the step failed,
    // when the dialog did not open.
    static QRect openBarDialog(const Kiosk& kiosk, const BarDialog& dialog)
    {
        const VirtualDisplay& display = kiosk.display;
        const QString step = QStringLiteral("%1: Return on its button").arg(QLatin1String(dialog.name));
        for (int attempt = 0; attempt < 8; ++attempt) {
            QRect opener = markBox(display.grab());
            for (int press = 0; press < 30 && !(opener.isValid() && dialog.button.contains(opener)); ++press) {
                pressStepKeys(display, {"Left"}, QStringLiteral("%1: Left round the bar").arg(dialog.name));
                const std::optional<QRect> moved = markMovedFrom(display, opener, kKeyTakenMs);
                if (!moved)
                    break;
                opener = *moved;
            }
            if (!opener.isValid() || !dialog.button.contains(opener))
                continue;
            const int shownBefore = kiosk.log().count(" shown\n");
            const int ownBefore = kiosk.log().count(barLogLine(dialog, "shown"));
            pressStepKeys(display, {"Return"}, step);
            if (!QTest::qWaitFor([&] { return kiosk.log().count(" shown\n") > shownBefore; }, kKeyTakenMs)) {
                failStep(step, QStringLiteral("no dialog was shown"));
                return QRect();
            }
            if (kiosk.log().count(barLogLine(dialog, "shown")) > ownBefore)
                return opener;
            const int closedBefore = kiosk.log().count(" closed\n");
            pressStepKeys(display, {"Escape"}, step);
            if (!QTest::qWaitFor([&] { return kiosk.log().count(" closed\n") > closedBefore; }, kKeyTakenMs)
                || !markShowsIn(display, kTopBar, kKeyTakenMs)) {
                failStep(step, QStringLiteral("the other dialog opened did not close"));
                return QRect();
            }
        }
        failStep(step, QStringLiteral("its button was not reached"));
        return QRect();
    }

    // Tab and Shift+Tab each go round inside the dialog: every mark they
    // show lies in the middle of the screen, and the first one comes back.
    // Each press is read once the program has moved the mark. A control
    // that draws its focus its own way (a spin box, a tick box) shows none. A dialog of
    // one control gives it the focus again: Tab is taken when the pointer
    // comes onto it, and Shift+Tab, which has the same control, is left out.
    static void goesRoundInside(const VirtualDisplay& display, const char* name,
                                const QStringList& keys = {"Tab", "shift+Tab"})
    {
        for (const QString& key : keys) {
            const QString step = QStringLiteral("%1: %2 round the dialog").arg(QLatin1String(name), key);
            QRect mark = markBox(display.grab());
            QRect first = mark;
            bool round = false;
            for (int press = 0; press < 12 && !round; ++press) {
                if (press == 0 && mark.isValid() && !mark.contains(pointerPosition(display))) {
                    // Taken when either the mark moves or the pointer lands on it.
                    pressStepKeys(display, {key}, step);
                    const auto kept = [&] { return mark.contains(pointerPosition(display)); };
                    std::optional<QRect> moved;
                    QVERIFY2(QTest::qWaitFor(
                                 [&] { return kept() || (moved = markMovedFrom(display, mark, 300)).has_value(); },
                                 kKeyTakenMs),
                             qPrintable(step + QStringLiteral(": not taken")));
                    if (!moved && !markMovedFrom(display, mark, 500)) {
                        display.grab(shot(QStringLiteral("%1-one-control").arg(name)));
                        return;
                    }
                    mark = moved ? *moved : markBox(display.grab());
                } else if (!mark.isValid()) {
                    // From a control without a mark onto another such one
                    // nothing shows: read once a mark shows or none for a while.
                    pressStepKeys(display, {key}, step);
                    mark = markMovedFrom(display, mark, 3000).value_or(mark);
                } else {
                    const std::optional<QRect> moved = pressUntilMarkMoves(display, key, mark, step);
                    if (!moved)
                        return;
                    mark = *moved;
                }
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
        pressStepKeys(display, {"Return"}, QStringLiteral("options: Return on Reset"));
        const QRect boxOk = settledMark(display, reset, kKeyTakenMs, QStringLiteral("options: Return on Reset"));
        display.grab(shot("options-reset-box"));
        QVERIFY(boxOk.isValid() && kDialogArea.contains(boxOk) && boxOk != reset);
        QVERIFY(pressKeepingMark(display, "Tab", boxOk, QStringLiteral("options: Tab in the reset box")));
        QVERIFY(pressUntilShown(display, {"Escape"}, QStringLiteral("options: Escape from the reset box"),
                                [&](const QImage& screen) { return markBox(screen) == ok; }));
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
        QVERIFY(tabFromTheTilesToTheBar(display, kTopBar, QStringLiteral("Tab from the live tiles")));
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
        QVERIFY(tabFromTheTilesToTheBar(display, kTopBar, QStringLiteral("Tab from the playback tiles")));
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
    // to its OK, and Escape closes it with the keys back on the tiles,
    // where the operator was.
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
        QVERIFY(tabFromTheTilesToTheBar(display, kTopBar, QStringLiteral("Tab from the live tiles")));
        const QRect fromTheTiles = settledMark(display, QRect());
        QVERIFY(escapeToTheTiles(display, {kTopBar, kLiveSidePanel}, QStringLiteral("Escape to the live tiles")));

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
        // Its one button has the keys: Tab gives it the focus again (and
        // Shift+Tab, which has the same button, would too).
        QVERIFY(pressKeepingMark(display, "Tab", ok, QStringLiteral("disk-error-box: Tab")));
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
        // The pad's enabled controls take Tab in a ring. While the camera
        // has no PTZ the sound button is the only one, and Tab gives it the
        // focus again: each Tab is read once the mark has moved or has
        // stood still a while.
        QRect mark = pad;
        bool round = false;
        for (int press = 1; press <= 24 && !round; ++press) {
            pressStepKeys(display, {"Tab"}, QStringLiteral("Tab round the pad, press %1").arg(press));
            mark = markMovedFrom(display, mark, 3000).value_or(mark);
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
        QVERIFY(tabFromTheTilesToTheBar(display, kTopBar, QStringLiteral("Tab from the playback tiles")));
        QVERIFY(escapeToTheTiles(display, {kTopBar, kSearchPanel, kPlaybackBar},
                                 QStringLiteral("Escape to the playback tiles")));
        QVERIFY(pressUntilShown(display, {"shift+Tab"}, QStringLiteral("shift+Tab to the search panel"),
                                [](const QImage& s) { return markLiesIn(s, kSearchPanel); }));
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
