// The real program at a kiosk: Xvfb with no window manager, 1920 x 1080,
// and an operator with a keyboard and no mouse. Every step is a key press
// through xdotool; the pointer is never moved by the test. What the keys
// did is read from the program's log, the simulator's requests and pictures
// of the screen, which each step leaves in the build tree.
#include "tests/support/KioskProgram.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

using namespace keysonly;

class KeysOnlyRealTest : public QObject {
    Q_OBJECT

private slots:
    void init() { prepareKioskCase(); }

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
        startAndLogInByKeys(kiosk);
        if (QTest::currentTestFailed())
            return;
        const VirtualDisplay& display = kiosk.display;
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
        // The keys of a step, then the focus mark inside area only.
        const auto focusShows = [&](const QStringList& keys, const QString& step, const QRect& area,
                                    const QList<QRect>& parts) {
            const bool shown = pressUntilShown(
                display, keys, step, [&](const QImage& screen) { return focusShownOnlyIn(screen, area, parts); });
            display.grab(QStringLiteral(POMIX_STEP_SHOTS "/%1.png").arg(step));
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
            const QString group = QLatin1String(row.group);
            QVERIFY(focusShows(row.enter, group, row.area, liveParts));
            pressKeys(display, {"Escape"});
            QVERIFY2(tilesTakeKeys(), row.group);
            QVERIFY(focusShows({"Tab"}, group + "-then-top-bar", kTopBar, liveParts));
            QVERIFY(escapeToTheTiles(display, liveParts, group + ": Escape from the top bar"));
        }

        enterPlaybackByKeys(kiosk);
        if (QTest::currentTestFailed())
            return;
        const Row playback[] = {{"playback-top-bar", {"Tab"}, kTopBar},
                                {"search-panel", {"shift+Tab"}, kSearchPanel},
                                {"playback-bar", {"Down"}, kPlaybackBar}};
        for (const Row& row : playback) {
            const QString group = QLatin1String(row.group);
            QVERIFY(focusShows(row.enter, group, row.area, playbackParts));
            QVERIFY(escapeToTheTiles(display, playbackParts, group + ": Escape"));
            QVERIFY(focusShows({"Tab"}, group + "-then-top-bar", kTopBar, playbackParts));
            QVERIFY(escapeToTheTiles(display, playbackParts, group + ": Escape from the top bar"));
        }
        endRealProgram(kiosk.pomix);
    }
};

QTEST_MAIN(KeysOnlyRealTest)
#include "test_keys_only_real.moc"
