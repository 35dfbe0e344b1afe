// The real program at a kiosk (Xvfb with no window manager, 1920 x 1080,
// key presses through xdotool), a second round of a day by keys alone: the
// address typed through its keyboard with Return before Done, the blinking
// event button that keeps the focus, the playback camera tree that starts
// from the ticked camera, the focus frame on the options dialog's check
// boxes and tab bar, and one frame only after the pointer was moved by hand
// onto a button. Every key step waits until the program took it (the mark
// moved, the screen changed, a log line, a request to the recorder) and
// fails by the step's name otherwise; each run leaves pictures of its
// steps in the build tree.
#include "tests/support/KioskMarkSteps.h"

#include <QProcess>
#include <QtTest>

using namespace keysonly;

namespace {

// The options dialog in the middle of the screen (840 x 390), its tab
// widget at 30, 30 inside it.
constexpr QRect kOptionsDialog((1920 - 840) / 2, (1080 - 390) / 2, 840, 390);
constexpr QRect kOptionsTabs(kOptionsDialog.x() + 30, kOptionsDialog.y() + 30, 780, 270);
// The About button's own picture in the control bar.
constexpr QRect kAboutPicture(1820, 9, 41, 38);
// The login page's block of fields (its group box), the address field's Set
// button in it, and the full keyboard's panel.
constexpr QRect kLoginBlock(460, 410, 1100, 500);
constexpr QRect kAddressSetButton(460 + 760, 410 + 30, 54, 54);
constexpr QRect kPortSetButton(460 + 963, 410 + 30, 54, 54);
// The full keyboard's and the number pad's panels.
constexpr QRect kKeyboard(450, 200, 1020, 680);
constexpr QRect kNumberPad(600, 320, 720, 440);

QString shot(const char* run, const QString& step)
{
    return QStringLiteral(POMIX_STEP_SHOTS "/second-round-%1-%2.png").arg(QLatin1String(run), step);
}

// Presses key as the step named and waits until area shows something else
// than before (a field's text, a keyboard's key, the login block's mark).
bool pressAndSeeChange(const VirtualDisplay& display, const QString& key, const QRect& area, const QString& step)
{
    const QImage before = display.grab().copy(area);
    return pressUntilShown(display, {key}, step, [&](const QImage& s) { return s.copy(area) != before; });
}

// Recording-day requests of the calendar for channel (1 for the first).
qsizetype calendarRequestsFor(const recsim::RecorderSim& sim, int channel)
{
    const QByteArray asked = "func=2&channel=" + QByteArray::number(channel) + "&";
    qsizetype count = 0;
    for (const recsim::LoggedRequest& request : sim.requests("/cgi-bin/rec_file.cgi"))
        count += request.target.contains(asked) ? 1 : 0;
    return count;
}

}  // namespace

class KeysOnlySecondRoundRealTest : public QObject {
    Q_OBJECT

private slots:
    void init() { prepareKioskCase(); }

    // The address typed into its keyboard, then Return (which the keyboard
    // turns into a blank in its field) and Done: the login with that
    // address works. The remembered address is a wrong one, and the port is
    // typed through its pad.
    void addressWithTheKeyboardsBlankLogsIn()
    {
        Kiosk kiosk;
        const RememberedFields remembered{"10.9.9.9", "1", "admin"};
        const QString failure = kiosk.start(&remembered);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const VirtualDisplay& display = kiosk.display;

        struct Field {
            const char* name;
            QRect setButton;
            QPoint panelCorner;
            QRect keyboardField;
            QRect keyboard;
            QString typed;
            bool returnAfter;
        };
        const Field fields[] = {
            {"address", kAddressSetButton, kKeyboardPanelCorner, kKeyboardField, kKeyboard, "127.0.0.1", true},
            {"port", kPortSetButton, kNumberPadPanelCorner, kNumberPadField, kNumberPad,
             QString::number(kiosk.sim.port()), false}};
        for (const Field& field : fields) {
            const auto step = [&](const char* what) { return QStringLiteral("%1: %2").arg(field.name, what); };
            if (!pressAndSeeChange(display, "Right", field.setButton, step("Right onto Set")))
                return;
            if (!pressUntilShown(display, {"Return"}, step("Return on Set opens the keyboard"), [&](const QImage& s) {
                    return keyboardShown(s, field.panelCorner) && fieldShowsFocus(s, field.keyboardField);
                }))
                return;
            if (!pressAndSeeChange(display, "ctrl+a", field.keyboardField, step("ctrl+a")))
                return;
            if (!pressAndSeeChange(display, "BackSpace", field.keyboardField, step("BackSpace")))
                return;
            const QImage empty = display.grab();
            display.xdotool({"type", "--delay", "50", field.typed});
            QVERIFY2(display.waitUntilChanged(field.keyboardField, empty, 10000), qPrintable(step("typed")));
            if (field.returnAfter) {
                if (!pressAndSeeChange(display, "Return", field.keyboardField, step("Return in the field")))
                    return;
                display.grab(shot("login", QStringLiteral("%1-with-return").arg(field.name)));
            }
            if (!pressAndSeeChange(display, "Tab", field.keyboard, step("Tab to the first key")))
                return;
            if (!pressAndSeeChange(display, "Tab", field.keyboard, step("Tab to Done")))
                return;
            if (!pressUntilShown(display, {"Return"}, step("Done closes the keyboard"),
                                 [&](const QImage& s) { return !keyboardShown(s, field.panelCorner); }))
                return;
            if (field.returnAfter && !pressAndSeeChange(display, "Tab", kLoginBlock, step("Tab to the next field")))
                return;
        }
        // User name (remembered), password (typed), the two remember boxes,
        // Login.
        for (const char* step : {"Tab to the user name", "Tab to the password"}) {
            if (!pressAndSeeChange(display, "Tab", kLoginBlock, step))
                return;
        }
        const QImage noPassword = display.grab();
        display.xdotool({"type", "--delay", "50", kPassword});
        QVERIFY2(display.waitUntilChanged(kLoginBlock, noPassword, 10000), "the password typed");
        for (const char* step : {"Tab to the first remember box", "Tab to the second remember box", "Tab to Login"}) {
            if (!pressAndSeeChange(display, "Tab", kLoginBlock, step))
                return;
        }
        pressKeys(display, {"Return"});
        waitForLogLine(kiosk.log(), "on_pushBtn_Ok_clicked--end\n");
        display.grab(shot("login", "logged-in"));
        endRealProgram(kiosk.pomix);
    }

    // The event button blinks with new events; Right from the options
    // button gives it the focus, and 2 s later, past a dark half of its
    // blink, it still has it: Return opens the event list.
    void theBlinkingEventButtonKeepsTheFocus()
    {
        Kiosk kiosk;
        startAndLogInByKeys(kiosk);
        if (QTest::currentTestFailed())
            return;
        const VirtualDisplay& display = kiosk.display;
        const QImage noEventButton = display.grab().copy(kEventButton);
        QVERIFY2(addEventsUntilTheButtonBlinks(kiosk, kEventButton, noEventButton), "the event button blinks");
        pressKeys(display, {"Tab"});
        QVERIFY2(markShowsIn(display, kTopBar), "Tab from the tiles to the top bar");

        QRect onBell;
        for (int attempt = 0; attempt < 4 && !onBell.isValid(); ++attempt) {
            const QRect options = pressUntilMarkIn(display, "Left", kOptionsButton, 30);
            QVERIFY2(options.isValid() && kOptionsButton.contains(options), "Left to the options button");
            // Right reaches the event button while it is lit.
            QVERIFY2(
                display.waitUntilShows([&](const QImage& s) { return s.copy(kEventButton) != noEventButton; }, 10000),
                "the event button lights up");
            const QRect mark = pressAndReadMark(display, "Right", options);
            QVERIFY2(mark != options, "Right from the options button");
            if (kEventButton.contains(mark))
                onBell = mark;
        }
        QVERIFY2(onBell.isValid(), "Right onto the event button");
        display.grab(shot("bell", "focused"));
        QTest::qWait(2000);
        QVERIFY2(markBox(display.grab(shot("bell", "after-two-seconds"))) == onBell,
                 "the event button kept the focus for 2 s");
        const int optionsShown = kiosk.log().count("HPanel: QMonitorSettingsDialog shown\n");
        pressKeys(display, {"Return"});
        waitForLogLine(kiosk.log(), "HPanel: QEventNotificationDialog shown\n", 1, 10000);
        display.grab(shot("bell", "event-list"));
        QCOMPARE(kiosk.log().count("HPanel: QMonitorSettingsDialog shown\n"), optionsShown);
        endRealProgram(kiosk.pomix);
    }

    // Playback: Down in the camera tree ticks the second camera, Tab walks
    // through the tree to Search and Return searches it; the recorder has
    // nothing, and the box that says so closes by Return with the focus on
    // Search. Escape and Shift+Tab lead back into the tree, and Down ticks
    // the third camera: the one after the camera ticked before, not after
    // the one Tab went out over.
    void theCameraTreeStartsFromTheTickedCamera()
    {
        Kiosk kiosk;
        startAndLogInByKeys(kiosk);
        if (QTest::currentTestFailed())
            return;
        enterPlaybackByKeys(kiosk);
        if (QTest::currentTestFailed())
            return;
        const VirtualDisplay& display = kiosk.display;
        const LogFolderReader log = kiosk.log();

        pressKeys(display, {"shift+Tab"});
        QVERIFY2(markShowsIn(display, kSearchPanel), "Shift+Tab from the tile into the camera tree");
        pressKeys(display, {"Down"});
        QVERIFY2(QTest::qWaitFor([&] { return calendarRequestsFor(kiosk.sim, 2) > 0; }, 30000),
                 "Down ticks the second camera");
        if (!pressUntilMarkIn(display, "Tab", kSearchButton, 30, "Tab through the tree to Search").isValid())
            return;
        display.grab(shot("tree", "search-focused"));
        const QRect search = markBox(display.grab());
        pressKeys(display, {"Return"});
        waitForLogLine(log, "doSearch-uChannelIndex=1,count=[0]", 1, 30000);
        waitForLogLine(log, "PlaybackWin--warning: No recording files were found.\n", 1, 10000);
        QVERIFY2(markShowsIn(display, kDialogArea), "the box takes the focus");
        pressKeys(display, {"Return"});
        QVERIFY2(display.waitUntilShows([&](const QImage& s) { return markBox(s) == search; }, 10000),
                 "Return closes the box, the focus back on Search");

        pressKeys(display, {"Escape"});
        QVERIFY2(display.waitUntilShows([](const QImage& s) { return !kSearchPanel.contains(markBox(s)); }, 10000),
                 "Escape to the tile");
        pressKeys(display, {"shift+Tab"});
        QVERIFY2(markShowsIn(display, kSearchPanel), "Shift+Tab back into the camera tree");
        display.grab(shot("tree", "back-in-the-tree"));
        const qsizetype fourth = calendarRequestsFor(kiosk.sim, 4);
        pressKeys(display, {"Down"});
        QVERIFY2(QTest::qWaitFor([&] { return calendarRequestsFor(kiosk.sim, 3) > 0; }, 30000),
                 "Down ticks the third camera");
        display.grab(shot("tree", "third-ticked"));
        QCOMPARE(calendarRequestsFor(kiosk.sim, 4), fourth);
        endRealProgram(kiosk.pomix);
    }

    // The options dialog by keys: Shift+Tab from OK goes back over Reset to
    // the check boxes and the tab bar, each showing the orange frame. Then
    // the pointer moved by hand onto About lights it up; Escape and Tab put
    // the focus on the bar by keys: About looks as without the pointer, and
    // the one frame is the focus's.
    void oneFocusFrameOnTheOptionsAndAfterAHover()
    {
        Kiosk kiosk;
        startAndLogInByKeys(kiosk);
        if (QTest::currentTestFailed())
            return;
        const VirtualDisplay& display = kiosk.display;
        const LogFolderReader log = kiosk.log();
        pressKeys(display, {"Tab"});
        QVERIFY2(markShowsIn(display, kTopBar), "Tab from the tiles to the top bar");
        const QRect options = pressUntilMarkIn(display, "Left", kOptionsButton, 30);
        QVERIFY2(options.isValid() && kOptionsButton.contains(options), "Left to the options button");
        pressKeys(display, {"Return"});
        waitForLogLine(log, "HPanel: QMonitorSettingsDialog shown\n", 1, 10000);
        QVERIFY2(markShowsIn(display, kOptionsDialog), "the options dialog's OK takes the focus");

        // Shift+Tab back round the dialog: two check-box frames (as wide as
        // the boxes' rows) and one on the tab bar (at the top of the tabs).
        QRect mark = settledMark(display, QRect());
        int checkBoxes = 0;
        bool tabBar = false;
        for (int press = 0; press < 8 && !(checkBoxes >= 2 && tabBar); ++press) {
            const QRect from = mark;
            mark = pressAndReadMark(display, "shift+Tab", from);
            const QString step = QStringLiteral("options-shift-tab-%1").arg(press);
            display.grab(shot("looks", step));
            QVERIFY2(mark != from, qPrintable(step + ": Shift+Tab was not taken or shows no frame"));
            QVERIFY2(kOptionsDialog.contains(mark), qPrintable(step + ": the frame left the dialog"));
            checkBoxes += mark.width() >= 690 && mark.height() <= 40 ? 1 : 0;
            tabBar = tabBar || (qAbs(mark.top() - kOptionsTabs.top()) <= 4 && mark.height() <= 40);
        }
        QVERIFY2(checkBoxes >= 2, "no focus frame on the check boxes");
        QVERIFY2(tabBar, "no focus frame on the tab bar");
        const int closed = log.count("HPanel: QMonitorSettingsDialog closed\n");
        pressKeys(display, {"Escape"});
        waitForLogLine(log, "HPanel: QMonitorSettingsDialog closed\n", closed + 1, 10000);
        QVERIFY2(display.waitUntilShows([&](const QImage& s) { return markBox(s) == options; }, 10000),
                 "Escape closes the options, the focus back on their button");

        const QImage plain = display.grab();
        display.movePointer(kAboutPicture.center().x(), kAboutPicture.center().y());
        QVERIFY2(display.waitUntilChanged(kAboutPicture, plain, 10000), "About lit by the pointer moved by hand");
        display.grab(shot("looks", "about-hovered"));
        pressKeys(display, {"Escape"});
        QVERIFY2(display.waitUntilShows([](const QImage& s) { return !kTopBar.contains(markBox(s)); }, 10000),
                 "Escape to the tiles");
        pressKeys(display, {"Tab"});
        QVERIFY2(markShowsIn(display, kTopBar), "Tab from the tiles to the top bar");
        const QImage tabbed = display.grab(shot("looks", "after-escape-and-tab"));
        const QRect focus = markBox(tabbed);
        QVERIFY2(!focus.intersects(kAboutPicture), "the focus went onto About");
        QVERIFY2(tabbed.copy(kAboutPicture) == plain.copy(kAboutPicture), "About lit beside the focus frame");
        endRealProgram(kiosk.pomix);
    }
};

QTEST_MAIN(KeysOnlySecondRoundRealTest)
#include "test_keys_only_second_round_real.moc"
