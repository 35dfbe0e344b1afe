/*
 * Keeps one channel's live stream running and carries its PTZ commands. rePlay sends the
 * getstream.cgi request on the data connection that was idle; received frames pass through
 * frameReady into the decode queue, and postDecode marks the stream connected and starts the
 * capability query. When a request ends, dataFinished arms the replay timer, and timeOut turns
 * timer events into a new round or a resent command. Commands run one at a time: m_commandReady is
 * false from sendPTZCommand until the command is over, and m_lastCommand tells the reply handlers
 * what was asked. Before init has succeeded, rePlay does nothing.
 */
#include "media/stream/QHttpMonitorStream.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "media/decode/CodecPluginInterface.h"
#include "media/stream/ManualRecordingRequest.h"
#include "media/stream/PtzReplies.h"
#include "media/stream/StreamClock.h"
#include "recorder/ProtocolTimers.h"

#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
constexpr const char* MonitorLogSource = "qhttpmonitorstream";
constexpr int CapabilityQuery = 16;
constexpr int PresetQuery = 15;
// Not a real command number: sendPTZCommand then sends the stored m_commandUrl once more and
// leaves m_lastCommand alone, so the reply is still read as that of the first asking.
constexpr int ResendCommand = -1;
constexpr int PresetsBit = 0x10;
}

QHttpMonitorStream::QHttpMonitorStream(QObject* parent, QCodecPool* pool, int index)
    : QBaseMonitorStream(parent, pool), m_reader(FrameReader::Source::Live, *this),
      m_connections(*this, *this, m_reader, ConnectionCount, CommandConnection, MonitorLogSource, "monitor"),
      m_index(index)
{
}

QHttpMonitorStream::~QHttpMonitorStream()
{
    // Closed while the timers still exist, because dataFinished and commandFinished use them
    // without a null test.
    m_connections.close();
    for (QTimer* timer : {m_replayTimer, m_retryTimer, m_watchdog, m_commandLimit}) {
        if (timer) {
            timer->stop();
            delete timer;
        }
    }
    m_replayTimer = m_retryTimer = m_watchdog = m_commandLimit = nullptr;
    stopProcess();
}

int QHttpMonitorStream::init()
{
    if (QBaseStream::init() != 0)
        return -1;
    m_watchdog = new QTimer(this);
    m_replayTimer = new QTimer(this);
    m_retryTimer = new QTimer(this);
    m_commandLimit = new QTimer(this);
    // Named for the tests, which find them by these names.
    m_watchdog->setObjectName(QStringLiteral("watchdogTimer"));
    m_replayTimer->setObjectName(QStringLiteral("replayTimer"));
    m_retryTimer->setObjectName(QStringLiteral("retryTimer"));
    m_commandLimit->setObjectName(QStringLiteral("commandLimitTimer"));
    m_commandLimit->setSingleShot(true);
    // All four share one slot, and timeOut tells them apart by sender(). Only the command limit is
    // single-shot; the others repeat until a branch there or rePlay stops them.
    for (QTimer* timer : {m_watchdog, m_replayTimer, m_retryTimer, m_commandLimit}) {
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, &QHttpMonitorStream::timeOut);
    }
    m_connections.open();
    return 0;
}

// A new address, port or user waits behind no open request: the requests
// are ended here, and the live request is made again once the change is in.
bool QHttpMonitorStream::endOpenRequests()
{
    const bool wasStreaming = m_connections.abortOpen(&StreamConnection::hasWork);
    // commandFinished returns early for an aborted command and does not free the connection, so it
    // is freed here; otherwise later commands would be refused with -2.
    m_commandReady = true;
    return wasStreaming;
}

void QHttpMonitorStream::setHost(const QString& address, uint port)
{
    const bool wasStreaming = endOpenRequests();
    if (m_connections.setHost(address, port) && wasStreaming)
        rePlay(false);
}

void QHttpMonitorStream::setUser(const QString& user, const QString& password)
{
    const bool wasStreaming = endOpenRequests();
    if (m_connections.setUser(user, password) && wasStreaming)
        rePlay(false);
}

bool QHttpMonitorStream::isReplayPending() const { return m_replayTimer && m_replayTimer->isActive(); }

void QHttpMonitorStream::setAllPermission(bool liveView, bool ptz, bool audio)
{
    m_nPermission = (liveView ? PermissionLiveView : 0) | (ptz ? PermissionPtz : 0) | (audio ? PermissionAudio : 0);
    // The new rights are already stored, so rePlay ends the running request, finds live view not
    // allowed and only arms the replay timer. That timer comes back every liveRetryMs, which is
    // how a right granted later starts the stream again.
    if (!liveView && connectionStatus() > Disconnected) {
        DebugOutput("no permission, kill old http %d for channel %d\n", activeConnection(), m_channelId);
        DebugOutput("setAllPermission - kill old http %d for channel %d\n", activeConnection(), m_channelId);
        m_reconnectCount = 0;
        rePlay(true);
    }
    updateVideoStatus();
}

// A negative id means no channel. The status is set before rePlay, which reads it: with
// NotConfigured it only arms the retry. An open request is aborted only when there was a channel
// before, so going from -1 to 4 passes false and from 4 to 7 passes true.
void QHttpMonitorStream::setChannelId(int id)
{
    if (id == m_channelId)
        return;
    const int old = m_channelId;
    m_channelId = id;
    m_reader.setChannel(id);
    if (id < 0)
        setConnectionStatus(NotConfigured);
    else
        getConnectionStatus();
    rePlay(old >= 0);
}

void QHttpMonitorStream::changeStream() { rePlay(true); }

void QHttpMonitorStream::checkConnectionStatus()
{
    m_reconnectCount = 0;
    if (!isReplayPending())
        changeStream();
}

// Starts a new round: ends the old request if asked, then asks for the stream on the other data
// connection with the frame state reset. Both timers are stopped first, so that neither starts a
// second round meanwhile.
void QHttpMonitorStream::rePlay(bool abortFirst)
{
    if (!m_replayTimer)
        return;
    m_replayTimer->stop();
    m_watchdog->stop();
    if (abortFirst) {
        HttpConnection* http = m_connections.http(activeConnection());
        // State and id are read before the abort, which may change them. Only a request that was
        // really transferring is waited for: dataFinished sets m_abortDone when it ends, and the
        // wait lasts at most commandWaitLimitMs.
        const HttpConnection::State state = http->state();
        const bool inFlight = http->currentId() != 0;
        m_abortDone = false;
        http->abort();
        if (StreamConnections::transferring(state) && inFlight
            && !m_connections.waitUntil([this] { return m_abortDone; }, __LINE__, "rePlay",
                                        streamTimers().commandWaitLimitMs))
            return;
    }
    if (connectionStatus() == NotConfigured || !liveAllowed()) {
        m_replayTimer->start(streamTimers().liveRetryMs);
        return;
    }
    // The active index is 0 or 1, so this gives the other data connection: 0 leads to 1 and 1 to
    // 0. Index 2, the command connection, is never chosen.
    const int next = 1 - activeConnection();
    const StreamConnection& nextConnection = m_connections[next];
    if (!nextConnection.isReady())
        return;
    if (nextConnection.hasWork()) {
        // A request left behind on that connection would hold the new one
        // in its queue.
        m_abortDone = false;
        // The active index still names the old connection here, so dataFinished takes this end for
        // a leftover and arms no replay.
        nextConnection.http->abort();
    }
    resetCount();
    m_reader.restart();
    m_connections.clearErrorHeader();
    restartFrameState();
    m_connections.setActive(next);
    m_connections.get(next,
                      QStringLiteral("/cgi-bin/getstream.cgi?ch=%1&stream_id=%2").arg(m_channelId).arg(m_streamId));
    m_watchdog->start(streamTimers().liveWatchdogMs);
}

// ---- Frames ----

int QHttpMonitorStream::queryKnownFCC(const char* tag)
{
    char copy[4];
    memcpy(copy, tag, 4);
    return QBaseStream::queryKnownFCC(copy);
}

void QHttpMonitorStream::frameReady(MediaFrameData*& record)
{
    // Set before the audio test: sound that is then not handed on still shows that the stream is
    // alive.
    m_lastFrameAt = streamClockNow();
    // Sound is handed on only while the user has the audio right on the
    // channel; otherwise the record stays here and is filled again.
    if (!CodecId::isVideo(record->codecId) && (m_nPermission & PermissionAudio) == 0)
        return;
    queueMediaData(record);
}

void QHttpMonitorStream::commandHeaderReceived(const HttpResponseHeader& header)
{
    // For the stream's own queries these three statuses mean ask again: the flag makes
    // commandFinished start the retry timer. A user's command with the same status is not
    // repeated.
    const int status = header.statusCode();
    if ((m_lastCommand == PresetQuery || m_lastCommand == CapabilityQuery)
        && (status == 506 || status == 504 || status == 408))
        m_commandRetry = true;
}

// ---- Request ends ----

void QHttpMonitorStream::markConnecting()
{
    setConnectionStatus(Connecting);
    zeroPtzCapabilities();
    updateVideoStatus();
}

// An aborted request, or an error on the idle connection, only reports to rePlay through
// m_abortDone. An error on the active connection shows Connecting at once if no failed round is
// counted yet. A clean end leaves the status alone at first: the replay timer raises the count
// from 0 to 1, and only a second clean end before a picture shows Connecting.
void QHttpMonitorStream::dataFinished(int index, bool error)
{
    HttpConnection* http = m_connections.http(index);
    const int active = activeConnection();
    if (error) {
        if (index != active || http->error() == HttpConnection::Aborted) {
            m_abortDone = true;
            return;
        }
        DebugOutput("httpRequestFinished (Disconnect %d) for channel %d with error %d(%s) (index=%d, %d)\n",
                    int(http->state()), m_channelId, int(http->error()), qPrintable(http->errorString()), active,
                    index);
        if (m_reconnectCount == 0)
            markConnecting();
        // An active timer keeps its deadline, so repeated ends cannot push the next round further
        // away.
        if (!m_replayTimer->isActive())
            m_replayTimer->start(streamTimers().liveReplayMs);
        return;
    }
    const bool errorHeader = m_connections.errorHeader();
    DebugOutput("httpRequestFinished (Disconnect %d) for channel %d %d %d %d %d\n", int(http->state()), m_channelId,
                active, index, m_reconnectCount, int(errorHeader));
    if (index != active)
        return;
    if (m_reconnectCount == 1)
        markConnecting();
    if (!m_replayTimer->isActive())
        m_replayTimer->start(errorHeader ? streamTimers().liveErrorHeaderReplayMs : streamTimers().liveReplayMs);
}

void QHttpMonitorStream::parseCommandReply()
{
    const StreamConnection& command = m_connections[CommandConnection];
    // Only a 2xx reply is parsed; any other leaves the presets and m_ptzReported as they were.
    const bool usable = command.replyStatus >= 200 && command.replyStatus < 300;
    if (command.reply.tooLong()) {
        DebugOutput("Something wrong for channel %d (%s, %d, %s)\n", m_channelId, MonitorLogSource, __LINE__,
                    "updateDataReadProgress");
        command.reply.logDiscarded("monitor");
        return;
    }
    if (!usable)
        return;
    if (m_lastCommand == PresetQuery) {
        clearPresets();
        const PtzPresetList list = PtzReplies::parsePresetList(command.reply.bytes(), MAX_PTZ_PRESET_NUM);
        if (list.reportedCount > MAX_PTZ_PRESET_NUM)
            DebugOutput("preset count(%d) is bigger than MAX_PTZ_PRESET_NUM(%d) for monitor channel %d, so modify "
                        "preset count value to MAX_PTZ_PRESET_NUM!\n",
                        list.reportedCount, MAX_PTZ_PRESET_NUM, m_channelId);
        m_presetCount = qMin(list.reportedCount, int(MAX_PTZ_PRESET_NUM));
        for (int i = 0; i < list.presets.size(); ++i) {
            const PtzPresetList::Preset& preset = list.presets[i];
            if (preset.entry == PtzPresetList::Entry::NotValid) {
                DebugOutput("ptz preset %d is not valid for monitor channel %d\n", i, m_channelId);
                setPreset(i, QByteArray("\x01\x02\x03", 3));
            } else if (preset.entry == PtzPresetList::Entry::Named) {
                setPreset(i, preset.name);
            }
        }
    } else if (m_lastCommand == CapabilityQuery) {
        // Kept apart from m_ptzCapability, which commandFinished sets only when the presets, if
        // there are any to fetch, have been asked for as well.
        m_ptzReported = PtzReplies::parseCapability(command.reply.bytes());
        DebugOutput("PTZ capability for monitor channel %d: %d %d\n", m_channelId, m_ptzCapability.load(),
                    m_ptzReported.load());
    }
}

// A capability or preset query that got no answer (a connection error, or
// none within the reply limit) is asked again after the retry length, as one
// the recorder refused as busy, while the stream is connected: else PTZ
// would stay unknown until the stream reconnects. Any other command is given
// up and the connection takes the next one.
void QHttpMonitorStream::commandWentUnanswered()
{
    const bool query = m_lastCommand == PresetQuery || m_lastCommand == CapabilityQuery;
    // While the retry is pending m_commandReady stays false. Other commands are then refused, and
    // m_commandUrl still holds the query to be sent again.
    if (query && connectionStatus() == Connected && liveAllowed()) {
        if (!m_retryTimer->isActive())
            m_retryTimer->start(streamTimers().commandRetryMs);
        return;
    }
    m_commandReady = true;
    sendPendingCapabilityQuery();
}

void QHttpMonitorStream::commandFinished(int id, bool error)
{
    Q_UNUSED(id);
    m_commandLimit->stop();
    // Whoever aborted the command settles what follows: endOpenRequests frees the connection, and
    // the limit branch of timeOut calls commandWentUnanswered.
    if (error && m_connections.http(CommandConnection)->error() == HttpConnection::Aborted)
        return;
    if (!error)
        parseCommandReply();
    if (m_commandRetry) {
        if (!m_retryTimer->isActive())
            m_retryTimer->start(streamTimers().commandRetryMs);
        m_commandRetry = false;
        return;
    }
    if (error) {
        DebugOutput("PTZ command %d for channel %d ended with error %d(%s)\n", m_lastCommand, m_channelId,
                    int(m_connections.http(CommandConnection)->error()),
                    qPrintable(m_connections.http(CommandConnection)->errorString()));
        commandWentUnanswered();
        return;
    }
    m_commandReady = true;
    if (m_lastCommand == PresetQuery) {
        m_ptzCapability = m_ptzReported.load();
        updateVideoStatus();
    } else if (m_lastCommand == CapabilityQuery) {
        // With 0x13 reported, 0x13 & 0x10 is not zero, so the presets are fetched first and the
        // capability is published when that query ends. With 0x03 it is published at once.
        if (m_ptzReported == 0) {
            updateVideoStatus();
        } else if (m_ptzReported & PresetsBit) {
            if (sendPTZCommand(PresetQuery, nullptr, false) != 0) {
                m_ptzReported = 0;
                updateVideoStatus();
            }
        } else {
            m_ptzCapability = m_ptzReported.load();
            updateVideoStatus();
        }
    }
    sendPendingCapabilityQuery();
}

// ---- Timers ----

void QHttpMonitorStream::countFailedRound()
{
    ++m_reconnectCount;
    wantPictureNotice();  // the next picture zeroes the count again
    // Counts 1 and 2 leave the status alone, and 3 shows Disconnected. Rounds go on all the same,
    // since no timer is stopped here.
    if (m_reconnectCount >= 3 && connectionStatus() != Disconnected) {
        setConnectionStatus(Disconnected);
        updateVideoStatus();
    }
}

void QHttpMonitorStream::timeOut()
{
    QObject* timer = sender();
    if (timer == m_retryTimer) {
        m_retryTimer->stop();
        // A refused or unanswered query left this false, and the resend needs it true.
        m_commandReady = true;
        if (connectionStatus() != NotConfigured)
            sendPTZCommand(ResendCommand, nullptr, false);
    } else if (timer == m_commandLimit) {
        DebugOutput("PTZ command %d for channel %d unanswered after %d ms, given up\n", m_lastCommand, m_channelId,
                    streamTimers().commandReplyLimitMs);
        m_connections.http(CommandConnection)->abort();
        commandWentUnanswered();
    } else if (timer == m_replayTimer) {
        if (connectionStatus() != NotConfigured && liveAllowed())
            countFailedRound();
        rePlay(false);
    } else if (timer == m_watchdog) {
        m_watchdog->stop();
        // In these states a missing frame is no failure, so the watchdog just runs again.
        if (connectionStatus() == NotConfigured || !liveAllowed() || m_replayTimer->isActive()) {
            m_watchdog->start(streamTimers().liveWatchdogMs);
        } else if (!m_reader.frameCompleted()) {
            countFailedRound();
            m_reader.clearFrameCompleted();
            rePlay(true);
            return;
        } else {
            m_watchdog->start(watchdogLengthAfterLastFrame());
        }
        // Cleared each round, so the next one only counts frames completed after this moment.
        m_reader.clearFrameCompleted();
    }
}

// A round that saw frames looks again one watchdog length after the last
// of them, not after itself: a stream that stands still just after a round
// is given up 20 s after its last picture instead of nearly 40 s, while its
// tile shows that picture as live.
int QHttpMonitorStream::watchdogLengthAfterLastFrame() const
{
    const auto sinceLastFrame = std::chrono::duration_cast<std::chrono::milliseconds>(streamClockNow() - m_lastFrameAt);
    // With a length of 20000 ms and a last frame 5000 ms ago, 15000 ms are left. If the frame is
    // 25000 ms old the result is -5000, which the clamp turns into 1, so that the timer gets a
    // positive interval.
    const long long left = streamTimers().liveWatchdogMs - sinceLastFrame.count();
    return int(std::clamp<long long>(left, 1, streamTimers().liveWatchdogMs));
}

void QHttpMonitorStream::myDone(bool error)
{
    const int index = m_connections.indexOf(sender());
    if (index < 0) {
        DebugOutput("QHttpMonitorStream::myDone wrong object\n");
        return;
    }
    DebugOutput("myDone%d: 0x%x, 0x%x, %d, %d, %d for channel %d\n", index, 0u, 0u, int(error),
                int(m_connections.http(index)->state()), m_connections[index].requestId, m_channelId);
}

// ---- After each shown picture ----

void QHttpMonitorStream::sendPendingCapabilityQuery()
{
    if (m_capabilityQueryPending && m_commandReady) {
        m_capabilityQueryPending = false;
        sendCapabilityQuery();
    }
}

void QHttpMonitorStream::sendCapabilityQuery()
{
    if (connectionStatus() != NotConfigured && liveAllowed()) {
        if (!m_commandReady) {
            // A command is in flight: its reply must not be taken for the
            // capability; the query follows when it has finished.
            m_capabilityQueryPending = true;
            return;
        }
        // endOpenRequests can free the connection while a retry is pending; that retry would then
        // send m_commandUrl a second time during this query.
        m_retryTimer->stop();
        m_commandReady = true;
        sendPTZCommand(CapabilityQuery, nullptr, false);
    } else {
        zeroPtzCapabilities();
    }
}

void QHttpMonitorStream::postDecode()
{
    const HttpConnection* http = m_connections.http(activeConnection());
    if (!http)
        return;
    // A picture of the old request may still be decoded during a reconnect; it must not mark the
    // new one as connected.
    if (!StreamConnections::transferring(http->state())) {
        DebugOutput("postDecode while reconnecting (%d) for channel %d, ignore it (replay %d, status %d)\n",
                    int(http->state()), m_channelId, int(isReplayPending()), connectionStatus());
        return;
    }
    if (connectionStatus() != Connected) {
        DebugOutput("status changed to connected for channel %d (video win 0x%x, enable %d, replay %d, status %d)\n",
                    m_channelId, unsigned(reinterpret_cast<quintptr>(videoWin()) & 0xffffffffu), int(isEnabled()),
                    int(isReplayPending()), connectionStatus());
        setConnectionStatus(Connected);
        m_reconnectCount = 0;
        updateVideoStatus();
        sendCapabilityQuery();
    } else {
        m_reconnectCount = 0;
    }
}

// Returns 0 even when the query only waits its turn; the result comes later through
// commandFinished.
int QHttpMonitorStream::checkPTZCapability()
{
    if (connectionStatus() != NotConfigured && liveAllowed()) {
        sendCapabilityQuery();
        return 0;
    }
    zeroPtzCapabilities();
    return -1;
}

// ---- PTZ commands ----

int QHttpMonitorStream::sendPTZCommand(int command, char* arg, bool wait)
{
    // Returns -1 for a refused, failed or timed-out command and -2 when the connection is not
    // free. With wait, 0 means only that the command is over, not that the recorder carried it
    // out.
    if (m_channelId < 0 || !liveAllowed() || connectionStatus() == NotConfigured)
        return -1;
    const StreamConnection& commandConnection = m_connections[CommandConnection];
    if (!commandConnection.http || !commandConnection.isReady() || !m_commandReady)
        return -2;
    // The stream's own queries pass without a reported capability, since they are what reports it.
    if (command != PresetQuery && command != CapabilityQuery && command != ResendCommand
        && (m_ptzReported == 0 || (m_nPermission & PermissionPtz) == 0))
        return -1;
    if (command == ResendCommand && m_commandUrl[0] == '\0')
        return -1;
    if (command != ResendCommand) {
        // Built whole or not at all: a cut URL could end inside an escape.
        const QByteArray encoded = PtzReplies::encodeArgument(arg);
        char url[sizeof m_commandUrl];
        const int length = encoded.isEmpty()
            ? snprintf(url, sizeof url, "/cgi-bin/ptz.cgi?ch=%d&command=%d", m_channelId, command)
            : snprintf(url, sizeof url, "/cgi-bin/ptz.cgi?ch=%d&command=%d&arg=%s", m_channelId, command,
                       encoded.constData());
        // snprintf returns the full length even if the text was cut. With 256 bytes, a length of
        // 255 still fits with its terminator and 256 is refused.
        if (length < 0 || size_t(length) >= sizeof url) {
            DebugOutput("sendPTZCommand--command %d for channel %d refused: its URL of %d bytes is too long\n", command,
                        m_channelId, length);
            return -1;
        }
        memcpy(m_commandUrl, url, size_t(length) + 1);
        m_lastCommand = command;
    }
    m_commandReady = false;
    m_connections.get(CommandConnection, QString::fromLatin1(m_commandUrl));
    if (!wait) {
        m_commandLimit->start(streamTimers().commandReplyLimitMs);
        return 0;
    }
    const StreamWaitResult result =
        m_connections.waitForCommand([this] { return m_commandReady; }, __LINE__, "sendPTZCommand");
    // A command given up here no longer blocks the connection. A result other than Done or
    // TimedOut returns without touching a member, as the stream may be gone by then.
    if (result == StreamWaitResult::TimedOut) {
        m_commandReady = true;
        return -1;
    }
    return result == StreamWaitResult::Done ? 0 : -1;
}

int QHttpMonitorStream::setManualRecording(bool on)
{
    m_nUserAbort = 0;
    const RecorderLogin login;
    return requestManualRecording(login, m_channelId, on, &m_nUserAbort);
}
