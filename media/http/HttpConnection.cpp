/*
 * Runs setHost, setUser and get requests one after another, in the order they were queued, over a
 * TCP socket that can stay open between GETs. Requests start from the event loop: startNext
 * applies settings at once or lets startGet connect and send, then the socket's signals feed the
 * parser until finishCurrent reports the result and schedules the next request. Slots may delete
 * the object, abort the request or run an event loop, which is why code after a signal often tests
 * a QPointer and the request id again.
 */
#include "media/http/HttpConnection.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTimer>

#include <atomic>

namespace {
// The path goes into the request line as it is, where a space or line break would end it early. So
// it must begin with '/' and hold printable ASCII without spaces; an empty path fails.
bool pathIsClean(const QString& path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    for (QChar c : path)
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return false;
    return true;
}

bool textIsClean(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}
}

HttpConnection::HttpConnection(QObject* parent) : QObject(parent) {}

// The slots are cut off before abort, whose signals would otherwise reach an object being
// destroyed.
HttpConnection::~HttpConnection()
{
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        delete m_socket;
    }
}

// The counter is shared by all connections, so an id tells requests apart across objects; the
// first is 1.
int HttpConnection::nextId()
{
    static std::atomic<int> counter{0};
    return ++counter;
}

int HttpConnection::setHost(const QString& host, quint16 port)
{
    Request request;
    request.kind = Kind::SetHost;
    request.text1 = host;
    request.port = port ? port : 80;
    return enqueue(request);
}

int HttpConnection::setUser(const QString& user, const QString& password)
{
    Request request;
    request.kind = Kind::SetUser;
    request.text1 = user;
    request.text2 = password;
    return enqueue(request);
}

int HttpConnection::get(const QString& path)
{
    Request request;
    request.kind = Kind::Get;
    request.text1 = path;
    return enqueue(request);
}

// The start is left to the event loop, so the caller has the id before requestStarted carries it.
int HttpConnection::enqueue(Request request)
{
    request.id = nextId();
    m_queue.append(request);
    scheduleNext();
    return request.id;
}

void HttpConnection::scheduleNext()
{
    if (m_current || m_scheduled || m_queue.isEmpty())
        return;
    m_scheduled = true;
    // m_scheduled keeps this to one timer at a time; with this object as context, the timer does
    // nothing once the object is gone.
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        startNext();
    });
}

void HttpConnection::startNext()
{
    if (m_current || m_queue.isEmpty())
        return;
    m_current = m_queue.takeFirst();
    m_error = NoError;
    m_errorString.clear();
    QPointer<HttpConnection> self(this);
    const int id = m_current->id;
    emit requestStarted(id);
    // A slot may have deleted the object or aborted the request, so m_current can't be used
    // unchecked.
    if (!self || !m_current || m_current->id != id)
        return;
    switch (m_current->kind) {
    case Kind::SetHost:
        // An open socket leads to the old address, so it is dropped before the new one is stored;
        // setting the same address again keeps the connection.
        if (m_current->text1 != m_host || m_current->port != m_port)
            dropSocket();
        m_host = m_current->text1;
        m_port = m_current->port;
        finishCurrent(textIsClean(m_host) ? NoError : HostNotFound, QString());
        break;
    case Kind::SetUser:
        if (!textIsClean(m_current->text1) || !textIsClean(m_current->text2)) {
            finishCurrent(UnknownError, QStringLiteral("invalid credentials"));
            break;
        }
        if (m_current->text1.isEmpty() && m_current->text2.isEmpty())
            m_authorization.clear();
        else
            m_authorization = "Basic " + (m_current->text1.toUtf8() + ':' + m_current->text2.toUtf8()).toBase64();
        finishCurrent(NoError, QString());
        break;
    case Kind::Get:
        startGet();
        break;
    }
}

// Also called by onDisconnected to send the same request again, so what is left of an earlier
// reply is reset first. Body bytes the client has not read by now are lost.
void HttpConnection::startGet()
{
    m_body.clear();
    m_parser.reset();
    m_headerSeen = false;
    if (!pathIsClean(m_current->text1)) {
        finishCurrent(UnknownError, QStringLiteral("invalid request path"));
        return;
    }
    if (m_host.isEmpty()) {
        finishCurrent(HostNotFound, QStringLiteral("no host set"));
        return;
    }
    // m_socketReused lets onDisconnected repeat the request if the peer closed the kept connection
    // just then. On a new socket it is false, so there is one repeat at most.
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socketReused = true;
        sendRequest();
        return;
    }
    dropSocket();
    m_socketReused = false;
    m_socket = new QTcpSocket(this);
    m_socket->setReadBufferSize(m_readingHeld ? HeldReadBufferBytes : ReadBufferBytes);
    connect(m_socket, &QTcpSocket::connected, this, &HttpConnection::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &HttpConnection::onSocketError);
    // Marks the request as sent; if the reply comes sooner, takeSocketBytes makes the same change.
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        if (m_socket && m_socket->bytesToWrite() == 0 && m_state == Sending)
            setState(Reading);
    });
    setState(Connecting);
    m_socket->connectToHost(m_host, m_port);
}

void HttpConnection::onConnected()
{
    enterSocketHandler();
    const QPointer<HttpConnection> alive(this);
    const auto leave = qScopeGuard([this, alive] {
        if (alive)
            leaveSocketHandler();
    });
    if (m_current && m_current->kind == Kind::Get)
        sendRequest();
    else
        setState(Connected);
}

void HttpConnection::sendRequest()
{
    QByteArray request = "GET " + m_current->text1.toLatin1() + " HTTP/1.1\r\n";
    request += "Host: " + m_host.toUtf8() + ':' + QByteArray::number(m_port) + "\r\n";
    request += "User-Agent: Monitor\r\n";
    request += "Connection: Keep-Alive\r\n";
    if (!m_authorization.isEmpty())
        request += "Authorization: " + m_authorization + "\r\n";
    request += "\r\n";
    setState(Sending);
    m_socket->write(request);
}

qint64 HttpConnection::read(char* data, qint64 maxLength)
{
    const qint64 n = qMin<qint64>(maxLength, m_body.size());
    if (n <= 0)
        return 0;
    memcpy(data, m_body.constData(), size_t(n));
    m_body.remove(0, qsizetype(n));
    return n;
}

QByteArray HttpConnection::readAll()
{
    QByteArray all;
    all.swap(m_body);
    return all;
}

// Hands over the body by swapping buffers, without a copy; the spare's storage then collects the
// next bytes. Its old content is dropped, and oversized storage is released so that one big body
// doesn't hold memory for good.
void HttpConnection::takeBody(QByteArray& spare)
{
    if (spare.capacity() > KeptBodyBytes)
        spare = QByteArray();
    else
        spare.resize(0);
    spare.swap(m_body);
}

void HttpConnection::holdReading(bool hold)
{
    if (m_readingHeld == hold)
        return;
    m_readingHeld = hold;
    if (m_socket)
        m_socket->setReadBufferSize(hold ? HeldReadBufferBytes : ReadBufferBytes);
    if (!hold)
        scheduleWaitingBytes();
}

// Bytes waiting in the socket with no readyRead to come for them: those that
// came in while reading was held, and those that came while a handler of
// ours served the event loop (the socket announces nothing while its own
// readyRead is on the stack, and once its buffer is full it takes nothing
// more from the peer). They are read from the event loop, not from inside
// the caller.
void HttpConnection::scheduleWaitingBytes()
{
    if (m_waitingBytesScheduled)
        return;
    m_waitingBytesScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_waitingBytesScheduled = false;
        // Goes through onReadyRead so that a hold set in the meantime is respected.
        if (m_socket && m_socket->bytesAvailable() > 0)
            onReadyRead();
    });
}

void HttpConnection::onReadyRead()
{
    if (m_readingHeld)
        return;
    takeSocketBytes();
}

// Reads even while m_readingHeld is set, because onDisconnected needs the last bytes before the
// socket goes; onReadyRead does the test for the normal path. One pass feeds the parser, then
// signals header, body and end in that order, and stops once a slot has ended the request.
void HttpConnection::takeSocketBytes()
{
    enterSocketHandler();
    const QPointer<HttpConnection> alive(this);
    const auto leave = qScopeGuard([this, alive] {
        if (!alive)
            return;
        leaveSocketHandler();
        if (m_socketHandlers == 0 && m_socket && !m_readingHeld && m_socket->bytesAvailable() > 0)
            scheduleWaitingBytes();
    });
    if (!m_socket)
        return;
    // The socket's bytes are copied into storage kept for every pass of this
    // thread (a stream's bytes would otherwise take an allocation a read).
    // Only the parser reads it, before any signal goes out: a connection
    // read from a handler of ours meanwhile finds it free.
    thread_local QByteArray socketBytes;
    socketBytes.resize(m_socket->bytesAvailable());
    const qint64 got = m_socket->read(socketBytes.data(), socketBytes.size());
    const size_t length = got > 0 ? size_t(got) : 0;
    if (!m_current || m_current->kind != Kind::Get) {
        // Bytes on an idle connection belong to no request: the connection
        // is out of step and is closed.
        dropSocket();
        return;
    }
    const int id = m_current->id;
    QPointer<HttpConnection> self(this);
    // Body bytes the client left unread stay in m_body, so its growth, not its size, tells whether
    // this pass brought any.
    const qsizetype before = m_body.size();
    size_t consumed = 0;
    const HttpResponseParser::Progress progress = m_parser.feed(socketBytes.constData(), length, m_body, &consumed);
    if (m_state == Sending) {
        setState(Reading);
        if (!self || !m_current || m_current->id != id)
            return;
    }
    if (progress.headerComplete || (m_parser.headerDone() && !m_headerSeen)) {
        m_headerSeen = true;
        emit responseHeaderReceived(m_parser.header());
        if (!self || !m_current || m_current->id != id)
            return;
    }
    if (m_body.size() > before) {
        emit readyRead(m_parser.header());
        if (!self || !m_current || m_current->id != id)
            return;
        // A negative length is reported as 0, and large values are capped: 3000000000 becomes
        // 2147483647.
        const long long total = m_parser.contentLength();
        emit dataReadProgress(int(qMin<long long>(m_parser.bodyBytes(), INT_MAX)),
                              total < 0 ? 0 : int(qMin<long long>(total, INT_MAX)));
        if (!self || !m_current || m_current->id != id)
            return;
    }
    if (progress.failed) {
        const Error error = m_parser.headerDone() ? WrongContentLength : InvalidResponseHeader;
        dropSocket();
        finishCurrent(error, QString::fromLatin1(m_parser.errorText()));
        return;
    }
    if (m_parser.isComplete()) {
        // Bytes beyond the reply belong to no request, so the connection is closed rather than
        // used for the next GET.
        if (m_parser.wantsClose() || consumed < length)
            dropSocket();
        else
            setState(Connected);
        finishCurrent(NoError, QString());
    }
}

// Decides what a close means for the running GET: waiting bytes are read first, a reused
// connection that brought no reply is replaced and tried again, and otherwise the parser judges
// whether the reply is complete.
void HttpConnection::onDisconnected()
{
    enterSocketHandler();
    const QPointer<HttpConnection> alive(this);
    const auto leave = qScopeGuard([this, alive] {
        if (alive)
            leaveSocketHandler();
    });
    if (!m_current || m_current->kind != Kind::Get) {
        dropSocket();
        return;
    }
    if (m_socket && m_socket->bytesAvailable() > 0) {
        // Bytes that came in while a handler of ours ran the event loop got
        // no readyRead of their own: they are read before the close ends the
        // request.
        const int id = m_current->id;
        QPointer<HttpConnection> self(this);
        takeSocketBytes();
        if (!self || !m_current || m_current->id != id || !m_socket)
            return;
    }
    if (m_socketReused && !m_headerSeen && m_body.isEmpty() && m_parser.bodyBytes() == 0 && !m_parser.headerDone()) {
        // The peer closed an idle kept-alive connection as the request went
        // out: send it once more on a new connection.
        dropSocket();
        // dropSocket has cleared m_socket, so startGet makes a new one and sets m_socketReused to
        // false; another close then ends the request.
        startGet();
        return;
    }
    const bool complete = m_parser.finishOnClose();
    dropSocket();
    if (complete)
        finishCurrent(NoError, QString());
    else
        finishCurrent(m_headerSeen ? WrongContentLength : UnexpectedClose, QStringLiteral("Connection closed"));
}

void HttpConnection::onSocketError()
{
    enterSocketHandler();
    const QPointer<HttpConnection> alive(this);
    const auto leave = qScopeGuard([this, alive] {
        if (alive)
            leaveSocketHandler();
    });
    if (!m_socket)
        return;
    const QAbstractSocket::SocketError socketError = m_socket->error();
    if (socketError == QAbstractSocket::RemoteHostClosedError)
        return;  // the disconnected signal ends the request
    // Taken before dropSocket, which sets m_socket to null.
    const QString text = m_socket->errorString();
    dropSocket();
    if (!m_current || m_current->kind != Kind::Get)
        return;
    Error error = UnknownError;
    if (socketError == QAbstractSocket::HostNotFoundError)
        error = HostNotFound;
    else if (socketError == QAbstractSocket::ConnectionRefusedError)
        error = ConnectionRefused;
    else if (m_headerSeen || m_state == Reading)
        error = UnexpectedClose;
    finishCurrent(error, text);
}

// Drops the queued requests without a signal for each; requestFinished goes out for the running
// one alone. With none running, an open socket is kept.
void HttpConnection::abort()
{
    m_queue.clear();
    if (!m_current)
        return;
    dropSocket();
    finishCurrent(Aborted, QStringLiteral("Request aborted"));
}

// Clears m_current before the signals, so a slot finds the request ended and may queue new ones.
void HttpConnection::finishCurrent(Error error, const QString& text)
{
    if (!m_current)
        return;
    const int id = m_current->id;
    m_current.reset();
    m_error = error;
    m_errorString = text;
    // Emptied before the signals, so requests queued by their slots survive the abort.
    if (error == Aborted)
        m_queue.clear();
    QPointer<HttpConnection> self(this);
    emit requestFinished(id, error != NoError);
    if (!self)
        return;
    // done is held back when a slot of requestFinished has queued more.
    if (m_queue.isEmpty() && !m_current)
        emit done(error != NoError);
    if (!self)
        return;
    scheduleNext();
}

void HttpConnection::dropSocket()
{
    if (m_socket) {
        QTcpSocket* socket = m_socket;
        m_socket = nullptr;
        // Must precede abort, which can emit disconnected at once and would bring onDisconnected
        // in to end or repeat the request.
        socket->disconnect(this);
        socket->abort();
        // Inside a handler the socket may be the sender of a signal still on the stack, and a
        // nested event loop could carry out deleteLater too early. It is parked until
        // leaveSocketHandler has counted down to 0.
        if (m_socketHandlers > 0)
            m_retiredSockets.append(socket);
        else
            socket->deleteLater();
    }
    setState(Unconnected);
}

void HttpConnection::enterSocketHandler() { ++m_socketHandlers; }

// Handlers nest when a slot runs an event loop: going from 2 to 1 keeps the retired sockets, going
// from 1 to 0 releases them.
void HttpConnection::leaveSocketHandler()
{
    if (--m_socketHandlers > 0)
        return;
    for (QTcpSocket* socket : std::as_const(m_retiredSockets))
        socket->deleteLater();
    m_retiredSockets.clear();
}

void HttpConnection::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}
