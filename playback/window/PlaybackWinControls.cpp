// The bar's play buttons, the sound switch, the playback right, a channel
// the recorder drops and the end of a session by the recorder. The play
// state follows the user's requests; the recorder's replies to pause,
// resume, stop, file steps and direction are not examined. A reopen the
// recorder refuses leaves the session closed.
#include "playback/window/PlaybackWin.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "core/XmlConfig.h"
#include "media/avi/AviFileLock.h"
#include "media/stream/QHttpPlaybackStream.h"
#include "playback/panels/PHPanel.h"
#include "recorder/ProtocolTimers.h"
#include "video/QVideoWindow.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QSlider>
#include <QTimer>

PlaybackBarState PlaybackWin::playbackBarState() const
{
    PlaybackBarState state;
    state.playMode = nPlayMode;
    state.speed = getSelectedChannelPlaySpeed();
    state.backward = getSelectedChannelPlayDirection() != 0;
    state.digitalZoom = isSelectedChannelDigitalZoomEnabled();
    state.playable = isSelectedChannelPlayable();
    state.audioOn = bAudioOn;
    return state;
}

bool PlaybackWin::hasPlaybackRight() const { return m_stream && hasPlaybackRight(m_stream->channelId()); }

bool PlaybackWin::hasPlaybackRight(int channel) const
{
    if (channel < 0 || channel >= ProtocolCounts::kMaxChannels)
        return false;
    QMutexLocker guard(&rightsListLock());
    return playback_auth_list && playback_auth_list[channel] != 0;
}

void PlaybackWin::setSpeedSliderRange(int maximum)
{
    if (phPanel && phPanel->speedSlider())
        phPanel->speedSlider()->setRange(0, maximum);
}

void PlaybackWin::doPlaybackButtonActionPH(int index, bool clicked, bool checked)
{
    if (!videoWin || !m_stream)
        return;
    if (convertAviVideoProcessStop || convertAviAudioProcessStop) {
        convertAviVideoProcessStop = false;
        convertAviAudioProcessStop = false;
    }
    if (clicked) {
        if (!isSelectedChannelDigitalZoomEnabled())
            return;
        if (index == PHPanelButton::ZoomIn)
            zoomInPress();
        else if (index == PHPanelButton::ZoomOut)
            zoomOutPress();
        return;
    }
    DebugOutput("PlaybackWin--play button %d is released and %s!\n", index, checked ? "checked" : "unchecked");
    switch (index) {
    case PHPanelButton::Play:
        playOrPause();
        break;
    case PHPanelButton::Stop:
        stopPlayback();
        break;
    case PHPanelButton::PrevFile:
    case PHPanelButton::NextFile:
        resumeIfPaused(true);
        // Sent without waiting; the play state follows the request.
        if (m_stream && index == PHPanelButton::PrevFile)
            m_stream->doPrevFile(false);
        else if (m_stream)
            m_stream->doNextFile(false);
        break;
    case PHPanelButton::Reverse:
        reverseDirection();
        break;
    case PHPanelButton::DigitalZoom:
        toggleDigitalZoom();
        break;
    case PHPanelButton::ZoomIn:
        zoomInRelease();
        break;
    case PHPanelButton::ZoomOut:
        if (zoomOutTimer)
            zoomOutTimer->stop();
        break;
    case PHPanelButton::Audio:
        setAudio(!bAudioOn);
        break;
    default:
        break;
    }
}

void PlaybackWin::playOrPause()
{
    // A range whose camera the recorder no longer has, or the user may no
    // longer play back, cannot be played again.
    if (nPlayMode != kPlayPlaying && isSelectedChannelPlayable() && refuseUnplayableChannel(m_stream->channelId()))
        return;
    if (nPlayMode == kPlayPlaying) {
        m_stream->doPause(true);
        nPlayMode = kPlayPaused;
    } else if (nPlayMode == kPlayPaused) {
        if (bExportRan) {
            doSearch();
            return;
        }
        m_stream->doPlay(true);
        nPlayMode = kPlayPlaying;
        if (m_stream)
            setSpeedSliderRange(m_stream->direction ? PHPanelButtons::kBackwardSpeedSteps
                                                    : PHPanelButtons::kForwardSpeedSteps);
    } else {
        // Nothing to reopen once a session ended without frames.
        if (!hasPlaybackRight() || !isSelectedChannelPlayable())
            return;
        if (bExportRan) {
            doSearch();
            return;
        }
        // A reopen keeps the stream's frame counters: a session that ends
        // without frames then keeps the stored range and shows nothing.
        if (!reopenPlayRange())
            return;
        nPlayMode = kPlayPlaying;
        // The new session plays forward.
        setSpeedSliderRange(PHPanelButtons::kForwardSpeedSteps);
        if (phPanel && phPanel->timeSlider())
            phPanel->timeSlider()->setRange(0, int(m_playRange.realEndStamp - m_playRange.realStartStamp));
        if (m_stream) {
            m_stream->setEnable(true);
            m_stream->setAudioEnable(bAudioOn);
        }
        bSliderFollows = true;
    }
    updatePlaybackPanel();
}

bool PlaybackWin::reopenPlayRange()
{
    if (m_stream->doOpen(true) == 0)
        return true;
    DebugOutput("reopen--error-doOpen fail\n");
    // An open whose play was refused leaves a session on the recorder.
    if (m_stream && m_stream->nStatus != QHttpPlaybackStream::Closed)
        m_stream->doClose(true);
    if (m_stream)
        m_stream->setEnable(false);
    updatePlaybackPanel();
    return false;
}

void PlaybackWin::stopPlayback()
{
    if (nPlayMode == kPlayClosed)
        return;
    nPlayMode = kPlayClosed;
    if (m_stream->nStatus != QHttpPlaybackStream::Closed)
        m_stream->doClose(true);
    bSliderFollows = false;
    if (m_stream)
        m_stream->setEnable(false);
    setSpeedSliderRange(PHPanelButtons::kForwardSpeedSteps);
    updatePlaybackPanel();
}

void PlaybackWin::resumeIfPaused(bool refresh)
{
    if (nPlayMode != kPlayPaused || !m_stream)
        return;
    m_stream->doPlay(true);
    nPlayMode = kPlayPlaying;
    if (refresh)
        updatePlaybackPanel();
}

void PlaybackWin::reverseDirection()
{
    resumeIfPaused(false);
    if (!m_stream)
        return;
    if (m_stream->direction) {
        m_stream->doForward(true);
        setSpeedSliderRange(PHPanelButtons::kForwardSpeedSteps);
    } else {
        m_stream->doBackward(true);
        setSpeedSliderRange(PHPanelButtons::kBackwardSpeedSteps);
    }
    updatePlaybackPanel();
}

void PlaybackWin::toggleDigitalZoom()
{
    if (!videoWin)
        return;
    videoWin->enableDigitalZoom(!videoWin->isDigitalZoomEnable());
    videoWin->updateVideoStatus(false);
}

void PlaybackWin::setAudio(bool on)
{
    if (on == bAudioOn)
        return;
    bAudioOn = on;
    if (m_stream)
        m_stream->setAudioEnable(on);
    xmlcfg_set_bool(xmlcfg_settings_file().constData(), on, "playback_setting", "audio_on");
    updatePlaybackPanel();
}

void PlaybackWin::setAllPermission()
{
    if (m_stream && !hasPlaybackRight() && nPlayMode != kPlayClosed) {
        nPlayMode = kPlayClosed;
        if (m_stream->nStatus != QHttpPlaybackStream::Closed)
            m_stream->doClose(true);
        bSliderFollows = false;
        if (m_stream)
            m_stream->setEnable(false);
    }
    updatePlaybackPanel();
}

bool PlaybackWin::isChannelGone(int channel) const
{
    return channel < 0 || (m_presentChannels >= 0 && channel >= m_presentChannels);
}

bool PlaybackWin::isChannelUnplayable(int channel) const
{
    return isChannelGone(channel) || !hasPlaybackRight(channel);
}

// The bar is refreshed too: Play pressed on such a channel shows Play again.
bool PlaybackWin::refuseUnplayableChannel(int channel)
{
    if (!isChannelUnplayable(channel))
        return false;
    if (isChannelGone(channel))
        DebugOutput("PlaybackWin--channel %d is gone\n", channel);
    else
        DebugOutput("PlaybackWin--no playback right for channel %d\n", channel);
    warning(QCoreApplication::translate("PlaybackClass", "No recording files were found."));
    updatePlaybackPanel();
    return true;
}

// The close is sent without waiting for the answer (this runs inside the
// live window's status event, which must not serve events in a wait of its
// own) and the session is dropped here meanwhile: no data or keep-alive is
// asked for it, and the tile no longer shows its last picture and title.
void PlaybackWin::endSessionAtOnce(const char* reason)
{
    nPlayMode = kPlayClosed;
    if (m_stream->nStatus != QHttpPlaybackStream::Closed) {
        m_stream->doClose(false);
        m_stream->giveUpSession(reason);
    }
    bSliderFollows = false;
    m_stream->setEnable(false);
    setSpeedSliderRange(PHPanelButtons::kForwardSpeedSteps);
    if (videoWin)
        videoWin->updateVideoStatus(false);
}

// A session on a channel the recorder dropped ends at once.
void PlaybackWin::setPresentChannelCount(int count)
{
    m_presentChannels = count;
    if (m_stream && isChannelGone(m_stream->channelId()) && nPlayMode != kPlayClosed) {
        DebugOutput("PlaybackWin--the session's channel %d is gone\n", m_stream->channelId());
        endSessionAtOnce("its camera is gone");
    }
    updatePlaybackPanel();
}

// Rights taken away during a session end it as the login would have
// refused it; rights given later are read at Play and Search.
void PlaybackWin::recheckPlaybackRight()
{
    if (!m_stream || nPlayMode == kPlayClosed || hasPlaybackRight())
        return;
    DebugOutput("PlaybackWin--no playback right for channel %d now\n", m_stream->channelId());
    endSessionAtOnce("no playback right");
    updatePlaybackPanel();
}

// The recorder ended the session.
void PlaybackWin::playbackClosed()
{
    if (sender() != m_stream.data() || nPlayMode == kPlayClosed)
        return;
    if (isExportFileOpen() && exportGoesOnAfterEnd()) {
        updatePlaybackPanel();
        return;
    }
    nPlayMode = kPlayClosed;
    // Only a session whose range the recorder sent to its end ends an
    // export in full; one it no longer knows (a restart, a dropped session)
    // leaves the export short of its range.
    if (isExportFileOpen())
        m_exportRangeEnded = m_stream->isDataEnded();
    const bool noFrame = m_stream->framesReceived == 0;
    if (noFrame) {
        clearPlayRange();
        DebugOutput("No recording files were found!!\n");
    }
    bSliderFollows = false;
    // An export still writes the pictures and sound that came before the end.
    m_stream->endInput();
    setSpeedSliderRange(PHPanelButtons::kForwardSpeedSteps);
    updatePlaybackPanel();
    if (noFrame && !isExportFileOpen())
        warning(QCoreApplication::translate("PlaybackClass", "No recording files were found."));
}
