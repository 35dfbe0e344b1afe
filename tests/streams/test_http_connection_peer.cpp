// The stream connection class against a server we did not write: Python's
// http.server (the handler is http_peer.py beside this file) on a free
// loopback port. Bodies framed by Content-Length, chunks and connection
// close, replies trickled one byte at a time, keep-alive reuse of one
// connection as the server saw it, and a 401 with its challenge.

#include "HttpConnectionRunner.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
struct SeenRequest {
    int connection = 0;
    QByteArray path;
    QByteArray authorization;  // "-" when none was sent
};

// The Python server as a child process; it reports every connection and
// request it sees on its standard output and ends when its input closes.
class PythonPeer {
public:
    ~PythonPeer()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    // Empty on success, else why the server could not be started.
    QString start()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            return QStringLiteral("python3 is not on PATH (scripts/setup-deps installs it)");
        m_process.start(python, {QStringLiteral(HTTP_PEER_SCRIPT)});
        if (!m_process.waitForStarted(10000))
            return QStringLiteral("cannot run %1: %2").arg(python, m_process.errorString());
        (void)QTest::qWaitFor(
            [this] {
                collect();
                return m_port != 0 || m_process.state() == QProcess::NotRunning;
            },
            20000);
        if (m_port == 0)
            return QStringLiteral("%1 %2 did not report its port: %3")
                .arg(python, QStringLiteral(HTTP_PEER_SCRIPT),
                     QString::fromLocal8Bit(m_process.readAllStandardError()));
        return {};
    }

    quint16 port() const { return m_port; }

    // Waits until the server has reported `count` requests (or 5 s pass).
    QList<SeenRequest> requests(int count)
    {
        (void)QTest::qWaitFor(
            [&] {
                collect();
                return m_requests.size() >= count;
            },
            5000);
        return m_requests;
    }
    int connections()
    {
        collect();
        return m_connections;
    }
    // Lets the server send the last piece of the replies asked for with hold=1.
    void release() { m_process.write("RELEASE\n"); }

private:
    void collect()
    {
        while (m_process.canReadLine()) {
            const QList<QByteArray> words = m_process.readLine().trimmed().split(' ');
            if (words.value(0) == "PORT")
                m_port = quint16(words.value(1).toUInt());
            else if (words.value(0) == "CONNECTION")
                ++m_connections;
            else if (words.value(0) == "REQUEST")
                m_requests.append({words.value(1).toInt(), words.value(2), words.value(3).replace('_', ' ')});
        }
    }

    QProcess m_process;
    quint16 m_port = 0;
    int m_connections = 0;
    QList<SeenRequest> m_requests;
};

const QByteArray kGoodAuthorization = "Basic " + QByteArray("admin:1234").toBase64();
}

class TestHttpConnectionPeer : public QObject {
    Q_OBJECT
    // A fresh server and connection for every test function and row.
    std::unique_ptr<PythonPeer> m_peer;
    std::unique_ptr<HttpConnection> m_http;
    std::unique_ptr<Runner> m_runner;

private slots:
    void init()
    {
        m_peer = std::make_unique<PythonPeer>();
        const QString failure = m_peer->start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        m_http = std::make_unique<HttpConnection>();
        m_runner = std::make_unique<Runner>(*m_http);
        m_http->setHost(QStringLiteral("127.0.0.1"), m_peer->port());
    }
    void cleanup()
    {
        m_runner.reset();
        m_http.reset();
        m_peer.reset();
    }

    void framing_data();
    void framing();
    void keepAliveServesEveryFramingOnOneConnection();
    void unauthorizedReplyKeepsTheConnection();
};

void TestHttpConnectionPeer::framing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("field");  // the header field that frames the body
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("stateAfter");
    const int kept = HttpConnection::Connected;
    const int closed = HttpConnection::Unconnected;
    // hold=1: the server holds the reply's last piece until the test has
    // seen body bytes handed on (a reply in one piece has nothing to hold).
    QTest::newRow("content-length") << "/length?body=hello%20there" << QByteArray("hello there")
                                    << QByteArray("Content-Length") << QByteArray("11") << kept;
    QTest::newRow("chunked") << "/chunked?hold=1" << QByteArray("hello world") << QByteArray("Transfer-Encoding")
                             << QByteArray("chunked") << kept;
    QTest::newRow("close-delimited") << "/close?hold=1" << QByteArray("stream bytes") << QByteArray("Connection")
                                     << QByteArray("close") << closed;
    QTest::newRow("one-byte writes, content-length") << "/bytes/length?hold=1" << QByteArray("one byte at a time")
                                                     << QByteArray("Content-Length") << QByteArray("18") << kept;
    QTest::newRow("one-byte writes, chunked") << "/bytes/chunked?hold=1" << QByteArray("one byte at a time")
                                              << QByteArray("Transfer-Encoding") << QByteArray("chunked") << kept;
}

void TestHttpConnectionPeer::framing()
{
    PythonPeer& peer = *m_peer;
    HttpConnection& http = *m_http;
    Runner& runner = *m_runner;
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, value);
    QFETCH(int, stateAfter);
    const int id = http.get(path);
    const bool held = path.endsWith(QLatin1String("hold=1"));
    if (held) {
        // Bytes are handed on as they come, not held until the end.
        QVERIFY(QTest::qWaitFor([&] { return !runner.bodies.value(id).isEmpty(); }, 10000));
        QVERIFY(std::none_of(runner.finished.cbegin(), runner.finished.cend(),
                             [id](const Finished& f) { return f.id == id; }));
        peer.release();
    }
    QVERIFY(runner.waitFor(id, 10000));
    QVERIFY(!runner.errorOf(id));
    QCOMPARE(http.error(), HttpConnection::NoError);
    QCOMPARE(runner.statuses, QList<int>{200});
    QCOMPARE(runner.headers.value(id).value(field).toLower(), value);
    QCOMPARE(runner.bodies.value(id) + http.readAll(), body);
    QVERIFY2(runner.reads.value(id) >= (held ? 2 : 1), qPrintable(QString::number(runner.reads.value(id))));
    QCOMPARE(int(http.state()), stateAfter);

    const QList<SeenRequest> seen = peer.requests(1);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().path, path.toLatin1());
    QCOMPARE(peer.connections(), 1);
}

void TestHttpConnectionPeer::keepAliveServesEveryFramingOnOneConnection()
{
    PythonPeer& peer = *m_peer;
    HttpConnection& http = *m_http;
    Runner& runner = *m_runner;
    http.setUser(QStringLiteral("admin"), QStringLiteral("1234"));
    const QList<QPair<QString, QByteArray>> plan = {
        {"/length?body=first", "first"},
        {"/chunked", "hello world"},
        {"/bytes/length", "one byte at a time"},
        {"/auth", "welcome"},
        {"/bytes/chunked", "one byte at a time"},
        {"/length?body=", ""},
        {"/length?body=last", "last"},
    };
    QList<int> ids;
    for (const auto& step : plan)
        ids.append(http.get(step.first));
    QVERIFY(runner.waitFor(ids.last(), 15000));
    QCOMPARE(runner.finished.size(), 2 + plan.size());
    for (int i = 0; i < plan.size(); ++i) {
        QCOMPARE(runner.finished.at(2 + i).id, ids.at(i));
        QVERIFY(!runner.errorOf(ids.at(i)));
        QCOMPARE(runner.bodies.value(ids.at(i)), plan.at(i).second);
    }
    QCOMPARE(http.state(), HttpConnection::Connected);

    QList<SeenRequest> seen = peer.requests(plan.size());
    QCOMPARE(seen.size(), plan.size());
    for (int i = 0; i < plan.size(); ++i) {
        QCOMPARE(seen.at(i).connection, 1);
        QCOMPARE(seen.at(i).path, plan.at(i).first.toLatin1());
        QCOMPARE(seen.at(i).authorization, kGoodAuthorization);
    }
    QCOMPARE(peer.connections(), 1);

    // A close-delimited reply ends the connection; the next request opens
    // a second one.
    const int closing = http.get(QStringLiteral("/close"));
    const int after = http.get(QStringLiteral("/length?body=again"));
    QVERIFY(runner.waitFor(after, 10000));
    QVERIFY(!runner.errorOf(closing));
    QVERIFY(!runner.errorOf(after));
    QCOMPARE(runner.bodies.value(closing), QByteArray("stream bytes"));
    QCOMPARE(runner.bodies.value(after), QByteArray("again"));
    seen = peer.requests(plan.size() + 2);
    QCOMPARE(seen.size(), plan.size() + 2);
    QCOMPARE(seen.at(plan.size()).connection, 1);
    QCOMPARE(seen.at(plan.size() + 1).connection, 2);
    QCOMPARE(peer.connections(), 2);
}

void TestHttpConnectionPeer::unauthorizedReplyKeepsTheConnection()
{
    PythonPeer& peer = *m_peer;
    HttpConnection& http = *m_http;
    Runner& runner = *m_runner;
    // No credentials: the 401 is a reply like any other, with its challenge.
    const int refused = http.get(QStringLiteral("/auth"));
    QVERIFY(runner.waitFor(refused, 10000));
    QVERIFY(!runner.errorOf(refused));
    QCOMPARE(runner.headers.value(refused).statusCode(), 401);
    QCOMPARE(runner.headers.value(refused).value("WWW-Authenticate"), QByteArray("Basic realm=\"pomix-test\""));
    QCOMPARE(runner.bodies.value(refused), QByteArray("denied"));
    QCOMPARE(http.state(), HttpConnection::Connected);

    // Credentials go out with the first request: no challenge round.
    http.setUser(QStringLiteral("admin"), QStringLiteral("1234"));
    const int welcomed = http.get(QStringLiteral("/auth"));
    http.setUser(QStringLiteral("admin"), QStringLiteral("wrong"));
    const int wrong = http.get(QStringLiteral("/auth"));
    QVERIFY(runner.waitFor(wrong, 10000));
    QCOMPARE(runner.headers.value(welcomed).statusCode(), 200);
    QCOMPARE(runner.bodies.value(welcomed), QByteArray("welcome"));
    QCOMPARE(runner.headers.value(wrong).statusCode(), 401);
    QVERIFY(!runner.errorOf(wrong));

    const QList<SeenRequest> seen = peer.requests(3);
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen.at(0).authorization, QByteArray("-"));
    QCOMPARE(seen.at(1).authorization, kGoodAuthorization);
    QCOMPARE(seen.at(2).authorization, "Basic " + QByteArray("admin:wrong").toBase64());
    for (const SeenRequest& request : seen)
        QCOMPARE(request.connection, 1);
    QCOMPARE(peer.connections(), 1);
}

QTEST_GUILESS_MAIN(TestHttpConnectionPeer)
#include "test_http_connection_peer.moc"
