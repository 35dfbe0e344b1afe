// The status request against the recorder simulator: the login check's
// outcomes, time budgets and the abort flag.
#include "SimFixture.h"
#include "recorder/AgentRequests.h"
#include "recorder/CHttpTran.h"
#include "recorder/NotifyService.h"
#include "tests/support/TimerBounds.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// Sends the status request to a recorder simulator and checks how each answer, a silent peer or a
// failed connect is classified and how long it takes. One simulator serves the whole class, and
// init() clears its faults, so a test adds the fault it needs just before its request. Most tests
// go through statusCheck() or call connectAndRequest() themselves when the host, port or token
// differs. The re-check tests instead set the login that isUserInfoChanged() then judges. The
// macro lets a fault be stored in the rows of the data tables.
Q_DECLARE_METATYPE(recsim::Fault)

namespace {

// Sends a request carrying the simulator's valid token, so any result other than NotifyOk comes
// from the fault, the budget or the flag. A null abortFlag means that the budget alone limits the
// wait.
int statusCheck(recsim::RecorderSim& sim, int* abortFlag = nullptr, unsigned long budgetMs = 3000)
{
    char request[1024];
    // Kept in a variable because constData() points into it while the request is formatted.
    const QByteArray token = simfixture::authToken();
    const int length = formatAgentRequest(AgentRequest::StatusLine, simfixture::kUser, "127.0.0.1", sim.port(),
                                          token.constData(), request, sizeof request);
    CHttpTran tran(abortFlag);
    const int result = connectAndRequest(&tran, "127.0.0.1", sim.port(), request, length, budgetMs);
    tran.SpeedClose(10000);
    return result;
}

// A listening socket whose backlog is full: connects to it are never answered.
struct NeverAccepting {
    int listener = -1;
    // Connections that use up the queue of the listener; -1 marks a socket not yet opened.
    int filler[4] = {-1, -1, -1, -1};
    unsigned port = 0;
    NeverAccepting()
    {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in the address is still 0, so the system picks a free one; getsockname() below
        // reads it back for the fillers and the test.
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Linux queues a connection even with a backlog of 0, so several fillers are needed before
        // a further connect stays unanswered.
        listen(listener, 0);
        socklen_t size = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        for (int& fd : filler) {
            // Non-blocking, as a filler that finds the queue full would otherwise hold up the
            // constructor itself.
            fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
        // Gives the fillers time to reach the queue before the test makes its own connect.
        usleep(100000);
    }
    ~NeverAccepting()
    {
        for (int fd : filler)
            ::close(fd);
        ::close(listener);
    }
};

}

class TestNotifyService : public QObject {
    Q_OBJECT
    recsim::RecorderSim m_sim;

private slots:
    void initTestCase()
    {
        setProtocolTimersForTest(simfixture::shortTimers());
        QVERIFY(simfixture::startSim(m_sim, 4));
    }
    // Qt Test calls this before each data row too, so a fault left unused by one row cannot answer
    // the next.
    void init() { m_sim.clearAllFaults(); }
    void cleanupTestCase() { resetProtocolTimersForTest(); }

    void outcomes_data()
    {
        QTest::addColumn<recsim::Fault>("fault");
        QTest::addColumn<int>("expected");
        // A default fault changes nothing in the reply; this row is the plain success.
        QTest::newRow("200") << recsim::Fault() << int(NotifyOk);
        recsim::Fault unauthorized;
        unauthorized.status = 401;
        QTest::newRow("401") << unauthorized << int(NotifyUnauthorized);
        recsim::Fault http10;
        // A readable status line that is neither 200 nor 401, in the older protocol version.
        http10.rawReply = "HTTP/1.0 404 Not Found\r\n\r\n";
        QTest::newRow("404 on HTTP/1.0") << http10 << int(NotifyOtherStatus);
        recsim::Fault garbage;
        // A first line that is not HTTP at all still counts as another status; NotifyNoStatusLine
        // is kept for a peer that sends no line, as in the row further down.
        garbage.rawReply = "SSH-2.0-OpenSSH_9.2\r\n";
        QTest::newRow("garbage") << garbage << int(NotifyOtherStatus);
        recsim::Fault bareLf;
        bareLf.bareLfStatusLine = true;
        QTest::newRow("bare LF status line") << bareLf << int(NotifyOtherStatus);
        recsim::Fault none;
        none.noStatusLine = true;
        QTest::newRow("no status line") << none << int(NotifyNoStatusLine);
        recsim::Fault slow;
        // One byte every 5 ms makes the reader gather the status line over many reads. The budget
        // of 3000 ms leaves room for about 600 bytes at that pace.
        slow.pieceSize = 1;
        slow.pieceDelayMs = 5;
        QTest::newRow("200 byte by byte") << slow << int(NotifyOk);
    }
    void outcomes()
    {
        QFETCH(recsim::Fault, fault);
        QFETCH(int, expected);
        m_sim.addFault(recsim::Endpoint::ZStatus, fault);
        QCOMPARE(statusCheck(m_sim), expected);
    }

    void wrongPasswordIs401()
    {
        char request[1024];
        // The token is built from a wrong password, so the 401 comes from the simulator's own
        // check and not from an added fault.
        const QByteArray token = simfixture::authToken(simfixture::kUser, "wrong");
        const int length = formatAgentRequest(AgentRequest::StatusLine, simfixture::kUser, "127.0.0.1", m_sim.port(),
                                              token.constData(), request, sizeof request);
        CHttpTran tran(nullptr);
        QCOMPARE(connectAndRequest(&tran, "127.0.0.1", m_sim.port(), request, length, 3000), int(NotifyUnauthorized));
        tran.SpeedClose(10000);
        // The simulator is shared with the other tests, so its list may hold earlier requests; the
        // last one is ours. last() needs a list that is not empty, hence the check before it.
        const QList<recsim::LoggedRequest> logged = m_sim.requests("/cgi-bin/z_status.cgi");
        QVERIFY(!logged.isEmpty());
        // Compares the bytes as received with the formatted ones: connectAndRequest() must send
        // the request unaltered and in full.
        QCOMPARE(logged.last().raw, QByteArray(request, length));
    }

    void silentPeerEndsWithinBudget()
    {
        recsim::Fault stall;
        stall.stall = true;
        m_sim.addFault(recsim::Endpoint::ZStatus, stall);
        QElapsedTimer clock;
        clock.start();
        // The connect succeeds and only the reply is missing, so the result is NotifyNoStatusLine
        // and not NotifyConnectFailed.
        QCOMPARE(statusCheck(m_sim, nullptr, 1000), int(NotifyNoStatusLine));
        // Its budget, late at most by what a loaded machine holds it up; the
        // stall alone would hold the request for ever.
        QVERIFY2(clock.elapsed() < 1000 + kLoadedLatenessMs, qPrintable(QString::number(clock.elapsed())));
    }

    void abortEndsWaitWithin250ms()
    {
        recsim::Fault stall;
        stall.stall = true;
        m_sim.addFault(recsim::Endpoint::ZStatus, stall);
        // Written by the setter thread and watched by the request; it is declared first so that it
        // outlives both.
        int abort = 0;
        std::thread setter([&abort] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            storeSharedFlag(&abort, 1);
        });
        QElapsedTimer clock;
        clock.start();
        // Without a budget the flag is the one thing that can end this wait. The test accepts any
        // result but success.
        QVERIFY(statusCheck(m_sim, &abort, CHttpTran::kNoLimit) != NotifyOk);
        // Taken before the join, so that waiting for the setter thread is not counted.
        const qint64 spent = clock.elapsed();
        setter.join();
        // The flag, then the end of the poll slice that sees it, late at most
        // by what a loaded machine holds both threads up; the stall alone
        // would hold the request for ever.
        QVERIFY2(spent < 300 + CHttpTran::kSliceMs + kLoadedLatenessMs, qPrintable(QString::number(spent)));
    }

    void refusedPort()
    {
        // Starting and stopping a second simulator yields a port number on which nothing listens
        // any more, so the connect is refused at once.
        recsim::RecorderSim closed;
        QVERIFY(closed.start(0));
        const quint16 port = closed.port();
        closed.stop();
        CHttpTran tran(nullptr);
        // 18 is the length of the request text: 14 characters and two line ends of two bytes each.
        QCOMPARE(connectAndRequest(&tran, "127.0.0.1", port, "GET / HTTP/1.1\r\n\r\n", 18, 3000),
                 int(NotifyConnectFailed));
    }

    void hostNameLookedUp()
    {
        // "localhost" comes from the hosts file, so no name server is asked.
        char request[1024];
        const QByteArray token = simfixture::authToken();
        const int length = formatAgentRequest(AgentRequest::StatusLine, simfixture::kUser, "localhost", m_sim.port(),
                                              token.constData(), request, sizeof request);
        CHttpTran tran(nullptr);
        // The host argument may be a name as well as a dotted address; the request text was
        // formatted with the same name.
        QCOMPARE(connectAndRequest(&tran, "localhost", m_sim.port(), request, length, 3000), int(NotifyOk));
        tran.SpeedClose(10000);
    }

    // A name with a blank and a line end cannot be looked up. The caller sees the same result as
    // for a refused port, so it need not tell the two apart.
    void unusableHostName()
    {
        CHttpTran tran(nullptr);
        QCOMPARE(connectAndRequest(&tran, "bad host\r\n", m_sim.port(), "GET / HTTP/1.1\r\n\r\n", 18, 3000),
                 int(NotifyConnectFailed));
    }

    // Tests the connect phase by itself, first ended by the budget of 1000 ms and then by the
    // abort flag after 200 ms. Both end as NotifyConnectFailed, since no request was ever sent.
    void neverAcceptingListener()
    {
        NeverAccepting listener;
        QElapsedTimer clock;
        clock.start();
        CHttpTran tran(nullptr);
        QCOMPARE(connectAndRequest(&tran, "127.0.0.1", listener.port, "GET / HTTP/1.1\r\n\r\n", 18, 1000),
                 int(NotifyConnectFailed));
        QVERIFY2(clock.elapsed() < 1000 + kLoadedLatenessMs, qPrintable(QString::number(clock.elapsed())));

        int abort = 0;
        std::thread setter([&abort] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            storeSharedFlag(&abort, 1);
        });
        clock.restart();
        // The flag is given at construction, so the second half needs a transport of its own.
        CHttpTran aborted(&abort);
        QCOMPARE(
            connectAndRequest(&aborted, "127.0.0.1", listener.port, "GET / HTTP/1.1\r\n\r\n", 18, CHttpTran::kNoLimit),
            int(NotifyConnectFailed));
        const qint64 spent = clock.elapsed();
        setter.join();
        // No budget limits the connect: without the flag it would wait until
        // the system gives it up, minutes later.
        QVERIFY2(spent < 200 + CHttpTran::kSliceMs + kLoadedLatenessMs, qPrintable(QString::number(spent)));
    }

    // What the recorder's answer to the re-check makes of the session: a
    // refusal or any status but 200 says the credentials no longer pass; a
    // reply that cannot be read says nothing about them.
    void credentialRecheckByReply_data()
    {
        // The reply to send, whether connections are turned away before any reply, and the
        // expected result of the re-check.
        QTest::addColumn<recsim::Fault>("fault");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("changed");
        QTest::newRow("200") << recsim::Fault() << false << false;
        recsim::Fault unauthorized;
        unauthorized.status = 401;
        QTest::newRow("401") << unauthorized << false << true;
        recsim::Fault serverError;
        serverError.status = 500;
        QTest::newRow("500") << serverError << false << true;
        QTest::newRow("connection refused") << recsim::Fault() << true << true;
        recsim::Fault junk;
        // Control bytes in front of the protocol name and 300 bytes of 0xFE after the text, so the
        // start of the reply is no usable status line.
        junk.rawReply = QByteArray("\x01\x7fHTTP/9.9 OK-ish\r\n\r\n<return>", 28) + QByteArray(300, '\xfe');
        QTest::newRow("junk") << junk << false << false;
        recsim::Fault none;
        none.noStatusLine = true;
        QTest::newRow("closed without a reply") << none << false << false;
        recsim::Fault stall;
        stall.stall = true;
        QTest::newRow("silent until the budget ends") << stall << false << false;
    }
    void credentialRecheckByReply()
    {
        QFETCH(recsim::Fault, fault);
        QFETCH(bool, refused);
        QFETCH(bool, changed);
        simfixture::setLogin("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword);
        m_sim.addFault(recsim::Endpoint::ZStatus, fault);
        m_sim.setRefuseConnections(refused);
        // QCOMPARE returns from the function when it fails. The guard opens the simulator again on
        // that path too; init() clears faults but does not call setRefuseConnections().
        const auto reopen = qScopeGuard([this] { m_sim.setRefuseConnections(false); });
        QCOMPARE(isUserInfoChanged(), changed);
    }

    void credentialRecheck()
    {
        simfixture::setLogin("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword);
        QVERIFY(!isUserInfoChanged());
        simfixture::setLogin("127.0.0.1", m_sim.port(), simfixture::kUser, "changed");
        QVERIFY(isUserInfoChanged());
        // The wrong password is still set here: with bNoLogin the re-check reports no change
        // whatever the login is.
        bNoLogin = true;
        QVERIFY(!isUserInfoChanged());
        bNoLogin = false;
        simfixture::setLogin("127.0.0.1", m_sim.port(), "bad user", simfixture::kPassword);
        QVERIFY(isUserInfoChanged());  // refused request: counts as changed
        // The login is global, so the valid one is put back for whatever runs next.
        simfixture::setLogin("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword);
    }
};

QTEST_GUILESS_MAIN(TestNotifyService)
#include "test_notify_service.moc"
