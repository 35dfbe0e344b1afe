// The status agent and the agent set against the recorder simulator.
#include "AgentEventSink.h"
#include "SimFixture.h"
#include "recorder/CHttpTran.h"
#include "recorder/KeloAgent.h"
#include "recorder/KeloMultiAgent.h"

#include "core/SessionGlobals.h"
#include "recorder/ProtocolTimers.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TimerBounds.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QTest>
#include <memory>

namespace {

// A stopped agent's request ends within a 250 ms slice of the stop; a loaded
// machine may hold the thread up by its lateness on top. The budgets of the
// requests stopped are far longer.
constexpr qint64 kStopWithinMs = 250 + kLoadedLatenessMs;

// The fixture's short timers, except that a request waits for the
// simulator's status line as long as for any readiness: on a loaded machine
// the simulator may answer late, and a request given up on is sent again,
// an extra request in the order the cases compare. The shorter budgets
// read what the simulator has already written (it writes each reply
// whole), or run out by design in the quiet cycles some cases count.
ProtocolTimers agentTimers()
{
    ProtocolTimers timers = simfixture::shortTimers();
    timers.notifyRequestBudgetMs = kReadinessWaitMs;
    return timers;
}

QList<QByteArray> paths(const QList<recsim::LoggedRequest>& requests)
{
    QList<QByteArray> list;
    for (const recsim::LoggedRequest& request : requests)
        list << request.target;
    return list;
}

}

class TestAgent : public QObject {
    Q_OBJECT
    recsim::RecorderSim m_sim;
    std::unique_ptr<KeloMultiAgent> m_set;
    AgentEventSink m_sink;

    KeloAgent* startAgent()
    {
        m_set = std::make_unique<KeloMultiAgent>();
        m_set->setEventReceiver(&m_sink);
        m_set->SetServerIndex(0, szNvrIpAddr);
        m_set->LoadXMLConfig(szNvrIpAddr, static_cast<unsigned>(szNvrPort.load()), szLoginUser, szLoginPass);
        KeloAgent* agent = m_set->m_KeloAgents.begin()->second;
        agent->SetAuthData(szLoginUser, szLoginPass);
        m_set->StartService();
        return agent;
    }

    // Starts an agent and waits for its first status event.
    KeloAgent* connectedAgent()
    {
        KeloAgent* agent = startAgent();
        if (!m_sink.waitForEvents(1, kReadinessWaitMs) || !agent->isConnected())
            return nullptr;
        m_sink.events.clear();
        return agent;
    }

private slots:
    void initTestCase() { setProtocolTimersForTest(agentTimers()); }
    void init()
    {
        QVERIFY(simfixture::startSim(m_sim, 16));
        // The simulator keeps its faults across a restart: a stall left by
        // one case would hold up the next one's initial reading.
        m_sim.clearAllFaults();
        m_sim.clearRequestLog();
        m_sink.events.clear();
    }
    void cleanup()
    {
        if (m_set)
            m_set->StopService();
        m_set.reset();
        m_sim.stop();
        // Set again only now: the agent's thread reads them while it runs.
        setProtocolTimersForTest(agentTimers());
    }
    void cleanupTestCase() { resetProtocolTimersForTest(); }

    void initialReadingThenConnected()
    {
        QElapsedTimer clock;
        clock.start();
        KeloAgent* agent = startAgent();
        QVERIFY(!agent->isConnected() || m_sim.notifyConnectionCount() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(agent->isConnected(), kReadinessWaitMs);
        qInfo("connected after %lld ms", clock.elapsed());
        QVERIFY(m_sim.notifyConnectionCount() >= 1);
        QCOMPARE(agent->channelCount(), 16);
        QCOMPARE(agent->serverIndex(), 0);
        QCOMPARE(paths(m_sim.requestLog()).mid(0, 9),
                 (QList<QByteArray>{"/cgi-bin/get_init_info.cgi", "/cgi-bin/param.cgi?action=list&group=System",
                                    "/cgi-bin/zstatusex.cgi?group=Channel", "/cgi-bin/z_status.cgi?user=admin",
                                    "/cgi-bin/get_init_info.cgi", "/cgi-bin/zcapabilities.cgi?group=Camera",
                                    "/cgi-bin/getmultistreaminfo.cgi",
                                    "/cgi-bin/param.cgi?action=list&group=User.Authentication&username=admin",
                                    "/cgi-bin/notify.cgi"}));
        for (const recsim::LoggedRequest& request : m_sim.requestLog())
            QVERIFY2(request.authorized, request.target.constData());
        QMutexLocker guard(&agent->m_dataMutex);
        QCOMPARE(agent->m_vChannels[5]->m_strName, std::string("Camera 6"));
        QCOMPARE(agent->m_vChannels[5]->m_vStreams.size(), size_t(2));
    }

    void failedInitialReadingsAreRetried()
    {
        recsim::Fault fault;
        fault.status = 500;
        fault.times = 2;
        m_sim.addFault(recsim::Endpoint::GetInitInfo, fault);
        recsim::Fault rights;
        rights.status = 500;
        rights.times = 1;
        m_sim.addFault(recsim::Endpoint::ParamAuthentication, rights);
        freeRightsLists();
        KeloAgent* agent = startAgent();
        QVERIFY(m_sink.waitForEvents(1, kReadinessWaitMs));
        QCOMPARE(agent->channelCount(), 16);
        // The notification connection opened only after the third reading.
        const QList<QByteArray> order = paths(m_sim.requestLog());
        QVERIFY(order.indexOf("/cgi-bin/notify.cgi") > 2);
        QCOMPARE(order.mid(0, 3), (QList<QByteArray>(3, "/cgi-bin/get_init_info.cgi")));
        // The rights failed at start and were read again in the first cycle.
        QVERIFY(m_sink.waitForEvents(1, kReadinessWaitMs));
        QVERIFY(
            paths(m_sim.requestLog()).count("/cgi-bin/param.cgi?action=list&group=User.Authentication&username=admin")
            >= 2);
        QMutexLocker guard(&rightsListLock());
        QVERIFY(monitor_auth_list != nullptr);
        QCOMPARE(monitor_auth_list[15], static_cast<unsigned char>(1));
    }

    // A recorder that names no model fails every initial reading; after a
    // few tries the agent goes on and connects without it.
    void emptyModelNameStillConnects()
    {
        TestAppTree tree;
        LogCapture log(tree);
        m_sim.setModel("");
        KeloAgent* agent = startAgent();
        QTRY_VERIFY_WITH_TIMEOUT(agent->isConnected(), kReadinessWaitMs);
        QCOMPARE(agent->channelCount(), 16);
        const QList<QByteArray> order = paths(m_sim.requestLog());
        const int notify = order.indexOf("/cgi-bin/notify.cgi");
        QVERIFY(notify > 0);
        QCOMPARE(order.mid(0, notify).count("/cgi-bin/get_init_info.cgi"), ProtocolCounts::kInitInfoAttempts);
        QCOMPARE(order.mid(0, notify).count("/cgi-bin/param.cgi?action=list&group=System"),
                 ProtocolCounts::kInitInfoAttempts);
        QCOMPARE(log.count("GetInitInfo failed\n"), 1);
        // The first cycle reads the status the initial reading left out.
        QVERIFY(m_sink.waitForEvents(1, kReadinessWaitMs));
        QCOMPARE(m_sink.events[0].logout, 0);
    }

    void firstCycleThenQuiet()
    {
        KeloAgent* agent = startAgent();
        QVERIFY(m_sink.waitForEvents(1, kReadinessWaitMs));
        QVERIFY(agent->isConnected());
        QCOMPARE(m_sink.events[0].logout, 0);
        QCOMPARE(m_sink.events[0].newWebPort, 0);
        QCOMPARE(m_sink.events[0].sender, static_cast<void*>(agent));
        m_sink.events.clear();
        m_sink.serve(1000);  // about eight quiet cycles
        QCOMPARE(m_sink.events.size(), 0);
    }

    void statusChangeThroughNotify()
    {
        QVERIFY(connectedAgent());
        m_sim.setStatusDigit(recsim::StatusRun::Recording, 3, 5);
        m_sim.setChannelName(7, "Door");
        m_sim.pushNotify("1\n");
        QVERIFY(m_sink.waitForEvents(1, kReadinessWaitMs));
        const ReceivedStatus& status = m_sink.events[0];
        QCOMPARE(ReceivedStatus::setEntries(status.serverChanges), (QList<int>{1 + 3, 1 + 7}));
        QCOMPARE(ReceivedStatus::setEntries(status.cameraChanges), QList<int>());
        QCOMPARE(status.logout, 0);
    }

    void cameraChangeAndRename()
    {
        KeloAgent* agent = connectedAgent();
        QVERIFY(agent);
        m_sim.updateChannel(2, [](recsim::ChannelState& state) { state.recordingStatus = 1; });
        m_sim.pushNotify("2\n");
        QVERIFY(m_sink.waitForEvents(1, kReadinessWaitMs));
        QCOMPARE(ReceivedStatus::setEntries(m_sink.events[0].cameraChanges), QList<int>{2});
        QCOMPARE(ReceivedStatus::setEntries(m_sink.events[0].serverChanges), QList<int>());
        m_sim.setServerName("RENAMED");
        m_sim.pushNotify("1\n");
        QVERIFY(m_sink.waitForEvents(2, kReadinessWaitMs));
        QCOMPARE(ReceivedStatus::setEntries(m_sink.events[1].serverChanges), QList<int>{0});
        QCOMPARE(agent->serverName(), std::string("RENAMED"));
        char name[64];
        Get_Server_Name(name, sizeof name);
        QCOMPARE(QByteArray(name), QByteArray("RENAMED"));
        QMutexLocker guard(&agent->m_dataMutex);
        QCOMPARE(agent->m_vChannels[2]->m_byCameraState, static_cast<unsigned char>(4));
    }

    // Details read whole that name no channel count: the status line's
    // count stands, and the details are asked for again only every few
    // cycles; an answer as before posts no event. Details refused are
    // asked for every cycle until they come.
    void detailsWithoutACountAreAskedForNowAndThen()
    {
        const QByteArray initInfo("/cgi-bin/get_init_info.cgi");
        recsim::Fault countless;
        countless.body = "server name=NVR-A\nversion=2.1.0\nbuild=20240501\n";
        m_sim.addFault(recsim::Endpoint::GetInitInfo, countless);
        KeloAgent* agent = connectedAgent();
        QVERIFY(agent);
        QTRY_COMPARE_WITH_TIMEOUT(agent->channelCountReading().namedCount(), 16, kReadinessWaitMs);
        QVERIFY(agent->channelCountReading().detailsRead);
        QCOMPARE(agent->channelCountReading().detailsCount, -1);
        m_sink.events.clear();

        QElapsedTimer clock;
        clock.start();
        const int asked = int(m_sim.requests(initInfo).size());
        QVERIFY(QTest::qWaitFor([&] { return int(m_sim.requests(initInfo).size()) >= asked + 2; }, kReadinessWaitMs));
        m_sink.serve(0);
        const qint64 elapsed = clock.elapsed();
        // A cycle waits agentCycleWaitMs at least.
        const qint64 cycles = elapsed / qint64(protocolTimers().agentCycleWaitMs);
        const int again = int(m_sim.requests(initInfo).size()) - asked;
        QVERIFY2(again <= cycles / ProtocolCounts::kCountlessDetailsCycles + 1,
                 qPrintable(QStringLiteral("%1 asks in %2 ms").arg(again).arg(elapsed)));
        QCOMPARE(m_sink.events.size(), 0);

        // Details that name the count at last are news.
        m_sim.clearAllFaults();
        QVERIFY(m_sink.waitForEvents(1, kReadinessWaitMs));
        QCOMPARE(agent->channelCountReading().detailsCount, 16);
    }

    void linesThatDoNotCount()
    {
        QVERIFY(connectedAgent());
        m_sim.setStatusDigit(recsim::StatusRun::Recording, 0, 7);
        m_sim.pushNotify("1\r\n");
        m_sim.pushNotify("12\n");
        m_sim.pushNotify("hello\n");
        m_sink.serve(800);
        QCOMPARE(m_sink.events.size(), 0);
    }

    void modelDe80CountsTheLastDigit()
    {
        m_sim.setModel("DE-8016");
        KeloAgent* agent = connectedAgent();
        QVERIFY(agent);
        const int before = m_sim.requests("/cgi-bin/get_init_info.cgi").size();
        m_sim.setStatusDigit(recsim::StatusRun::Manual, 1, 3);
        m_sim.pushNotify("12\n");
        QVERIFY(m_sink.waitForEvents(1, kReadinessWaitMs));
        QCOMPARE(ReceivedStatus::setEntries(m_sink.events[0].serverChanges), QList<int>{2});
        // Read as the line 2: the initial information is read again.
        QVERIFY(m_sim.requests("/cgi-bin/get_init_info.cgi").size() >= before + 2);
    }

    void reconnectAfterReset()
    {
        QVERIFY(connectedAgent());
        m_sim.closeNotify(recsim::CloseMode::Reset);
        QVERIFY(m_sink.waitForEvents(1, kReadinessWaitMs));
        QVERIFY(m_sink.events[0].allChanged());
        QVERIFY(m_sim.waitForNotifyConnections(1, kReadinessWaitMs));
    }

    void reconnectAfterFin()
    {
        QVERIFY(connectedAgent());
        m_sim.closeNotify(recsim::CloseMode::Fin);
        // Ten idle cycles, then the keep-alive LF fails and the agent reconnects.
        QVERIFY(m_sink.waitForEvents(1, kReadinessWaitMs));
        QVERIFY(m_sink.events[0].allChanged());
        QVERIFY(m_sim.notifyConnectionCount() >= 1);
    }

    void unreachableLogsOut()
    {
        KeloAgent* agent = connectedAgent();
        QVERIFY(agent);
        m_sim.setRefuseConnections(true);
        m_sim.dropAllConnections(recsim::CloseMode::Reset);
        QVERIFY(m_sink.waitForEvents(1, kReadinessWaitMs));
        const ReceivedStatus& status = m_sink.events[0];
        QCOMPARE(status.logout, 1);
        QCOMPARE(status.newWebPort, 0);
        QVERIFY(status.allChanged() == false);
        QCOMPARE(ReceivedStatus::setEntries(status.serverChanges), QList<int>());
        QVERIFY(!agent->isConnected());
    }

    // The recorder refuses every connection for a while, then takes them
    // again. Ten failed opens of the notification request in a row are
    // only logged; the eleventh ends the session, even when the recorder
    // is back by the end of the retry pause that follows it.
    void outageAgainstTheUnreachableCount_data()
    {
        QTest::addColumn<int>("failedOpens");
        QTest::addColumn<bool>("endsSession");
        QTest::newRow("back after ten failed opens") << 10 << false;
        QTest::newRow("back after eleven failed opens") << 11 << true;
    }
    void outageAgainstTheUnreachableCount()
    {
        QFETCH(int, failedOpens);
        QFETCH(bool, endsSession);
        // A retry pause long enough to open the listener inside it once the
        // last failed open is seen in the log, on a loaded machine too.
        ProtocolTimers timers = agentTimers();
        timers.agentRetryWaitMs = kLoadedLatenessMs;
        setProtocolTimersForTest(timers);  // cleanup() sets the usual ones again once the agent stopped
        TestAppTree tree;
        LogCapture log(tree);
        KeloAgent* agent = connectedAgent();
        QVERIFY(agent);
        m_sim.setRefuseConnections(true);
        m_sim.dropAllConnections(recsim::CloseMode::Fin);
        // Logged at each failed open, before its retry pause.
        QTRY_VERIFY_WITH_TIMEOUT(log.count("myServerStatusUpdateEvent 3\n") >= failedOpens, kReadinessWaitMs);
        m_sim.setRefuseConnections(false);
        QCOMPARE(log.count("myServerStatusUpdateEvent 3\n"), failedOpens);
        QVERIFY(m_sink.waitForEvents(1, kReadinessWaitMs));
        QCOMPARE(m_sink.events[0].logout, endsSession ? 1 : 0);
        if (!endsSession)
            QTRY_VERIFY_WITH_TIMEOUT(agent->isConnected(), kReadinessWaitMs);
    }

    void changedPasswordLogsOut()
    {
        QVERIFY(connectedAgent());
        m_sim.setCredentials(simfixture::kUser, "another");
        m_sim.pushNotify("1\n");
        QVERIFY(m_sink.waitForEvents(1, kReadinessWaitMs));
        QCOMPARE(m_sink.events[0].logout, 1);
    }

    // Junk on the status line query while the recorder's user is unchanged:
    // the cycle's event keeps the session.
    void junkStatusReplyKeepsTheSession()
    {
        QVERIFY(connectedAgent());
        recsim::Fault junk;
        junk.rawReply = QByteArray("\x01\x7fHTTP/9.9 OK-ish\r\n\r\n<return>", 28) + QByteArray(2000, '\xfe');
        m_sim.addFault(recsim::Endpoint::ZStatus, junk);
        const auto clear = qScopeGuard([this] { m_sim.clearAllFaults(); });
        const qsizetype asked = m_sim.requests("/cgi-bin/z_status.cgi").size();
        m_sim.pushNotify("1\n");
        QVERIFY(m_sink.waitForEvents(1, kReadinessWaitMs));
        QVERIFY(m_sim.requests("/cgi-bin/z_status.cgi").size() > asked);
        QCOMPARE(m_sink.events[0].logout, 0);
    }

    void webPortChange()
    {
        KeloAgent* agent = connectedAgent();
        QVERIFY(agent);
        recsim::RecorderSim moved;
        QVERIFY(simfixture::startSim(moved, 16));  // the session now points at the new port
        QVERIFY(m_sink.waitForEvents(1, kReadinessWaitMs));
        QCOMPARE(m_sink.events[0].newWebPort, static_cast<int>(moved.port()));
        QCOMPARE(m_sink.events[0].logout, 0);
        QCOMPARE(agent->port(), static_cast<unsigned>(moved.port()));
        QVERIFY(moved.waitForNotifyConnections(1, kReadinessWaitMs));
        m_set->StopService();
        moved.stop();
    }

    void stopWhileWaiting()
    {
        KeloAgent* agent = connectedAgent();
        QVERIFY(agent);
        QElapsedTimer clock;
        clock.start();
        agent->stopProcess();
        QVERIFY2(clock.elapsed() < kStopWithinMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!agent->isConnected());
        QVERIFY(!agent->isRunning());
        agent->stopProcess();  // not running: nothing happens
    }

    // A logout waits for the agent's thread on the GUI thread, so a stop
    // must end the agent's wait for its next notification line at once, not
    // at the end of the 250 ms slice the wait is in. The stop comes 30 ms
    // after a line that changes nothing, early in the next line's wait. The
    // timers are set before the agent starts: its thread reads them while
    // it runs. With the line budget this long no cycle ends and no status
    // event comes: the connection is what shows the agent is there.
    void stopEndsAWaitAtOnce()
    {
        ProtocolTimers timers = agentTimers();
        timers.agentCycleWaitMs = 1;
        timers.notifyLineBudgetMs = 60000;
        setProtocolTimersForTest(timers);
        KeloAgent* agent = startAgent();
        QTRY_VERIFY_WITH_TIMEOUT(agent->isConnected(), kReadinessWaitMs);
        QTest::qWait(300);
        m_sim.pushNotify("0\n");
        QTest::qWait(30);
        // The wait for the next line ends on the stop itself, not when its
        // poll slice runs out (or before it begins, on a machine that held
        // the agent up).
        const int slicesRunOut = CHttpTran::stopsSeenAtSliceEnd();
        QElapsedTimer clock;
        clock.start();
        m_set->StopService();
        QVERIFY2(clock.elapsed() < kStopWithinMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!agent->isRunning());
        QCOMPARE(CHttpTran::stopsSeenAtSliceEnd(), slicesRunOut);
    }

    void stopDuringStalledQuery()
    {
        ProtocolTimers timers = agentTimers();
        timers.notifyRequestBudgetMs = 60000;  // only the stop ends the unanswered query
        setProtocolTimersForTest(timers);
        QVERIFY(connectedAgent());
        recsim::Fault stall;
        stall.stall = true;
        m_sim.addFault(recsim::Endpoint::ZStatus, stall);
        // The first status query of the cycle the line starts is the one
        // left unanswered.
        const int asked = m_sim.requests("/cgi-bin/z_status.cgi").size();
        m_sim.pushNotify("1\n");
        QVERIFY(m_sim.waitForRequests("/cgi-bin/z_status.cgi", asked + 1, kReadinessWaitMs));
        QTest::qWait(300);
        QElapsedTimer clock;
        clock.start();
        m_set->StopService();
        QVERIFY2(clock.elapsed() < kStopWithinMs, qPrintable(QString::number(clock.elapsed())));
        setProtocolTimersForTest(agentTimers());
    }

    void stopWhileConnectingToSilentListener()
    {
        ProtocolTimers timers = agentTimers();
        timers.notifyRequestBudgetMs = 60000;
        setProtocolTimersForTest(timers);
        m_sim.setNeverAccept(true);
        startAgent();
        QTest::qWait(600);
        QElapsedTimer clock;
        clock.start();
        m_set->StopService();
        QVERIFY2(clock.elapsed() < kStopWithinMs, qPrintable(QString::number(clock.elapsed())));
        m_sim.setNeverAccept(false);
        setProtocolTimersForTest(agentTimers());
    }

    void agentSetIndexes()
    {
        KeloMultiAgent set;
        set.SetServerIndex(0, "10.0.0.1");
        KeloMultiAgent::m_sSrvIndexList[2] = "10.0.0.3";
        auto* first = new KeloAgent("10.0.0.1", 80, "u", "p");
        QVERIFY(set.AddAgent(first).second);
        QCOMPARE(first->serverIndex(), 0);
        auto* second = new KeloAgent("10.0.0.2", 80, "u", "p");
        QVERIFY(set.AddAgent(second).second);
        QCOMPARE(second->serverIndex(), 1);
        QCOMPARE(KeloMultiAgent::m_sSrvIndexList[1], std::string("10.0.0.2"));
        auto* duplicate = new KeloAgent("10.0.0.1", 80, "u", "p");
        QVERIFY(!set.AddAgent(duplicate).second);
        delete duplicate;
        set.StopService();  // agents that never ran: returns at once
        KeloMultiAgent empty;
        empty.StartService();
        empty.StopService();
    }

    void startTwiceAndDeleteRunning()
    {
        KeloAgent* agent = startAgent();
        m_set->StartService();  // already running: not started twice
        QTRY_VERIFY_WITH_TIMEOUT(agent->isConnected(), kReadinessWaitMs);
        QCOMPARE(m_sim.requests("/cgi-bin/notify.cgi").size(), 1);
        QElapsedTimer clock;
        clock.start();
        m_set.reset();  // stops and joins the thread before freeing
        QVERIFY2(clock.elapsed() < kStopWithinMs, qPrintable(QString::number(clock.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestAgent)
#include "test_agent.moc"
