// After a full agent scenario and a listing, the debug log holds no
// password and no authorisation token.
#include "AgentEventSink.h"
#include "SimFixture.h"
#include "recorder/CKelomarkCgi.h"
#include "recorder/KeloAgent.h"
#include "recorder/KeloMultiAgent.h"

#include "core/DebugLog.h"
#include "tests/support/TestAppTree.h"

#include <QDir>
#include <QTest>

// Runs one agent session against the recorder simulator with the debug output on, adds a file
// listing, then searches the files written to the log directory. The session goes from its first
// event through two pushed notifications to a logout forced by changed credentials, so requests
// that pass and requests that fail both reach the log. The timers and the debug output are set
// back before the search.
class TestLogSecrets : public QObject {
    Q_OBJECT

private slots:
    void noSecretsInLog()
    {
        TestAppTree tree;
        setProtocolTimersForTest(simfixture::shortTimers());
        DebugOutput_Start();
        recsim::RecorderSim sim;
        QVERIFY(simfixture::startSim(sim, 4));
        {
            // Declared before the set that keeps a pointer to it, so the sink is destroyed after
            // the set.
            AgentEventSink sink;
            KeloMultiAgent set;
            set.setEventReceiver(&sink);
            set.SetServerIndex(0, szNvrIpAddr);
            set.LoadXMLConfig(szNvrIpAddr, static_cast<unsigned>(szNvrPort.load()), szLoginUser, szLoginPass);
            set.StartService();
            QVERIFY(sink.waitForEvents(1, 5000));
            sim.pushNotify("2\n");
            QVERIFY(sink.waitForEvents(2, 5000));
            sim.setCredentials(simfixture::kUser, "another");  // every query now fails and is logged
            sim.pushNotify("1\n");
            QVERIFY(sink.waitForEvents(3, 5000));
            QCOMPARE(sink.events.last().logout, 1);
            set.StopService();
        }
        CKelomarkFindFileData list;
        CKelomarkCgi::GetFileList("127.0.0.1", sim.port(), simfixture::kUser, simfixture::kPassword, "/record_nvr",
                                  nullptr, &list, nullptr);
        DebugOutput_End();
        resetProtocolTimersForTest();

        QByteArray log;
        for (const QString& name : QDir(tree.logDir()).entryList(QDir::Files))
            log += tree.readFile("Log/" + name);
        // These two checks come first because an empty log would pass every search for a secret
        // below; they show that both the start and the failing re-check were written.
        QVERIFY2(log.contains("notify thread start"), "the scenario was not logged");
        QVERIFY(log.contains("isUserInfoChanged--xConnectNotifyService failed"));
        QVERIFY(!log.contains(simfixture::kPassword));
        QVERIFY(!log.contains(simfixture::authToken()));
        QVERIFY(!log.contains(simfixture::authToken(simfixture::kUser, "another")));
        QVERIFY(!log.contains("Authorization"));
    }
};

QTEST_GUILESS_MAIN(TestLogSecrets)
#include "test_log_secrets.moc"
