// The live window on screen: the video area between the bar and the side
// panel, repaints paced by the repaint timer, the painting of the area and
// its margins, and the panels and full screen.
#include "live/window/MainWin.h"

#include "core/SessionGlobals.h"
#include "live/panels/HPanel.h"
#include "live/panels/VPanel.h"
#include "live/window/MainWinTimers.h"
#include "video/QVideoWindow.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

#include <array>

namespace {
const QColor kAreaColour(58, 63, 72);

// The margins and strips paintEvent fills around the tiles.
std::array<QRect, 6> videoAreaMargins(const VideoArea& area)
{
    return {area.rightStrip, area.bottomStrip, area.lineAbove, area.lineBelow, area.columnLeft, area.columnRight};
}
}

VideoArea MainWin::videoArea() const
{
    const int layout = std::clamp(monitorSetting.nVideoWinLayout, 0, kLiveLayoutCount - 1);
    VideoAreaInput in;
    in.windowWidth = width();
    in.windowHeight = height();
    in.sidePanelWidth = vPanel ? vPanel->width() : 0;
    in.barHeight = hPanel ? hPanel->height() : 0;
    in.sidePanelShown = bShowVPanel && vPanel;
    in.fullScreen = bFullScreen;
    in.columns = winLayoutParm[layout].nColumns;
    in.rows = winLayoutParm[layout].nRows;
    return videoAreaFor(in);
}

bool MainWin::paintCoversVideoArea(const VideoArea& area) const
{
    if (nCurrentMode == 1)
        return false;
    m_videoAreaCover.start(area.repaintRect);
    for (const QRect& margin : videoAreaMargins(area))
        m_videoAreaCover.add(margin);
    const int tiles = std::min(currentLayoutTiles(), int(videoWin.size()));
    for (int i = 0; i < tiles; ++i) {
        if (videoWin[size_t(i)])
            m_videoAreaCover.add(videoWin[size_t(i)]->paintedRect());
    }
    return m_videoAreaCover.covered();
}

// When the margins and the tiles' canvases cover the rectangle wholly, the
// window's background is not filled under them first: every pixel of it
// would be painted over at once, thirty times a second.
void MainWin::callRepaint()
{
    const VideoArea area = videoArea();
    const bool opaque = paintCoversVideoArea(area);
    if (opaque)
        setAttribute(Qt::WA_OpaquePaintEvent, true);
    repaint(area.repaintRect);
    if (opaque)
        setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// The frame-rate limiter: at most one synchronous repaint a tick, and one
// every kIdleRepaintTicks ticks while no tile has a new picture. The timer
// runs on through the repaint, so the ticks stay repaintMs apart and a
// camera sending a picture every repaintMs has each one shown.
void MainWin::repaintTimeout()
{
    m_repaintTicks.holdPeriod(mainWinTimers().repaintMs);
    bool fresh = false;
    const int tiles = std::min(std::max(currentLayoutTiles(), 1), int(videoWin.size()));
    for (int i = 0; i < tiles && !fresh; ++i)
        fresh = videoWin[size_t(i)] && videoWin[size_t(i)]->hasNewFrame();
    if (fresh) {
        callRepaint();
    } else if (++nRepaintTick >= MainWinCounts::kIdleRepaintTicks) {
        nRepaintTick = 0;
        callRepaint();
    }
}

void MainWin::paintEvent(QPaintEvent* event)
{
    if (nCurrentMode == 1)
        return;
    const VideoArea area = videoArea();
    if (!event->rect().contains(QPoint(area.x, area.y)))
        return;
    QPainter painter(this);
    for (const QRect& margin : videoAreaMargins(area)) {
        if (!margin.isEmpty())
            painter.fillRect(margin, kAreaColour);
    }
    const int tiles = std::min(currentLayoutTiles(), int(videoWin.size()));
    for (int i = 0; i < tiles; ++i) {
        if (videoWin[size_t(i)])
            videoWin[size_t(i)]->paint(painter);
    }
}

bool MainWin::showControlPanel()
{
    if (!vPanel || !hPanel || isHidden())
        return false;
    if (bFullScreen) {
        if (!vPanel->canBeClosed() || !hPanel->canBeClosed())
            return false;
        vPanel->hide();
        hPanel->hide();
    } else {
        hPanel->show();
        if (bShowVPanel) {
            vPanel->show();
        } else {
            if (!vPanel->canBeClosed())
                return false;
            vPanel->hide();
        }
    }
    QCoreApplication::processEvents();
    placeTiles();
    const int tiles = std::min(currentLayoutTiles(), int(videoWin.size()));
    for (int i = 0; i < tiles; ++i)
        drawVideoWin(i, true);
    hPanel->clearFocus();
    vPanel->clearFocus();
    setFocus(Qt::OtherFocusReason);
    callRepaint();
    return true;
}

void MainWin::keepFullScreen()
{
    bFullScreen = !bFullScreen;
    if (!showControlPanel())
        bFullScreen = !bFullScreen;
}

void MainWin::drawVideoWin(int tile, bool force)
{
    if (tile < 0 || tile >= int(videoWin.size()) || !videoWin[size_t(tile)])
        return;
    QVideoWindow* window = videoWin[size_t(tile)];
    window->drawBorder();
    setSelected(tile, tile == selectedTile(), false);
    window->updateVideoStatus(force);
}

void MainWin::drawAllVideoWin(bool force)
{
    const int tiles = std::max(currentLayoutTiles(), 1);
    for (int i = 0; i < tiles; ++i)
        drawVideoWin(i, force);
}

void MainWin::updateMonitorPanel()
{
    if (nCurrentMode != 0 || bFullScreen)
        return;
    if (hPanel)
        hPanel->updatePanel();
    if (bShowVPanel && vPanel)
        vPanel->updateMonitorPanel();
}

void MainWin::placeTiles()
{
    const int layout = std::clamp(monitorSetting.nVideoWinLayout, 0, kLiveLayoutCount - 1);
    const VideoArea area = videoArea();
    TileRect rects[kTileCount];
    const int placed = placeLayoutTiles(layout, area.x, area.y, area.rawWidth, area.rawHeight, rects, kTileCount);
    for (int i = 0; i < placed && i < int(videoWin.size()); ++i) {
        if (QVideoWindow* tile = videoWin[size_t(i)]) {
            tile->setGeometry(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
            tile->setLayoutIndex(layout);
        }
    }
}
