// The wheel zooms the selected tile (digitally, or through the camera's PTZ
// zoom) and the keys move the selection, the page and the layout.
#include "live/window/MainWin.h"

#include "core/DebugLog.h"
#include "media/stream/QHttpMonitorStream.h"
#include "video/QVideoWindow.h"
#include "widgets/focus/ScreenGroups.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {
// One notch of a wheel; smaller (touchpad) deltas do not count.
constexpr int kWheelNotch = 120;
constexpr int kWheelPtzZoomIn = 8;
constexpr int kWheelPtzZoomOut = 9;
constexpr int kWheelDigitalZoomIn = 10;
constexpr int kWheelDigitalZoomOut = 11;
}  // namespace

void MainWin::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (std::abs(delta) < kWheelNotch)
        return;
    // One event is one step, however far it turned.
    wheelStep(delta > 0 ? 1 : -1);
}

void MainWin::wheelStep(int step)
{
    QVideoWindow* tile = selectedTileWindow();
    if (!tile || !tile->stream())
        return;
    if (tile->isDigitalZoomEnable()) {
        if (tile->dZPTZFunction(step > 0 ? kWheelDigitalZoomIn : kWheelDigitalZoomOut) == 0)
            updateMonitorPanel();
        return;
    }
    if (!isSelectedChannelPTZPermission() || !isSelectedChannelPTZZoomEnabled())
        return;
    // The command waits for the recorder's reply and serves events
    // meanwhile: a wheel turn then is dropped, and the window may go.
    if (m_wheelCommandBusy)
        return;
    QHttpMonitorStream* stream = selectedMonitorStream();
    if (!stream)
        return;
    DebugOutput("wheelEvent: %d\n", step);
    const QPointer<MainWin> self(this);
    m_wheelCommandBusy = true;
    stream->sendPTZCommand(step > 0 ? kWheelPtzZoomIn : kWheelPtzZoomOut, nullptr, true);
    if (self)
        m_wheelCommandBusy = false;
}

void MainWin::changePage(int step)
{
    const int layout = monitorSetting.nVideoWinLayout;
    if (layout < 0 || layout >= kLiveLayoutCount)
        return;
    const int pages = pageCount();
    const int page = monitorSetting.nSelectedPage[layout];
    int next = page + step;
    // Without a visible channel there are no pages: stay on page 0.
    if (next < 0)
        next = std::max(pages - 1, 0);
    else if (next >= pages)
        next = 0;
    setVideoWinLayoutPage(next, 0);
}

void MainWin::keyPressEvent(QKeyEvent* event)
{
    const int layout = monitorSetting.nVideoWinLayout;
    const int tiles = std::max(currentLayoutTiles(), 1);
    QVideoWindow* tile = selectedTileWindow();
    const int key = event->key();
    switch (key) {
    case Qt::Key_Escape:
        bFullScreen = false;
        showControlPanel();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        setVideoWinLayout(layout != 0 ? 0 : monitorSetting.nPrevVideoWinLayout, false);
        break;
    case Qt::Key_Left:
        moveSelection(selectedTile() == 0 ? tiles - 1 : selectedTile() - 1);
        break;
    case Qt::Key_Right:
        moveSelection((selectedTile() + 1) % tiles);
        break;
    case Qt::Key_Up:
        changePage(-1);
        break;
    case Qt::Key_Down:
        changePage(1);
        break;
    case Qt::Key_PageUp:
        setVideoWinLayout(layout <= 0 ? nLayoutCount - 1 : layout - 1, false);
        break;
    case Qt::Key_PageDown:
        setVideoWinLayout((layout + 1) % nLayoutCount, false);
        break;
    case Qt::Key_O:
        if (tile)
            tile->setOriginalSize(!tile->isOriginalSizeEnable());
        break;
    case Qt::Key_R:
        if (tile)
            tile->setAspectRatio(!tile->isAspectRatioEnable());
        break;
    case Qt::Key_T:
    case Qt::Key_Z:
        break;
    default:
        if (key >= Qt::Key_1 && key <= Qt::Key_9)
            break;
        QWidget::keyPressEvent(event);
        break;
    }
}

bool MainWin::focusNextPrevChild(bool next)
{
    return ScreenGroups::leaveTiles(next) || QWidget::focusNextPrevChild(next);
}

void MainWin::keyReleaseEvent(QKeyEvent* event) { QWidget::keyReleaseEvent(event); }
