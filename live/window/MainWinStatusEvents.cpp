// The live window's part in the recorder's status events (camera changes,
// changed stream lists, states, rights and channel count, a new web port,
// the end of the session), the save-and-restore event, and the control
// bar's buttons.
#include "live/window/MainWin.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "core/ThreadHandOver.h"
#include "live/panels/HPanel.h"
#include "live/panels/VPanel.h"
#include "live/window/MainWinTimers.h"
#include "live/window/PlaybackScreen.h"
#include "media/stream/QHttpMonitorStream.h"
#include "recorder/MyServerStatusUpdateEvent.h"
#include "video/QVideoWindow.h"
#include "widgets/focus/MyServerSaveAndRestoreEvent.h"

#include <QApplication>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

bool sessionCredentialsSet() { return szLoginUser[0] != '\0' && szLoginPass[0] != '\0'; }

// The change arrays hold one entry per channel id below their size.
bool cameraChanged(const MyServerStatusUpdateEvent& event, int channel)
{
    return channel >= 0 && channel < MyServerStatusUpdateEvent::kCameraChangeCount && event.cameraChanges[channel] != 0;
}

bool channelStatusChanged(const MyServerStatusUpdateEvent& event, int channel)
{
    return channel >= 0 && channel + 1 < MyServerStatusUpdateEvent::kServerChangeCount
        && event.serverChanges[channel + 1] != 0;
}

}  // namespace

void MainWin::customEvent(QEvent* event)
{
    ThreadHandOver::acquire(event);  // the status agent's, posted by its thread
    if (m_holdingEvents) {
        holdEvent(event);
        return;
    }
    if (event->type() == MyServerSaveAndRestoreEvent::kType) {
        if (static_cast<MyServerSaveAndRestoreEvent*>(event)->hide())
            saveAndHide();
        else
            restoreAndShow();
        return;
    }
    if (event->type() != MyServerStatusUpdateEvent::kType)
        return;
    // After a logout the events still queued are dropped.
    if (!sessionCredentialsSet())
        return;
    handleStatusEvent(*static_cast<MyServerStatusUpdateEvent*>(event));
}

void MainWin::holdEvent(const QEvent* event)
{
    if (event->type() == MyServerSaveAndRestoreEvent::kType) {
        m_heldEvents.push_back(
            std::make_unique<MyServerSaveAndRestoreEvent>(static_cast<const MyServerSaveAndRestoreEvent*>(event)->hide()));
    } else if (event->type() == MyServerStatusUpdateEvent::kType) {
        const auto* status = static_cast<const MyServerStatusUpdateEvent*>(event);
        auto copy = std::make_unique<MyServerStatusUpdateEvent>();
        std::copy(std::begin(status->serverChanges), std::end(status->serverChanges), copy->serverChanges);
        std::copy(std::begin(status->cameraChanges), std::end(status->cameraChanges), copy->cameraChanges);
        copy->newWebPort = status->newWebPort;
        copy->sender = status->sender;
        copy->logout = status->logout;
        m_heldEvents.push_back(std::move(copy));
    }
}

void MainWin::postHeldEvents()
{
    m_holdingEvents = false;
    for (std::unique_ptr<QEvent>& held : m_heldEvents)
        QCoreApplication::postEvent(this, held.release());
    m_heldEvents.clear();
}

void MainWin::handleStatusEvent(const MyServerStatusUpdateEvent& event)
{
    if (event.logout != 0) {
        DebugOutput("MainWin::customEvent--doLogout\n");
        doLogout();
        return;
    }
    const QPointer<MainWin> self(this);
    const unsigned serial = m_sessionSerial;
    if (event.newWebPort > 0) {
        DebugOutput("server http port change to %d\n", event.newWebPort);
        if (PlaybackScreen* playback = PlaybackScreens::current())
            playback->doPortChanged(event.newWebPort);
        if (sessionEnded(self, serial))
            return;
        doPortChanged(event.newWebPort);
        if (sessionEnded(self, serial))
            return;
        szNvrPort = event.newWebPort;
    }

    // Rights read after the login, or changed since, reach their streams: a
    // stream that gains the live view connects at its next retry.
    bool changed = false;
    if (!applyRights(self, serial, RightsUpdate::ChangedStreams, &changed))
        return;
    if (PlaybackScreen* playback = PlaybackScreens::current()) {
        playback->recheckPlaybackRight();
        if (sessionEnded(self, serial))
            return;
    }
    // Channels the recorder dropped stop; channels it got back reconnect.
    if (!applyChannelCount(self, serial, &changed))
        return;
    changed = checkChangedCameras(event) || changed;
    if (sessionEnded(self, serial))
        return;
    changed = refreshChangedTiles(event) || changed;
    if (sessionEnded(self, serial))
        return;

    if (changed || event.serverChanges[0] != 0)
        refreshPanelsAfterStatus();
    if (hPanel)
        hPanel->checkEventLog();
    nEventLogRounds = MainWinCounts::kEventLogBurstRounds;
    nEventLogTick = 1;
    bEventLogBurst = true;
}

void MainWin::refreshPanelsAfterStatus()
{
    if (nCurrentMode == 0 && !bFullScreen) {
        if (hPanel)
            hPanel->updatePanel();
        if (bShowVPanel && vPanel)
            vPanel->updateMonitorPanel();
    }
    if (PlaybackScreen* playback = PlaybackScreens::current())
        playback->updatePlaybackPanel();
}

// The count read while the login set up its streams: the status events of
// that time left it alone, and the agent posts none while nothing changes.
void MainWin::followChannelCountAfterLogin()
{
    const QPointer<MainWin> self(this);
    const unsigned serial = m_sessionSerial;
    QMetaObject::invokeMethod(
        this,
        [this, self, serial] {
            bool changed = false;
            if (sessionEnded(self, serial) || !applyChannelCount(self, serial, &changed))
                return;
            if (changed)
                refreshPanelsAfterStatus();
        },
        Qt::QueuedConnection);
}

// A stream reconnects when its camera changed state (unless a reconnect is
// already pending); the reconnect may serve events.
bool MainWin::checkChangedCameras(const MyServerStatusUpdateEvent& event)
{
    const QPointer<MainWin> self(this);
    const unsigned serial = m_sessionSerial;
    bool changed = false;
    for (size_t i = 0; i < monitorStream.size(); ++i) {
        QHttpMonitorStream* stream = monitorStream[i];
        if (!stream || !cameraChanged(event, stream->channelId()))
            continue;
        DebugOutput("camera status for channel %d changed\n", stream->channelId());
        stream->checkConnectionStatus();
        changed = true;
        if (sessionEnded(self, serial))
            return changed;
    }
    return changed;
}

// The tiles shown: a channel whose state changed may offer other streams
// now; its tile chooses again and redraws its status.
bool MainWin::refreshChangedTiles(const MyServerStatusUpdateEvent& event)
{
    const QPointer<MainWin> self(this);
    const unsigned serial = m_sessionSerial;
    bool changed = false;
    const int tiles = std::min(currentLayoutTiles(), int(videoWin.size()));
    for (int i = 0; i < tiles; ++i) {
        QVideoWindow* tile = videoWin[size_t(i)];
        QBaseStream* stream = tile ? tile->stream() : nullptr;
        if (!stream)
            continue;
        const int channel = stream->channelId();
        const bool statusChanged = channelStatusChanged(event, channel);
        if (statusChanged) {
            tile->reSelectStream();
            changed = true;
            if (sessionEnded(self, serial))
                return changed;
        }
        if (statusChanged || cameraChanged(event, channel))
            tile->updateVideoStatus(false);
    }
    return changed;
}

void MainWin::doPortChanged(int port)
{
    const QPointer<MainWin> self(this);
    const unsigned serial = m_sessionSerial;
    const QString address = QString::fromLocal8Bit(szNvrIpAddr);
    for (size_t i = 0; i < monitorStream.size(); ++i) {
        if (QHttpMonitorStream* stream = monitorStream[i])
            stream->setHost(address, uint(port));
        if (sessionEnded(self, serial))
            return;
    }
}

void MainWin::doMonitorButtonActionH(int index, bool clicked, bool checked)
{
    if (clicked)
        return;
    DebugOutput("MainWin--button %d is released and %s!\n", index, checked ? "checked" : "unchecked");
    if (index >= OneChannelButton && index <= SixteenChannelsButton) {
        setVideoWinLayout(index - OneChannelButton, false);
        return;
    }
    switch (index) {
    case PlaybackModeButton:
        if (PlaybackScreen* playback = PlaybackScreens::current()) {
            nCurrentMode = 1;
            saveAndHide();
            playback->restoreAndShow();
        }
        break;
    case ConfigurationButton:
        doBasicSetting();
        break;
    case PanelButton:
        bShowVPanel = !bShowVPanel;
        if (!showControlPanel())
            bShowVPanel = !bShowVPanel;
        break;
    case FullScreenButton: {
        const bool before = bFullScreen;
        bFullScreen = true;
        if (!showControlPanel())
            bFullScreen = before;
        break;
    }
    case SequentialModeButton:
        setAutoSwitch(!monitorSetting.bAutoSwitch);
        break;
    case LogoutButton:
        doLogout();
        break;
    default:
        break;
    }
}

// The recorder's configuration is not reachable from this client; the
// entry only reports itself.
void MainWin::doBasicSetting()
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    DebugOutput("send hup signal to basicsetting from monitor\n");
    QApplication::restoreOverrideCursor();
}

void MainWin::connectBar()
{
    if (!hPanel)
        return;
    connect(hPanel, &HPanel::controlHPanelButtonReleased, this, &MainWin::doMonitorButtonActionH, Qt::UniqueConnection);
    connect(hPanel, &HPanel::controlHPanelButtonClicked, this, &MainWin::doMonitorButtonActionH, Qt::UniqueConnection);
    connect(hPanel, &HPanel::controlPanelPageComboboxChanged, this, &MainWin::doMonitorComboboxAction,
            Qt::UniqueConnection);
}

void MainWin::disconnectBar()
{
    if (hPanel)
        hPanel->disconnect(this);
}
