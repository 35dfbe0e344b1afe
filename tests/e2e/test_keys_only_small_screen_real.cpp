// The real program at a kiosk whose screen is 1366 x 768 (Xvfb with no
// window manager, key presses only, the pointer never moved by the test):
// the login, the live view, the playback screen with a search and the
// dialogs that keys open, each on the screen whole and with the focus
// mark where the focus is. Where a dialog lies is read from the screen:
// the area that its opening changed, which must be the dialog's own size,
// centred, and inside the screen.
#include "tests/support/KioskProgram.h"
#include "tests/support/RealProgramPlayback.h"

#include <QtTest>

using namespace keysonly;

namespace {

constexpr int kWidth = 1366;
constexpr int kHeight = 768;
constexpr QRect kScreen(0, 0, kWidth, kHeight);

// The parts of the screens at this size: the top bar keeps its height, the
// live side panel its width (307) and the search panel its (351); the
// playback bar is 78 high right of the search panel.
constexpr QRect kSmallTopBar(0, 0, kWidth, 53);
constexpr QRect kSmallSidePanel(0, 53, 307, kHeight - 53);
constexpr QRect kSmallSearchPanel(0, 53, 351, kHeight - 53);
constexpr QRect kSmallPlaybackBar(351, kHeight - 78, kWidth - 351, 78);
const QList<QRect> kLiveParts{kSmallTopBar, kSmallSidePanel};
const QList<QRect> kPlaybackParts{kSmallTopBar, kSmallSearchPanel, kSmallPlaybackBar};

// Top bar buttons, with room for the focus frame: the one-tile layout
// button keeps its place, the right group is anchored to the right edge
// (About 100 left of it, the options button, or in playback the export
// button, which share a place, 204).
QRect barButton(int x) { return QRect(x - 4, 5, 41 + 8, 46); }
const QRect kOneTileButton = barButton(372);
const QRect kAboutButton = barButton(kWidth - 100);
// The event button, 38 wide, between them while there are events.
const QRect kEventButton(kWidth - 157, 9, 38, 38);
const QRect kOptionsButton = barButton(kWidth - 204);
const QRect kSmallExportButton = kOptionsButton;

// The search panel's Search button (305, H - 166 in the panel, which
// starts at y 53), with room for its focus frame.
const QRect kSmallSearchButton(305 - 4, kHeight - 166 + 53 - 4, 41 + 8, 38 + 8);

// The login page and the on-screen keyboard scale their design: the Login
// button, the full keyboard's field and a point near its panel's corner.
const QRect kLoginButton = scaledFromDesign(loginpage::kLoginButton, QSize(kWidth, kHeight));
const QRect kSmallKeyboardField = scaledFromDesign(kKeyboardField, QSize(kWidth, kHeight));
const QPoint kSmallKeyboardCorner =
    scaledFromDesign(QRect(kKeyboardPanelCorner, QSize(1, 1)), QSize(kWidth, kHeight)).topLeft();

// The screen's clocks, at the bottom of the live side panel and of the
// search panel, change each minute whatever the keys do.
constexpr QRect kClocks(0, kHeight - 70, 351, 70);

// The geometry of the window in X, from xdotool.
QRect windowGeometry(const VirtualDisplay& display, const QByteArray& window)
{
    QRect geometry;
    for (const QByteArray& line : display.xdotool({"getwindowgeometry", "--shell", window}).split('\n')) {
        const QList<QByteArray> pair = line.split('=');
        if (pair.size() != 2)
            continue;
        const int value = pair[1].toInt();
        if (pair[0] == "X")
            geometry.moveLeft(value);
        else if (pair[0] == "Y")
            geometry.moveTop(value);
        else if (pair[0] == "WIDTH")
            geometry.setWidth(value);
        else if (pair[0] == "HEIGHT")
            geometry.setHeight(value);
    }
    return geometry;
}

// The box around the pixels of after that differ from before, below the
// top bar and outside the clocks.
QRect changedArea(const QImage& before, const QImage& after)
{
    QRect changed;
    for (int y = kSmallTopBar.bottom() + 1; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (before.pixel(x, y) != after.pixel(x, y) && !kClocks.contains(x, y))
                changed = changed.united(QRect(x, y, 1, 1));
        }
    }
    return changed;
}

// A dialog of that design size centred on the screen.
QRect centred(const QSize& size)
{
    return QRect((kWidth - size.width()) / 2, (kHeight - size.height()) / 2, size.width(), size.height());
}

bool closeTo(const QRect& one, const QRect& other)
{
    constexpr int kSlack = 2;
    return qAbs(one.left() - other.left()) <= kSlack && qAbs(one.top() - other.top()) <= kSlack
        && qAbs(one.right() - other.right()) <= kSlack && qAbs(one.bottom() - other.bottom()) <= kSlack;
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The login button drawn focused: its focus picture's orange.
bool loginButtonFocused(const QImage& screen)
{
    int orange = 0;
    for (int y = kLoginButton.top(); y <= kLoginButton.bottom(); ++y) {
        for (int x = kLoginButton.left(); x <= kLoginButton.right(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            orange += c.red() > 200 && c.green() > 120 && c.green() < 200 && c.blue() < 100 ? 1 : 0;
        }
    }
    return orange >= 40;
}

}  // namespace

class KeysOnlySmallScreenRealTest : public QObject {
    Q_OBJECT

    // The kiosk on a screen of 1366 x 768, the recorder with that many
    // cameras: the login page shows, its window on the screen whole.
    static void startSmall(Kiosk& kiosk, int cameras)
    {
        kiosk.display.setScreenSize(QSize(kWidth, kHeight));
        const QString failure = kiosk.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        kiosk.sim.setChannelCount(cameras);
        const QByteArray window = kiosk.display.waitForMappedWindow(kiosk.pomix.processId());
        const QRect geometry = windowGeometry(kiosk.display, window);
        QVERIFY2(!geometry.isEmpty() && kScreen.contains(geometry), qPrintable(rectText(geometry)));
    }

    static bool shows(const VirtualDisplay& display, const char* step, const std::function<bool(const QImage&)>& what)
    {
        const bool shown = display.waitUntilShows(what, 10000);
        display.grab(QStringLiteral(POMIX_STEP_SHOTS "/%1.png").arg(QLatin1String(step)));
        return shown;
    }

    // Return on the focused control opens a dialog of that design size: it
    // is drawn centred and whole, with the focus mark inside it; Escape
    // closes it, and the focus mark is back at returnTo.
    static void dialogFitsByKeys(const VirtualDisplay& display, const char* name, const QSize& size,
                                 const QRect& returnTo, const QList<QRect>& parts)
    {
        const QImage before = display.grab();
        pressKeys(display, {"Return"});
        const QRect expected = centred(size);
        QRect drawn;
        const bool whole = display.waitUntilShows(
            [&](const QImage& screen) {
                drawn = changedArea(before, screen);
                return closeTo(drawn, expected) && focusMarkPixels(screen, expected) >= 40;
            },
            10000);
        display.grab(QStringLiteral(POMIX_STEP_SHOTS "/%1.png").arg(QLatin1String(name)));
        QVERIFY2(whole,
                 qPrintable(QStringLiteral("%1: drawn at %2, expected at %3")
                                .arg(QLatin1String(name), rectText(drawn), rectText(expected))));
        pressKeys(display, {"Escape"});
        QVERIFY2(display.waitUntilShows(
                     [&](const QImage& screen) {
                         return changedArea(before, screen).isEmpty() && focusShownOnlyIn(screen, returnTo, parts);
                     },
                     10000),
                 name);
    }

private slots:
    void init() { prepareKioskCase(); }

    // The login page scaled to the screen: Tab walks to its Login button,
    // which shows its focus; the live view's top bar and side panel each
    // show the focus mark, and the About box and the options dialog open
    // from the bar by keys, each whole on the screen with its mark.
    void loginLiveViewAndItsDialogs()
    {
        Kiosk kiosk;
        startSmall(kiosk, 4);
        if (QTest::currentTestFailed())
            return;
        const VirtualDisplay& display = kiosk.display;
        QVERIFY(!loginButtonFocused(display.grab()));
        // The password typed on the on-screen keyboard, opened from the
        // field's Set button: the keyboard lies on the screen, its field
        // focused; Done by keys gives the page's field the focus again.
        pressKeys(display, {"Tab", "Tab", "Tab", "Right", "Return"});
        QVERIFY(shows(display, "01-keyboard", [](const QImage& s) {
            return keyboardShown(s, kSmallKeyboardCorner) && fieldShowsFocus(s, kSmallKeyboardField);
        }));
        display.xdotool({"type", "--delay", "50", kPassword});
        pressKeys(display, {"Tab", "Tab", "Return"});
        QVERIFY(display.waitUntilShows([](const QImage& s) { return !keyboardShown(s, kSmallKeyboardCorner); }));
        pressKeys(display, {"Tab", "Tab", "Tab"});
        QVERIFY(shows(display, "02-login-button", loginButtonFocused));
        pressKeys(display, {"Return"});
        waitForLogLine(kiosk.log(), "on_pushBtn_Ok_clicked--end\n");
        if (QTest::currentTestFailed())
            return;
        // The event button's place before any event, for the event list at
        // the end.
        const QImage noEvent = display.grab().copy(kEventButton);

        pressKeys(display, {"shift+Tab"});
        QVERIFY(shows(display, "03-side-panel",
                      [](const QImage& s) { return focusShownOnlyIn(s, kSmallSidePanel, kLiveParts); }));
        pressKeys(display, {"Escape", "Tab"});
        QVERIFY(shows(display, "04-top-bar",
                      [](const QImage& s) { return focusShownOnlyIn(s, kOneTileButton, kLiveParts); }));
        // About lies six left of the one-tile layout button in the bar's
        // ring (the full-screen, panel, Playback, Monitor and Logout
        // buttons between), the options button one further.
        pressUntilMarkIn(display, "Left", kAboutButton, 6, QStringLiteral("Left to About"));
        QVERIFY(shows(display, "05-about-focused",
                      [](const QImage& s) { return focusShownOnlyIn(s, kAboutButton, kLiveParts); }));
        dialogFitsByKeys(display, "06-about", QSize(500, 130), kAboutButton, kLiveParts);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(pressAndReadMark(display, "Left", markBox(display.grab())).isValid());
        QVERIFY(shows(display, "07-options-focused",
                      [](const QImage& s) { return focusShownOnlyIn(s, kOptionsButton, kLiveParts); }));
        dialogFitsByKeys(display, "08-options", QSize(840, 390), kOptionsButton, kLiveParts);
        if (QTest::currentTestFailed())
            return;

        // The event list: the event button blinks once the bar has read the
        // event (2 s shown, 1 s hidden) and takes its place in the ring
        // between the options button and About while it shows. Back on
        // About, Left as soon as it shows, then Return.
        QVERIFY(pressAndReadMark(display, "Right", markBox(display.grab())).isValid());
        QVERIFY(shows(display, "09-about-again",
                      [](const QImage& s) { return focusShownOnlyIn(s, kAboutButton, kLiveParts); }));
        const auto eventButtonShown = [&](const QImage& s) { return s.copy(kEventButton) != noEvent; };
        QVERIFY(addEventsUntilTheButtonBlinks(kiosk, kEventButton, noEvent));
        const auto eventButtonFocused = [](const QImage& s) { return focusShownOnlyIn(s, kEventButton, kLiveParts); };
        bool onEventButton = false;
        for (int tries = 0; tries < 5 && !onEventButton; ++tries) {
            // From the start of a shown period; a Left that met the hidden
            // button went on to the options button, and goes back to About
            // while the button is hidden.
            QVERIFY(display.waitUntilShows([&](const QImage& s) { return !eventButtonShown(s); }, 10000));
            QVERIFY(display.waitUntilShows(eventButtonShown, 10000));
            const QRect about = markBox(display.grab());
            const std::optional<QRect> left = pressUntilMarkMoves(
                display, "Left", about, QStringLiteral("Left from About to the event button, try %1").arg(tries + 1));
            if (!left)
                return;
            onEventButton = eventButtonFocused(display.grab());
            if (!onEventButton) {
                QVERIFY(display.waitUntilShows([&](const QImage& s) { return !eventButtonShown(s); }, 10000));
                QVERIFY(pressUntilMarkIn(display, "Right", kAboutButton, 1, QStringLiteral("Right back to About"))
                            .isValid());
            }
        }
        QVERIFY(onEventButton);
        dialogFitsByKeys(display, "10-event-list", QSize(960, 520), kEventButton, kLiveParts);
        if (QTest::currentTestFailed())
            return;
        endRealProgram(kiosk.pomix);
    }

    // The playback screen: the export dialog opened from the bar by keys
    // and closed, whole on the screen with its mark; then a search by keys
    // from the camera tree, marked, through the calendar to Search, marked,
    // opens the camera's recording.
    void playbackSearchAndTheExportDialog()
    {
        Kiosk kiosk;
        startSmall(kiosk, 2);
        if (QTest::currentTestFailed())
            return;
        logInByKeys(kiosk.display, kPassword);
        waitForLogLine(kiosk.log(), "on_pushBtn_Ok_clicked--end\n");
        if (QTest::currentTestFailed())
            return;
        const QDate day = otherDayThisMonth();
        recsim::Recording recording;
        recording.channel = 1;
        recording.start = QDateTime(day, QTime(10, 0), Qt::UTC);
        recording.end = recording.start.addSecs(59);
        kiosk.sim.addRecording(recording);
        const VirtualDisplay& display = kiosk.display;
        enterPlaybackByKeys(kiosk);
        if (QTest::currentTestFailed())
            return;

        // From the tile to the top bar, then along it to the export button.
        QVERIFY(tabFromTheTilesToTheBar(display, kSmallTopBar, QStringLiteral("Tab from the playback tiles")));
        const auto exportFocused = [](const QImage& s) {
            return focusShownOnlyIn(s, kSmallExportButton, kPlaybackParts);
        };
        pressUntilMarkIn(display, "Left", kSmallExportButton, 12, QStringLiteral("Left to the export button"));
        QVERIFY(shows(display, "01-export-focused", exportFocused));
        dialogFitsByKeys(display, "02-export-dialog", QSize(860, 320), kSmallExportButton, kPlaybackParts);
        if (QTest::currentTestFailed())
            return;

        // Into the tree (its mark shows), down to the second camera, the
        // last row, and Tab on to the calendar; the arrows to the day, then
        // Tab on through From and To to Search.
        pressKeys(display, {"Escape", "shift+Tab"});
        QVERIFY(shows(display, "03-camera-tree",
                      [](const QImage& s) { return focusShownOnlyIn(s, kSmallSearchPanel, kPlaybackParts); }));
        // Down does not move the mark: the Tab after it, which does, is
        // taken after it.
        pressStepKeys(display, {"Down"}, QStringLiteral("Down to the second camera"));
        QVERIFY(pressAndReadMark(display, "Tab", markBox(display.grab())).isValid());
        const qint64 days = QDate::currentDate().daysTo(day);
        for (qint64 step = 1; step <= qAbs(days); ++step) {
            const QImage before = display.grab();
            QVERIFY(pressUntilShown(display, {days < 0 ? "Left" : "Right"},
                                    QStringLiteral("day %1 of %2 in the calendar").arg(step).arg(qAbs(days)),
                                    [&](const QImage& s) { return changedArea(before, s).isValid(); }));
        }
        const auto searchFocused = [](const QImage& s) {
            return focusShownOnlyIn(s, kSmallSearchButton, kPlaybackParts);
        };
        pressUntilMarkIn(display, "Tab", kSmallSearchButton, 16, QStringLiteral("Tab to Search"));
        QVERIFY(shows(display, "04-search-focused", searchFocused));
        pressKeys(display, {"Return"});
        waitForLogLine(kiosk.log(), "doSearch-uChannelIndex=1,count=[");
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(!kiosk.sim.requests("/cgi-bin/zplay.cgi").isEmpty(), 30000);
        display.grab(QStringLiteral(POMIX_STEP_SHOTS "/05-playing.png"));
        endRealProgram(kiosk.pomix);
    }
};

QTEST_MAIN(KeysOnlySmallScreenRealTest)
#include "test_keys_only_small_screen_real.moc"
