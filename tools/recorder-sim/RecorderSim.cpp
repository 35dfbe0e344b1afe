/*
 * Drives the simulated recorder for a test or demo by handing the work to SimCore, whose pointer
 * is the one member kept here. Settings are written through SimCore::change and read back by value
 * through SimCore::locked, both working on one shared SimState. What belongs to SimServer, such as
 * notify connections, held replies and playback sessions, is reached through onServerThread
 * instead. Those lambdas capture locals by reference, so the callers here rely on the lambda
 * having finished when onServerThread returns.
 */
#include "RecorderSim.h"

#include "ClipCache.h"
#include "LiveStreamProducer.h"
#include "PlaybackSessions.h"
#include "SimCore.h"
#include "SimServer.h"

#include <QElapsedTimer>
#include <QThread>

namespace recsim {

RecorderSim::RecorderSim() : m_core(std::make_unique<SimCore>()) {}

// Defined here because SimCore is only forward declared in the header, and the unique_ptr needs
// the complete type to delete it. The stop comes first, while the SimCore object is still whole.
RecorderSim::~RecorderSim() { m_core->stop(); }

bool RecorderSim::start(quint16 port, const QString& address) { return m_core->start(port, address); }
void RecorderSim::stop() { m_core->stop(); }
bool RecorderSim::restart()
{
    // Port and address are read before the stop, so a port that start(0) picked freely is asked
    // for again by its real number instead of being picked anew.
    const quint16 listened = m_core->port();
    const QString on = m_core->address();
    m_core->stop();
    return m_core->start(listened, on);
}
bool RecorderSim::isRunning() const { return m_core->isRunning(); }
quint16 RecorderSim::port() const { return m_core->port(); }
QString RecorderSim::address() const { return m_core->address(); }
// The reference is valid only as long as this RecorderSim exists.
SimCore& RecorderSim::core() { return *m_core; }

void RecorderSim::setServerName(const QByteArray& name)
{
    m_core->change([&](SimState& s) { s.serverName = name; });
}

void RecorderSim::setVersion(const QByteArray& version)
{
    m_core->change([&](SimState& s) { s.version = version; });
}

void RecorderSim::setBuild(const QByteArray& build)
{
    m_core->change([&](SimState& s) { s.build = build; });
}

void RecorderSim::setModel(const QByteArray& model)
{
    m_core->change([&](SimState& s) { s.model = model; });
}

void RecorderSim::setCredentials(const QByteArray& user, const QByteArray& password)
{
    // User and password go in with a single change, so there is no step in between at which the
    // new user stands beside the old password.
    m_core->change([&](SimState& s) {
        s.user = user;
        s.password = password;
    });
}

void RecorderSim::setStrictAuth(bool strict)
{
    m_core->change([&](SimState& s) { s.strictAuth = strict; });
}

QList<QByteArray> RecorderSim::defects() const
{
    return m_core->locked([](const SimState& s) { return s.defects; });
}

void RecorderSim::setChannelCount(int count)
{
    m_core->change([&](SimState& s) { s.resetChannels(count); });
}

int RecorderSim::channelCount() const
{
    return m_core->locked([](const SimState& s) { return int(s.channels.size()); });
}

ChannelState RecorderSim::channel(int ch) const
{
    // A number outside the list gives a default-constructed ChannelState, not an error, so compare
    // with channelCount() when the difference matters.
    return m_core->locked([&](const SimState& s) { return s.channels.value(ch); });
}

void RecorderSim::setChannel(int ch, const ChannelState& state)
{
    m_core->change([&](SimState& s) {
        // A channel that does not exist is ignored without a sign to the caller; the list grows
        // only through setChannelCount.
        if (ch >= 0 && ch < s.channels.size())
            s.channels[ch] = state;
    });
}

// The callback gets the stored entry itself and runs inside SimCore::change, so it must not keep
// the reference afterwards. For a channel out of range it is not called at all. setChannelName and
// setStreams go through here and share that rule.
void RecorderSim::updateChannel(int ch, const std::function<void(ChannelState&)>& change)
{
    m_core->change([&](SimState& s) {
        if (ch >= 0 && ch < s.channels.size())
            change(s.channels[ch]);
    });
}

void RecorderSim::setChannelName(int ch, const QByteArray& name)
{
    updateChannel(ch, [&](ChannelState& c) { c.name = name; });
}

void RecorderSim::setStatusRun(StatusRun run, const QByteArray& digits)
{
    // The digits are stored without a check of length or content, which lets a test send a run
    // that is too short or malformed.
    m_core->change([&](SimState& s) { s.runs[int(run)] = digits; });
}

void RecorderSim::setStatusDigit(StatusRun run, int ch, int value)
{
    m_core->change([&](SimState& s) {
        QByteArray& digits = s.runs[int(run)];
        if (ch < 0)
            return;
        // A run shorter than the channel needs is filled with '0' on the right first, since
        // writing past the end of the array is not allowed. With run "44", channel 4 and value 10,
        // the run becomes "44000" and then "4400A".
        if (digits.size() <= ch)
            digits = digits.leftJustified(ch + 1, '0');
        // Only the low four bits count, so a value of 18 is written as '2' and the run keeps one
        // character per channel.
        digits[ch] = QByteArray::number(value & 0xf, 16).toUpper().at(0);
    });
}

QByteArray RecorderSim::statusRun(StatusRun run) const
{
    return m_core->locked([&](const SimState& s) { return s.runs[int(run)]; });
}

void RecorderSim::setStatusCountOverride(int count, int replies)
{
    m_core->change([&](SimState& s) {
        s.statusCountOverride = count;
        s.statusCountOverrideReplies = replies;
    });
}

void RecorderSim::setStreams(int ch, const QList<StreamInfo>& streams)
{
    updateChannel(ch, [&](ChannelState& c) { c.streams = streams; });
}

void RecorderSim::setRights(const Rights& rights)
{
    m_core->change([&](SimState& s) { s.rights = rights; });
}

Rights RecorderSim::rights() const
{
    return m_core->locked([](const SimState& s) { return s.rights; });
}

void RecorderSim::pushNotify(const QByteArray& line)
{
    m_core->onServerThread([&](SimServer& server) { server.pushNotify(line); });
}

int RecorderSim::notifyConnectionCount() const
{
    int n = 0;
    // n is filled in on the server thread and read here right after the call. This works only
    // because onServerThread waits for the lambda; the other getters that ask SimServer depend on
    // the same.
    m_core->onServerThread([&](SimServer& server) { n = server.notifyConnectionCount(); });
    return n;
}

bool RecorderSim::waitForNotifyConnections(int count, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        // The count is tested before the clock, so a timeout of 0 still gets one look. Each round
        // is a full trip to the server thread followed by a 10 ms sleep, so the wait can run
        // somewhat past timeoutMs.
        if (notifyConnectionCount() >= count)
            return true;
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(10);
    }
}

void RecorderSim::closeNotify(CloseMode mode)
{
    m_core->onServerThread([&](SimServer& server) { server.closeNotify(mode); });
}

QByteArray RecorderSim::notifyReceived() const
{
    QByteArray bytes;
    m_core->onServerThread([&](SimServer& server) { bytes = server.notifyReceived(); });
    return bytes;
}

void RecorderSim::addRecording(const Recording& recording)
{
    m_core->change([&](SimState& s) { s.recordings.append(recording); });
}

void RecorderSim::clearRecordings()
{
    m_core->change([](SimState& s) { s.recordings.clear(); });
}

QList<Recording> RecorderSim::recordings() const
{
    return m_core->locked([](const SimState& s) { return s.recordings; });
}

void RecorderSim::addFolderEntry(const QByteArray& folderPath, const QByteArray& entryLine)
{
    // The path is the lookup key as given. folderListingReply strips trailing slashes from the
    // requested path before it looks here, so give the path without one: "/record_nvr/channel1",
    // not "/record_nvr/channel1/".
    m_core->change([&](SimState& s) { s.folderExtras[folderPath].append(entryLine); });
}

void RecorderSim::setRecordingDaysError(int errorCode)
{
    // The sign does not matter, because recordingDaysReply takes the absolute value: 3 and -3 both
    // answer "-3".
    m_core->change([&](SimState& s) { s.recordingDaysError = errorCode; });
}

void RecorderSim::addEvent(const LogEvent& event)
{
    m_core->change([&](SimState& s) { s.events.append(event); });
}

void RecorderSim::clearEvents()
{
    m_core->change([](SimState& s) { s.events.clear(); });
}

void RecorderSim::setMaxSeqNum(int max)
{
    m_core->change([&](SimState& s) { s.maxSeqNum = max; });
}

void RecorderSim::setEventLogBody(const QByteArray& body)
{
    m_core->change([&](SimState& s) { s.eventLogBody = body; });
}

void RecorderSim::setEventLogKeepAlive(bool on)
{
    m_core->change([&](SimState& s) { s.eventLogKeepAlive = on; });
}

void RecorderSim::setPtzDelay(int ms)
{
    m_core->change([&](SimState& s) { s.ptzDelayMs = ms; });
}

void RecorderSim::setManualRecordingReply(const QByteArray& line)
{
    m_core->change([&](SimState& s) { s.manualRecordingReply = line; });
}

void RecorderSim::setManualRecordingUpdates(bool on)
{
    m_core->change([&](SimState& s) { s.manualRecordingUpdates = on; });
}

void RecorderSim::setMediaOptions(const MediaOptions& options)
{
    // Replaces the options as a whole. To alter one field, start from mediaOptions().
    m_core->change([&](SimState& s) { s.media = options; });
}

// Asks ClipCache for one clip per stream of each channel plus the tone, then waits for the
// futures. The clips follow from the channels, streams and media options at the time of the call,
// so set those first; a later change can call for clips that were not prepared.
bool RecorderSim::prepareMedia(int timeoutMs)
{
    QList<VideoClipFuture> videos;
    AudioClipFuture audio;
    m_core->locked([&](const SimState& s) {
        for (int ch = 0; ch < s.channels.size(); ++ch)
            for (const StreamInfo& stream : s.channels.at(ch).streams)
                videos.append(ClipCache::instance().video(LiveStreamProducer::clipKey(stream, ch, s.media)));
        // At least one second of tone is asked for, even when clipSeconds is 0 or negative.
        audio = ClipCache::instance().tone(s.media.audioRate, s.media.toneHz, qMax(1, s.media.clipSeconds));
        // The value is not used; the lambda only gathers the futures. Waiting happens after locked
        // has returned, so the state is not tied up for the length of the timeout.
        return 0;
    });
    // One deadline serves all the futures together, so timeoutMs bounds the whole wait and not
    // each clip. The steady clock keeps it unaffected by changes of the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (const VideoClipFuture& f : videos)
        if (f.wait_until(deadline) != std::future_status::ready)
            return false;
    return audio.wait_until(deadline) == std::future_status::ready;
}

MediaOptions RecorderSim::mediaOptions() const
{
    return m_core->locked([](const SimState& s) { return s.media; });
}

void RecorderSim::setStreamFault(int ch, const StreamFault& fault)
{
    m_core->change([&](SimState& s) {
        // A second fault for the same channel replaces the first. connectionsLost is emptied along
        // with it, for all channels, so nothing noted there under an earlier fault carries over to
        // the new one.
        s.streamFaults.insert(ch, fault);
        s.connectionsLost.clear();
    });
}

void RecorderSim::clearStreamFaults()
{
    m_core->change([](SimState& s) { s.streamFaults.clear(); });
}

void RecorderSim::setPlaybackTurbo(bool on)
{
    m_core->change([&](SimState& s) { s.playbackTurbo = on; });
}

void RecorderSim::setPlaybackPicturesOnRate(bool on)
{
    m_core->change([&](SimState& s) { s.playbackPicturesOnRate = on; });
}

QList<PlaybackSessionInfo> RecorderSim::playbackSessions() const
{
    QList<PlaybackSessionInfo> sessions;
    // The sessions live on the server thread, so their list is put together there and only the
    // finished copy is handed to the caller.
    m_core->onServerThread([&](SimServer& server) { sessions = server.playback().info(); });
    return sessions;
}

void RecorderSim::dropPlaybackSessions()
{
    m_core->onServerThread([](SimServer& server) { server.playback().dropAll(); });
}

void RecorderSim::addFault(Endpoint endpoint, const Fault& fault)
{
    // Faults are appended and never merged, so adding the same one twice leaves two entries, each
    // with its own data.
    m_core->change([&](SimState& s) { s.faults.append({endpoint, fault}); });
}

void RecorderSim::clearFaults(Endpoint endpoint)
{
    m_core->change(
        [&](SimState& s) { s.faults.removeIf([&](const QPair<Endpoint, Fault>& f) { return f.first == endpoint; }); });
}

void RecorderSim::clearAllFaults()
{
    m_core->change([](SimState& s) { s.faults.clear(); });
}

void RecorderSim::setRefuseConnections(bool refuse)
{
    m_core->onServerThread([&](SimServer& server) { server.setRefuse(refuse); });
}

void RecorderSim::setNeverAccept(bool on)
{
    m_core->onServerThread([&](SimServer& server) { server.setNeverAccept(on); });
}

void RecorderSim::dropAllConnections(CloseMode mode)
{
    m_core->onServerThread([&](SimServer& server) { server.dropAll(mode); });
}

int RecorderSim::heldReplyCount() const
{
    int n = 0;
    m_core->onServerThread([&](SimServer& server) { n = server.heldReplyCount(); });
    return n;
}

void RecorderSim::releaseHeldReplies()
{
    m_core->onServerThread([](SimServer& server) { server.releaseHeldReplies(); });
}

int RecorderSim::openConnectionCount() const
{
    int n = 0;
    m_core->onServerThread([&](SimServer& server) { n = server.connectionCount(); });
    return n;
}

QList<LoggedRequest> RecorderSim::requestLog() const { return m_core->requestLog(); }

void RecorderSim::clearRequestLog() { m_core->clearRequestLog(); }

QList<LoggedRequest> RecorderSim::requests(const QByteArray& pathPrefix) const
{
    QList<LoggedRequest> out;
    // An empty prefix matches every logged request. The match is on plain text, so a prefix also
    // finds longer paths that begin with it.
    for (const LoggedRequest& r : m_core->requestLog())
        if (r.path.startsWith(pathPrefix))
            out.append(r);
    return out;
}

bool RecorderSim::waitForRequests(const QByteArray& pathPrefix, int count, int timeoutMs)
{
    return m_core->waitForRequests(pathPrefix, count, timeoutMs);
}

}  // namespace recsim
