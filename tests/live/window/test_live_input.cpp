// Pointer, wheel and key input of the live window against the recorder
// simulator: PTZ position clicks, wheel zoom, the right button's menu and
// its stream choice, the key table, drops that exchange channels, display
// modes and the sound following the selection.
#include "live/model/StreamLabels.h"
#include "core/SettingsFileSaves.h"
#include "tests/live/window/LiveInputSession.h"
#include "tests/support/ScreenTimers.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QWheelEvent>

using namespace liveinput;
using livewindow::LiveWindowFixture;
using livewindow::tileChannels;

namespace {

void wheel(MainWin* w, const QPoint& at, int delta)
{
    QWheelEvent event(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// True when the window took the key (it was not passed on).
bool key(MainWin* w, int code)
{
    QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
    return event.isAccepted();
}

// A drag enters the window (which makes it the drop target) and drops.
void drop(MainWin* w, const QPoint& at)
{
    QMimeData data;
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    QDropEvent event(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

QByteArray settingsBytes()
{
    finishSettingsSaves();  // what is read is the file
    QFile file(QString::fromLocal8Bit(xmlcfg_settings_file()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestLiveInput : public QObject {
    Q_OBJECT
private slots:
    void streamLabels();
    void secondClickPositionsTheCamera();
    void wheelZoomsOneStepPerNotch();
    void wheelWaitIsNotReentered();
    void menuOpensOnlyOnAShortStillClick();
    void streamMenuListsTheChannelsStreams();
    void keyTable();
    void dropsExchangeChannels();
    void displayModeIsStoredForTheShownPosition();
    void cameraTreePressSelectsOrShowsThePage();
};

void TestLiveInput::streamLabels()
{
    const struct {
        const char* tag;
        const char* family;
    } tags[] = {{"ZIKL", "MJPG"}, {"zIKL", "MJPG"}, {"AVM4", "MPG4"}, {"zM6K", "MPG4"},
                {"MPG4", "MPG4"}, {"Z264", "H264"}, {"z264", "H264"}, {"H264", "H264"},
                {"zikl", ""},     {"H26", ""},      {"H2640", ""},    {"", ""}};
    char out[kStreamLabelBytes];
    for (const auto& row : tags) {
        FccToString(row.tag, out);
        QCOMPARE(QByteArray(out), QByteArray(row.family));
    }
    FccToString(nullptr, out);
    QCOMPARE(QByteArray(out), QByteArray());
    const char* const sizes[] = {"--", "QCIF", "CIF", "VGA", "2VGA", "Large", "--"};
    for (int type = -1; type <= 5; ++type) {
        ResolutionToString(type, out);
        QCOMPARE(QByteArray(out), QByteArray(sizes[type + 1]));
    }
}

// The first press only selects; the second sends the picture point on the
// 640 x 480 grid. Without the right or the position capability, nothing.
void TestLiveInput::secondClickPositionsTheCamera()
{
    LiveInputSession s;
    QVERIFY(s.start());
    MainWin* w = s.window;
    s.selectTile(3);
    const QRect picture = s.tile(0)->pictureRect();
    QVERIFY(picture.width() > 0);
    // The middle of the picture (rounded up) is the middle of the grid.
    const QPoint centre = picture.topLeft() + QPoint((picture.width() + 1) / 2, (picture.height() + 1) / 2);
    const QByteArray expected = "ch=0&command=14&arg=320%20240";
    s.click(centre);
    QCOMPARE(w->selectedTile(), 0);
    QTest::qWait(200);
    QVERIFY(s.ptzCommands().isEmpty());
    s.click(centre);
    QTRY_COMPARE_WITH_TIMEOUT(s.ptzCommands(), QList<QByteArray>{expected}, 5000);

    for (int tile : {kNoPtzRightChannel, 2}) {
        s.click(s.pictureCentre(tile));
        s.click(s.pictureCentre(tile));
        QCOMPARE(w->selectedTile(), tile);
    }
    QTest::qWait(300);
    QCOMPARE(s.ptzCommands().size(), 1);
}

void TestLiveInput::wheelZoomsOneStepPerNotch()
{
    LiveInputSession s;
    QVERIFY(s.start());
    MainWin* w = s.window;
    const QPoint at = s.pictureCentre(0);
    s.selectTile(0);
    wheel(w, at, 120);
    // The command waits for the reply: it is in the log when wheel returns.
    QCOMPARE(s.ptzCommands(), QList<QByteArray>{"ch=0&command=8"});
    wheel(w, at, -240);
    QCOMPARE(s.ptzCommands().size(), 2);
    QCOMPARE(s.ptzCommands().last(), QByteArray("ch=0&command=9"));
    wheel(w, at, 60);
    wheel(w, at, -119);
    // No zoom capability, or no PTZ right: nothing.
    for (int tile : {3, kNoPtzRightChannel}) {
        s.selectTile(tile);
        wheel(w, s.pictureCentre(tile), 120);
    }
    QTest::qWait(200);
    QCOMPARE(s.ptzCommands().size(), 2);
    QVERIFY(s.page.log->text().contains("wheelEvent: -1\n"));

    // With digital zoom on the wheel zooms the picture instead.
    s.selectTile(0);
    QVERIFY(s.everyTileShowsPictures(4));
    w->enableDigitalZoom(true);
    wheel(w, at, 120);
    QVERIFY(s.tile(0)->isDigitalZoomIn());
    wheel(w, at, -120);
    QVERIFY(!s.tile(0)->isDigitalZoomIn());
    QTest::qWait(200);
    QCOMPARE(s.ptzCommands().size(), 2);
}

// A wheel turn that arrives while the waiting command serves events is
// dropped, not sent on top of it.
void TestLiveInput::wheelWaitIsNotReentered()
{
    LiveInputSession s;
    QVERIFY(s.start());
    MainWin* w = s.window;
    s.sim.setPtzDelay(400);
    s.selectTile(0);
    const QPoint at = s.pictureCentre(0);
    bool nestedRan = false;
    QTimer::singleShot(100, [&] {
        nestedRan = true;
        wheel(w, at, -120);
    });
    wheel(w, at, 120);
    QVERIFY(nestedRan);
    QCOMPARE(s.ptzCommands(), QList<QByteArray>{"ch=0&command=8"});
    // Free again once it returned.
    wheel(w, at, -120);
    QCOMPARE(s.ptzCommands().size(), 2);
}

void TestLiveInput::menuOpensOnlyOnAShortStillClick()
{
    // The menu timer runs out only where the test lets it.
    LiveInputSession s(kNeverExpiresMs);
    QVERIFY(s.start());
    MainWin* w = s.window;
    s.selectTile(1);
    const QPoint at = s.pictureCentre(1);
    const MenuSeen still = LiveInputSession::menuDuring([&] {
        s.press(Qt::RightButton, at);
        s.release(Qt::RightButton, at);
    });
    QVERIFY(still.opened);
    QCOMPARE(still.entries.first(), QStringLiteral("Full screen"));
    QVERIFY(!w->contextMenuTimer->isActive());

    const MenuSeen moved = LiveInputSession::menuDuring([&] {
        s.press(Qt::RightButton, at);
        s.moveTo(at + QPoint(1, 0));
        s.release(Qt::RightButton, at + QPoint(1, 0));
    });
    QVERIFY(!moved.opened);
    const MenuSeen late = LiveInputSession::menuDuring([&] {
        s.press(Qt::RightButton, at);
        QVERIFY(expireNow(w->contextMenuTimer));
        s.release(Qt::RightButton, at);
    });
    QVERIFY(!late.opened);

    // Sequential mode stops when the menu opens.
    w->setVideoWinLayout(kFourTileLayout, false);
    w->setAutoSwitch(true);
    QVERIFY(w->monitorSetting.bAutoSwitch);
    QVERIFY(LiveInputSession::menuDuring([&] {
                s.press(Qt::RightButton, at);
                s.release(Qt::RightButton, at);
            }).opened);
    QVERIFY(!w->monitorSetting.bAutoSwitch);
}

void TestLiveInput::streamMenuListsTheChannelsStreams()
{
    LiveInputSession s;
    QVERIFY(s.start());
    MainWin* w = s.window;
    QVERIFY(s.everyTileShowsPictures(4));
    // One stream: no sub-menu.
    s.selectTile(1);
    const auto rightClick = [&](int tile) {
        return [&s, tile] {
            s.press(Qt::RightButton, s.pictureCentre(tile));
            s.release(Qt::RightButton, s.pictureCentre(tile));
        };
    };
    const MenuSeen one = LiveInputSession::menuDuring(rightClick(1));
    QCOMPARE(one.entries, (QStringList{"Full screen", "Keep aspect ratio", "Deinterlace", "Keep original size"}));

    // Channel 4 (three streams) on page 1, tile 0.
    w->setVideoWinLayoutPage(1, 0);
    QCOMPARE(tileChannels(w).first(), kThreeStreamChannel);
    QHttpMonitorStream* stream = w->streamOfChannel(kThreeStreamChannel);
    QTRY_VERIFY_WITH_TIMEOUT(stream->framesDrawn.load() > 0, 10000);
    const int before = stream->streamId();
    const QStringList labels{"QCIF[H264]", "CIF[H264]", "VGA[H264]"};
    const int choice = before == 0 ? 2 : 0;
    const MenuSeen three = LiveInputSession::menuDuring(rightClick(0), [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (QMenu* sub = action->menu()) {
                for (QAction* item : sub->actions()) {
                    if (item->text() == labels[choice])
                        item->trigger();
                }
            }
        }
    });
    QCOMPARE(three.entries.mid(0, 5),
             (QStringList{"Full screen", "Keep aspect ratio", "Deinterlace", "Keep original size", "Select stream>"}));
    const QStringList choices = three.entries.mid(5);
    QCOMPARE(choices.size(), 4);
    // The automatic entry names the stream it would take; the choice in
    // force (automatic) is the one checked.
    QVERIFY2(choices[0] == "*Auto(" + labels[before] + ")", qPrintable(choices.join('|')));
    QCOMPARE(choices.mid(1), labels);

    const QByteArray wanted = "ch=4&stream_id=" + QByteArray::number(choice);
    QTRY_VERIFY_WITH_TIMEOUT(s.sim.requests("/cgi-bin/getstream.cgi").last().target.endsWith(wanted), 10000);
    QCOMPARE(stream->streamId(), choice);
    QCOMPARE(s.tile(0)->getStreamSelection(), 1);

    // Now a manual choice: its own entry is checked, and Auto goes back.
    const MenuSeen manual =
        LiveInputSession::menuDuring(rightClick(0), [&](QMenu*) { w->streamAutoAction->trigger(); });
    QCOMPARE(manual.entries.mid(5).filter(QRegularExpression("^\\*")), QStringList{"*" + labels[choice]});
    QTRY_COMPARE_WITH_TIMEOUT(stream->streamId(), before, 10000);
    QCOMPARE(s.tile(0)->getStreamSelection(), 0);
}

void TestLiveInput::keyTable()
{
    LiveInputSession s;
    QVERIFY(s.start());
    MainWin* w = s.window;
    const struct Row {
        const char* name;
        int layout, page, tile, key;
        int wantLayout, wantPage, wantTile;
    } rows[] = {
        {"left from tile 0", 1, 0, 0, Qt::Key_Left, 1, 0, 3},
        {"left", 1, 0, 2, Qt::Key_Left, 1, 0, 1},
        {"right from the last tile", 1, 1, 3, Qt::Key_Right, 1, 1, 0},
        {"up from page 0", 1, 0, 2, Qt::Key_Up, 1, 1, 0},
        {"down past the last page", 1, 1, 2, Qt::Key_Down, 1, 0, 0},
        {"down", 1, 0, 1, Qt::Key_Down, 1, 1, 0},
        {"page up from layout 0", 0, 3, 0, Qt::Key_PageUp, 7, 0, 0},
        {"page down from layout 7", 7, 0, 0, Qt::Key_PageDown, 0, -1, 0},
        {"page down", 1, 0, 0, Qt::Key_PageDown, 2, 0, 0},
        {"return to one tile", 1, 1, 2, Qt::Key_Return, 0, 6, 0},
        {"enter back", 0, 6, 0, Qt::Key_Enter, 1, 1, 2},
    };
    for (const Row& row : rows) {
        w->setVideoWinLayout(row.layout, false);
        w->setVideoWinLayoutPage(row.page, row.tile);
        QVERIFY2(key(w, row.key), row.name);
        QVERIFY2(w->monitorSetting.nVideoWinLayout == row.wantLayout, row.name);
        if (row.wantPage >= 0)
            QVERIFY2(w->monitorSetting.nSelectedPage[row.wantLayout] == row.wantPage, row.name);
        QVERIFY2(w->selectedTile() == row.wantTile, row.name);
        // The sound belongs to the selected tile alone.
        w->setAudio(true);
        for (int i = 0; i < w->currentLayoutTiles(); ++i) {
            const QBaseStream* stream = s.tileStream(i);
            if (stream)
                QVERIFY2(stream->isAudioEnabled() == (i == row.wantTile), row.name);
        }
    }

    // O and R toggle one option each and store nothing; digits, T and Z
    // are taken without effect; other keys are passed on.
    w->setVideoWinLayout(1, false);
    const QByteArray before = settingsBytes();
    QVideoWindow* selected = s.tile(w->selectedTile());
    QVERIFY(key(w, Qt::Key_O));
    QVERIFY(selected->isOriginalSizeEnable());
    QVERIFY(key(w, Qt::Key_R));
    QVERIFY(selected->isAspectRatioEnable() && selected->isOriginalSizeEnable());
    key(w, Qt::Key_O);
    key(w, Qt::Key_R);
    for (int code : {Qt::Key_1, Qt::Key_5, Qt::Key_9, Qt::Key_T, Qt::Key_Z})
        QVERIFY(key(w, code));
    QVERIFY(!key(w, Qt::Key_A));
    QVERIFY(!key(w, Qt::Key_0));
    QCOMPARE(settingsBytes(), before);

    // Escape leaves full screen.
    w->keepFullScreen();
    QVERIFY(w->bFullScreen);
    key(w, Qt::Key_Escape);
    QVERIFY(!w->bFullScreen);

    // No visible channel: up stays on page 0.
    const int shown = w->nNowChannelCount;
    w->nNowChannelCount = 0;
    key(w, Qt::Key_Up);
    QCOMPARE(w->monitorSetting.nSelectedPage[1], 0);
    w->nNowChannelCount = shown;
}

// Dropped on a tile of the current page: the dragged tile's channel, or for
// a drag from the camera tree its current camera, comes to that tile and the
// order is stored; in the one-tile layout the page turns instead.
void TestLiveInput::dropsExchangeChannels()
{
    LiveInputSession s;
    QVERIFY(s.start());
    MainWin* w = s.window;
    w->setAudio(true);
    const struct Row {
        const char* name;
        int layout, page, sourceTile;  // sourceTile -1: a camera from the tree
        int treeChannel, target;       // treeChannel -1: as the selection left it
        int sentAway;                  // channel no longer played, or -1
        QList<int> wantTiles;
        const char* key;
        const char* wantValue;  // null: nothing written
    } rows[] = {
        {"same page", 1, 0, 0, -1, 2, -1, {2, 1, 0, 3}, "channelid", "2,1,0,3,4,5,6,7"},
        // The tree's current item moved on (a press or an arrow key there
        // selects nothing): the dragged tile still brings its own channel.
        {"selected tile, tree elsewhere", 1, 0, 0, 3, 2, -1, {2, 1, 0, 3}, "channelid", "2,1,0,3,4,5,6,7"},
        {"from the tree to another page", 1, 1, -1, 0, 1, 5, {4, 0, 6, 7}, "channelid", "5,1,2,3,4,0,6,7"},
        {"one-tile layout", 0, 1, -1, 6, 0, 1, {6}, "selected_page", "6"},
        // A tile dropped on itself is ignored.
        {"dropped on itself", 1, 0, 2, 0, 2, -1, {0, 1, 2, 3}, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        w->resetDisplayOrder();
        w->setVideoWinLayout(row.layout, false);
        w->setVideoWinLayoutPage(row.page, 0);
        if (row.sourceTile >= 0) {
            // A title-bar drag: the tile is selected by its press.
            s.selectTile(row.sourceTile);
            w->nDragSourceWin = row.sourceTile;
        }
        if (row.treeChannel >= 0)
            w->vPanel->setCameraTreeSelectedItem(w->streamOfChannel(row.treeChannel));
        const QByteArray before = settingsBytes();
        drop(w, s.pictureCentre(row.target));
        w->nDragSourceWin = -1;
        QVERIFY2(tileChannels(w) == row.wantTiles,
                 qPrintable(QString("%1: %2").arg(row.name).arg(QDebug::toString(tileChannels(w)))));
        if (!row.key) {
            QVERIFY2(settingsBytes() == before, row.name);
            continue;
        }
        QCOMPARE(LiveWindowFixture::setting(w->getConfigString(row.layout), row.key), QByteArray(row.wantValue));
        QCOMPARE(w->selectedTile(), row.target);
        for (int i = 0; i < w->currentLayoutTiles(); ++i) {
            const QBaseStream* stream = s.tileStream(i);
            QVERIFY2(stream && stream->isEnabled(), row.name);
            QVERIFY2(stream->isAudioEnabled() == (i == row.target), row.name);
        }
        if (row.sentAway >= 0)
            QVERIFY2(!w->streamOfChannel(row.sentAway)->isEnabled(), row.name);
    }
}

void TestLiveInput::displayModeIsStoredForTheShownPosition()
{
    LiveInputSession s;
    QVERIFY(s.start());
    MainWin* w = s.window;
    w->setVideoWinLayoutPage(1, 1);  // position 5
    const char* section = w->getConfigString(kFourTileLayout);
    w->keepAspectRatioAction->trigger();
    QCOMPARE(LiveWindowFixture::setting(section, "display_mode"), QByteArray("0,0,0,0,0,2,0,0"));
    QVERIFY(s.tile(1)->isAspectRatioEnable());
    // Original size switches keep-aspect-ratio off.
    w->keepOriginalSizeAction->trigger();
    QCOMPARE(LiveWindowFixture::setting(section, "display_mode"), QByteArray("0,0,0,0,0,1,0,0"));
    QVERIFY(!s.tile(1)->isAspectRatioEnable());
    w->keepOriginalSizeAction->trigger();
    QCOMPARE(LiveWindowFixture::setting(section, "display_mode"), QByteArray("0,0,0,0,0,0,0,0"));
    // Deinterlacing is not stored.
    const QByteArray before = settingsBytes();
    w->deinterlaceAction->trigger();
    QVERIFY(s.tile(1)->isDeinterlaceEnable());
    QCOMPARE(settingsBytes(), before);
}

void TestLiveInput::cameraTreePressSelectsOrShowsThePage()
{
    LiveInputSession s;
    QVERIFY(s.start());
    MainWin* w = s.window;
    emit w->vPanel->controlPanelCameraTreePressed(w->streamOfChannel(2), false);
    QCOMPARE(w->selectedTile(), 2);
    // A camera on another page: a press does nothing, a double press shows it.
    emit w->vPanel->controlPanelCameraTreePressed(w->streamOfChannel(7), false);
    QCOMPARE(w->monitorSetting.nSelectedPage[1], 0);
    emit w->vPanel->controlPanelCameraTreePressed(w->streamOfChannel(7), true);
    QCOMPARE(w->monitorSetting.nSelectedPage[1], 1);
    QCOMPARE(w->selectedTile(), 3);
    // A pointer that is not one of the session's streams is ignored.
    int stranger = 0;
    emit w->vPanel->controlPanelCameraTreePressed(&stranger, true);
    QCOMPARE(w->selectedTile(), 3);
}

QTEST_MAIN(TestLiveInput)
#include "test_live_input.moc"
