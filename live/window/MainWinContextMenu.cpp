// The right button's menu over the tiles, built anew at each release: full
// screen, the selected tile's display options and, for a channel with more
// than one stream, the choice of stream; and the menu's actions.
#include "live/window/MainWin.h"

#include "core/DebugLog.h"
#include "live/model/StreamLabels.h"
#include "video/QVideoWindow.h"
#include "widgets/boxes/FramedBoxLook.h"
#include "widgets/style/SharedStyles.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <algorithm>

// Call this once: the actions outlive the menus, which are rebuilt at each release, and a second
// call would connect every slot twice, so that one click on a display option would toggle it on
// and off again. The slot of streamAction[k] is entry k of the table, so the order of the table is
// the order of the submenu.
void MainWin::connectInputActions()
{
    connect(keepAspectRatioAction, &QAction::triggered, this, &MainWin::keepAspectRatio);
    connect(deinterlaceAction, &QAction::triggered, this, &MainWin::doDeinterlace);
    connect(keepOriginalSizeAction, &QAction::triggered, this, &MainWin::keepOriginalSize);
    connect(streamAutoAction, &QAction::triggered, this, &MainWin::selectStreamAuto);
    void (MainWin::*const choices[kStreamActions])() = {&MainWin::selectStream0, &MainWin::selectStream1,
                                                        &MainWin::selectStream2, &MainWin::selectStream3,
                                                        &MainWin::selectStream4, &MainWin::selectStream5};
    for (int k = 0; k < kStreamActions; ++k)
        connect(streamAction[k], &QAction::triggered, this, choices[k]);
}

void MainWin::showContextMenu(const QPoint& globalPos)
{
    // Sequential mode ends before the menu opens and is not resumed when it closes.
    if (monitorSetting.bAutoSwitch)
        setAutoSwitch(false);
    // Children of the window: a logout inside exec deletes them with it.
    const QPointer<QMenu> menu = new QMenu(this);
    const QPointer<QMenu> streamMenu = new QMenu(this);
    menu->setStyle(SharedStyles::fusion());
    streamMenu->setStyle(SharedStyles::fusion());

    // Texts and check marks are set at each opening, because the actions keep what the previous
    // menu, perhaps for another tile, left on them.
    fullScreenAction->setText(tr("Full screen"));
    fullScreenAction->setChecked(bFullScreen);
    menu->addAction(fullScreenAction);
    QVideoWindow* tile = selectedTileWindow();
    // A tile without a stream gets a menu with the full screen entry alone.
    if (tile && tile->stream()) {
        keepOriginalSizeAction->setChecked(tile->isOriginalSizeEnable());
        keepAspectRatioAction->setChecked(tile->isAspectRatioEnable());
        deinterlaceAction->setChecked(tile->isDeinterlaceEnable());
        keepAspectRatioAction->setText(tr("Keep aspect ratio"));
        deinterlaceAction->setText(tr("Deinterlace"));
        keepOriginalSizeAction->setText(tr("Keep original size"));
        menu->addSeparator();
        menu->addAction(keepAspectRatioAction);
        menu->addAction(deinterlaceAction);
        menu->addAction(keepOriginalSizeAction);
        addStreamChoice(*menu, *streamMenu, tile);
    }
    menu->setCursor(FramedBoxLook::arrowCursor());
    // Blocks in an event loop of its own until the menu closes; the chosen action's slot has run
    // by then, so tile is not used after this.
    menu->exec(globalPos);
    // Either pointer is null if the window deleted its menu meanwhile, and deleting null does
    // nothing. The actions survive, since a menu does not own actions added to it this way.
    delete menu.data();
    delete streamMenu.data();
}

// Fills the submenu and hangs it in the menu only when there are at least two streams to choose
// from; otherwise streamMenu stays unattached.
void MainWin::addStreamChoice(QMenu& menu, QMenu& streamMenu, QVideoWindow* tile)
{
    streamMenu.setTitle(tr("Select stream"));
    streamAutoAction->setChecked(false);
    for (QAction* action : streamAction)
        action->setChecked(false);
    const std::vector<StreamInfo> streams = tile->getStreamInfo();
    StreamInfo now;
    now.nStreamId = -1;
    now.nResolution = 0;
    tile->getNowStreamSelect(&now);
    DebugOutput("nowStreamInfo--size=%d nowStreamSelect: %d %d %s\n", int(streams.size()), now.nStreamId,
                now.nResolution, now.strFcc.c_str());
    // Nonzero after selectStreamNumber had its number accepted, 0 under the automatic choice.
    const bool manual = tile->getStreamSelection() != 0;
    if (streams.size() <= 1)
        return;

    const int autoId = tile->getAutoStreamID();
    streamAutoAction->setText(QStringLiteral("Auto"));
    streamMenu.addAction(streamAutoAction);
    // Streams beyond the number of prepared actions are not listed.
    const int shown = std::min(int(streams.size()), kStreamActions);
    for (int k = 0; k < shown; ++k) {
        const StreamInfo& stream = streams[size_t(k)];
        char resolution[kStreamLabelBytes];
        char codec[kStreamLabelBytes];
        ResolutionToString(stream.nResolution, resolution);
        FccToString(stream.strFcc.c_str(), codec);
        streamAction[k]->setText(QString::asprintf("%s[%s]", resolution, codec));
        streamMenu.addAction(streamAction[k]);
        // The automatic entry names the stream it stands for; it stays plain "Auto" when that
        // stream is not among those listed.
        if (stream.nStreamId == autoId)
            streamAutoAction->setText(QString::asprintf("Auto(%s[%s])", resolution, codec));
        // The stream in use marks its own entry if it was picked by hand, else the automatic
        // entry, so at most one kind of choice appears checked.
        if (stream.nResolution == now.nResolution && stream.strFcc == now.strFcc && stream.nStreamId == now.nStreamId)
            (manual ? streamAction[k] : streamAutoAction)->setChecked(true);
    }
    menu.addSeparator();
    menu.addMenu(&streamMenu);
}

// The two modes exclude each other: with the aspect ratio kept, choosing original size clears the
// first and sets the second. Choosing it again clears that too and leaves both off.
void MainWin::toggleDisplayMode(bool originalSize)
{
    QVideoWindow* tile = selectedTileWindow();
    if (!tile || !tile->stream())
        return;
    if (originalSize) {
        if (tile->isAspectRatioEnable())
            tile->setAspectRatio(false);
        tile->setOriginalSize(!tile->isOriginalSizeEnable());
    } else {
        if (tile->isOriginalSizeEnable())
            tile->setOriginalSize(false);
        tile->setAspectRatio(!tile->isAspectRatioEnable());
    }
    checkAndSaveDisplayMode();
}

void MainWin::keepOriginalSize() { toggleDisplayMode(true); }
void MainWin::keepAspectRatio() { toggleDisplayMode(false); }

void MainWin::doDeinterlace()
{
    // The tile is looked up when the action fires, as the action carries none. Deinterlacing
    // leaves both size modes alone.
    QVideoWindow* tile = selectedTileWindow();
    if (tile && tile->stream())
        tile->setDeinterlace(!tile->isDeinterlaceEnable());
}

// A stream number the channel does not have falls back to the automatic
// choice.
void MainWin::selectStreamNumber(int index)
{
    QVideoWindow* tile = selectedTileWindow();
    if (!tile || !tile->stream())
        return;
    // The number and the mode are both set before the stream is selected again.
    const bool accepted = tile->setNowStreamSelect(index);
    tile->setStreamSelection(accepted ? 1 : 0);
    tile->reSelectStream();
    tile->updateVideoStatus(false);
}

void MainWin::selectStreamAuto()
{
    QVideoWindow* tile = selectedTileWindow();
    if (!tile || !tile->stream())
        return;
    // Takes the same path as a refused number, without trying one first.
    tile->setStreamSelection(0);
    tile->reSelectStream();
    tile->updateVideoStatus(false);
}
