/*
 * Drives one client socket through a small state machine. onReadyRead cuts request heads out of
 * m_buffer, and handleHead logs each one and passes it to the server's route, which gets this
 * connection to answer on. sendReply applies the fault, writePieces sends the bytes, and
 * afterReply picks the next mode: read again, hold, stream or close. For streams, pump pulls steps
 * from m_producer while the socket's queue is short. m_replyPending keeps stream data behind a
 * postponed or split header block, and Closing is final: replies, writes and stream starts are
 * then dropped.
 */
#include "SimConnection.h"

#include "SimCore.h"
#include "SimServer.h"

#include <QRandomGenerator>

#include <sys/socket.h>

namespace recsim {

namespace {

// Checked before a producer step is taken, so a single large step can still push the queue past
// this limit.
constexpr qint64 kMaxQueuedBytes = 512 * 1024;
// A producer with nothing to send and no time named is asked again after this.
constexpr int kIdlePumpMs = 5;

// Renders the reply with the faults that alter its content; timing and closing are handled in
// sendReply. A raw reply replaces everything, status line included.
QByteArray applyToBytes(Reply reply, const Fault& fault)
{
    if (!fault.rawReply.isNull())
        return fault.rawReply;
    // 401 is left out because sendReply has already swapped in a complete 401 reply with its own
    // headers.
    if (fault.status > 0 && fault.status != 401)
        reply.status = fault.status;
    if (!fault.body.isNull()) {
        reply.body = fault.body;
        // Only replies that state a length need it corrected; text and xml replies have none and
        // end with the close.
        const int at = reply.headers.indexOf("Content-Length: ");
        if (at >= 0) {
            const int end = reply.headers.indexOf("\r\n", at);
            reply.headers.replace(at, end - at, "Content-Length: " + QByteArray::number(reply.body.size()));
        }
    }
    if (fault.dropReturnTag) {
        const int start = reply.body.indexOf("<return>");
        // The 9 in the removal is the length of the closing tag. With the opening tag at 3 and the
        // closing tag at 12, 12 + 9 - 3 = 18 bytes go.
        const int end = reply.body.indexOf("</return>");
        if (start >= 0 && end > start)
            reply.body.remove(start, end + 9 - start);
    }
    QByteArray status = reply.statusLine();
    if (fault.bareLfStatusLine)
        status.replace("\r\n", "\n");
    // Extra headers go straight after the status line and must bring their own line endings, since
    // none are added here.
    return status + fault.extraHeaders + reply.headers + reply.body;
}

// Random sizes of 1 to 64 bytes win over pieceSize; with neither, all bytes form one piece. Ten
// bytes at size 4 give 4, 4 and 2, and empty input gives no pieces.
QList<QByteArray> splitPieces(const QByteArray& bytes, int pieceSize, bool random)
{
    QList<QByteArray> pieces;
    int at = 0;
    while (at < bytes.size()) {
        int n = bytes.size() - at;
        if (random)
            n = qMin(n, 1 + int(QRandomGenerator::global()->bounded(64)));
        else if (pieceSize > 0)
            n = qMin(n, pieceSize);
        pieces.append(bytes.mid(at, n));
        at += n;
    }
    return pieces;
}

}  // namespace

SimConnection::SimConnection(SimCore& core, SimServer& server, QTcpSocket* socket, quint64 id)
    : m_core(core), m_server(server), m_socket(socket), m_id(id)
{
    m_socket->setParent(this);
    m_pumpTimer.setSingleShot(true);
    // A live stream's pictures leave on their due millisecond: a coarse
    // timer, or a floor under short waits, sent them up to several
    // milliseconds late and unevenly, a jitter no camera has.
    m_pumpTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pumpTimer, &QTimer::timeout, this, &SimConnection::pump);
    connect(m_socket, &QTcpSocket::readyRead, this, &SimConnection::onReadyRead);
    // Resumes a stream that stopped on a full queue. An active timer means the producer asked for
    // a pause, which must not be cut short.
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        if (m_mode == Mode::Streaming && !m_pumpTimer.isActive() && m_socket->bytesToWrite() < kMaxQueuedBytes)
            pump();
    });
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        m_mode = Mode::Closing;
        m_pumpTimer.stop();
        // Closing can be noticed here, in the error handler and in closeWith; m_done makes sure
        // finished is emitted only once.
        if (!m_done) {
            m_done = true;
            emit finished(this);
        }
    });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (m_socket->state() != QAbstractSocket::ConnectedState && !m_done) {
            m_mode = Mode::Closing;
            m_pumpTimer.stop();
            m_done = true;
            emit finished(this);
        }
    });
}

SimConnection::~SimConnection() = default;

void SimConnection::onReadyRead()
{
    const QByteArray incoming = m_socket->readAll();
    // Held connections still drain the socket, but the bytes are not parsed; only those of a
    // notify connection are passed on.
    if (m_mode == Mode::Holding) {
        if (m_endpoint == Endpoint::Notify)
            m_server.noteNotifyBytes(incoming);
        return;
    }
    m_buffer += incoming;
    // The mode is tested again after each head because handleHead leaves ReadingHead. Requests
    // sent ahead wait in m_buffer until afterReply returns to that mode.
    while (m_mode == Mode::ReadingHead) {
        const int length = requestHeadLength(m_buffer);
        if (length < 0) {
            // Bounds the memory a client can take without ever finishing a request head.
            if (m_buffer.size() > 64 * 1024)
                closeWith(CloseMode::Reset);
            return;
        }
        const QByteArray head = m_buffer.left(length);
        m_buffer.remove(0, length);
        handleHead(head);
    }
}

void SimConnection::handleHead(const QByteArray& head)
{
    const HttpRequest request = HttpRequest::parse(head);
    m_endpoint = request.endpoint;
    // Set before routing, because the reply may be sent within route and afterReply then sets the
    // next mode, which a later assignment would overwrite.
    m_mode = Mode::Replying;

    LoggedRequest entry;
    entry.connectionId = m_id;
    entry.msecs = m_core.elapsedMs();
    entry.raw = head;
    entry.method = request.method;
    entry.target = request.target;
    entry.path = request.path;
    entry.endpoint = request.endpoint;
    entry.hadAuthorization = request.hasHeader("Authorization");
    const QByteArray token = request.basicToken();
    bool strict = false;
    m_core.locked([&](const SimState& s) {
        // The null test is needed because a null QByteArray compares equal to an empty one.
        entry.authorized = !token.isNull() && token == s.basicToken();
        strict = s.strictAuth;
        return 0;
    });
    // Logged before routing, so a client that has its reply can already find its request in the
    // log. This has to stay outside the locked call above, as logRequest takes the same mutex.
    m_core.logRequest(entry);
    if (strict && request.isLibraryEndpoint() && !entry.hadAuthorization)
        m_core.addDefect("library request without Authorization: " + request.target);

    m_server.route(request, entry.authorized, *this);
}

void SimConnection::releaseHeldReply()
{
    if (!m_heldReply)
        return;
    // Moved out and cleared before sending. The stored fault no longer has holdReply set, so
    // sendReply goes on to any delay and content faults instead of parking the reply again.
    auto [reply, fault] = std::move(*m_heldReply);
    m_heldReply.reset();
    m_replyPending = false;
    sendReply(std::move(reply), &fault);
}

// The order of the checks decides which fault wins. Stall, reset and noStatusLine end the matter
// without writing a byte; a hold or a delay postpones the reply and later comes back through here;
// only then is the content altered and written.
void SimConnection::sendReply(Reply reply, const Fault* fault)
{
    if (m_mode == Mode::Closing)
        return;
    if (!fault) {
        writePieces({reply.bytes()}, 0, reply.after);
        return;
    }
    if (fault->stall) {
        m_mode = Mode::Holding;
        return;
    }
    if (fault->reset) {
        closeWith(CloseMode::Reset);
        return;
    }
    if (fault->noStatusLine) {
        closeWith(CloseMode::Fin);
        return;
    }
    if (fault->holdReply) {
        Fault later = *fault;
        later.holdReply = false;
        m_replyPending = true;
        m_heldReply.emplace(std::move(reply), later);
        return;
    }
    if (fault->delayMs > 0) {
        Fault later = *fault;
        // Cleared in the copy so that the second pass does not wait again. Meanwhile the mode
        // stays Replying, and m_replyPending stops startStream from sending frames ahead of the
        // headers.
        later.delayMs = 0;
        m_replyPending = true;
        QPointer<SimConnection> self(this);
        QTimer::singleShot(fault->delayMs, this, [self, reply, later] {
            if (!self)
                return;
            self->m_replyPending = false;
            self->sendReply(reply, &later);
        });
        return;
    }
    if (fault->status == 401) {
        // Command and stream replies get the 401 with Content-Length 0 that keeps the connection;
        // the others get the one that closes it.
        const bool library = reply.after == Reply::After::KeepAlive || reply.after == Reply::After::Stream;
        reply = Reply::error(401, library);
    } else if (fault->status > 0 && fault->status != 200 && reply.after == Reply::After::Hold) {
        reply.after = Reply::After::Close;  // a refused notify connection is not held
    }
    QByteArray bytes = applyToBytes(reply, *fault);
    Reply::After after = reply.after;
    if (fault->keepOpen)
        after = Reply::After::Hold;
    // Counts from the first byte of the status line. It comes after keepOpen and overrides it, so
    // a cut reply ends in a close.
    if (fault->truncateAt >= 0) {
        bytes.truncate(fault->truncateAt);
        after = Reply::After::Close;
    }
    if (fault->pieceSize > 0 || fault->randomPieces)
        writePieces(splitPieces(bytes, fault->pieceSize, fault->randomPieces), qMax(1, fault->pieceDelayMs), after);
    else
        writePieces({bytes}, 0, after);
}

void SimConnection::writePieces(QList<QByteArray> pieces, int gapMs, Reply::After after)
{
    if (m_mode == Mode::Closing)
        return;
    // Reached when there is nothing to send, as with truncateAt 0 combined with a piece size; the
    // follow-up action must still run.
    if (pieces.isEmpty()) {
        m_replyPending = false;
        afterReply(after);
        return;
    }
    write(pieces.takeFirst());
    if (pieces.isEmpty()) {
        m_replyPending = false;
        afterReply(after);
        return;
    }
    // Stream bytes wait until the whole header block is out.
    m_replyPending = true;
    QPointer<SimConnection> self(this);
    QTimer::singleShot(gapMs, this, [self, pieces, gapMs, after] {
        if (self)
            self->writePieces(pieces, gapMs, after);
    });
}

void SimConnection::afterReply(Reply::After after)
{
    switch (after) {
    case Reply::After::Close:
        closeWith(CloseMode::Fin);
        break;
    case Reply::After::KeepAlive:
        m_mode = Mode::ReadingHead;
        // Bytes that came in during the reply may not trigger another readyRead. The call is
        // queued because this can run inside onReadyRead's own loop.
        if (!m_buffer.isEmpty())
            QMetaObject::invokeMethod(this, &SimConnection::onReadyRead, Qt::QueuedConnection);
        break;
    case Reply::After::Hold:
        m_mode = Mode::Holding;
        break;
    case Reply::After::Stream:
        m_mode = Mode::Streaming;
        // Without a producer yet, the later startStream call begins the pumping itself.
        if (m_producer)
            pump();
        break;
    }
}

void SimConnection::write(const QByteArray& bytes)
{
    if (m_mode == Mode::Closing || bytes.isEmpty())
        return;
    m_socket->write(bytes);
    // Flushing after each write helps pieces leave separately instead of being gathered in Qt's
    // buffer.
    m_socket->flush();
}

// Takes ownership of the producer. If the header block is still pending it only stores it, and
// afterReply starts the pump once the headers are out.
void SimConnection::startStream(std::unique_ptr<StreamProducer> producer, int pieceSize, bool randomPieces)
{
    if (m_mode == Mode::Closing)
        return;
    m_producer = std::move(producer);
    m_pieceSize = pieceSize;
    m_randomPieces = randomPieces;
    if (m_replyPending)
        return;  // frames follow the delayed header block
    m_mode = Mode::Streaming;
    pump();
}

void SimConnection::silence()
{
    m_pumpTimer.stop();
    m_producer.reset();
    if (m_mode != Mode::Closing)
        m_mode = Mode::Holding;
}

void SimConnection::pump()
{
    // Writing can emit bytesWritten, which must not start a nested pump.
    if (m_mode != Mode::Streaming || !m_producer || m_pumping)
        return;
    m_pumping = true;
    pumpSteps();
    m_pumping = false;
}

// Each way out of the loop has something to carry on from: a full queue resumes through
// bytesWritten, a pause through the timer, and an ended stream closes.
void SimConnection::pumpSteps()
{
    // Keep the socket's queue short so pauses and seeks act at once.
    while (m_socket->bytesToWrite() < kMaxQueuedBytes) {
        StreamProducer::Step step = m_producer->next();
        if (m_pieceSize > 0 || m_randomPieces) {
            for (const QByteArray& piece : splitPieces(step.bytes, m_pieceSize, m_randomPieces))
                write(piece);
        } else {
            write(step.bytes);
        }
        // The last bytes are already written here: a Fin close still delivers them, while a Reset
        // may discard them.
        if (step.end) {
            m_producer.reset();
            closeWith(step.reset ? CloseMode::Reset : CloseMode::Fin);
            return;
        }
        // A step with bytes and waitMs 40 is followed by 40 ms of rest, one with bytes and no wait
        // loops at once, and one with neither waits kIdlePumpMs, so the loop cannot spin.
        if (step.waitMs > 0 || step.bytes.isEmpty()) {
            m_pumpTimer.start(step.waitMs > 0 ? step.waitMs : kIdlePumpMs);
            return;
        }
        // Writing can make the socket report a disconnect, which changes the mode while this loop
        // runs.
        if (m_mode != Mode::Streaming)
            return;
    }
}

void SimConnection::closeWith(CloseMode mode)
{
    if (m_mode == Mode::Closing)
        return;
    m_pumpTimer.stop();
    switch (mode) {
    // disconnectFromHost sends what is still queued before it closes; finished then follows from
    // the disconnected signal.
    case CloseMode::Fin:
        m_mode = Mode::Closing;
        m_socket->disconnectFromHost();
        break;
    case CloseMode::Reset: {
        m_mode = Mode::Closing;
        const qintptr fd = m_socket->socketDescriptor();
        if (fd >= 0) {
            // Lingering for zero seconds makes the close send a reset instead of a normal end. It
            // must be set before abort, which closes the descriptor.
            struct linger hard = {1, 0};
            ::setsockopt(int(fd), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        }
        m_socket->abort();
        if (!m_done) {
            m_done = true;
            emit finished(this);
        }
        break;
    }
    // Ends only the sending side. Holding mode keeps reading and discarding what the client still
    // sends, and finished waits until the socket disconnects.
    case CloseMode::HalfClose: {
        m_socket->flush();
        const qintptr fd = m_socket->socketDescriptor();
        if (fd >= 0)
            ::shutdown(int(fd), SHUT_WR);
        m_mode = Mode::Holding;
        break;
    }
    }
}

}  // namespace recsim
