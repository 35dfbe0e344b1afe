/*
 * Puts the recorder simulator into one random faulty condition at a time while the program is
 * connected to it, then makes it behave again. The list of episodes depends on the screen in the
 * shared context; the chosen one sets its faults on the session's simulator, usually holds them
 * for a random time, and returns a failure text or an empty string. Whatever it returns, the
 * faults are cleared before the name goes back to the caller. Whether the program's screen
 * recovers is not checked here.
 */
#include "RecorderFaults.h"

namespace {

// Every endpoint a short request of the program goes to.
constexpr recsim::Endpoint kShortRequestEndpoints[] = {
    recsim::Endpoint::ZStatus,   recsim::Endpoint::ZStatusEx,   recsim::Endpoint::NvrLog,
    recsim::Endpoint::Ptz,       recsim::Endpoint::RecFileList, recsim::Endpoint::RecFileDays,
    recsim::Endpoint::GetInitInfo};


}  // namespace

RecorderFaults::RecorderFaults(ShiftContext& context, std::function<void(recsim::RecorderSim&)> prepareChannels)
    : m_context(context), m_prepareChannels(std::move(prepareChannels))
{
}

// Built anew for each draw because the choice depends on the current screen.
QList<RecorderFaults::Episode> RecorderFaults::episodes()
{
    QList<Episode> list{{"dropped connections", [this] { return dropConnections(); }},
                        {"stalled streams", [this] { return stallStreams(); }},
                        {"trickled replies", [this] { return trickle(); }},
                        {"junk replies", [this] { return junk(); }},
                        {"huge replies", [this] { return hugeReplies(); }},
                        {"refused opens and gets", [this] { return refusedOpensAndGets(); }},
                        {"recorder unreachable", [this] { return unreachable(); }},
                        {"changed channel count", [this] { return changedChannelCount(); }}};
    // On the login page there is no session for a new password to end, so the episode would wait
    // in vain for another login page.
    if (m_context.state.screen != ShiftScreen::Login)
        list.append({"changed password", [this] { return changedPassword(); }});
    return list;
}

QString RecorderFaults::randomEpisode(QString* failure)
{
    const QList<Episode> list = episodes();
    const Episode& episode = list.at(m_context.pick(int(list.size())));
    *failure = episode.run();
    // Runs after a failed episode too: changedPassword can return early with the changed password
    // still set, and this brings the old one back.
    clearAll();
    return QString::fromLatin1(episode.name);
}

// Undoes faults, refusal and password whichever episode ran. The channel count is not touched
// here; changedChannelCount restores it itself.
void RecorderFaults::clearAll()
{
    recsim::RecorderSim& sim = m_context.session.sim;
    sim.clearAllFaults();
    sim.clearStreamFaults();
    sim.setRefuseConnections(false);
    sim.setCredentials("admin", "1234");
}

// Passes on what the context's hold reports. The episodes ignore the result, so their own
// restoring steps run either way.
bool RecorderFaults::holdFault(int lowMs, int highMs)
{
    if (!m_context.hold(m_context.between(lowMs, highMs)))
        return false;
    return true;
}

QString RecorderFaults::dropConnections()
{
    // Half the draws abort the TCP connections with a reset, the others close them in order.
    // Neither leaves a fault in place, so there is nothing to hold.
    const bool reset = m_context.pick(2) == 1;
    m_context.session.sim.dropAllConnections(reset ? recsim::CloseMode::Reset : recsim::CloseMode::Fin);
    return {};
}

QString RecorderFaults::stallStreams()
{
    recsim::StreamFault stall;
    stall.stall = true;
    // The channel is drawn only when the first draw is not 0, so this line takes one or two draws
    // from the context.
    const int channel = m_context.pick(2) == 0 ? -1 : m_context.pick(SixteenTileSession::kChannels);
    m_context.session.sim.setStreamFault(channel, stall);
    holdFault(2000, 30000);
    return {};
}

// Every reply written a few bytes at a time with pauses between them.
QString RecorderFaults::trickle()
{
    recsim::Fault slow;
    // At 10 bytes a piece and 20 ms between pieces, a reply of 1000 bytes takes about 2 s.
    slow.pieceSize = m_context.between(1, 16);
    slow.pieceDelayMs = m_context.between(5, 50);
    for (const recsim::Endpoint endpoint : kShortRequestEndpoints)
        m_context.session.sim.addFault(endpoint, slow);
    recsim::StreamFault pieces;
    pieces.pieceSize = m_context.between(1, 64);
    pieces.randomPieces = true;
    m_context.session.sim.setStreamFault(-1, pieces);
    holdFault(3000, 20000);
    return {};
}

QString RecorderFaults::junk()
{
    recsim::RecorderSim& sim = m_context.session.sim;
    recsim::Fault garbage;
    garbage.rawReply = QByteArray("\x01\x7fHTTP/9.9 OK-ish\r\n\r\n<return>", 28) + QByteArray(m_context.between(1, 4000), '\xfe');
    for (const recsim::Endpoint endpoint : kShortRequestEndpoints)
        sim.addFault(endpoint, garbage);
    recsim::StreamFault stream;
    stream.afterFrames = m_context.between(0, 30);
    // One kind of damage per episode, on a single channel's stream, while the short requests of
    // all the listed endpoints get the garbage reply.
    switch (m_context.pick(3)) {
    case 0:
        stream.garbageTag = "QQQQ";
        break;
    case 1:
        stream.zeroBytes = m_context.between(1, 5000);
        break;
    default:
        stream.lyingLength = m_context.between(1, 5);
        break;
    }
    sim.setStreamFault(m_context.pick(SixteenTileSession::kChannels), stream);
    holdFault(2000, 15000);
    return {};
}

// Replies far larger than any the recorder sends: a body of megabytes on
// the short requests, listings that do not end.
QString RecorderFaults::hugeReplies()
{
    recsim::RecorderSim& sim = m_context.session.sim;
    recsim::Fault huge;
    // Between 1 and 16 MiB; the largest, 16 * 1024 * 1024 = 16777216, still fits an int.
    huge.body = QByteArray(m_context.between(1, 16) * 1024 * 1024, 'x');
    for (const recsim::Endpoint endpoint : {recsim::Endpoint::ZStatus, recsim::Endpoint::NvrLog})
        sim.addFault(endpoint, huge);
    recsim::Fault flood;
    flood.listingEntries = 1000000;
    sim.addFault(recsim::Endpoint::RecFileList, flood);
    holdFault(3000, 15000);
    return {};
}

QString RecorderFaults::refusedOpensAndGets()
{
    recsim::RecorderSim& sim = m_context.session.sim;
    static const int kStatuses[] = {404, 500, 503};
    recsim::Fault refused;
    // Drawn once, so all the endpoints below refuse with the same status during an episode.
    refused.status = kStatuses[m_context.pick(3)];
    for (const recsim::Endpoint endpoint : {recsim::Endpoint::GetStream, recsim::Endpoint::ZPlay,
                                            recsim::Endpoint::NvrLog, recsim::Endpoint::RecFileList,
                                            recsim::Endpoint::RecFileDays, recsim::Endpoint::Ptz})
        sim.addFault(endpoint, refused);
    // Streams that are running end, so that their new opens are refused.
    if (m_context.pick(2) == 1)
        sim.dropAllConnections(recsim::CloseMode::Fin);
    holdFault(2000, 20000);
    return {};
}

QString RecorderFaults::unreachable()
{
    recsim::RecorderSim& sim = m_context.session.sim;
    // Refusing comes before dropping: the other way round, the program could reconnect between the
    // two calls and keep that connection through the outage.
    sim.setRefuseConnections(true);
    sim.dropAllConnections(m_context.pick(2) == 1 ? recsim::CloseMode::Reset : recsim::CloseMode::Fin);
    holdFault(3000, 40000);
    sim.setRefuseConnections(false);
    return {};
}

// The recorder takes another password and says so on its notify
// connection: the session ends on the login page; the old password is
// taken again afterwards.
QString RecorderFaults::changedPassword()
{
    recsim::RecorderSim& sim = m_context.session.sim;
    // Counted before the change, so that the wait below needs a new login page: with two already
    // logged, it waits for the third.
    const int pages = m_context.stepLog().count(shiftlog::kLoginPageShown);
    if (!sim.waitForNotifyConnections(1, 30000))
        return QStringLiteral("the program keeps no notify connection");
    // The password changes before the notify goes out, so that a request the program makes in
    // answer to it already meets the new one.
    sim.setCredentials("admin", "changed");
    sim.pushNotify("1\n");
    if (!m_context.waitLog(shiftlog::kLoginPageShown, pages + 1, 60000))
        return QStringLiteral("the session did not end on the changed password");
    // Keeps the shared state in step with the program; the next list of episodes then leaves this
    // one out.
    m_context.state.screen = ShiftScreen::Login;
    holdFault(500, 5000);
    sim.setCredentials("admin", "1234");
    return {};
}

// The recorder reports fewer channels for a while, then all of them again.
QString RecorderFaults::changedChannelCount()
{
    recsim::RecorderSim& sim = m_context.session.sim;
    // The upper bound is one below the full count, so at least one channel always goes away. The
    // callback runs after each change of the count, both down and back up.
    sim.setChannelCount(m_context.between(4, SixteenTileSession::kChannels - 1));
    m_prepareChannels(sim);
    holdFault(3000, 20000);
    sim.setChannelCount(SixteenTileSession::kChannels);
    m_prepareChannels(sim);
    // The channels' pictures are made again before the recorder answers.
    if (!sim.prepareMedia(60000))
        return QStringLiteral("the simulator did not make its pictures again");
    return {};
}
