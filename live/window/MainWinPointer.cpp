// Pointer input over the tiles: a press selects a tile (the first press on
// a tile does nothing else), starts a title-bar drag, a PTZ position command
// or a digital-zoom gesture; moves follow the pointer with the cursor and
// cancel a pending menu; a right release opens the menu; a double click
// shows the selected channel alone and back.
#include "live/window/MainWin.h"

#include "core/DebugLog.h"
#include "core/TimeFunctions.h"
#include "live/window/MainWinTimers.h"
#include "media/stream/QHttpMonitorStream.h"
#include "video/QVideoWindow.h"
#include "widgets/boxes/FramedBoxLook.h"

#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {
// The recorder's PTZ command that centres the camera on a picture point,
// given on a 640 x 480 grid.
constexpr int kPtzPositionCommand = 14;
// sendPositionCommand scales to this grid, so the values sent do not depend on how large the tile
// is drawn.
constexpr int kPositionGridWidth = 640;
constexpr int kPositionGridHeight = 480;
}  // namespace

// Only the tiles of the current layout are tested, capped by the size of videoWin, so one left
// over from a larger layout cannot be hit. Null entries are skipped. The result is -1 between
// tiles, and callers must test for it before indexing videoWin.
int MainWin::tileAt(const QPoint& point) const
{
    const int tiles = std::min(currentLayoutTiles(), int(videoWin.size()));
    for (int i = 0; i < tiles; ++i) {
        if (videoWin[size_t(i)] && videoWin[size_t(i)]->tileRect().contains(point))
            return i;
    }
    return -1;
}

// Digital zoom is enough by itself; without it the channel needs both the user's PTZ right and the
// camera's set-position capability.
bool MainWin::canZoomOrPositionSelected() const
{
    return isSelectedChannelDigitalZoomEnabled()
        || (isSelectedChannelPTZPermission() && isSelectedChannelPTZSetPosEnabled());
}

void MainWin::setHandCursor(bool hand)
{
    // Pointer moves end up here again and again; an unchanged cursor returns before the pixmap is
    // loaded from the resources.
    if (hand == bHandCursor)
        return;
    bHandCursor = hand;
    if (hand)
        setCursor(QCursor(QPixmap(QStringLiteral(":/res/res/Hand_48.png")), 3, 3));
    else
        setCursor(FramedBoxLook::arrowCursor());
}

void MainWin::moveSelection(int tile)
{
    // The old tile is cleared first, while selectedTile() still names it.
    setSelected(selectedTile(), false, true);
    setSelected(tile, true, true);
    updateMonitorPanel();
}

void MainWin::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const int tile = tileAt(point);
    if (tile < 0)
        return;
    // A release while this timer runs opens the menu; a move or the timeout cancels it.
    if (event->button() == Qt::RightButton && !contextMenuTimer->isActive())
        contextMenuTimer->start(mainWinTimers().contextMenuMs);
    QVideoWindow* window = videoWin[size_t(tile)];
    if (monitorSetting.bEventHighlight && window->isHighlightEnable()) {
        DebugOutput("mousePressEvent--isHighlightEnable=%d\n", 1);
        window->setHighlightEnable(false);
        window->setHighlightSelected(false);
        window->setHighlightColor(false);
    }
    if (tile == selectedTile()) {
        pressSelectedTile(tile, point, event->button());
        return;
    }
    moveSelection(tile);
    // The selecting press comes without a move, so the cursor is changed here; the next move
    // decides again, with the picture area tested too.
    if (canZoomOrPositionSelected() && !bHandCursor)
        setHandCursor(true);
    // Unlike a press on the picture, one on the title bar acts at once, even when it is the press
    // that selects the tile.
    if (window->isCursorInTitleBarArea(point.x(), point.y()))
        startTitleBarDrag(tile, point);
    else
        callRepaint();
}

void MainWin::pressSelectedTile(int tile, const QPoint& point, Qt::MouseButton button)
{
    QVideoWindow* window = videoWin[size_t(tile)];
    if (window->isCursorInTitleBarArea(point.x(), point.y())) {
        startTitleBarDrag(tile, point);
        return;
    }
    if (!window->isCursorInValidArea(point.x(), point.y()))
        return;
    // Digital zoom takes the press whichever button it is: the return below keeps a PTZ position
    // command from being sent as well.
    if (window->isDigitalZoomEnable()) {
        if (button == Qt::LeftButton) {
            // The gesture starts where the button went down, also when no
            // move reported that point first.
            lastMousePos = point;
            startZoomGesture();
        } else if (button == Qt::RightButton) {
            nDZPressTime = GetTimerMS();
            // Tells zoomOutTimeout not to ask for a held left button; with true, this right-button
            // zoom would end at its first tick.
            bDZZoomOutByPanel = false;
            if (!zoomOutTimer->isActive())
                zoomOutTimer->start(mainWinTimers().zoomFirstMs);
        }
        return;
    }
    if (button == Qt::LeftButton && isSelectedChannelPTZPermission() && isSelectedChannelPTZSetPosEnabled())
        sendPositionCommand(window->pictureRect(), point);
}

void MainWin::sendPositionCommand(const QRect& picture, const QPoint& point)
{
    // An empty picture rectangle would make the divisions below divide by zero.
    QHttpMonitorStream* stream = selectedMonitorStream();
    if (!stream || picture.width() <= 0 || picture.height() <= 0)
        return;
    // Multiplying before dividing keeps the precision. In a picture at 100, 50 of size 320 x 240,
    // the point 260, 170 gives 160 * 640 / 320 = 320 and 120 * 480 / 240 = 240.
    const int x = (point.x() - picture.left()) * kPositionGridWidth / picture.width();
    const int y = (point.y() - picture.top()) * kPositionGridHeight / picture.height();
    char argument[32];
    // The doubled percent sign prints one, so 320 and 240 become "320%20240", with the space
    // between them URL-encoded.
    snprintf(argument, sizeof argument, "%d%%20%d", x, y);
    stream->sendPTZCommand(kPtzPositionCommand, argument, false);
}

// The window may be destroyed before this returns, so callers must not touch members afterwards.
void MainWin::startTitleBarDrag(int tile, const QPoint& point)
{
    const QRect rect = videoWin[size_t(tile)]->tileRect();
    // Qt disposes of the drag object after exec, and the drag owns its mime data, so neither is
    // deleted here.
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setText(QString());
    drag->setMimeData(data);
    const QPixmap strip(QStringLiteral(":/res/res/monitor/strip.png"));
    if (!strip.isNull() && rect.width() > 0 && rect.height() > 0)
        drag->setPixmap(strip.scaled(rect.size(), Qt::IgnoreAspectRatio));
    // The offset within the tile keeps the image under the pointer where it was grabbed: a tile at
    // 100, 50 pressed at 130, 58 gives 30, 8.
    drag->setHotSpot(point - rect.topLeft());
    // Set before exec, which returns only after the drop has been handled; -1 means that no drag
    // is under way.
    nDragSourceWin = tile;
    // The drag serves events until the drop; the window may go meanwhile.
    const QPointer<MainWin> self(this);
    drag->exec(Qt::MoveAction);
    if (self)
        nDragSourceWin = -1;
}

void MainWin::mouseMoveEvent(QMouseEvent* event)
{
    // Stored first because moveZoomGesture takes no point of its own.
    lastMousePos = event->position().toPoint();
    if (contextMenuTimer && contextMenuTimer->isActive())
        contextMenuTimer->stop();
    if (bDZLeftPressed) {
        moveZoomGesture();
        return;
    }
    followPointerWithCursor(lastMousePos);
}

void MainWin::followPointerWithCursor(const QPoint& point)
{
    const int tile = tileAt(point);
    const bool hand = tile >= 0 && tile == selectedTile() && canZoomOrPositionSelected()
        && videoWin[size_t(tile)]->isCursorInValidArea(point.x(), point.y());
    setHandCursor(hand);
}

void MainWin::mouseReleaseEvent(QMouseEvent* event)
{
    // Each left release comes through here, whether or not a zoom gesture was started.
    if (event->button() == Qt::LeftButton) {
        lastMousePos = event->position().toPoint();
        endZoomGesture();
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    // Ends the zooming out that a right press on the picture began, wherever the pointer is now.
    if (zoomOutTimer && zoomOutTimer->isActive())
        zoomOutTimer->stop();
    if (contextMenuTimer && contextMenuTimer->isActive()) {
        contextMenuTimer->stop();
        showContextMenu(event->globalPosition().toPoint());
    }
}

// Only stops the timer, so a right button held past contextMenuMs opens no menu on release.
void MainWin::contextMenuTimeout() { contextMenuTimer->stop(); }

void MainWin::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QHttpMonitorStream* stream = selectedMonitorStream();
    if (!stream || stream->getConnectionStatus() == QBaseStream::NotConfigured
        || (stream->permissionBits() & QBaseMonitorStream::PermissionLiveView) == 0)
        return;
    // Layout 0 is the single tile. From layout 3 a double click goes to 0; from 0 it goes to
    // nPrevVideoWinLayout.
    const int layout = monitorSetting.nVideoWinLayout;
    setVideoWinLayout(layout != 0 ? 0 : monitorSetting.nPrevVideoWinLayout, false);
}
