/*
 * Accepts TCP connections, answers parsed requests and can make the listening port itself
 * misbehave. route takes a matching fault from the shared state, turns away unauthorized requests
 * and passes the others to answer, where the endpoint decides between a finished reply and a
 * stream. Shared state is reached through SimCore's locked and change; what they return is sent to
 * the connection afterwards. Connections stay in one list until they report that they are
 * finished, and the bulk operations on notify, held or all connections walk that list.
 */
#include "SimServer.h"

#include "ControlReplies.h"
#include "EventLogReply.h"
#include "ListingFlood.h"
#include "LiveStreamProducer.h"
#include "PlaybackSessions.h"
#include "RecordingCatalog.h"
#include "SimConnection.h"
#include "SimCore.h"
#include "StatusReplies.h"

#include <QTcpSocket>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace recsim {

SimServer::SimServer(SimCore& core) : m_core(core), m_playback(std::make_unique<PlaybackSessions>(core)) {}

SimServer::~SimServer() { shutDown(); }

bool SimServer::listenOn(const QHostAddress& address, quint16 port)
{
    m_address = address;
    if (!m_listener) {
        // The listener is made once and kept, because setRefuse and setNeverAccept close and
        // reopen this same object.
        m_listener = new QTcpServer(this);
        m_listener->setMaxPendingConnections(256);
        connect(m_listener, &QTcpServer::newConnection, this, &SimServer::onNewConnection);
    }
    if (!m_listener->listen(address, port))
        return false;
    // With port 0 the system picks a free port, so the real number is read back; reopening the
    // listener later depends on it.
    m_port = m_listener->serverPort();
    return true;
}

void SimServer::shutDown()
{
    // Must come before the close: leaving never-accept mode starts the listener again, which would
    // otherwise leave the port open after shutdown.
    setNeverAccept(false);
    if (m_listener)
        m_listener->close();
    dropAll(CloseMode::Fin);
}

void SimServer::onNewConnection()
{
    // One newConnection signal can stand for several waiting clients, so the queue is emptied
    // until it returns null.
    while (QTcpSocket* socket = m_listener->nextPendingConnection()) {
        auto* connection = new SimConnection(m_core, *this, socket, m_nextId++);
        connection->setParent(this);
        m_connections.append(connection);
        connect(connection, &SimConnection::finished, this, [this](SimConnection* c) {
            m_connections.removeOne(c);
            // Deletion waits for the event loop because the connection is still emitting its own
            // signal here.
            c->deleteLater();
        });
    }
}

void SimServer::route(const HttpRequest& request, bool authorized, SimConnection& connection)
{
    Fault fault;
    // The fault is copied out, so it can be used after the lock is released. It is taken before
    // the authorization check, so a refused request uses it up too: a fault with times 1 hit by a
    // request with wrong credentials is gone for the next one.
    const bool hasFault = m_core.change([&](SimState& s) {
        return s.takeFault(request.endpoint, request.channel(), request.queryValue("cmd"), &fault);
    });
    const Fault* active = hasFault ? &fault : nullptr;
    if (!authorized) {
        connection.sendReply(Reply::error(401, request.isLibraryEndpoint()), active);
        return;
    }
    answer(request, connection, active);
}

void SimServer::answer(const HttpRequest& request, SimConnection& connection, const Fault* fault)
{
    const bool listing = request.endpoint == Endpoint::RecFileList || request.endpoint == Endpoint::RecFileDays;
    // The flood produces the whole listing as a stream, so the normal reply is not built at all.
    if (listing && fault && floodsListing(*fault)) {
        connection.startStream(std::make_unique<ListingFlood>(*fault, request.endpoint == Endpoint::RecFileDays));
        return;
    }
    Reply reply;
    switch (request.endpoint) {
    case Endpoint::ZStatus:
        reply = m_core.change([](SimState& s) {
            Reply answer = zStatusReply(s);
            // Counted down after the reply is built, so the last counted reply still shows the
            // override. With 2, the first reply leaves 1 and the second reaches 0 and resets the
            // override to -1. A count of -1 is not touched and the override stays.
            if (s.statusCountOverrideReplies > 0 && --s.statusCountOverrideReplies == 0)
                s.statusCountOverride = -1;
            return answer;
        });
        break;
    case Endpoint::GetInitInfo:
        reply = m_core.locked(initInfoReply);
        break;
    case Endpoint::ParamSystem:
        reply = m_core.locked(modelReply);
        break;
    case Endpoint::ParamAuthentication:
        reply = m_core.locked(rightsReply);
        break;
    case Endpoint::ZStatusEx:
        reply = m_core.locked(channelStatusReply);
        break;
    case Endpoint::ZCapabilities:
        reply = m_core.locked(capabilitiesReply);
        break;
    case Endpoint::MultiStreamInfo:
        reply = m_core.locked(streamInfoReply);
        break;
    case Endpoint::Notify:
        reply = notifyReply();
        break;
    case Endpoint::RecFileList:
        reply = m_core.locked([&](const SimState& s) { return folderListingReply(s, request.queryValue("path")); });
        break;
    case Endpoint::RecFileDays:
        reply = m_core.locked([&](const SimState& s) {
            return recordingDaysReply(s, request.queryInt("channel", 0), request.queryValue("start"),
                                      request.queryValue("end"));
        });
        break;
    case Endpoint::NvrLog: {
        // sec: how far back the client asks; anything but a count of
        // seconds asks for nothing.
        bool isNumber = false;
        const qint64 seconds = request.queryValue("sec").toLongLong(&isNumber);
        const QDateTime now = recorderWallClock();
        reply = m_core.locked([&](const SimState& s) { return eventLogReply(s, isNumber ? seconds : -1, now); });
        break;
    }
    case Endpoint::ManualRecording:
        reply = manualRecording(request);
        break;
    case Endpoint::GetStream:
        liveStream(request, connection, fault);
        // liveStream has already sent its own head or error, so the shared sendReply below must be
        // skipped.
        return;
    case Endpoint::ZPlay:
        // get takes over the connection to answer by itself; the other commands return an ordinary
        // reply that is sent below.
        if (request.queryValue("cmd") == "get") {
            m_playback->get(request, connection, fault);
            return;
        }
        reply = m_playback->command(request);
        break;
    case Endpoint::Ptz:
        // May add the configured PTZ delay to the fault.
        reply = ptz(request, &fault);
        break;
    default:
        reply = Reply::error(404, request.isLibraryEndpoint());
        break;
    }
    connection.sendReply(reply, fault);
}

// Checks the request, builds the reply and applies the switch in one locked step, so no other
// request sees a half-made change. A channel outside the list, a missing ch (-1) or an act other
// than 0 or 1 is refused and changes nothing.
Reply SimServer::manualRecording(const HttpRequest& request)
{
    const int ch = request.queryInt("ch", -1);
    const QByteArray act = request.queryValue("act");
    const bool on = act == "1";
    bool push = false;
    const Reply reply = m_core.change([&](SimState& s) {
        if (ch < 0 || ch >= s.channels.size() || (act != "0" && act != "1"))
            return manualRecordingRefusal();
        const Reply r = manualRecordingReply(s);
        // The state follows the command only when the configured reply starts with OK and updates
        // are on. Otherwise the client gets the reply, but the recording state stays and nothing
        // is pushed.
        if (s.manualRecordingUpdates && s.manualRecordingReply.startsWith("OK")) {
            applyManualRecording(s, ch, on);
            push = true;
        }
        return r;
    });
    // Pushed after the change is complete, so the sockets are written without the state lock and a
    // client that asks for status next finds the new state.
    if (push)
        pushNotify("1\n");
    return reply;
}

// Adds the configured PTZ delay to whatever fault already applies. A fault delay of 200 ms and a
// PTZ delay of 300 ms give 500 ms; without a fault, a default one carries just the 300 ms. The sum
// is kept in a member because the caller uses the pointer after this method has returned.
Reply SimServer::ptz(const HttpRequest& request, const Fault** fault)
{
    int delay = 0;
    const Reply reply = m_core.locked([&](const SimState& s) {
        delay = s.ptzDelayMs;
        return ptzReply(s, request.queryInt("ch", 0), request.queryInt("command", -1));
    });
    if (delay > 0) {
        m_ptzDelay = *fault ? **fault : Fault();
        m_ptzDelay.delayMs += delay;
        *fault = &m_ptzDelay;
    }
    return reply;
}

void SimServer::liveStream(const HttpRequest& request, SimConnection& connection, const Fault* fault)
{
    Reply head;
    head.headers = "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    head.after = Reply::After::Stream;
    const int ch = request.queryInt("ch", -1);
    const bool known = m_core.locked([&](const SimState& s) { return ch >= 0 && ch < s.channels.size(); });
    if (!known) {
        connection.sendReply(Reply::error(404, true), fault);
        return;
    }
    // No producer is started on this path, so the head asks for a close after the reply instead of
    // a stream.
    if (fault && replacesStream(*fault)) {
        head.after = Reply::After::Close;
        connection.sendReply(head, fault);
        return;
    }
    StreamFault streamFault;
    // Copied under the lock, since the pointer leads into the state's hash and may dangle once
    // another thread changes it. Without a configured fault the defaults remain.
    m_core.locked([&](const SimState& s) {
        if (const StreamFault* f = s.streamFault(ch))
            streamFault = *f;
        return 0;
    });
    // The head has to be queued before the producer starts, or frames would precede the HTTP
    // headers.
    connection.sendReply(head, fault);
    connection.startStream(std::make_unique<LiveStreamProducer>(m_core, ch, request.queryInt("stream_id", 0)),
                           streamFault.pieceSize, streamFault.randomPieces);
}

void SimServer::pushNotify(const QByteArray& line)
{
    for (SimConnection* c : std::as_const(m_connections))
        if (c->endpoint() == Endpoint::Notify && c->isHolding())
            c->write(line);
}

int SimServer::notifyConnectionCount() const
{
    int n = 0;
    for (SimConnection* c : m_connections)
        if (c->endpoint() == Endpoint::Notify && c->isHolding())
            ++n;
    return n;
}

void SimServer::closeNotify(CloseMode mode)
{
    // Walks a copy, because closing may emit finished, whose handler removes the connection from
    // m_connections during the loop.
    const QList<SimConnection*> all = m_connections;
    for (SimConnection* c : all)
        if (c->endpoint() == Endpoint::Notify && c->isHolding())
            c->closeWith(mode);
}

void SimServer::noteNotifyBytes(const QByteArray& bytes) { m_notifyReceived += bytes; }

void SimServer::dropAll(CloseMode mode)
{
    const QList<SimConnection*> all = m_connections;
    // A half close would keep reading and leave the connection alive, so it becomes an orderly
    // close here.
    for (SimConnection* c : all)
        c->closeWith(mode == CloseMode::HalfClose ? CloseMode::Fin : mode);
}

int SimServer::heldReplyCount() const
{
    return int(std::count_if(m_connections.cbegin(), m_connections.cend(),
                             [](const SimConnection* c) { return c->holdsReply(); }));
}

void SimServer::releaseHeldReplies()
{
    const QList<SimConnection*> all = m_connections;
    for (SimConnection* c : all)
        c->releaseHeldReply();
}

// Closing the listener makes the system refuse new connects, while connections already accepted
// carry on. Turning it off reopens the same address and port, unless the listener is already
// listening.
void SimServer::setRefuse(bool refuse)
{
    if (!m_listener)
        return;
    if (refuse)
        m_listener->close();
    else if (!m_listener->isListening())
        m_listener->listen(m_address, m_port);
}

// Swaps the Qt listener for a raw socket that nobody accepts from, and back again. Repeating the
// current setting does nothing, so the descriptors are not opened twice. If bind or listen fails,
// the descriptor stays stored and is closed when the mode is switched off.
void SimServer::setNeverAccept(bool on)
{
    if (on == m_neverAccept || !m_listener)
        return;
    m_neverAccept = on;
    if (!on) {
        // Both raw sockets must be closed before the Qt listener can bind the port again.
        if (m_blockerClientFd >= 0)
            ::close(m_blockerClientFd);
        if (m_blockerFd >= 0)
            ::close(m_blockerFd);
        m_blockerFd = m_blockerClientFd = -1;
        m_listener->listen(m_address, m_port);
        return;
    }
    // A listener with a full backlog: the kernel answers no SYN, so a
    // client's connect hangs until its own time-out.
    m_listener->close();
    m_blockerFd = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(m_blockerFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(m_port);
    addr.sin_addr.s_addr = htonl(m_address.toIPv4Address());
    // A backlog of 0 keeps the accept queue as short as the kernel allows, so a single waiting
    // connection is enough to fill it.
    if (::bind(m_blockerFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_blockerFd, 0) != 0)
        return;
    // This client takes up the queue and is never accepted. It is non-blocking so that connect
    // cannot hold up the simulator's thread.
    m_blockerClientFd = ::socket(AF_INET, SOCK_STREAM, 0);
    ::fcntl(m_blockerClientFd, F_SETFL, O_NONBLOCK);
    ::connect(m_blockerClientFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
}

}  // namespace recsim
