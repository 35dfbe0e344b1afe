// Where the tile lies and how it is drawn. The tile takes the window's area
// right of the search panel (when shown) and above the bar, or the whole
// window in full screen.
#include "playback/window/PlaybackWin.h"

#include "core/SessionGlobals.h"
#include "live/panels/HPanel.h"
#include "media/stream/QHttpPlaybackStream.h"
#include "playback/panels/PHPanel.h"
#include "playback/panels/PVPanel.h"
#include "playback/panels/PlaybackPanelLayout.h"
#include "video/QVideoWindow.h"

#include <QPainter>

void PlaybackWin::setVideoWinLayout()
{
    if (!videoWin)
        return;
    QRect area = rect();
    if (!bFullScreen) {
        area.setTop(kPlaybackPanelTop);
        area.setBottom(height() - PHPanel::kBarHeight - 1);
        if (bShowPVPanel)
            area.setLeft(kPlaybackPanelWidth);
    }
    videoWin->setGeometry(area.x(), area.y(), area.width(), area.height());
    videoWin->setLayoutIndex(0);
    videoWin->setStream(m_stream.data());
    videoWin->setSelected(true, false);
    if (m_stream)
        m_stream->setEnable(true);
    videoWin->show();
}

void PlaybackWin::showControlPanel()
{
    if (bFullScreen) {
        if (phPanel)
            phPanel->saveAndHide();
        if (pvPanel)
            pvPanel->saveAndHide();
        if (hPanel)
            hPanel->hide();
    } else {
        if (phPanel) {
            if (bShowPVPanel)
                phPanel->adjustWithVPanel();
            else
                phPanel->adjustWithoutVPanel();
            phPanel->restoreAndShow();
        }
        if (pvPanel) {
            if (bShowPVPanel)
                pvPanel->restoreAndShow();
            else
                pvPanel->saveAndHide();
        }
    }
    setVideoWinLayout();
    if (isHidden() && m_stream)
        m_stream->setEnable(false);
    drawVideoWin(true);
    updatePlaybackPanel();
}

void PlaybackWin::drawVideoWin(bool force)
{
    if (!videoWin || !videoWin->isShown())
        return;
    videoWin->updateVideoStatus(force);
    update();
}

void PlaybackWin::drawAllVideoWin(bool force, bool) { drawVideoWin(force); }

void PlaybackWin::repaintTimeout()
{
    if (videoWin && videoWin->hasNewFrame())
        update();
}

void PlaybackWin::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(58, 63, 72));
    painter.end();
    if (videoWin && videoWin->isShown())
        videoWin->paint(this);
}
