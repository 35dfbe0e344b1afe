// The recorder's channel count as it changes during a session. A channel the
// recorder no longer has leaves its stream without a channel: the stream
// stops asking for video, and its tile and the camera trees show the channel
// as not configured. A channel that comes back within the login's count gets
// its channel again and reconnects. Channels beyond the login's count wait
// for the next login, which sizes the layout tables, the settings' channel
// orders and the streams for them: growing them under a running layout
// would move pages and tiles under the user.
#include "live/window/MainWin.h"

#include "core/DebugLog.h"
#include "live/window/PlaybackScreen.h"
#include "media/stream/QHttpMonitorStream.h"
#include "recorder/KeloAgent.h"

#include <algorithm>

// The count is the agent's last reading, read without waiting on it. Until
// the login has given the streams their channels, and while the agent has
// no count the recorder named (its initial information cut short reads as
// 0 channels), nothing changes: neither is a recorder without cameras.
bool MainWin::applyChannelCount(const QPointer<MainWin>& self, unsigned serial, bool* applied)
{
    KeloAgent* agent = sessionAgent();
    if (!agent || m_presentChannels == kChannelsNotKnown || !agent->channelCountRead())
        return true;
    const int reported = std::clamp(agent->channelCount(), 0, kEventChannels);
    if (reported == m_reportedChannels)
        return true;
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
