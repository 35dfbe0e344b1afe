#pragma once
// The real program at a kiosk: the simulator, the program on a display of
// its own with no window manager, and what a test driven by key presses
// alone reads from the screen (the keyboards, the focus mark, the X input
// focus), with the parts of the screens at 1920 x 1080.

#include "RecorderSim.h"
#include "tests/support/KioskKeySteps.h"
#include "tests/support/RealProgramLogin.h"
#include "tests/support/RealProgramSteps.h"
#include "widgets/style/FocusMark.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

namespace keysonly {

inline constexpr const char* kPassword = "1234";

// The edit fields of the on-screen keyboards at 1920 x 1080 (their panels
// at 450, 200 and 600, 320, the fields 50, 100 inside them).
constexpr QRect kKeyboardField(450 + 50, 200 + 100, 830, 55);
constexpr QRect kNumberPadField(600 + 50, 320 + 100, 415, 55);

// A point near the top-left corner of each keyboard's panel, which is
// drawn near-black while the keyboard is open.
constexpr QPoint kKeyboardPanelCorner(450 + 10, 200 + 10);
constexpr QPoint kNumberPadPanelCorner(600 + 10, 320 + 10);

inline bool keyboardShown(const QImage& screen, const QPoint& panelCorner)
{
    const QColor panel = screen.pixelColor(panelCorner);
    return panel.red() < 40 && panel.green() < 40 && panel.blue() < 40;
}

// A focused keyboard field is drawn white with black text; without the
// focus it is dark grey.
inline bool fieldShowsFocus(const QImage& screen, const QRect& field)
{
    const QColor inside = screen.pixelColor(field.left() + field.width() - 8, field.center().y());
    return inside.red() > 240 && inside.green() > 240 && inside.blue() > 240;
}

// The window that has the X input focus; empty when it is the root window
// or none.
inline QByteArray focusedWindow(const VirtualDisplay& display)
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
inline int focusMarkPixels(const QImage& screen, const QRect& area)
{
    int count = 0;
    const QColor mark = FocusMark::colour();
    const QRect inside = area.intersected(screen.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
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
inline bool focusShownOnlyIn(const QImage& screen, const QRect& area, const QList<QRect>& others)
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
inline void logInByKeys(const VirtualDisplay& display, const char* password)
{
    pressKeys(display, {"Tab", "Tab", "Tab"});
    display.xdotool({"type", "--delay", "50", password});
    pressKeys(display, {"Tab", "Tab", "Tab", "Return"});
}

// For a test's init(): the case is skipped without the tools, else the
// folder of its step pictures is made.
inline void prepareKioskCase()
{
    if (!realInputToolsInstalled())
        QSKIP("xdotool and Xvfb are installed by scripts/setup-deps");
    QVERIFY(QDir().mkpath(POMIX_STEP_SHOTS));
}

// The program started on its display and logged in by keys: the live
// view's tiles have the keys. Test steps (QVERIFY).
inline void startAndLogInByKeys(Kiosk& kiosk)
{
    const QString failure = kiosk.start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    logInByKeys(kiosk.display, kPassword);
    waitForLogLine(kiosk.log(), "on_pushBtn_Ok_clicked--end\n");
}

// Tab from the tiles until the top bar (its part of the screen: bar) shows
// the mark. Right after a screen switch a first Tab is at times not taken
// up on a loaded machine: Escape and Tab again, each try waiting for the
// bar to be drawn. False, the step failed, when the bar never shows it.
inline bool tabFromTheTilesToTheBar(const VirtualDisplay& display, const QRect& bar, const QString& step)
{
    constexpr int kTries = 3;
    const auto barMarked = [&bar](const QImage& screen) { return focusMarkPixels(screen, bar) >= 40; };
    QStringList keys{"Tab"};
    for (int attempt = 0; attempt < kTries; ++attempt) {
        pressStepKeys(display, keys, step);
        if (display.waitUntilShows(barMarked, kKeyTakenMs / kTries))
            return true;
        keys = {"Escape", "Tab"};
    }
    failStep(step, QStringLiteral("the top bar never showed the focus mark"));
    return false;
}

// Escape from a group to the tiles: once no part of the screen shows the
// mark. False, the step failed, when one still does.
inline bool escapeToTheTiles(const VirtualDisplay& display, const QList<QRect>& parts, const QString& step)
{
    return pressUntilShown(display, {"Escape"}, step, [&parts](const QImage& screen) {
        for (const QRect& part : parts)
            if (focusMarkPixels(screen, part) >= 40)
                return false;
        return true;
    });
}

// From the live view's tiles to the playback screen by keys, each key once
// the program has drawn the one before: Tab to the top bar, where the
// focus lands on the one-tile layout's button, three Lefts to the Playback
// button, Return. Returns once the playback tiles have the keys: Tab from
// them reaches the bar and Escape comes back. Test steps, named.
inline void enterPlaybackByKeys(const Kiosk& kiosk)
{
    const VirtualDisplay& display = kiosk.display;
    const QSize screen = display.screenSize();
    const QRect bar(0, 0, screen.width(), kTopBar.height());
    QVERIFY(tabFromTheTilesToTheBar(display, bar, QStringLiteral("Tab from the live tiles to the bar")));
    std::optional<QRect> mark = markBox(display.grab());
    for (int left = 1; left <= 3 && mark; ++left)
        mark = pressUntilMarkMoves(display, "Left", *mark, QStringLiteral("Left %1 towards Playback").arg(left));
    if (!mark)
        return;
    constexpr QRect kPlaybackButtonStrip(64, 0, 58, 53);
    QVERIFY2(kPlaybackButtonStrip.contains(*mark), "the Playback button does not show the mark");
    const QByteArray released = "MainWin--button 1 is released and checked!\n";
    const int before = kiosk.log().count(released);
    pressStepKeys(display, {"Return"}, QStringLiteral("Return on Playback"));
    QVERIFY2(QTest::qWaitFor([&] { return kiosk.log().count(released) > before; }, kKeyTakenMs),
             "Return on Playback: the screens did not switch");
    const QList<QRect> parts{bar, QRect(0, bar.height(), kSearchPanel.width(), screen.height() - bar.height()),
                             QRect(kSearchPanel.width(), screen.height() - kPlaybackBar.height(),
                                   screen.width() - kSearchPanel.width(), kPlaybackBar.height())};
    QVERIFY(tabFromTheTilesToTheBar(display, bar, QStringLiteral("Tab from the playback tiles to the bar")));
    QVERIFY(escapeToTheTiles(display, parts, QStringLiteral("Escape from the bar to the playback tiles")));
}

// A new event in the recorder's log, told of on its notify connection,
// until the event button's part of the screen differs from noEventButton
// (it blinks); false when it never did. Each try adds an event of its own:
// one that came before the bar first read the log is an old one to it.
inline bool addEventsUntilTheButtonBlinks(Kiosk& kiosk, const QRect& eventButton, const QImage& noEventButton)
{
    if (!kiosk.sim.waitForNotifyConnections(1, 30000))
        return false;
    for (int notice = 0; notice < 4; ++notice) {
        const qsizetype polls = kiosk.sim.requests("/cgi-bin/nvrlog_xml.cgi").size();
        kiosk.sim.addDemoEvent();
        kiosk.sim.pushNotify("1\n");
        if (!QTest::qWaitFor([&] { return kiosk.sim.requests("/cgi-bin/nvrlog_xml.cgi").size() > polls; }, 30000))
            return false;
        if (kiosk.display.waitUntilShows(
                [&](const QImage& screen) { return screen.copy(eventButton) != noEventButton; }, 5000))
            return true;
    }
    return false;
}

}  // namespace keysonly
