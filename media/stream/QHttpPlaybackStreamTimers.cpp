// The playback stream's replay and keep-alive timers: a data request that
// ended or failed is made again, a stalled one is given up and made again,
// and the session is kept alive.
#include "media/stream/QHttpPlaybackStream.h"

#include "core/DebugLog.h"
#include "recorder/ProtocolTimers.h"

#include <QTimer>

void QHttpPlaybackStream::timeOut()
{
    if (sender() == m_replayTimer) {
        m_replayTimer->stop();
        // A pause or a play answered while the next data request waited here
        // has moved the session on to Paused or Playing: the request is due
        // all the same, or no frame would come again.
        const bool due = nStatus == Getting || (m_dataRequestDue && (nStatus == Playing || nStatus == Paused));
        if (due && m_channelId != -1 && hasPlaybackRight()) {
            DebugOutput("QHttpPlaybackStream - replayTimer: %d %d\n", nStatus.load(), m_channelId);
            if (nStatus == Playing)
                nStatus = Getting;
            // A command under way holds the request back: it is tried again.
            if (doGet() != 0 && isBusy(CommandConnection))
                m_replayTimer->start(streamTimers().playbackReplayMs);
        }
        return;
    }
    if (sender() != m_keepAliveTimer)
        return;
    if (++m_idleTicks >= 4) {
        m_idleTicks = 0;
        // A keep-alive behind a command under way adds nothing.
        if (nStatus != Closed && commandReady() && !isBusy(CommandConnection))
            sessionCommand(PlayCommand::Live, false);
    }
    const HttpConnection::State state = m_connections.http(DataConnection)->state();
    if (!m_replayTimer->isActive() && (nStatus == Getting || nStatus == Playing) && hasPlaybackRight()
        && StreamConnections::transferring(state) && !m_reader.frameCompleted() && !isDataReadingHeld()) {
        DebugOutput("QHttpPlaybackStream - keepAliveTimer: %d %d %d %d\n", nStatus.load(), m_channelId, int(state),
                    int(m_reader.frameCompleted()));
        nStatus = Getting;
        doGet();
    } else {
        m_keepAliveTimer->start(streamTimers().playbackKeepAliveMs);
    }
    m_reader.clearFrameCompleted();
}
