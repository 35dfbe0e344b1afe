// The real program at a kiosk (Xvfb with no window manager, 1920 x 1080,
// key presses only, the pointer never moved by the test): the playback
// screen's failure box read and closed by keys, and the focus back where
// the operator was, its mark drawn there.
#include "tests/support/KioskMarkSteps.h"
#include "tests/support/RealProgramPlayback.h"

#include <QtTest>

using namespace keysonly;

namespace {

// The playback screen's message box, 540 x 220 in the middle of the screen,
// its OK button (210, 160, 120 x 40) inside it.
constexpr QRect kMessageBox((1920 - 540) / 2, (1080 - 220) / 2, 540, 220);
constexpr QRect kMessageOk(kMessageBox.x() + 210, kMessageBox.y() + 160, 120, 40);

// The search panel's Search button with a margin for its focus frame.
const QRect kSearch(playbackscreen::kSearchButton - QPoint(24, 24), QSize(48, 48));

// The box is drawn in a light grey over the tile, which is dark.
bool messageBoxShown(const QImage& screen)
{
    const QColor inside = screen.pixelColor(kMessageBox.x() + 12, kMessageBox.y() + 12);
    return inside.red() > 200 && inside.green() > 200 && inside.blue() > 200;
}

// The search panel's camera tree: the root, the recorder, then a camera a
// row, 20 pixels apart. The inside of a camera's tick box (0 the first)
// shows dark pixels of a tick when it is ticked.
bool cameraTicked(const QImage& screen, int camera)
{
    const QRect inside(57, 117 + 20 * camera, 6, 6);
    int dark = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            dark += screen.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    return dark >= 4;
}

// The rows of the first cameras' tick boxes.
constexpr QRect kCameraTicks(50, 110, 20, 100);

// Presses key in the camera tree and waits until its tick boxes are drawn
// otherwise; false, the step failed, when they are not.
bool moveInTheTree(const VirtualDisplay& display, const char* key, const QString& step)
{
    const QImage before = display.grab();
    return pressUntilShown(display, {key}, step,
                           [&](const QImage& s) { return s.copy(kCameraTicks) != before.copy(kCameraTicks); });
}

// From the tiles into the search panel's tree, which starts on the first
// camera, and down by `downs` rows, each drawn before the next.
bool intoTheTree(const VirtualDisplay& display, int downs)
{
    const QList<QRect> parts{kTopBar, kSearchPanel, kPlaybackBar};
    if (!pressUntilShown(display, {"shift+Tab"}, QStringLiteral("shift+Tab into the camera tree"),
                         [&](const QImage& s) { return focusShownOnlyIn(s, kSearchPanel, parts); }))
        return false;
    for (int row = 1; row <= downs; ++row)
        if (!moveInTheTree(display, "Down", QStringLiteral("Down %1 in the camera tree").arg(row)))
            return false;
    return true;
}

}  // namespace

class KeysOnlyBoxesRealTest : public QObject {
    Q_OBJECT

private slots:
    void init() { prepareKioskCase(); }

    // Search by keys on a camera whose playback right the recorder took
    // away, and on one with no recording that day: each shows "No recording
    // files were found." in the screen's box with its OK button marked.
    // Return closes the first, which leaves the camera unticked and Search
    // disabled: the focus is back in the search panel, marked there. Escape
    // closes the second, and the focus is back on Search, marked.
    void noRecordingsBoxIsReadAndClosedByKeys()
    {
        Kiosk kiosk;
        startAndLogInByKeys(kiosk);
        if (QTest::currentTestFailed())
            return;
        enterPlaybackByKeys(kiosk);
        if (QTest::currentTestFailed())
            return;
        const VirtualDisplay& display = kiosk.display;
        // Into the search panel's tree, which starts on the first camera,
        // and down to the second, which the step ticks.
        QVERIFY(intoTheTree(display, 1));
        QVERIFY(display.waitUntilShows([](const QImage& s) { return cameraTicked(s, 1); }, 10000));
        display.grab(QStringLiteral(POMIX_STEP_SHOTS "/00-second-camera.png"));

        // The recorder takes the camera's playback right away and tells the
        // program, which reads the rights again.
        recsim::Rights rights = kiosk.sim.rights();
        rights.playback[1] = '0';
        kiosk.sim.setRights(rights);
        kiosk.sim.pushNotify("2\n");
        waitForLogLine(kiosk.log(), "GetControlAuth[1]-[1] [0] [1] [1] \n");
        if (QTest::currentTestFailed())
            return;

        const QList<QRect> parts{kTopBar, kSearchPanel, kPlaybackBar};
        const auto searchMarked = [&](const QImage& screen) { return focusShownOnlyIn(screen, kSearch, parts); };
        const auto tabToSearch = [&](const char* shot) {
            pressUntilMarkIn(display, "Tab", kSearch, 20, QStringLiteral("%1: Tab to Search").arg(shot));
            display.grab(QStringLiteral(POMIX_STEP_SHOTS "/%1.png").arg(QLatin1String(shot)));
            return display.waitUntilShows(searchMarked, 10000);
        };
        // Search shows the box with its OK button marked, which the key
        // closes; the box's text is the log's.
        const QByteArray shownLine = "PlaybackWin--warning: No recording files were found.\n";
        const auto boxClosedBy = [&](const char* key, int shown, const char* shot) {
            pressKeys(display, {"Return"});
            if (!QTest::qWaitFor([&] { return kiosk.log().count(shownLine) >= shown; }, 30000))
                return false;
            const bool boxMarked = display.waitUntilShows(
                [](const QImage& s) { return messageBoxShown(s) && focusMarkPixels(s, kMessageOk) >= 40; }, 10000);
            display.grab(QStringLiteral(POMIX_STEP_SHOTS "/%1-box.png").arg(QLatin1String(shot)));
            pressKeys(display, {key});
            return boxMarked && display.waitUntilShows([](const QImage& s) { return !messageBoxShown(s); }, 10000);
        };

        // Return closes the box; the camera is unticked now and Search
        // disabled, so the focus is back on the panel, marked there.
        QVERIFY(tabToSearch("01-search-focused"));
        QVERIFY(boxClosedBy("Return", 1, "02"));
        const bool inPanel = display.waitUntilShows(
            [&](const QImage& s) {
                return focusShownOnlyIn(s, kSearchPanel, {kTopBar, kPlaybackBar});
            },
            10000);
        display.grab(QStringLiteral(POMIX_STEP_SHOTS "/03-closed.png"));
        QVERIFY(inPanel);

        // The third camera, whose right stays, has no recording today: the
        // box again, Escape closes it, and the focus is back on Search.
        for (int presses = 1; presses <= 8 && !cameraTicked(display.grab(), 2); ++presses)
            QVERIFY(moveInTheTree(display, "Up", QStringLiteral("Up %1 to the third camera").arg(presses)));
        QVERIFY(display.waitUntilShows([](const QImage& s) { return cameraTicked(s, 2); }, 10000));
        QVERIFY(tabToSearch("04-search-focused"));
        QVERIFY(boxClosedBy("Escape", 2, "05"));
        const bool onSearch = display.waitUntilShows(searchMarked, 10000);
        display.grab(QStringLiteral(POMIX_STEP_SHOTS "/06-closed.png"));
        QVERIFY(onSearch);
        endRealProgram(kiosk.pomix);
    }

    // The recorder ends the session (it no longer takes the password and
    // says so) while the box is open by keys: the login page shows with no
    // box over it and takes keys at once: a login by keys alone brings the
    // live view back.
    void sessionEndsWithTheBoxOpen()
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
        // The third camera, which has no recording today, then Search.
        QVERIFY(intoTheTree(display, 2));
        QVERIFY(display.waitUntilShows([](const QImage& s) { return cameraTicked(s, 2); }, 10000));
        QVERIFY(pressUntilMarkIn(display, "Tab", kSearch, 20, QStringLiteral("Tab to Search")).isValid());
        pressKeys(display, {"Return"});
        QVERIFY(display.waitUntilShows([](const QImage& s) { return messageBoxShown(s); }, 30000));

        const QByteArray pageShown = "void FramePwdInputKb::showEvent";
        const int pages = log.count(pageShown);
        QVERIFY(kiosk.sim.waitForNotifyConnections(1, 30000));
        kiosk.sim.setCredentials("admin", "changed");
        kiosk.sim.pushNotify("1\n");
        waitForLogLine(log, pageShown, pages + 1);
        if (QTest::currentTestFailed())
            return;
        kiosk.sim.setCredentials("admin", kPassword);
        QVERIFY(display.waitUntilShows([](const QImage& s) { return !messageBoxShown(s); }, 10000));
        display.grab(QStringLiteral(POMIX_STEP_SHOTS "/10-login-page.png"));

        // The page as a logout leaves it: the focus on the address and the
        // remembered fields filled in, Login six Tabs on.
        const QByteArray loginEnd = "on_pushBtn_Ok_clicked--end\n";
        const int logins = log.count(loginEnd);
        pressKeys(display, {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return"});
        waitForLogLine(log, loginEnd, logins + 1, 30000);
        endRealProgram(kiosk.pomix);
    }
};

QTEST_MAIN(KeysOnlyBoxesRealTest)
#include "test_keys_only_boxes_real.moc"
