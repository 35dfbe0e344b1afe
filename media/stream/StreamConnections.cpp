/*
 * Runs a stream's HTTP connections and sorts their events. get() marks a connection busy and notes
 * its request id; the connection's signals then arrive in readHeader, readProgress and
 * requestFinished, which find it again through sender() and choose by its index between command
 * reply, frame data and data to drop. The client is called after the bookkeeping, as it may start
 * the next request from there. open() has to run before any request, and close() ends both the
 * waits and the handling.
 */
#include "media/stream/StreamConnections.h"

#include "core/DebugLog.h"
#include "media/frame/FrameReader.h"
#include "media/stream/QBaseStream.h"
#include "media/stream/StreamConnectionClient.h"
#include "recorder/ProtocolTimers.h"

#include <QPointer>

#include <utility>

StreamConnections::StreamConnections(QBaseStream& owner, StreamConnectionClient& client, FrameReader& reader, int count,
                                     int commandIndex, const char* sourceName, const char* kind)
    : m_owner(owner), m_client(client), m_reader(reader), m_commandIndex(commandIndex), m_sourceName(sourceName),
      m_kind(kind), m_connections(size_t(count))
{
}

StreamConnections::~StreamConnections() { close(); }

bool StreamConnections::accepted(int status)
{
    // A redirect answer passes as well: readHeader then sets no error header for it, and its body
    // is treated like that of a 200.
    return status == 200 || status == 301 || status == 302 || status == 303 || status == 307;
}

bool StreamConnections::transferring(HttpConnection::State state)
{
    return state == HttpConnection::Sending || state == HttpConnection::Reading || state == HttpConnection::Connected;
}

void StreamConnections::open()
{
    for (StreamConnection& connection : m_connections) {
        connection.http = new HttpConnection(&m_owner);
        connect(connection.http, &HttpConnection::dataReadProgress, this, &StreamConnections::readProgress);
        connect(connection.http, &HttpConnection::requestFinished, this, &StreamConnections::requestFinished);
        connect(connection.http, &HttpConnection::responseHeaderReceived, this, &StreamConnections::readHeader);
    }
}

void StreamConnections::close()
{
    // Set before the first abort, so that a wait still on the stack ends with Destroying and
    // requestFinished changes nothing more.
    m_destroying = true;
    for (StreamConnection& connection : m_connections) {
        HttpConnection*& http = connection.http;
        if (!http)
            continue;
        // Disconnected first, so that a signal sent out by abort() no longer reaches the slots
        // here.
        http->disconnect(this);
        http->abort();
        delete http;
        // The null pointer lets a second close(), such as the one from the destructor, pass over
        // this connection.
        http = nullptr;
    }
}

int StreamConnections::indexOf(QObject* object) const
{
    // Without the null test, a null object would match a connection that is already closed.
    for (size_t i = 0; i < m_connections.size(); ++i)
        if (m_connections[i].http && m_connections[i].http == object)
            return int(i);
    return -1;
}

// ---- Requests ----

bool StreamConnections::settleEach(bool StreamConnection::*set, int StreamConnection::*id, const char* operation,
                                   const std::function<int(HttpConnection&)>& request)
{
    for (StreamConnection& connection : m_connections) {
        if (!connection.http)
            return false;
        // Cleared before the request, or a flag left from an earlier setting would end the wait at
        // once.
        connection.*set = false;
        connection.*id = request(*connection.http);
        // requestFinished sets the flag while the wait serves events, when the finished id equals
        // the one just stored. After a wait cut short this object may be gone, so the loop leaves
        // without touching it again.
        if (!waitUntil([&connection, set] { return connection.*set; }, __LINE__, operation))
            return false;
    }
    return true;
}

bool StreamConnections::setHost(const QString& address, uint port)
{
    return settleEach(&StreamConnection::hostSet, &StreamConnection::hostId, "setHost",
                      [&](HttpConnection& http) { return http.setHost(address, quint16(port)); });
}

bool StreamConnections::setUser(const QString& user, const QString& password)
{
    return settleEach(&StreamConnection::userSet, &StreamConnection::userId, "setUser",
                      [&](HttpConnection& http) { return http.setUser(user, password); });
}

bool StreamConnections::abortOpen(const std::function<bool(const StreamConnection&)>& open)
{
    // Asked before any abort, since aborting may change what the condition looks at.
    const bool activeWasOpen = open(m_connections[size_t(m_active)]);
    for (StreamConnection& connection : m_connections)
        if (connection.http && open(connection))
            connection.http->abort();
    return activeWasOpen;
}

int StreamConnections::get(int index, const QString& path)
{
    StreamConnection& connection = m_connections[size_t(index)];
    // The state is reset before the request goes out, so that the count and the command reply
    // start empty and nothing of the previous request is mixed in.
    connection.busy = true;
    connection.bytes = 0;
    if (index == m_commandIndex) {
        connection.reply.clear();
        connection.replyStatus = 0;
    }
    connection.requestId = connection.http->get(path);
    return connection.requestId;
}

// ---- Waits ----

StreamWaitResult StreamConnections::wait(const std::function<bool()>& done, int line, const char* operation,
                                         int limitMs)
{
    // The guard is the owner, and the flag is passed by address, so a close() during the wait is
    // seen at the next turn.
    return streamWaitLoop(&m_owner, &m_destroying, done, StreamWaitSite{m_sourceName, line, operation}, limitMs);
}

bool StreamConnections::waitUntil(const std::function<bool()>& done, int line, const char* operation, int limitMs)
{
    return wait(done, line, operation, limitMs) == StreamWaitResult::Done;
}

StreamWaitResult StreamConnections::waitForCommand(const std::function<bool()>& done, int line, const char* operation)
{
    const StreamWaitResult result = wait(done, line, operation, streamTimers().commandWaitLimitMs);
    // Done only after a timeout: after Gone no member may be touched, and after Destroying close()
    // does the aborting.
    if (result == StreamWaitResult::TimedOut)
        m_connections[size_t(m_commandIndex)].http->abort();
    return result;
}

// ---- Connection events ----

QByteArray StreamConnections::takeBody(StreamConnection& connection)
{
    const QByteArray bytes = connection.http->readAll();
    connection.bytes += bytes.size();
    return bytes;
}

void StreamConnections::drainUnneeded(HttpConnection* http, int total)
{
    DebugOutput("Got some unneeded data for %s channel %d. Try to read them out (%lld, %d).\n", m_kind,
                m_owner.channelId(), static_cast<long long>(http->bytesAvailable()), total);
    char piece[1024];
    // With 2500 bytes waiting and each read filling the piece, the reads take 1024, 1024 and 452
    // bytes.
    while (http->bytesAvailable() > 0) {
        const long long n = http->read(piece, sizeof piece);
        DebugOutput("Read %s %lld unneeded data (%lld)\n", m_kind, n, static_cast<long long>(http->bytesAvailable()));
    }
}

void StreamConnections::readProgress(int done, int total)
{
    Q_UNUSED(done);
    const int index = indexOf(sender());
    if (index < 0) {
        DebugOutput("Something wrong for %s (%s, %d, %s)\n", m_kind, m_sourceName, __LINE__, "updateDataReadProgress");
        return;
    }
    StreamConnection& connection = m_connections[size_t(index)];
    if (index == m_commandIndex) {
        // The reply is only gathered here; the client hears of it when the request ends.
        connection.reply.append(takeBody(connection));
        return;
    }
    if (index != m_active) {
        drainUnneeded(connection.http, total);
        return;
    }
    // The frames' bytes come in the array of the last pass, so that neither
    // side allocates a pass. Taken out of the member while the reader runs:
    // a pass of this stream from a handler meanwhile finds none and takes
    // storage of its own.
    QByteArray bytes = std::exchange(m_frameBytes, QByteArray());
    // Taken even when the request was refused, so that the body does not stay behind in the
    // connection.
    connection.http->takeBody(bytes);
    connection.bytes += bytes.size();
    if (m_errorHeader)
        return;  // the body of a refused request carries no frames
    // Handlers called by the reader may delete this object, so the array goes back to the member
    // only if it is still there.
    const QPointer<StreamConnections> alive(this);
    // The last argument is the request's running total, this pass included: after passes of 1000
    // and 500 bytes the second call gets 500 bytes and a total of 1500.
    m_reader.feed(reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()), connection.bytes);
    if (alive)
        m_frameBytes.swap(bytes);
}

void StreamConnections::readHeader(const HttpResponseHeader& header)
{
    const int index = indexOf(sender());
    if (index < 0)
        return;
    if (index == m_commandIndex) {
        m_connections[size_t(index)].replyStatus = header.statusCode();
        m_client.commandHeaderReceived(header);
        return;
    }
    if (accepted(header.statusCode()))
        return;
    // Set by a refusal on any data connection, active or not, and kept until clearErrorHeader();
    // get() does not reset it.
    m_errorHeader = true;
    m_client.dataRefused(header);
}

void StreamConnections::requestFinished(int id, bool error)
{
    const int index = indexOf(sender());
    if (index < 0) {
        DebugOutput("%s::httpRequestFinished wrong object\n", m_owner.metaObject()->className());
        return;
    }
    StreamConnection& connection = m_connections[size_t(index)];
    // A failed setHost or setUser leaves its flag false, so isReady() does not hold.
    if (!m_destroying && !error) {
        if (id == connection.hostId)
            connection.hostSet = true;
        if (id == connection.userId)
            connection.userSet = true;
    }
    // The ends of setHost and setUser requests stop here, as does a request that get() has since
    // replaced: the client hears only of the current one.
    if (id != connection.requestId || m_destroying)
        return;
    // Cleared before the client is called: its handler may call get() again, and clearing
    // afterwards would wipe out the new request's state.
    connection.requestId = -1;
    connection.busy = false;
    connection.bytes = 0;
    if (index == m_commandIndex)
        m_client.commandFinished(id, error);
    else
        m_client.dataFinished(index, error);
}
