// The real program at a kiosk: Xvfb with no window manager, 1920 x 1080,
// and an operator with a keyboard and no mouse. Every step is a key press
// through xdotool; the pointer is never moved by the test. What the keys
// did is read from the program's log, the simulator's requests and pictures
// of the screen, which each step leaves in the build tree.
#include "RecorderSim.h"
#include "tests/support/RealProgramLogin.h"
#include "tests/support/RealProgramSteps.h"
#include "widgets/style/FocusMark.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {

constexpr const char* kPassword = "1234";

// The edit fields of the on-screen keyboards at 1920 x 1080 (their panels
// at 450, 200 and 600, 320, the fields 50, 100 inside them).
constexpr QRect kKeyboardField(450 + 50, 200 + 100, 830, 55);
constexpr QRect kNumberPadField(600 + 50, 320 + 100, 415, 55);

// A point near the top-left corner of each keyboard's panel, which is
// drawn near-black while the keyboard is open.
constexpr QPoint kKeyboardPanelCorner(450 + 10, 200 + 10);
constexpr QPoint kNumberPadPanelCorner(600 + 10, 320 + 10);

bool keyboardShown(const QImage& screen, const QPoint& panelCorner)
{
    const QColor panel = screen.pixelColor(panelCorner);
    return panel.red() < 40 && panel.green() < 40 && panel.blue() < 40;
}

// A focused keyboard field is drawn white with black text; without the
// focus it is dark grey.
bool fieldShowsFocus(const QImage& screen, const QRect& field)
{
    const QColor inside = screen.pixelColor(field.left() + field.width() - 8, field.center().y());
    return inside.red() > 240 && inside.green() > 240 && inside.blue() > 240;
}

// The window that has the X input focus; empty when it is the root window
// or none.
QByteArray focusedWindow(const VirtualDisplay& display)
{
    const QByteArray window = display.xdotool({"getwindowfocus", "-f"}).trimmed();
    const QByteArray root = display.xdotool({"search", "--maxdepth", "0", ""}).trimmed();
    return window == root ? QByteArray() : window;
}

// The simulator with four channels and the program on its login page on a
// display of its own.
struct Kiosk {
    recsim::RecorderSim sim;
    TestAppTree tree;
    VirtualDisplay display;
    QProcess pomix;

    ~Kiosk()
    {
        if (pomix.state() != QProcess::NotRunning) {
            pomix.kill();
            pomix.waitForFinished(10000);
        }
    }

    // Empty when the login page shows; the simulator's address, port and
    // "admin" remembered unless other fields are given.
    QString start(const RememberedFields* remembered = nullptr)
    {
        if (!sim.start(0) || !display.start())
            return QStringLiteral("the simulator or the display did not start");
        sim.setCredentials("admin", kPassword);
        sim.setChannelCount(4);
        return launchRealProgramRemembering(
            tree, remembered ? *remembered : RememberedFields{"127.0.0.1", QByteArray::number(sim.port()), "admin"},
            POMIX_PROGRAM, display, pomix);
    }

    LogFolderReader log() const { return LogFolderReader(tree.logDir()); }
};

// How many pixels of area show the program's focus mark.
int focusMarkPixels(const QImage& screen, const QRect& area)
{
    int count = 0;
    const QColor mark = FocusMark::colour();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += screen.pixelColor(x, y) == mark ? 1 : 0;
    return count;
}

// Parts of the screens at 1920 x 1080: the control bar across the top, the
// live side panel and the playback search panel at the left, and the
// playback bar at the bottom right of the search panel.
constexpr QRect kTopBar(0, 0, 1920, 53);
constexpr QRect kLiveSidePanel(0, 53, 307, 1027);
constexpr QRect kSearchPanel(0, 53, 351, 1027);
constexpr QRect kPlaybackBar(351, 1080 - 78, 1920 - 351, 78);

// A focus mark of some size is drawn inside area and none outside it in
// the other parts.
bool focusShownOnlyIn(const QImage& screen, const QRect& area, const QList<QRect>& others)
{
    constexpr int kMarkPixels = 40;
    if (focusMarkPixels(screen, area) < kMarkPixels)
        return false;
    for (const QRect& other : others)
        if (!other.intersects(area) && focusMarkPixels(screen, other) >= kMarkPixels)
            return false;
    return true;
}

// From the page as it opens (the remembered fields filled in): the
// password typed into its field by keys, then Login.
void logInByKeys(const VirtualDisplay& display, const char* password)
{
    pressKeys(display, {"Tab", "Tab", "Tab"});
    display.xdotool({"type", "--delay", "50", password});
    pressKeys(display, {"Tab", "Tab", "Tab", "Return"});
}

}  // namespace

class KeysOnlyRealTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (!realInputToolsInstalled())
            QSKIP("xdotool and Xvfb are installed by scripts/setup-deps");
        QVERIFY(QDir().mkpath(POMIX_STEP_SHOTS));
    }

    // Every field of the login page is filled through its on-screen
    // keyboard opened by keys: the keyboard's field has the focus and shows
    // it at once, typed characters go into it, and Done by keys puts them
    // into the page's field and gives that field the focus back, so that
    // Tab goes on to the next field. The remembered values are all wrong:
    // the login works only with every field typed.
    void onScreenKeyboardsOpenedByKeysTakeTypedCharacters()
    {
        Kiosk kiosk;
        const RememberedFields wrong{"10.9.9.9", "1", "nobody"};
        const QString failure = kiosk.start(&wrong);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const VirtualDisplay& display = kiosk.display;

        struct Field {
            const char* name;
            QRect keyboardField;
            QPoint panelCorner;
            QString typed;
        };
        const Field fields[] = {{"address", kKeyboardField, kKeyboardPanelCorner, "127.0.0.1"},
                                {"port", kNumberPadField, kNumberPadPanelCorner, QString::number(kiosk.sim.port())},
                                {"user", kKeyboardField, kKeyboardPanelCorner, "admin"},
                                {"password", kKeyboardField, kKeyboardPanelCorner, kPassword}};
        for (const Field& field : fields) {
            // From the field onto its Set button, which opens the keyboard.
            pressKeys(display, {"Right", "Return"});
            QVERIFY2(display.waitUntilShows(
                         [&](const QImage& s) {
                             return keyboardShown(s, field.panelCorner) && fieldShowsFocus(s, field.keyboardField);
                         },
                         10000),
                     field.name);
            display.grab(QStringLiteral(POMIX_STEP_SHOTS "/keyboard-%1.png").arg(field.name));
            // Empty it and type the value; Tab twice reaches Done from the
            // field on both keyboards.
            pressKeys(display, {"ctrl+a", "BackSpace"});
            display.xdotool({"type", "--delay", "50", field.typed});
            pressKeys(display, {"Tab", "Tab", "Return"});
            QVERIFY2(
                display.waitUntilShows([&](const QImage& s) { return !keyboardShown(s, field.panelCorner); }, 10000),
                field.name);
            // The page's field has the focus again: Tab goes on.
            pressKeys(display, {"Tab"});
        }
        // From the password field Tab has reached the first remember box:
        // two more to Login.
        pressKeys(display, {"Tab", "Tab", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(kiosk.log().text().contains("on_pushBtn_Ok_clicked--end\n"), 30000);
        const QList<recsim::LoggedRequest> seen = kiosk.sim.requests("/cgi-bin/z_status.cgi");
        QVERIFY(!seen.isEmpty());
        QVERIFY(seen.first().authorized);
        QVERIFY(seen.first().target.endsWith("?user=admin"));
        endRealProgram(kiosk.pomix);
    }

    // With nobody to activate a window, the program makes its window active
    // when it shows and again when the wrong-password notice closes, so
    // that the focus is drawn: the keyboard opened by keys from the address
    // field, which the notice's close gives the focus, shows its focused
    // field.
    void theWindowIsActiveAfterStartAndAfterTheNotice()
    {
        Kiosk kiosk;
        const QString failure = kiosk.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const VirtualDisplay& display = kiosk.display;
        const QProcess& pomix = kiosk.pomix;
        const QByteArray window = display.waitForMappedWindow(pomix.processId());
        QTRY_COMPARE_WITH_TIMEOUT(focusedWindow(display), window, 10000);

        // Address, port, user, password: a wrong one typed, then Login.
        logInByKeys(display, "999");
        QTRY_VERIFY_WITH_TIMEOUT(display.mappedWindowCount(pomix.processId()) == 2, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(focusedWindow(display) != window && !focusedWindow(display).isEmpty(), 10000);
        display.grab(QStringLiteral(POMIX_STEP_SHOTS "/notice.png"));
        pressKeys(display, {"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(display.mappedWindowCount(pomix.processId()) == 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(focusedWindow(display), window, 10000);
        pressKeys(display, {"Right", "Return"});
        QVERIFY(display.waitUntilShows(
            [](const QImage& s) {
                return keyboardShown(s, kKeyboardPanelCorner) && fieldShowsFocus(s, kKeyboardField);
            },
            10000));
        endRealProgram(kiosk.pomix);
    }

    // Each group of controls is entered by keys from the tiles, and left by
    // Escape for the tiles, from where Tab leads to the top bar: in the
    // live view the side panel and the top bar, in playback the search
    // panel, the playback bar and the top bar. The tiles have the keys when
    // Page Down and Page Up change the live layout (the settings file takes
    // it), or when
    // Tab lands on the top bar; a group has them when its focus mark shows.
    void everyGroupIsLeftByKeysForTheTilesAndTheTopBar()
    {
        Kiosk kiosk;
        const QString failure = kiosk.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const VirtualDisplay& display = kiosk.display;
        logInByKeys(display, kPassword);
        waitForLogLine(kiosk.log(), "on_pushBtn_Ok_clicked--end\n");
        if (QTest::currentTestFailed())
            return;
        const QList<QRect> liveParts{kTopBar, kLiveSidePanel};
        const QList<QRect> playbackParts{kTopBar, kSearchPanel, kPlaybackBar};
        const auto tilesTakeKeys = [&] {
            QFile settings(kiosk.tree.configFile());
            const auto read = [&settings] {
                settings.open(QIODevice::ReadOnly);
                const QByteArray text = settings.readAll();
                settings.close();
                return text;
            };
            // The next layout and back: each is written at once.
            for (const char* key : {"Next", "Prior"}) {
                const QByteArray before = read();
                pressKeys(display, {key});
                if (!QTest::qWaitFor([&] { return read() != before; }, 10000))
                    return false;
            }
            return true;
        };
        const auto focusShows = [&](const char* step, const QRect& area, const QList<QRect>& parts) {
            const bool shown = display.waitUntilShows(
                [&](const QImage& screen) { return focusShownOnlyIn(screen, area, parts); }, 10000);
            display.grab(QStringLiteral(POMIX_STEP_SHOTS "/%1.png").arg(QLatin1String(step)));
            return shown;
        };
        QVERIFY2(tilesTakeKeys(), "the live tiles after the login");

        struct Row {
            const char* group;
            QStringList enter;
            QRect area;
        };
        const Row live[] = {{"live-top-bar", {"Tab"}, kTopBar}, {"live-side-panel", {"shift+Tab"}, kLiveSidePanel}};
        for (const Row& row : live) {
            pressKeys(display, row.enter);
            QVERIFY2(focusShows(row.group, row.area, liveParts), row.group);
            pressKeys(display, {"Escape"});
            QVERIFY2(tilesTakeKeys(), row.group);
            pressKeys(display, {"Tab"});
            QVERIFY2(focusShows(row.group, kTopBar, liveParts), row.group);
            pressKeys(display, {"Escape"});
        }

        // The top bar's Playback button lies three left of the one-tile
        // layout's button, where the bar's focus lands.
        pressKeys(display, {"Tab", "Left", "Left", "Left", "Return"});
        waitForLogLine(kiosk.log(), "MainWin--button 1 is released and checked!\n");
        if (QTest::currentTestFailed())
            return;
        const Row playback[] = {{"playback-top-bar", {"Tab"}, kTopBar},
                                {"search-panel", {"shift+Tab"}, kSearchPanel},
                                {"playback-bar", {"Down"}, kPlaybackBar}};
        for (const Row& row : playback) {
            pressKeys(display, row.enter);
            QVERIFY2(focusShows(row.group, row.area, playbackParts), row.group);
            pressKeys(display, {"Escape", "Tab"});
            QVERIFY2(focusShows(row.group, kTopBar, playbackParts), row.group);
            pressKeys(display, {"Escape"});
        }
        endRealProgram(kiosk.pomix);
    }
};

QTEST_MAIN(KeysOnlyRealTest)
#include "test_keys_only_real.moc"
