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
#include <QTimer>

#include <array>

namespace {
const QColor kAreaColour(58, 63, 72);

// Whether the region holds every pixel of the rectangle (QRegion::contains
// answers whether they overlap).
bool holdsWhole(const QRegion& region, const QRect& rect)
{
    return !rect.isEmpty() && region.intersected(rect) == QRegion(rect);
}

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
        if (!tilesBehindTheirCamera().isEmpty())
            catchUpTimer->start();
    } else if (++nRepaintTick >= MainWinCounts::kIdleRepaintTicks) {
        nRepaintTick = 0;
        callRepaint();
    }
}

QRegion MainWin::tilesBehindTheirCamera() const
{
    QRegion behind;
    const int tiles = std::min(std::max(currentLayoutTiles(), 1), int(videoWin.size()));
    for (int i = 0; i < tiles; ++i) {
        if (videoWin[size_t(i)] && videoWin[size_t(i)]->behindItsCamera())
            behind += videoWin[size_t(i)]->paintedRect();
    }
    return behind;
}

// A late picture (a key frame takes longest to send and decode) can miss its
// tick while the next one comes before the tick after: the tick shows the
// late one and the tile runs a tick behind its camera. The ticks are only a
// little faster than a 30-fps camera, so it would stay behind for seconds,
// or draw a picture over to catch up. Half a tick after such a repaint the
// tiles still behind are repainted once more, alone: each picture is shown,
// and the tile is in step again by the next tick. Only tiles that got two
// pictures in one tick are repainted, so no tile is painted more often than
// its pictures come.
void MainWin::catchUpTimeout()
{
    if (nCurrentMode == 1 || isHidden())
        return;
    const QRegion behind = tilesBehindTheirCamera();
    if (behind.isEmpty())
        return;
    // The tiles' canvases cover their rectangles.
    const bool opaque = testAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    const auto tilesCatchingUp = [this](bool on) {
        for (QVideoWindow* tile : videoWin) {
            if (tile)
                tile->setCatchingUp(on);
        }
    };
    m_catchingUp = true;
    tilesCatchingUp(true);
    repaint(behind);
    tilesCatchingUp(false);
    m_catchingUp = false;
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

// A catch-up repaint paints only the tiles wholly inside its region: a
// tile's paint counts its picture as shown, also where the region clips it.
void MainWin::paintEvent(QPaintEvent* event)
{
    if (nCurrentMode == 1)
        return;
    const VideoArea area = videoArea();
    // The first tile's catch-up holds the area's top-left point as well.
    const bool wholeArea = !m_catchingUp && event->rect().contains(QPoint(area.x, area.y));
    if (!wholeArea && !m_catchingUp)
        return;
    QPainter painter(this);
    if (wholeArea) {
        for (const QRect& margin : videoAreaMargins(area)) {
            if (!margin.isEmpty())
                painter.fillRect(margin, kAreaColour);
        }
    }
    const int tiles = std::min(currentLayoutTiles(), int(videoWin.size()));
    for (int i = 0; i < tiles; ++i) {
        QVideoWindow* tile = videoWin[size_t(i)];
        if (tile && (wholeArea || holdsWhole(event->region(), tile->paintedRect())))
            tile->paint(painter);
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
