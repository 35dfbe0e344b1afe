// The stream connection class against a tiny server in the test: framing by
// Content-Length, chunks and connection close, request queue, keep-alive,
// authorisation, abort, and refused connections.

#include "HttpConnectionRunner.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <utility>

namespace {
// Accepts connections; each request (up to the blank line) is answered with
// the next scripted reply, written in the given pieces.
class TinyServer : public QObject {
public:
    struct Reply {
        QList<QByteArray> pieces;
        bool closeAfter = false;
        bool never = false;  // keep silent
    };

    TinyServer()
    {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                ++connections;
                sockets.append(socket);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRead(socket); });
            }
        });
    }
    quint16 port() const { return server.serverPort(); }

    void onRead(QTcpSocket* socket)
    {
        if (busy)
            return;  // the outer call picks the bytes up
        busy = true;
        int end;
        while ((end = (buffers[socket] += socket->readAll()).indexOf("\r\n\r\n")) >= 0) {
            requests.append(buffers[socket].left(end + 4));
            buffers[socket].remove(0, end + 4);
            if (replies.isEmpty())
                continue;
            const Reply reply = replies.takeFirst();
            if (reply.never)
                continue;
            for (const QByteArray& piece : reply.pieces) {
                socket->write(piece);
                socket->flush();
                QTest::qWait(5);
            }
            if (reply.closeAfter)
                socket->disconnectFromHost();
        }
        busy = false;
    }

    QTcpServer server;
    QList<Reply> replies;
    QList<QByteArray> requests;
    QList<QTcpSocket*> sockets;
    QHash<QTcpSocket*, QByteArray> buffers;
    int connections = 0;
    bool busy = false;
};
}

class TestHttpConnection : public QObject {
    Q_OBJECT
private slots:
    void framing_data();
    void framing();
    void requestLineAndAuthorization();
    void keepAliveReusesConnection();
    void abortEndsWithAbortedAndDropsQueue();
    void refusedConnection();
    void truncatedBodyIsAnError();
    void controlCharactersAreRefused();
    void bodyAndCloseDuringAHandlerAreKept();
    void heldReadingHoldsThePeerAndLosesNothing();
    void closeWhileHeldEndsTheRequestWhole();
    void bytesThatCameDuringAHandlersWaitAreRead();
};

void TestHttpConnection::framing_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<bool>("closeAfter");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::newRow("content-length") << QList<QByteArray>{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"} << false
                                    << QByteArray("hello") << 200;
    QTest::newRow("content-length in pieces")
        << QList<QByteArray>{"HTTP/1.1 20", "0 OK\r\nConte", "nt-Length: 11\r\n", "\r\nhello", " world"} << false
        << QByteArray("hello world") << 200;
    QTest::newRow("chunked") << QList<QByteArray>{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                                  "5\r\nhello\r\n6;ext=1\r\n world\r\n0\r\n\r\n"}
                             << false << QByteArray("hello world") << 200;
    QTest::newRow("chunked byte pieces") << QList<QByteArray>{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                                                              "A",
                                                              "\r\n0123",
                                                              "456789",
                                                              "\r",
                                                              "\n0\r\nX-Trailer: 1\r\n",
                                                              "\r\n"}
                                         << false << QByteArray("0123456789") << 200;
    QTest::newRow("close-delimited") << QList<QByteArray>{"HTTP/1.1 200 OK\r\n\r\nstream", " bytes"} << true
                                     << QByteArray("stream bytes") << 200;
    QTest::newRow("interim 100 skipped")
        << QList<QByteArray>{"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno"}
        << false << QByteArray("no") << 404;
    QTest::newRow("bare LF lines") << QList<QByteArray>{"HTTP/1.0 200 OK\nContent-Length: 3\n\nabc"} << false
                                   << QByteArray("abc") << 200;
    {
        // Passes larger than the body storage a reader keeps, between small
        // ones: the large storage is given back, the bytes stay whole.
        QByteArray large;
        for (int i = 0; i < 90000; ++i)
            large.append(char('a' + i % 23));
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(large.size()) + "\r\n\r\n";
        QTest::newRow("large and small pieces")
            << QList<QByteArray>{head + large.left(10), large.mid(10, 40000), large.mid(40010, 7),
                                 large.mid(40017, 49000), large.mid(89017)}
            << false << large << 200;
    }
    QTest::newRow("no redirect followed")
        << QList<QByteArray>{"HTTP/1.1 302 Found\r\nLocation: http://192.0.2.1/\r\nContent-Length: 0\r\n\r\n"} << false
        << QByteArray() << 302;
}

void TestHttpConnection::framing()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(bool, closeAfter);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    TinyServer server;
    server.replies.append({pieces, closeAfter, false});
    HttpConnection http;
    Runner runner(http);
    http.setHost("127.0.0.1", server.port());
    const int id = http.get("/x");
    QVERIFY(runner.waitFor(id));
    QVERIFY(!runner.errorOf(id));
    QCOMPARE(runner.body + http.readAll(), body);
    QCOMPARE(runner.statuses, QList<int>{status});
    QCOMPARE(server.connections, 1);
}

void TestHttpConnection::requestLineAndAuthorization()
{
    TinyServer server;
    server.replies.append({{"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}, false, false});
    HttpConnection http;
    Runner runner(http);
    const int hostId = http.setHost("127.0.0.1", server.port());
    const int userId = http.setUser("admin", "pa:ss");
    const int id = http.get("/cgi-bin/getstream.cgi?ch=1&stream_id=0");
    QVERIFY(runner.waitFor(id));
    QCOMPARE(runner.finished.size(), 3);
    QCOMPARE(runner.finished[0].id, hostId);
    QCOMPARE(runner.finished[1].id, userId);
    QVERIFY(hostId < userId && userId < id);
    const QByteArray request = server.requests.value(0);
    QVERIFY(request.startsWith("GET /cgi-bin/getstream.cgi?ch=1&stream_id=0 HTTP/1.1\r\n"));
    QVERIFY(request.contains("\r\nAuthorization: Basic " + QByteArray("admin:pa:ss").toBase64() + "\r\n"));
    QVERIFY(request.contains(QByteArray("\r\nHost: 127.0.0.1:") + QByteArray::number(server.port()) + "\r\n"));
}

void TestHttpConnection::keepAliveReusesConnection()
{
    TinyServer server;
    for (int i = 0; i < 3; ++i)
        server.replies.append({{"HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n" + QByteArray::number(i)}, false, false});
    HttpConnection http;
    Runner runner(http);
    http.setHost("127.0.0.1", server.port());
    // Queued one after the other on one connection.
    const int a = http.get("/a");
    const int b = http.get("/b");
    const int c = http.get("/c");
    QVERIFY(runner.waitFor(c));
    QCOMPARE(runner.body, QByteArray("012"));
    QCOMPARE(runner.finished.size(), 4);
    QCOMPARE(runner.finished[1].id, a);
    QCOMPARE(runner.finished[2].id, b);
    QCOMPARE(server.connections, 1);
    QCOMPARE(http.state(), HttpConnection::Connected);

    // The peer closes the idle connection: the next request opens a new one.
    server.sockets.first()->disconnectFromHost();
    QTest::qWait(50);
    server.replies.append({{"HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n3"}, false, false});
    const int d = http.get("/d");
    QVERIFY(runner.waitFor(d));
    QVERIFY(!runner.errorOf(d));
    QCOMPARE(server.connections, 2);
}

void TestHttpConnection::abortEndsWithAbortedAndDropsQueue()
{
    TinyServer server;
    server.replies.append({{"HTTP/1.1 200 OK\r\n\r\npartial"}, false, false});
    HttpConnection http;
    Runner runner(http);
    QSignalSpy done(&http, &HttpConnection::done);
    http.setHost("127.0.0.1", server.port());
    const int id = http.get("/live");
    const int queued = http.get("/never");
    QVERIFY(QTest::qWaitFor([&] { return runner.body == "partial"; }, 5000));
    QCOMPARE(http.state(), HttpConnection::Reading);
    http.abort();
    // Finished at once, with the error flag and the Aborted error.
    QVERIFY(runner.waitFor(id, 0));
    QVERIFY(runner.errorOf(id));
    QCOMPARE(http.error(), HttpConnection::Aborted);
    QCOMPARE(http.state(), HttpConnection::Unconnected);
    QTest::qWait(100);
    for (const Finished& f : runner.finished)
        QVERIFY(f.id != queued);
    QCOMPARE(server.requests.size(), 1);
    QVERIFY(!done.isEmpty());
    QCOMPARE(done.last().at(0).toBool(), true);

    // The connection is usable again.
    server.replies.append({{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}, false, false});
    const int again = http.get("/again");
    QVERIFY(runner.waitFor(again));
    QVERIFY(!runner.errorOf(again));
    QCOMPARE(http.error(), HttpConnection::NoError);
}

void TestHttpConnection::refusedConnection()
{
    quint16 port;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        port = probe.serverPort();
    }
    HttpConnection http;
    Runner runner(http);
    http.setHost("127.0.0.1", port);
    const int id = http.get("/x");
    QVERIFY(runner.waitFor(id));
    QVERIFY(runner.errorOf(id));
    QCOMPARE(http.error(), HttpConnection::ConnectionRefused);
}

void TestHttpConnection::truncatedBodyIsAnError()
{
    TinyServer server;
    server.replies.append({{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc"}, true, false});
    server.replies.append({{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nab"}, true, false});
    server.replies.append({{"HTTP/1.1 2x0 OK\r\n\r\n"}, false, false});
    server.replies.append({{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nZZ\r\n"}, false, false});
    server.replies.append({{"HTTP/1.1 200 OK\r\nContent-Length: -4\r\n\r\n"}, false, false});
    HttpConnection http;
    Runner runner(http);
    http.setHost("127.0.0.1", server.port());
    for (int i = 0; i < 5; ++i) {
        const int id = http.get("/x");
        QVERIFY(runner.waitFor(id));
        QVERIFY2(runner.errorOf(id), qPrintable(QString::number(i)));
        QVERIFY(http.error() != HttpConnection::Aborted);
    }
}

void TestHttpConnection::controlCharactersAreRefused()
{
    TinyServer server;
    HttpConnection http;
    Runner runner(http);
    http.setHost("127.0.0.1", server.port());
    const int user = http.setUser("ad\r\nmin", "x");
    const int id = http.get("/x\r\nInjected: 1");
    QVERIFY(runner.waitFor(id));
    QVERIFY(runner.errorOf(user));
    QVERIFY(runner.errorOf(id));
    QTest::qWait(50);
    QVERIFY(server.requests.isEmpty());
}

// A handler of the header that runs the event loop (as a stream's waits do)
// keeps the socket from announcing what comes next: the rest of the body and
// the close arrive together, and the body must not be lost with the socket.
void TestHttpConnection::bodyAndCloseDuringAHandlerAreKept()
{
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    QPointer<QTcpSocket> peer;
    connect(&listener, &QTcpServer::newConnection, this, [&] {
        peer = listener.nextPendingConnection();
        connect(peer, &QTcpSocket::readyRead, peer, [&] {
            if (peer->readAll().contains("\r\n\r\n"))
                peer->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        });
    });
    HttpConnection http;
    Runner runner(http);
    QObject::connect(&http, &HttpConnection::responseHeaderReceived, &http, [&peer] {
        if (!peer)
            return;
        peer->write("\n0\n");
        peer->disconnectFromHost();
        QTest::qWait(200);
    });
    http.setHost("127.0.0.1", listener.serverPort());
    const int id = http.get("/x");
    QVERIFY(runner.waitFor(id));
    QVERIFY(!runner.errorOf(id));
    QCOMPARE(runner.body + http.readAll(), QByteArray("\n0\n"));
}

namespace {
// Bytes that differ from piece to piece, so a lost or repeated piece shows.
QByteArray patternedBody(qsizetype size)
{
    QByteArray body(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        body[i] = char(i * 7 + i / 4096);
    return body;
}

QByteArray contentLengthReply(const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Answers the first request with the given bytes, then closes when asked.
struct OneReplyPeer {
    QTcpServer listener;
    QPointer<QTcpSocket> peer;

    OneReplyPeer(QObject* context, const QByteArray& reply, bool closeAfter)
    {
        listener.listen(QHostAddress::LocalHost);
        QObject::connect(&listener, &QTcpServer::newConnection, context, [this, reply, closeAfter] {
            peer = listener.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, peer, [this, reply, closeAfter] {
                if (!peer->readAll().contains("\r\n\r\n"))
                    return;
                peer->write(reply);
                if (closeAfter)
                    peer->disconnectFromHost();
            });
        });
    }
};
}

// While held, the connection takes no byte and TCP holds the sender (most
// of a large body stays unsent); let go, the whole body arrives in order.
void TestHttpConnection::heldReadingHoldsThePeerAndLosesNothing()
{
    constexpr qsizetype bodySize = 32 * 1024 * 1024;
    const QByteArray body = patternedBody(bodySize);
    OneReplyPeer server(this, contentLengthReply(body), false);
    HttpConnection http;
    Runner runner(http);
    http.holdReading(true);
    http.setHost("127.0.0.1", server.listener.serverPort());
    const int id = http.get("/x");
    QVERIFY(QTest::qWaitFor([&] { return server.peer && server.peer->bytesToWrite() > 0; }));
    QTest::qWait(100);
    QVERIFY(runner.body.isEmpty());
    QVERIFY(runner.statuses.isEmpty());
    QVERIFY(!runner.waitFor(id, 0));
    QVERIFY2(server.peer->bytesToWrite() > bodySize / 2, qPrintable(QString::number(server.peer->bytesToWrite())));

    http.holdReading(false);
    // 32 MiB through loopback: long under the sanitizers on a busy machine,
    // and only the whole body matters here.
    QVERIFY(runner.waitFor(id, 120000));
    QVERIFY(!runner.errorOf(id));
    QCOMPARE(runner.statuses, QList<int>{200});
    QCOMPARE(runner.body.size(), bodySize);
    QVERIFY(runner.body == body);
}

// The peer closes while reading is held: the bytes it sent are read all the
// same and the close-delimited body ends without an error.
void TestHttpConnection::closeWhileHeldEndsTheRequestWhole()
{
    OneReplyPeer server(this, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nlast frames", true);
    HttpConnection http;
    Runner runner(http);
    http.holdReading(true);
    http.setHost("127.0.0.1", server.listener.serverPort());
    const int id = http.get("/x");
    QVERIFY(runner.waitFor(id));
    QVERIFY(!runner.errorOf(id));
    QCOMPARE(runner.body + http.readAll(), QByteArray("last frames"));
    QVERIFY(http.isReadingHeld());
}

// A handler that serves the event loop while the body comes in (the streams'
// waits do) leaves the socket's buffer full: the socket is told of nothing
// more while a handler of its own runs, and a full buffer takes nothing more
// from the peer. Once the handler has returned, the rest is read all the
// same.
void TestHttpConnection::bytesThatCameDuringAHandlersWaitAreRead()
{
    constexpr qsizetype bodySize = 4 * HttpConnection::ReadBufferBytes;
    const QByteArray body = patternedBody(bodySize);
    OneReplyPeer server(this, contentLengthReply(body), false);
    HttpConnection http;
    Runner runner(http);
    bool waited = false;
    QObject::connect(&http, &HttpConnection::responseHeaderReceived, &http, [&] {
        if (std::exchange(waited, true))
            return;
        QTest::qWait(300);  // long enough for the socket's buffer to fill
    });
    http.setHost("127.0.0.1", server.listener.serverPort());
    const int id = http.get("/x");
    QVERIFY(runner.waitFor(id, 10000));
    QVERIFY(waited);
    QVERIFY(!runner.errorOf(id));
    QCOMPARE(runner.body.size(), bodySize);
    QVERIFY(runner.body == body);
}

QTEST_GUILESS_MAIN(TestHttpConnection)
#include "test_http_connection.moc"
