// Leaving the live view for playback and coming back, and the logout.
#include "live/window/MainWin.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "live/events/QEventSequenceNum.h"
#include "live/login/FramePwdInputKb.h"
#include "live/panels/HPanel.h"
#include "live/panels/VPanel.h"
#include "live/window/MainWinTimers.h"
#include "live/window/PlaybackScreen.h"
#include "media/stream/QHttpMonitorStream.h"
#include "recorder/KeloMultiAgent.h"
#include "video/QVideoWindow.h"
#include "widgets/focus/ScreenGroups.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstring>

void MainWin::saveAndHide()
{
    abandonManualRecording();
    if (isHidden())
        return;
    if (hPanel)
        hPanel->closeOpenDialogs();
    if (!bFullScreen && bShowVPanel && vPanel) {
        vPanel->saveAndHide();
        vPanel->clearFocus();
    }
    bShowDateTime = false;
    clearFocus();
    setMouseTracking(false);
    if (autoSwitchTimer)
        autoSwitchTimer->stop();
    if (repaintTimer)
        repaintTimer->stop();
    if (catchUpTimer)
        catchUpTimer->stop();
    setLayoutTilesShown(false);
    disconnectBar();
    hide();
}

void MainWin::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ScreenGroups::setShown(this, hPanel, vPanel, nullptr);
}

void MainWin::restoreAndShow()
{
    if (!isHidden())
        return;
    show();
    setMouseTracking(true);
    if (!bFullScreen && hPanel)
        hPanel->show();
    if (!bFullScreen && bShowVPanel && vPanel)
        vPanel->restoreAndShow();
    connectBar();
    setFocus(Qt::OtherFocusReason);
    setVideoWinLayout(monitorSetting.nVideoWinLayout, true);
    bShowDateTime = true;
    updateDateTime();
    if (repaintTimer)
        repaintTimer->start(mainWinTimers().repaintFirstMs);
    DebugOutput("MainWin: live view shown\n");
}

void MainWin::doLogout()
{
    if (szLoginUser[0] == '\0' || szLoginPass[0] == '\0')
        return;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The event-log poller polls with its own copy of the login values; its
    // poll under way ends and no other is made.
    if (eventSeq)
        eventSeq->endSession();
    // From here on status events are ignored.
    std::memset(szLoginUser, 0, sizeof szLoginUser);
    std::memset(szLoginPass, 0, sizeof szLoginPass);
    bNoLogin = false;
    // Whichever screen is shown, the next session starts on the live one.
    nCurrentMode = 0;
    const QPointer<MainWin> self(this);
    if (PlaybackScreen* playback = PlaybackScreens::current())
        playback->doPlaybackLogout();
    if (self.isNull())
        return;
    doMonitorLogout();
    disconnectBar();
    if (hPanel) {
        hPanel->saveAndHide();
        hPanel->clearFocus();
    }
    if (loginWin) {
        DebugOutput("monitor doLogout: loginWin show\n");
        loginWin->show();
    }
    QApplication::restoreOverrideCursor();
    DebugOutput("monitor doLogout end\n");
}

// The streams are unbound from their tiles before the agent goes: a
// decoding thread asks the agent's channel records while it draws into a
// tile. The streams are retired, not deleted here: the logout may run
// inside one of their waits.
void MainWin::doMonitorLogout()
{
    abandonManualRecording();
    ++m_sessionSerial;
    const bool shown = !isHidden();
    const int tiles = std::min(currentLayoutTiles(), int(videoWin.size()));
    for (int i = 0; i < int(videoWin.size()); ++i) {
        QVideoWindow* tile = videoWin[size_t(i)];
        if (!tile)
            continue;
        if (QBaseStream* stream = tile->stream(); stream && shown && i < tiles)
            stream->setEnable(false);
        if (shown && i < tiles)
            tile->hide();
        tile->setStream(nullptr);
    }
    for (const QPointer<QHttpMonitorStream>& stream : monitorStream) {
        if (stream)
            stream->setEnable(false);
    }

    if (masterAgent) {
        masterAgent->StopService();
        delete masterAgent;
        masterAgent = nullptr;
    }

    if (checkGuestTimer)
        checkGuestTimer->stop();
    if (vPanel)
        vPanel->setDateTimeText(QString(), QString());
    bEventLogBurst = false;
    nEventLogRounds = 0;
    nEventLogTick = 1;
    nShownMonth = nShownDay = nShownHour = nShownMinute = 0;
    nCheckGuestTick = 0;
    bShowDateTime = false;
    stopSessionTimers();

    retireStreams();

    if (!bFullScreen && bShowVPanel && vPanel) {
        vPanel->saveAndHide();
        vPanel->clearFocus();
    }
    if (repaintTimer)
        repaintTimer->stop();
    if (catchUpTimer)
        catchUpTimer->stop();
    clearFocus();
    setMouseTracking(false);
    hide();
}

// Every timer but the highlight's and the repaint's.
void MainWin::stopSessionTimers()
{
    for (QTimer* timer : {cpuSliderTimer, contextMenuTimer, cpuTimer, ptzTimer, profileTimer, touchAndGoTimer,
                          zoomOutTimer, zoomInTimer, autoSwitchTimer}) {
        if (timer)
            timer->stop();
    }
}

void MainWin::retireStreams(int first)
{
    for (size_t channel = size_t(std::max(first, 0)); channel < monitorStream.size(); ++channel) {
        QHttpMonitorStream* stream = monitorStream[channel];
        if (!stream)
            continue;
        stream->m_pAgent = nullptr;
        stream->retire();
        stream->deleteLater();
    }
    if (size_t(std::max(first, 0)) < monitorStream.size())
        monitorStream.resize(size_t(std::max(first, 0)));
}

void MainWin::stopMasterAgent()
{
    if (masterAgent)
        masterAgent->StopService();
}
