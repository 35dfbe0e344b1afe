#pragma once
// One persistent HTTP/1.1 client connection for the video streams and their
// command channels. Requests are queued and carried out one after the other
// on one TCP connection (reopened when the peer has closed it): setHost and
// setUser are queued like requests and finish like them. Every request has
// an id and ends with requestFinished(id, error); abort() ends the current
// one with the Aborted error and drops the queued ones. Body bytes are kept
// until read with read()/readAll(); readyRead and dataReadProgress announce
// them. The credentials go out with every request as Basic authorisation;
// redirects are not followed.

#include "media/http/HttpResponseHeader.h"
#include "media/http/HttpResponseParser.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QTcpSocket;

class HttpConnection : public QObject {
    Q_OBJECT
public:
    enum State { Unconnected, HostLookup, Connecting, Sending, Reading, Connected, Closing };
    enum Error {
        NoError,
        UnknownError,
        HostNotFound,
        ConnectionRefused,
        UnexpectedClose,
        InvalidResponseHeader,
        WrongContentLength,
        Aborted,
    };

    explicit HttpConnection(QObject* parent = nullptr);
    ~HttpConnection() override;

    int setHost(const QString& host, quint16 port);
    int setUser(const QString& user, const QString& password);
    // path: absolute path with query; anything with a control character
    // or a space is refused (the request then finishes with UnknownError).
    int get(const QString& path);
    void abort();

    State state() const { return m_state; }
    Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    int currentId() const { return m_current ? m_current->id : 0; }
    bool hasPendingRequests() const { return !m_queue.isEmpty(); }
    void clearPendingRequests() { m_queue.clear(); }
    HttpResponseHeader lastResponse() const { return m_parser.header(); }

    qint64 bytesAvailable() const { return m_body.size(); }
    qint64 read(char* data, qint64 maxLength);
    QByteArray readAll();
    // As readAll, into spare; spare's storage, emptied, takes the next body
    // bytes: a reader that hands the same array back on every readyRead
    // makes no allocation a pass. Storage larger than KeptBodyBytes is given
    // back instead: kept, the large passes of sixteen streams of large
    // pictures would each hold theirs for good.
    static constexpr qsizetype KeptBodyBytes = 32 * 1024;
    void takeBody(QByteArray& spare);

    // While reading is held no byte is taken from the connection: the socket
    // buffers at most HeldReadBufferBytes and TCP flow control holds the
    // peer. Let go, what waits is read from the event loop. A close of the
    // peer still reads what is left, so the request ends whole.
    static constexpr qint64 HeldReadBufferBytes = 64 * 1024;
    // Otherwise the socket takes at most this much from the peer a pass:
    // a burst (a stream the recorder held back and then sent at once) is
    // read and parsed a piece per pass of the event loop, so the GUI
    // thread serves its timers between the pieces, and no piece is a block
    // large enough to be mapped and unmapped on its own.
    static constexpr qint64 ReadBufferBytes = 128 * 1024;
    void holdReading(bool hold);
    bool isReadingHeld() const { return m_readingHeld; }

signals:
    void stateChanged(int state);
    void requestStarted(int id);
    void requestFinished(int id, bool error);
    void responseHeaderReceived(const HttpResponseHeader& header);
    void readyRead(const HttpResponseHeader& header);
    void dataReadProgress(int done, int total);
    void done(bool error);

private:
    enum class Kind { SetHost, SetUser, Get };
    struct Request {
        int id = 0;
        Kind kind = Kind::Get;
        QString text1;  // host, user or path
        QString text2;  // password
        quint16 port = 0;
    };

    int enqueue(Request request);
    void scheduleNext();
    void startNext();
    void startGet();
    void sendRequest();
    void finishCurrent(Error error, const QString& text);
    void setState(State state);
    void onConnected();
    void onReadyRead();
    void takeSocketBytes();
    void scheduleWaitingBytes();
    void onDisconnected();
    void onSocketError();
    void dropSocket();
    void enterSocketHandler();
    void leaveSocketHandler();
    static int nextId();

    QTcpSocket* m_socket = nullptr;
    // Handlers of socket signals on the stack. A socket dropped meanwhile may
    // still be emitting: it is kept until the outermost handler returns.
    int m_socketHandlers = 0;
    QList<QTcpSocket*> m_retiredSockets;
    QString m_host;
    quint16 m_port = 80;
    QByteArray m_authorization;  // "Basic ..." or empty
    QList<Request> m_queue;
    std::optional<Request> m_current;
    bool m_scheduled = false;
    bool m_socketReused = false;
    State m_state = Unconnected;
    Error m_error = NoError;
    QString m_errorString;
    HttpResponseParser m_parser;
    QByteArray m_body;
    bool m_headerSeen = false;
    bool m_readingHeld = false;
    bool m_waitingBytesScheduled = false;
};
