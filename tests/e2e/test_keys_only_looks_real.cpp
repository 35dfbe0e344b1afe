// The real program at a kiosk (Xvfb with no window manager, 1920 x 1080,
// key presses alone): key navigation puts the pointer on the control it
// moves to, and nobody moves it after that. A control that comes up under
// that pointer without the focus must look as it does without the pointer,
// not lit as if it had the focus: the login page's remember box under Done
// of a closed keyboard, the control bar's full-screen button when the bar
// comes back. Each step leaves a picture of the screen in the build tree.
#include "tests/support/KioskProgram.h"

#include <QProcess>
#include <QtTest>

using namespace keysonly;

namespace {

// The login page's two remember boxes, and the address field's Set button,
// which shows while the field has the focus (the group box at 460, 410).
constexpr QRect kRememberBoxes(460 + 415, 410 + 290, 610, 100);
constexpr QRect kAddressSetButton(460 + 760, 410 + 30, 54, 54);

// The live control bar's full-screen button, and the bar's buttons left of
// it (the mode buttons and the side panel's).
constexpr QRect kFullScreenButton(295, 9, 41, 38);
constexpr QRect kBarLeftOfFullScreen(0, 0, 290, 53);

// Waits until area shows the same in two pictures taken one after the
// other; the last picture, or a null one after timeoutMs.
QImage settledScreen(const VirtualDisplay& display, const QRect& area, int timeoutMs = 20000)
{
    QImage last = display.grab();
    QImage now;
    const bool settled = display.waitUntilShows(
        [&](const QImage& screen) {
            const bool same = !screen.isNull() && !last.isNull() && screen.copy(area) == last.copy(area);
            last = screen;
            now = screen;
            return same;
        },
        timeoutMs);
    return settled ? now : QImage();
}

}  // namespace

class KeysOnlyLooksRealTest : public QObject {
    Q_OBJECT

private slots:
    void init() { prepareKioskCase(); }

    // Done of the address keyboard, reached by keys, lies over the
    // "Remember IP address/port" box; when the keyboard closes, the box is
    // under the pointer. Only the address field, which has the focus back,
    // shows it (its Set button): the boxes look as when the page opened.
    void afterDoneOnlyTheFocusedFieldShowsTheFocus()
    {
        Kiosk kiosk;
        const QString failure = kiosk.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const VirtualDisplay& display = kiosk.display;
        const QImage opened = settledScreen(display, kRememberBoxes.united(kAddressSetButton));
        QVERIFY(!opened.isNull());
        opened.save(QStringLiteral(POMIX_STEP_SHOTS "/login-page.png"));

        pressKeys(display, {"Right", "Return"});
        QVERIFY(display.waitUntilShows(
            [](const QImage& s) {
                return keyboardShown(s, kKeyboardPanelCorner) && fieldShowsFocus(s, kKeyboardField);
            },
            10000));
        pressKeys(display, {"Tab", "Tab", "Return"});
        QVERIFY(display.waitUntilShows([](const QImage& s) { return !keyboardShown(s, kKeyboardPanelCorner); }, 10000));
        const QImage done = settledScreen(display, kRememberBoxes.united(kAddressSetButton));
        QVERIFY(!done.isNull());
        done.save(QStringLiteral(POMIX_STEP_SHOTS "/after-done.png"));
        QVERIFY2(done.copy(kRememberBoxes) == opened.copy(kRememberBoxes), "a remember box looks focused");
        QVERIFY2(done.copy(kAddressSetButton) == opened.copy(kAddressSetButton),
                 "the address field does not show the focus");
        endRealProgram(kiosk.pomix);
    }

    // From the tiles Tab leads to the top bar and Left onto the full-screen
    // button (the pointer with it), Return goes full screen and Escape
    // comes back with the keys on the tiles: the full-screen button, under
    // the pointer, looks as before the keys went to it.
    void theFullScreenButtonIsNotLitAfterFullScreen()
    {
        Kiosk kiosk;
        startAndLogInByKeys(kiosk);
        if (QTest::currentTestFailed())
            return;
        const VirtualDisplay& display = kiosk.display;
        const QRect bar = kBarLeftOfFullScreen.united(kFullScreenButton);
        const QImage live = settledScreen(display, bar);
        QVERIFY(!live.isNull());
        live.save(QStringLiteral(POMIX_STEP_SHOTS "/live.png"));

        pressKeys(display, {"Tab", "Left"});
        QVERIFY2(display.waitUntilShows(
                     [](const QImage& s) { return focusMarkPixels(s, kFullScreenButton.adjusted(-2, -2, 2, 2)) > 40; },
                     10000),
                 "the full-screen button never took the focus");
        pressKeys(display, {"Return"});
        waitForLogLine(kiosk.log(), "MainWin--button 4 is released and unchecked!\n");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(display.waitUntilChanged(kBarLeftOfFullScreen, live, 10000));
        display.grab(QStringLiteral(POMIX_STEP_SHOTS "/full-screen.png"));
        pressKeys(display, {"Escape"});
        QVERIFY(display.waitUntilShows(
            [&](const QImage& s) { return s.copy(kBarLeftOfFullScreen) == live.copy(kBarLeftOfFullScreen); }, 10000));
        const QImage back = settledScreen(display, bar);
        QVERIFY(!back.isNull());
        back.save(QStringLiteral(POMIX_STEP_SHOTS "/back-from-full-screen.png"));
        QVERIFY2(back.copy(kFullScreenButton) == live.copy(kFullScreenButton), "the full-screen button is lit");
        endRealProgram(kiosk.pomix);
    }
};

QTEST_MAIN(KeysOnlyLooksRealTest)
#include "test_keys_only_looks_real.moc"
