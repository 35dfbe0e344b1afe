// The playback screen's view against the recorder simulator: where the tile
// lies for the three panel states and two screen sizes, the way back from
// full screen, a dialog that keeps the panels, the wheel's zoom steps, the
// display-option keys and the context menu.
#include "PlaybackWindowFixture.h"

#include "live/panels/HPanel.h"
#include "tests/support/QueuedSignalSpy.h"
#include "tests/support/ScreenTimers.h"
#include "tests/support/TimerBounds.h"
#include "video/QVideoWindow.h"
#include "widgets/boxes/QAboutDialog.h"
#include "widgets/focus/LeftButtonStateTestHook.h"
#include "widgets/panel/QPanelButton_V2.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>

using namespace playbackwindow;

namespace {

constexpr int kPanelButton = 3;
constexpr int kFullScreenButton = 4;

void sendWheel(QWidget* window, QPoint at, QPoint angle)
{
    QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(window, &wheel);
}

QAction* menuEntry(QMenu* menu, const char* text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == QLatin1String(text))
            return action;
    }
    return nullptr;
}

// Opens the context menu with a short right click on the tile.
QMenu* openMenu(PlaybackWin* window)
{
    const QPoint centre = window->tile()->geometry().center();
    QTest::mouseMove(window, centre);
    QTest::mousePress(window, Qt::RightButton, {}, centre);
    QTest::mouseRelease(window, Qt::RightButton, {}, centre);
    return window->contextMenu();
}

// The hold time and the steps' pace of the zoom never run out by
// themselves: a test lets the zoom timer expire for each of them.
void zoomTimersNeverExpire()
{
    PlaybackWinTimers timers = playbackWinTimers();
    timers.zoomHoldMs = kNeverExpiresMs;
    timers.zoomStepMs = kNeverExpiresMs;
    setPlaybackWinTimersForTest(timers);
}

// Waits for the tile's next picture, then scales the picture to the tile,
// whatever the settings gave the stream. False when no picture came.
bool pictureScaledToTile(QVideoWindow* tile)
{
    QueuedSignalSpy frames(tile, &QVideoWindow::displayPlaybackOneFrameDone);
    if (!frames.wait(kReadinessWaitMs))
        return false;
    tile->setOriginalSize(false);
    tile->setAspectRatio(false);
    return true;
}

}  // namespace

class TestPlaybackView : public QObject {
    Q_OBJECT
private slots:
    void tileFillsTheSpaceBetweenThePanels_data();
    void tileFillsTheSpaceBetweenThePanels();
    void hiddenScreenHoldsNoCanvas();
    void openDialogKeepsThePanelsAndTheFlag();
    void tabRightAfterEscapeReachesTheTopBar();
    void wheelZoomsOneStepForAFullNotch();
    void optionKeysAndTheMenuEntries();
    void movedRightPressOpensNoMenu();
    void heldLeftPressZoomsInUntilReleased();
    void pressLeftBehindBySessionDragsNothingInTheNext();
};

void TestPlaybackView::tileFillsTheSpaceBetweenThePanels_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("beside");
    QTest::addColumn<QRect>("without");
    QTest::addColumn<QRect>("full");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(353, 54, 1565, 947) << QRect(2, 54, 1916, 947)
                               << QRect(2, 1, 1916, 1078);
    QTest::newRow("1024x768") << QSize(1024, 768) << QRect(353, 54, 669, 635) << QRect(2, 54, 1020, 635)
                              << QRect(2, 1, 1020, 766);
}

void TestPlaybackView::tileFillsTheSpaceBetweenThePanels()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, beside);
    QFETCH(QRect, without);
    QFETCH(QRect, full);
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    PlaybackWin* window = f.window;
    window->resize(screen);
    QCOMPARE(window->bar()->adjustSize(screen.width(), screen.height()), 0);
    QCOMPARE(f.panel()->adjustSize(screen.width(), screen.height()), 0);
    window->showControlPanel();
    QCOMPARE(window->tile()->geometry(), beside);
    QCOMPARE(window->bar()->geometry(), QRect(351, screen.height() - 78, screen.width() - 351, 78));

    sendBarButton(kPanelButton);
    QVERIFY(!window->isSidePanelShown());
    QVERIFY(f.panel()->isHidden());
    QCOMPARE(window->tile()->geometry(), without);
    QCOMPARE(window->bar()->geometry(), QRect(0, screen.height() - 78, screen.width(), 78));

    // Full screen from the menu, and back with Esc.
    QMenu* menu = openMenu(window);
    QVERIFY(menu);
    menuEntry(menu, "Full screen")->trigger();
    QVERIFY(window->bFullScreen);
    QVERIFY(window->bar()->isHidden());
    QVERIFY(hPanel->isHidden());
    QCOMPARE(window->tile()->geometry(), full);
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->bFullScreen);
    QVERIFY(window->bar()->isVisible());
    QVERIFY(hPanel->isVisible());
    QVERIFY(f.panel()->isHidden());  // the side panel as its flag says
    QCOMPARE(window->tile()->geometry(), without);

    sendBarButton(kPanelButton);
    sendBarButton(kFullScreenButton);
    QCOMPARE(window->tile()->geometry(), full);
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(f.panel()->isVisible());
    QCOMPARE(window->tile()->geometry(), beside);
    // Esc without full screen shows what its flags say and moves nothing.
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(window->tile()->geometry(), beside);
}

// The playback tile's canvas is as large as the screen. It is made when the
// playback screen shows and given back when it hides (and after the login,
// which lays the hidden screen out), and the pictures draw into it again.
void TestPlaybackView::hiddenScreenHoldsNoCanvas()
{
    PlaybackWindowFixture f;
    f.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:59:59"));
    QVERIFY(f.live.login());
    QVERIFY(playbackWin && playbackWin->isHidden());
    QVideoWindow* tile = playbackWin->tile();
    QVERIFY(tile->paintedRect().isEmpty());
    for (int turn = 0; turn < 2; ++turn) {
        sendBarButton(1);
        f.window = playbackWin;
        QVERIFY(f.window->isVisible());
        QVERIFY(!tile->geometry().isEmpty());
        QCOMPARE(tile->paintedRect(), tile->geometry());
        f.checkCamera(0);
        f.setRange("09:00", "12:00");
        QVERIFY(f.search());
        QVERIFY(f.isPlaying());
        QueuedSignalSpy frames(tile, &QVideoWindow::displayPlaybackOneFrameDone);
        QVERIFY(frames.wait(kReadinessWaitMs));
        const QImage canvas = tile->canvasCopy();
        QCOMPARE(canvas.size(), tile->geometry().size());
        const QPoint middle = tile->videoRect().center() - tile->geometry().topLeft();
        QVERIFY(canvas.pixelColor(middle) != QColor(Qt::black));

        sendBarButton(0);
        QVERIFY(f.window->isHidden());
        QVERIFY(tile->paintedRect().isEmpty());
    }
}

void TestPlaybackView::openDialogKeepsThePanelsAndTheFlag()
{
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    PlaybackWin* window = f.window;
    const QRect before = window->tile()->geometry();
    hPanel->aboutDialog()->show();
    QVERIFY(!hPanel->canBeClosed());
    sendBarButton(kFullScreenButton);
    QVERIFY(!window->bFullScreen);
    QVERIFY(window->bar()->isVisible());
    QVERIFY(f.panel()->isVisible());
    QCOMPARE(window->tile()->geometry(), before);
    hPanel->aboutDialog()->hide();
    sendBarButton(kFullScreenButton);
    QVERIFY(window->bFullScreen);
    QVERIFY(window->bar()->isHidden());
}

// Escape and Tab typed together on the tile outside full screen: Tab still
// leads to the top bar. Laying the panels out again on Escape used to run
// the queued Tab in the middle and then hand the focus back to the tile.
void TestPlaybackView::tabRightAfterEscapeReachesTheTopBar()
{
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    PlaybackWin* window = f.window;
    window->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(window->hasFocus());
    const QRect before = window->tile()->geometry();
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    QTRY_VERIFY(QApplication::focusWidget() && hPanel->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(window->tile()->geometry(), before);
}

void TestPlaybackView::wheelZoomsOneStepForAFullNotch()
{
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    PlaybackWin* window = f.window;
    QVideoWindow* tile = window->tile();
    const QPoint centre = tile->geometry().center();
    sendWheel(window, centre, QPoint(0, 240));
    QVERIFY(!tile->isDigitalZoomIn());  // digital zoom off: nothing
    QTest::keyClick(window, Qt::Key_Z);
    QVERIFY(tile->isDigitalZoomEnable());
    QVERIFY(window->bar()->form().button(PHPanelButton::ZoomIn)->isVisible());
    sendWheel(window, centre, QPoint(0, 60));
    QVERIFY(!tile->isDigitalZoomIn());
    sendWheel(window, centre, QPoint(240, 0));
    QVERIFY(!tile->isDigitalZoomIn());
    sendWheel(window, centre, QPoint(0, 240));
    QVERIFY(tile->isDigitalZoomIn());
    // One step out for any notch size brings the single step back.
    sendWheel(window, centre, QPoint(0, -480));
    QVERIFY(!tile->isDigitalZoomIn());
    QTest::keyClick(window, Qt::Key_Z);
    QVERIFY(!tile->isDigitalZoomEnable());
    QVERIFY(window->bar()->form().button(PHPanelButton::ZoomIn)->isHidden());
}

void TestPlaybackView::optionKeysAndTheMenuEntries()
{
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    PlaybackWin* window = f.window;
    QVideoWindow* tile = window->tile();
    // The keys leave the other option as it is.
    // The window starts with the options the settings gave the stream.
    tile->setOriginalSize(false);
    tile->setAspectRatio(false);
    QTest::keyClick(window, Qt::Key_O);
    QTest::keyClick(window, Qt::Key_R);
    QVERIFY(tile->isOriginalSizeEnable());
    QVERIFY(tile->isAspectRatioEnable());
    // The menu keeps at most one of the two.
    struct Step {
        const char* entry;
        bool original;
        bool aspect;
    };
    const Step steps[] = {{"Keep aspect ratio", false, false},
                          {"Keep original size", true, false},
                          {"Keep aspect ratio", false, true},
                          {"Deinterlace", false, true}};
    for (const Step& step : steps) {
        QMenu* menu = openMenu(window);
        QVERIFY(menu);
        QAction* action = menuEntry(menu, step.entry);
        QVERIFY2(action, step.entry);
        action->trigger();
        menu->close();
        QCOMPARE(tile->isOriginalSizeEnable(), step.original);
        QCOMPARE(tile->isAspectRatioEnable(), step.aspect);
    }
    QVERIFY(tile->isDeinterlaceEnable());
    QMenu* menu = openMenu(window);
    QVERIFY(menuEntry(menu, "Deinterlace")->isChecked());
    QVERIFY(menuEntry(menu, "Keep aspect ratio")->isChecked());
    QVERIFY(!menuEntry(menu, "Keep original size")->isChecked());
    QVERIFY(!menuEntry(menu, "Full screen")->isChecked());
    menu->close();
}

void TestPlaybackView::movedRightPressOpensNoMenu()
{
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    // The menu time never runs out by itself here: the press is held past
    // it by letting its timer expire.
    PlaybackWinTimers timers = playbackWinTimers();
    timers.contextMenuMs = kNeverExpiresMs;
    setPlaybackWinTimersForTest(timers);
    PlaybackWin* window = f.window;
    QTimer* menuTime = screenTimer(window, "contextMenuTimer");
    QVERIFY(menuTime);
    const QPoint centre = window->tile()->geometry().center();
    QTest::mousePress(window, Qt::RightButton, {}, centre);
    QVERIFY(menuTime->isActive());
    QTest::mouseMove(window, centre + QPoint(5, 5));
    QVERIFY(!menuTime->isActive());
    QTest::mouseRelease(window, Qt::RightButton, {}, centre + QPoint(5, 5));
    QVERIFY(!window->contextMenu());
    // A press held past the menu time opens none either.
    QTest::mousePress(window, Qt::RightButton, {}, centre);
    QVERIFY(expireNow(menuTime));
    QTest::mouseRelease(window, Qt::RightButton, {}, centre);
    QVERIFY(!window->contextMenu());
    // Released within it, the same press opens the menu.
    QTest::mousePress(window, Qt::RightButton, {}, centre);
    QVERIFY(menuTime->isActive());
    QTest::mouseRelease(window, Qt::RightButton, {}, centre);
    QVERIFY(window->contextMenu());
    window->contextMenu()->close();
}

void TestPlaybackView::heldLeftPressZoomsInUntilReleased()
{
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    zoomTimersNeverExpire();
    PlaybackWin* window = f.window;
    QVideoWindow* tile = window->tile();
    QTimer* zoomTime = screenTimer(window, "zoomInTimer");
    QVERIFY(zoomTime);
    QVERIFY(pictureScaledToTile(tile));
    QTest::keyClick(window, Qt::Key_Z);
    const QPoint centre = tile->geometry().center();
    QTest::mouseMove(window, centre);
    QVERIFY(tile->isCursorInValidArea(centre.x(), centre.y()));
    setLeftButtonHeldForTest(true);
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    QVERIFY(zoomTime->isActive());
    QVERIFY(!tile->isDigitalZoomIn());  // not held long enough yet
    // Held past the hold time: one step in, and the next step due.
    QVERIFY(expireNow(zoomTime));
    QVERIFY(tile->isDigitalZoomIn());
    QVERIFY(zoomTime->isActive());
    const QPoint corner = tile->geometry().topLeft() + QPoint(40, 40);
    const QPoint shownBeforeRelease = tile->getPicPosViaViewPos(corner);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
    setLeftButtonHeldForTest(false);
    // The release ends the hold: no step is due any more and the zoomed
    // view stays as it is.
    QVERIFY(!zoomTime->isActive());
    QCOMPARE(tile->getPicPosViaViewPos(corner), shownBeforeRelease);
    resetLeftButtonHeldForTest();
}

// A left press on the zoomed picture whose release never came (the screen
// was left while it was held) belongs to that session: once the window's
// session is made again, a pointer moved with no button held drags
// nothing; a new press still drags.
void TestPlaybackView::pressLeftBehindBySessionDragsNothingInTheNext()
{
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    zoomTimersNeverExpire();
    PlaybackWin* window = f.window;
    QVideoWindow* tile = window->tile();
    const auto zoomedIn = [&] {
        QVERIFY(pictureScaledToTile(tile));
        QTest::keyClick(window, Qt::Key_Z);
        QVERIFY(tile->isDigitalZoomEnable());
        sendWheel(window, tile->geometry().center(), QPoint(0, 240));
        QVERIFY(tile->isDigitalZoomIn());
    };
    zoomedIn();
    if (QTest::currentTestFailed())
        return;
    const QPoint centre = tile->geometry().center();
    QTest::mouseMove(window, centre);
    QTest::mousePress(window, Qt::LeftButton, {}, centre);

    // The live view and back: the button comes up over the live view.
    sendBarButton(0);
    QVERIFY(window->isHidden());
    QVERIFY(f.live.window->isVisible());
    QTest::mouseRelease(f.live.window, Qt::LeftButton, {}, centre);
    QVERIFY(window->doPlaybackLogin());
    sendBarButton(1);
    QVERIFY(window->isVisible());
    f.checkCamera(0);
    f.setRange("09:00", "12:00");
    QVERIFY(f.search());
    QVERIFY(f.isPlaying());
    zoomedIn();
    if (QTest::currentTestFailed())
        return;

    const QPoint corner = tile->geometry().topLeft() + QPoint(40, 40);
    const QPoint shown = tile->getPicPosViaViewPos(corner);
    for (const QPoint& step : {QPoint(30, 30), QPoint(60, 60), QPoint(90, 90)})
        QTest::mouseMove(window, centre + step);
    QCOMPARE(tile->getPicPosViaViewPos(corner), shown);

    // A press of this session drags the picture once it is held past the
    // time in which a move still belongs to a held zoom.
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    QTest::qWait(250);
    for (const QPoint& step : {QPoint(30, 30), QPoint(60, 60), QPoint(90, 90)})
        QTest::mouseMove(window, centre + step);
    QVERIFY(tile->getPicPosViaViewPos(corner) != shown);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre + QPoint(90, 90));
}

QTEST_MAIN(TestPlaybackView)
#include "test_playback_view.moc"
