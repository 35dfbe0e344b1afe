// Where the tile lies, which panels show, and how the video area is drawn.
// The tile takes the part of the window between the panels (the video
// panel), or the whole window less a thin frame in full screen.
#include "playback/window/PlaybackWin.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "live/panels/HPanel.h"
#include "media/stream/QHttpPlaybackStream.h"
#include "playback/panels/PHPanel.h"
#include "playback/panels/PVPanel.h"
#include "playback/window/PlaybackWinTimers.h"
#include "video/QVideoWindow.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace {
const QColor kPlaybackWindowBackground(58, 63, 72);

int widthOf(const QWidget* widget) { return widget ? widget->width() : 0; }
int heightOf(const QWidget* widget) { return widget ? widget->height() : 0; }
}  // namespace

QRect PlaybackWin::videoPanelRect() const
{
    if (bFullScreen)
        return QRect(2, 1, width() - 4, height() - 2);
    const int side = bShowPVPanel ? widthOf(pvPanel) : 0;
    const int top = heightOf(hPanel);
    return QRect(side + 2, top + 1, width() - 4 - side, height() - 2 - top - heightOf(phPanel));
}

QRect PlaybackWin::repaintArea() const
{
    if (bFullScreen)
        return rect();
    const int side = bShowPVPanel ? widthOf(pvPanel) : 0;
    const int top = heightOf(hPanel);
    return QRect(side, top, width() - side, height() - top - heightOf(phPanel));
}

void PlaybackWin::placeTile()
{
    if (!videoWin)
        return;
    // One column and one row: the tile takes the whole video panel.
    const QRect panel = videoPanelRect();
    videoWin->setGeometry(panel.x(), panel.y(), panel.width(), panel.height());
    videoWin->setLayoutIndex(0);
    videoWin->setStream(m_stream.data());
}

void PlaybackWin::setVideoWinLayout()
{
    if (!videoWin)
        return;
    placeTile();
    if (m_stream) {
        DebugOutput("setVideoWinLayout for channel %d\n", m_stream->channelId());
        m_stream->setEnable(true);
    }
    videoWin->show();
    drawVideoWin(false);
}

void PlaybackWin::showControlPanel()
{
    if (!pvPanel || !phPanel || !hPanel || isHidden())
        return;
    if (bFullScreen) {
        if (!pvPanel->canBeClosed() || !phPanel->canBeClosed() || !hPanel->canBeClosed()) {
            // A bar dialog is open: the panels stay, and so does the flag.
            bFullScreen = false;
            return;
        }
        pvPanel->saveAndHide();
        phPanel->saveAndHide();
        hPanel->hide();
    } else {
        hPanel->show();
        phPanel->restoreAndShow();
        if (bShowPVPanel) {
            phPanel->adjustWithVPanel();
            pvPanel->restoreAndShow();
        } else if (pvPanel->canBeClosed()) {
            pvPanel->saveAndHide();
            phPanel->adjustWithoutVPanel();
        } else {
            bShowPVPanel = true;
        }
    }
    QCoreApplication::processEvents();
    placeTile();
    drawVideoWin(false);
    hPanel->clearFocus();
    phPanel->clearFocus();
    pvPanel->clearFocus();
    setFocus(Qt::OtherFocusReason);
    callRepaint();
    updatePlaybackPanel();
}

void PlaybackWin::callRepaint() { repaint(repaintArea()); }

void PlaybackWin::drawVideoWin(bool clear)
{
    if (!videoWin)
        return;
    if (clear)
        videoWin->clearLayoutPending();
    videoWin->drawBorder();
    videoWin->setSelected(true, false);
    if (m_stream)
        m_stream->setAudioEnable(bAudioOn);
    DebugOutput("PlaybackWin::drawVideoWin: %d, %d, %d\n", 0, 1, int(clear));
    videoWin->updateVideoStatus(true);
    update(repaintArea());
}

void PlaybackWin::drawAllVideoWin(bool, bool clear) { drawVideoWin(clear); }

// At most one synchronous repaint a tick, and none without a new picture
// (but a catch-up of a tile left behind, catchUpTimeout). The timer runs on
// through the repaint, so the ticks stay repaintAgainMs apart; the ticks of
// a hidden screen end.
void PlaybackWin::repaintTimeout()
{
    if (isHidden()) {
        if (repaintTimer)
            repaintTimer->stop();
        return;
    }
    m_repaintTicks.holdPeriod(playbackWinTimers().repaintAgainMs);
    if (videoWin && videoWin->hasNewFrame()) {
        repaint(repaintArea());
        if (videoWin->behindItsCamera() && catchUpTimer)
            catchUpTimer->start();
    }
}

// A late picture (a key frame, the longest to decode) that missed its tick
// while the next one did not leaves the tile a tick behind: half a tick
// after that tick it is repainted once more, so each picture is shown and
// the tile is in step by the next tick.
void PlaybackWin::catchUpTimeout()
{
    if (isHidden() || !videoWin || !videoWin->behindItsCamera())
        return;
    videoWin->setCatchingUp(true);
    repaint(repaintArea());
    videoWin->setCatchingUp(false);
}

void PlaybackWin::paintEvent(QPaintEvent* event)
{
    // The window's own background (its style sheet does not reach a plain
    // widget's fill), then the tile only when the update reaches the video
    // panel's corner.
    QPainter painter(this);
    painter.fillRect(event->rect(), kPlaybackWindowBackground);
    painter.end();
    if (nCurrentMode == 0 || !event->rect().contains(videoPanelRect().topLeft()))
        return;
    if (videoWin && videoWin->isShown())
        videoWin->paint(this);
}
