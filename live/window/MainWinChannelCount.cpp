// The recorder's channel count as it changes during a session. A channel the
// recorder no longer has leaves its stream without a channel: the stream
// stops asking for video, and its tile and the camera trees show the channel
// as not configured. A channel that comes back within the login's count gets
// its channel again and reconnects. Channels beyond the login's count wait
// for the next login, which sizes the layout tables, the settings' channel
// orders and the streams for them: growing them under a running layout
// would move pages and tiles under the user. A login whose details named no
// count, though, sized nothing the recorder stood by: its session takes each
// larger count the recorder names as soon as it is read.
#include "live/window/MainWin.h"

#include "core/DebugLog.h"
#include "live/model/MonitorSettingFile.h"
#include "live/window/PlaybackScreen.h"
#include "media/stream/QHttpMonitorStream.h"
#include "recorder/KeloAgent.h"

#include <algorithm>

// The count is the agent's last reading, taken whole under its lock. Until
// the login has given the streams their channels, and while the agent has
// no count the recorder named (its initial information cut short reads as
// 0 channels), nothing changes: neither is a recorder without cameras.
bool MainWin::applyChannelCount(const QPointer<MainWin>& self, unsigned serial, bool* applied)
{
    KeloAgent* agent = sessionAgent();
    if (!agent || m_presentChannels == kChannelsNotKnown)
        return true;
    KeloAgent::ChannelCountReading reading = agent->channelCountReading();
    const int named = std::min(reading.namedCount(), kEventChannels);
    if (!m_loginCounted && named >= 0 && (named > nTotalChannel || !m_countKnown)) {
        if (named > nTotalChannel) {
            const Growth growth = growSession(self, serial, named);
            if (growth == Growth::SessionEnded)
                return false;
            if (growth == Growth::Failed)
                return true;
            *applied = true;
            reading = agent->channelCountReading();
        } else {
            m_countKnown = true;
        }
    }
    if (!reading.read)
        return true;
    const int reported = std::clamp(reading.count, 0, kEventChannels);
    if (reported == m_reportedChannels) {
        m_zeroReadingSeen = false;
        return true;
    }
    if (reported == 0 && m_presentChannels > 0 && !dropOfEveryChannelConfirmed(reading.number))
        return true;
    m_zeroReadingSeen = false;
    m_reportedChannels = reported;
    const int present = std::min(reported, nTotalChannel);
    DebugOutput("MainWin--the recorder has %d channels now, %d of the login's %d\n", reported, present, nTotalChannel);
    if (present == m_presentChannels)
        return true;
    m_presentChannels = present;

    // A stream's change of channel may serve events (the end of its request
    // under way), and a status event served then may change the count
    // again: each stream follows the count as it is when its turn comes.
    for (int channel = 0; channel < nTotalChannel; ++channel) {
        QHttpMonitorStream* stream = streamOfChannel(channel);
        const int id = channel < m_presentChannels ? channel : -1;
        if (!stream || stream->channelId() == id)
            continue;
        DebugOutput("MainWin--channel %d %s\n", channel, id < 0 ? "is gone" : "is back");
        stream->setChannelId(id);
        if (sessionEnded(self, serial))
            return false;
        stream->updateVideoStatus();
        *applied = true;
    }

    if (PlaybackScreen* playback = PlaybackScreens::current()) {
        playback->setPresentChannelCount(m_presentChannels);
        if (sessionEnded(self, serial))
            return false;
    }
    // A filter that leaves out channels without configuration lists the
    // channels again; a hidden window does so when it is shown again.
    if (nDisplayFilter != 0 && isVisible())
        setVideoWinLayout(monitorSetting.nVideoWinLayout, true);
    return true;
}

// One reply that names no channel, where channels were, may be a recorder's
// passing answer: every camera stops only when another reply agrees (the
// agent reads again at its next cycle).
bool MainWin::dropOfEveryChannelConfirmed(unsigned readingNumber)
{
    if (m_zeroReadingSeen && m_zeroReading != readingNumber)
        return true;
    if (!m_zeroReadingSeen)
        DebugOutput("MainWin--the recorder names no channel; waiting for its next reading\n");
    m_zeroReadingSeen = true;
    m_zeroReading = readingNumber;
    return false;
}

// The new streams are made and connected beyond nTotalChannel while status
// events are held back from the count (their waits serve events); the
// tables, the stored arrangement and the layout follow in one go. A growth
// that cannot be made leaves the session as it was, for a later reading to
// try again.
MainWin::Growth MainWin::growSession(const QPointer<MainWin>& self, unsigned serial, int channels)
{
    const int first = nTotalChannel;
    const int reported = m_reportedChannels;
    const int present = m_presentChannels;
    DebugOutput("MainWin--the recorder names %d channels; the session had %d\n", channels, first);
    m_presentChannels = m_reportedChannels = kChannelsNotKnown;
    const bool made = createStreams(first, channels) && configureStreams(self, serial, first, channels);
    if (sessionEnded(self, serial))
        return Growth::SessionEnded;
    if (!made || !sizeLayoutTables(channels)) {
        DebugOutput("MainWin--the session could not grow to %d channels\n", channels);
        retireStreams(first);
        m_reportedChannels = reported;
        m_presentChannels = present;
        return Growth::Failed;
    }
    nTotalChannel = channels;
    m_countKnown = true;
    // The recorder may still be bringing its cameras up: an arrangement
    // stored for more of them is kept in the file for a later stage and the
    // next login.
    readStoredArrangement();
    // Sequential mode, left off in memory while there was no page to turn.
    monitorSetting.bAutoSwitch = MonitorSettingFile::readAutoSwitch();
    if (!applyRights(self, serial, RightsUpdate::ChangedStreams))
        return Growth::SessionEnded;
    for (int channel = first; channel < nTotalChannel; ++channel) {
        if (QHttpMonitorStream* stream = streamOfChannel(channel))
            stream->setChannelId(channel);
        if (sessionEnded(self, serial))
            return Growth::SessionEnded;
    }
    m_presentChannels = m_reportedChannels = nTotalChannel;

    if (PlaybackScreen* playback = PlaybackScreens::current()) {
        playback->setPresentChannelCount(m_presentChannels);
        if (sessionEnded(self, serial))
            return Growth::SessionEnded;
    }
    resetTotalNowChannelID();
    if (isVisible())
        setVideoWinLayout(monitorSetting.nVideoWinLayout, true);
    if (sessionEnded(self, serial))
        return Growth::SessionEnded;
    return Growth::Grown;
}
