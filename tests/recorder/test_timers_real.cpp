// Every long protocol timer at its real length, against the simulator.
#include "AgentEventSink.h"
#include "SimFixture.h"
#include "recorder/AgentRequests.h"
#include "recorder/CKelomarkCgi.h"
#include "recorder/KeloAgent.h"
#include "recorder/KeloMultiAgent.h"
#include "recorder/NotifyService.h"
#include "tests/support/TimerBounds.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <memory>

namespace {

recsim::Fault statusLineThenSilence()
{
    recsim::Fault fault;
    fault.rawReply = "HTTP/1.1 200 OK\r\n";
    fault.keepOpen = true;
    return fault;
}

// A wait of its real length: never shorter than earliest (seconds), and at
// most kLoadedLatenessMs later than the latest a quiet machine takes, plus
// what a loaded machine adds to each poll slice of the budgets (budgetMs in
// all) the wait is counted in: a slice is charged its full length however
// late it ended.
static_assert(kBudgetSliceMs == CHttpTran::kSliceMs, "the budgets are counted in the requests' waits");

#define VERIFY_SECONDS(elapsedMs, earliest, quietLatest, budgetMs)                                                     \
    QVERIFY2((elapsedMs) >= (earliest)*1000                                                                            \
                 && (elapsedMs) <= (quietLatest)*1000 + slicedBudgetLatenessMs(budgetMs) + kLoadedLatenessMs,          \
             qPrintable(QString::number(elapsedMs)))
}

class TestTimersReal : public QObject {
    Q_OBJECT
    recsim::RecorderSim m_sim;

    std::unique_ptr<KeloAgent> agent()
    {
        return std::make_unique<KeloAgent>("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword);
    }

private slots:
    void initTestCase()
    {
        resetProtocolTimersForTest();
        QVERIFY(simfixture::startSim(m_sim, 2));
    }
    void init() { m_sim.clearAllFaults(); }

    void statusRequestBudget()
    {
        recsim::Fault stall;
        stall.stall = true;
        m_sim.addFault(recsim::Endpoint::ZStatus, stall);
        simfixture::setLogin("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword);
        char request[1024];
        const QByteArray token = simfixture::authToken();
        const int length = formatAgentRequest(AgentRequest::StatusLine, simfixture::kUser, "127.0.0.1", m_sim.port(),
                                              token.constData(), request, sizeof request);
        CHttpTran tran(nullptr);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(xConnectNotifyService(&tran, request, length), int(NotifyNoStatusLine));
        VERIFY_SECONDS(clock.elapsed(), 58, 62, 60000);
        tran.SpeedClose(10000);
    }

    // Runs a folder listing that must fail against the fault; its time in ms.
    qint64 timedFailingListing(const recsim::Fault& fault, CKelomarkFindFileData* list)
    {
        m_sim.clearAllFaults();
        m_sim.addFault(recsim::Endpoint::RecFileList, fault);
        QElapsedTimer clock;
        clock.start();
        const bool listed = CKelomarkCgi::GetFileList("127.0.0.1", m_sim.port(), simfixture::kUser,
                                                      simfixture::kPassword, "/record_nvr", nullptr, list, nullptr);
        return listed ? -1 : clock.elapsed();
    }

    void listingBudgets()
    {
        // The listing's wall-clock limit (40 s) would end a stalled listing
        // within what a loaded machine may add to its request budget: moved
        // out of the way, so that only the budgets can end these listings.
        ProtocolTimers timers;
        timers.listingTotalLimitMs = 2 * timers.listingTotalLimitMs;
        setProtocolTimersForTest(timers);
        const auto reset = qScopeGuard([] { resetProtocolTimersForTest(); });
        recsim::Fault stall;
        stall.stall = true;
        CKelomarkFindFileData list;
        const qint64 stalled = timedFailingListing(stall, &list);
        VERIFY_SECONDS(stalled, 29, 32, 30000);
        const qint64 silent = timedFailingListing(statusLineThenSilence(), &list);
        VERIFY_SECONDS(silent, 9.5, 11.5, 10000);
    }

    void listingTimeLimit()
    {
        // One byte every 100 ms: every wait succeeds within a slice, so only
        // the wall-clock limit of 40 s ends the listing.
        recsim::Fault trickle;
        trickle.trickleMs = 100;
        CKelomarkFindFileData list;
        const qint64 elapsed = timedFailingListing(trickle, &list);
        VERIFY_SECONDS(elapsed, 39.9, 41, 0);  // a wall-clock limit: no slice adds to it
        QVERIFY(list.m_list.size() <= 25);     // about 400 bytes came, some 20 entries
    }

    void xmlReplyBudgets()
    {
        auto queried = agent();
        QVERIFY(KeloAgent::GetInitInfo(queried.get()));
        m_sim.addFault(recsim::Endpoint::ZCapabilities, statusLineThenSilence());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!KeloAgent::GetCapabilities(queried.get()));
        // One header line (3 s), then three body tries of 10 s with 100 ms pauses.
        VERIFY_SECONDS(clock.elapsed(), 32.5, 35, 3000 + 3 * 10000);
    }

    void statusLineBudgets()
    {
        auto queried = agent();
        QVERIFY(KeloAgent::GetInitInfo(queried.get()));
        m_sim.addFault(recsim::Endpoint::ZStatus, statusLineThenSilence());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!KeloAgent::GetServerStatus(queried.get(), nullptr, nullptr));
        // A wait that runs out charges nothing: each of the four header
        // lines and the digit line waits the whole 10 s.
        VERIFY_SECONDS(clock.elapsed(), 49, 53, 5 * 10000);

        // Digit line without names: each of the two names waits 1 s.
        m_sim.clearAllFaults();
        recsim::Fault noNames;
        noNames.rawReply = "HTTP/1.1 200 OK\r\nA: 1\r\nB: 2\r\nC: 3\r\n\r\n0021100000000001100\n";
        noNames.keepOpen = true;
        m_sim.addFault(recsim::Endpoint::ZStatus, noNames);
        clock.restart();
        QVERIFY(KeloAgent::GetServerStatus(queried.get(), nullptr, nullptr));
        VERIFY_SECONDS(clock.elapsed(), 1.9, 3, 2 * 1000);
    }

    void initInfoBudget()
    {
        auto queried = agent();
        m_sim.addFault(recsim::Endpoint::GetInitInfo, statusLineThenSilence());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(KeloAgent::GetInitInfo(queried.get()));  // no lines: 0 channels, the model is read
        // Four key lines and the separator line, 500 ms each.
        VERIFY_SECONDS(clock.elapsed(), 2.4, 3.5, 5 * 500);
        QCOMPARE(queried->channelCount(), 0);
    }

    void agentCyclesAndPortCheck()
    {
        AgentEventSink sink;
        KeloMultiAgent set;
        set.setEventReceiver(&sink);
        simfixture::setLogin("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword);
        set.LoadXMLConfig("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword);
        set.StartService();
        QVERIFY(sink.waitForEvents(1, kReadinessWaitMs));  // first cycle: 2 s wait, 500 ms line
        recsim::RecorderSim moved;
        QVERIFY(simfixture::startSim(moved, 2));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(sink.waitForEvents(2, 30000));
        // Five quiet cycles of 2 s plus 500 ms before the port is compared.
        VERIFY_SECONDS(clock.elapsed(), 9.5, 14, 5 * 500);
        QCOMPARE(sink.events[1].newWebPort, static_cast<int>(moved.port()));
        set.StopService();
        simfixture::setLogin("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword);
    }

    void agentRetriesUntilUnreachable()
    {
        AgentEventSink sink;
        KeloMultiAgent set;
        set.setEventReceiver(&sink);
        set.LoadXMLConfig("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword);
        set.StartService();
        QVERIFY(sink.waitForEvents(1, kReadinessWaitMs));
        sink.events.clear();
        m_sim.setRefuseConnections(true);
        QElapsedTimer clock;
        clock.start();
        m_sim.dropAllConnections(recsim::CloseMode::Reset);
        QVERIFY(sink.waitForEvents(1, 60000));
        // Eleven failed connections, 3 s apart.
        VERIFY_SECONDS(clock.elapsed(), 31, 36, 0);
        QCOMPARE(sink.events[0].logout, 1);
        set.StopService();
        m_sim.setRefuseConnections(false);
    }

    void agentKeepAliveAfterIdleCycles()
    {
        AgentEventSink sink;
        KeloMultiAgent set;
        set.setEventReceiver(&sink);
        set.LoadXMLConfig("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword);
        set.StartService();
        QVERIFY(sink.waitForEvents(1, kReadinessWaitMs));
        sink.events.clear();
        QElapsedTimer clock;
        clock.start();
        m_sim.closeNotify(recsim::CloseMode::Fin);
        QVERIFY(sink.waitForEvents(1, 90000));
        // Ten idle cycles of 2 s, then a LF. The first LF after the close still
        // goes out (the peer answers it with a reset), so the LF after ten
        // more idle cycles fails and the agent reconnects.
        VERIFY_SECONDS(clock.elapsed(), 39, 47, 0);
        QVERIFY(sink.events[0].allChanged());
        set.StopService();
    }
};

QTEST_GUILESS_MAIN(TestTimersReal)
#include "test_timers_real.moc"
