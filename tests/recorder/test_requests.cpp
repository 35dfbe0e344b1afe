// The exact bytes of the status agent's requests, and refused values.
#include "recorder/AgentRequests.h"

#include <QTest>

// Pins the exact bytes formatAgentRequest writes for each request kind, and the input it refuses
// by returning 0. bytes() formats every row with one fixed user, host, port and credentials text,
// so a row carries just the kind and the expected request. The refusal tests vary the user and
// host instead, and the last test covers a kind that carries no user name. The metatype
// declaration lets AgentRequest pass through test columns and QFETCH.
Q_DECLARE_METATYPE(AgentRequest)

class TestRequests : public QObject {
    Q_OBJECT

private slots:
    void bytes_data()
    {
        QTest::addColumn<AgentRequest>("kind");
        QTest::addColumn<QByteArray>("expected");
        // Ends every expected request: the credentials go in as bytes() passes them, and the
        // second CR LF closes the header block.
        const QByteArray tail = "Authorization: Basic QUJD\r\n\r\n";
        QTest::newRow("initial information")
            << AgentRequest::InitInfo
            << "GET /cgi-bin/get_init_info.cgi HTTP/1.1\r\nUser-Agent: Monitor\r\nHost: 10.1.2.3:8080\r\n"
               "Connection: Keep-Alive\r\n"
                + tail;
        QTest::newRow("model") << AgentRequest::Model
                               << "GET /cgi-bin/param.cgi?action=list&group=System HTTP/1.1\r\nUser-Agent: "
                                  "Monitor\r\nHost: 10.1.2.3:8080\r\n"
                + tail;
        // There is no blank after "Connection:" here, unlike in the first row. The comparison is
        // exact, so evening out the spelling would fail the test.
        QTest::newRow("status line")
            << AgentRequest::StatusLine
            << "GET /cgi-bin/z_status.cgi?user=admin HTTP/1.1\r\nUser-Agent: Monitor\r\nHost: 10.1.2.3:8080\r\n"
               "Connection:Keep-Alive\r\n"
                + tail;
        QTest::newRow("extended status")
            << AgentRequest::ExtendedStatus
            << "GET /cgi-bin/zstatusex.cgi?group=Channel HTTP/1.1\r\nUser-Agent: Master\r\nHost: 10.1.2.3:8080\r\n"
                + tail;
        QTest::newRow("capabilities")
            << AgentRequest::Capabilities
            << "GET /cgi-bin/zcapabilities.cgi?group=Camera HTTP/1.1\r\nUser-Agent: Master\r\nHost: 10.1.2.3:8080\r\n"
                + tail;
        QTest::newRow("streams")
            << AgentRequest::Streams
            << "GET /cgi-bin/getmultistreaminfo.cgi HTTP/1.1\r\nUser-Agent: Monitor\r\nHost: 10.1.2.3:8080\r\n" + tail;
        QTest::newRow("rights")
            << AgentRequest::Rights
            << "GET /cgi-bin/param.cgi?action=list&group=User.Authentication&username=admin HTTP/1.1\r\n"
               "User-Agent: Monitor\r\nHost: 10.1.2.3:8080\r\nConnection:Keep-Alive\r\n"
                + tail;
        QTest::newRow("notify") << AgentRequest::Notify
                                << "GET /cgi-bin/notify.cgi HTTP/1.1\r\nUser-Agent: Master\r\nHost: 10.1.2.3:8080\r\n"
                                   "Connection: Keep-Alive\r\n"
                + tail;
    }
    void bytes()
    {
        QFETCH(AgentRequest, kind);
        QFETCH(QByteArray, expected);
        char out[1024];
        const int length = formatAgentRequest(kind, "admin", "10.1.2.3", 8080, "QUJD", out, sizeof out);
        // The returned length sets the size of the array, so a wrong count fails as well as a
        // wrong byte, and a refusal shows up as an empty array.
        QCOMPARE(QByteArray(out, length), expected);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("host");
        // The user name lands inside the request line, where CR LF would end that line and start a
        // header of its own.
        QTest::newRow("CR LF in user") << QByteArray("admin\r\nX-Evil: 1") << QByteArray("10.1.2.3");
        QTest::newRow("blank in user") << QByteArray("ad min") << QByteArray("10.1.2.3");
        QTest::newRow("empty user") << QByteArray("") << QByteArray("10.1.2.3");
        QTest::newRow("LF in host") << QByteArray("admin") << QByteArray("10.1.2.3\n");
        // The hex escape stops at the dot, so the host contains the single byte 1.
        QTest::newRow("control in host") << QByteArray("admin") << QByteArray("10.1\x01.2.3");
    }
    void refused()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, host);
        char out[1024];
        // Both kinds tried here put the user name in the query string.
        QCOMPARE(formatAgentRequest(AgentRequest::StatusLine, user.constData(), host.constData(), 80, "QUJD", out,
                                    sizeof out),
                 0);
        // The buffer starts uninitialised, so an empty string here means the refusing call wrote
        // the terminator itself.
        QCOMPARE(out[0], '\0');
        QCOMPARE(
            formatAgentRequest(AgentRequest::Rights, user.constData(), host.constData(), 80, "QUJD", out, sizeof out),
            0);
    }

    void userNotNeededWhereUnused()
    {
        char out[1024];
        QVERIFY(formatAgentRequest(AgentRequest::Notify, "", "10.1.2.3", 80, "QUJD", out, sizeof out) > 0);
        // Credentials are checked for this kind too: one blank in them is enough for a refusal.
        QCOMPARE(formatAgentRequest(AgentRequest::Notify, "", "10.1.2.3", 80, "QU JD", out, sizeof out), 0);
        // A request that does not fit is refused whole.
        QCOMPARE(formatAgentRequest(AgentRequest::Notify, "", "10.1.2.3", 80, "QUJD", out, 40), 0);
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRequests)
#include "test_requests.moc"
