// The seven status queries against the recorder simulator.
#include "SimFixture.h"
#include "recorder/KeloAgent.h"

#include "core/SessionGlobals.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QTest>

// Runs the KeloAgent queries against a recorder simulator, first with good replies for several
// channel counts, then with injected faults. One simulator serves the whole class: faults are
// cleared before each test row, but other settings are not reset there, so each test sets its own
// channel count. Tests of the later queries call GetInitInfo first on a new agent. The metatype
// declaration lets an endpoint be a test column.
Q_DECLARE_METATYPE(recsim::Endpoint)

class TestStatusQueries : public QObject {
    Q_OBJECT
    recsim::RecorderSim m_sim;

    // The caller owns the agent. The port is read from the simulator at this point, so the
    // simulator must already be running.
    KeloAgent* makeAgent()
    {
        return new KeloAgent("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword);
    }

private slots:
    void initTestCase()
    {
        // These timers apply beyond this object, which is why cleanupTestCase puts the normal ones
        // back.
        setProtocolTimersForTest(simfixture::shortTimers());
        QVERIFY(simfixture::startSim(m_sim, 4));
    }
    // Qt Test calls this before every data row as well, so the 401 left behind by one row of
    // unauthorized() does not reach the next.
    void init() { m_sim.clearAllFaults(); }
    void cleanupTestCase() { resetProtocolTimersForTest(); }

    void channelCounts_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("records");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("4") << 4 << 4;
        QTest::newRow("16") << 16 << 16;
        // The agent keeps at most 128 channel records, so 200 channels are cut to 128.
        QTest::newRow("200") << 200 << 128;
    }
    void channelCounts()
    {
        QFETCH(int, channels);
        QFETCH(int, records);
        m_sim.setChannelCount(channels);
        // The block changes channels 1 and 2, counted from 0, so it needs at least three channels.
        if (channels > 2) {
            m_sim.setChannelName(2, "Gate");
            m_sim.setStatusDigit(recsim::StatusRun::Recording, 2, 1);
            m_sim.updateChannel(1, [](recsim::ChannelState& state) {
                state.recordingStatus = 1;
                state.audio = false;
                // The stream with the unknown code is expected to be dropped, leaving two, and the
                // one sent second is expected to come first.
                state.streams = {recsim::StreamInfo{3, 3, "Z264"}, recsim::StreamInfo{9, 3, "ZIKL"},
                                 recsim::StreamInfo{4, 3, "XXXX"}};
            });
            recsim::Rights rights = m_sim.rights();
            rights.monitor[1] = '0';
            m_sim.setRights(rights);
        }
        std::unique_ptr<KeloAgent> agent(makeAgent());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(KeloAgent::GetInitInfo(agent.get()));
        QVERIFY(KeloAgent::CheckCameraStatus(agent.get(), nullptr, nullptr));
        // Entry 1 + n belongs to record n, so 128 records reach index 128 and need 129 entries.
        bool changes[129] = {};
        bool any = false;
        QVERIFY(KeloAgent::GetServerStatus(agent.get(), changes, &any));
        QVERIFY(KeloAgent::GetCapabilities(agent.get()));
        QVERIFY(KeloAgent::GetStreamInfo(agent.get()));
        const bool rights = agent->GetControlAuth(agent.get());
        QCOMPARE(rights, channels > 0);  // an empty rights list is a failure
        qInfo("initial reading of %d channels: %lld ms", channels, clock.elapsed());

        QCOMPARE(agent->channelCount(), records);
        QCOMPARE(agent->serverName(), std::string("SIM-NVR"));
        QCOMPARE(agent->modelName(), std::string("DE-9000"));
        char model[32];
        // Takes no agent: it reads the model name that the queries left in shared state.
        Get_Model_Name(model, sizeof model);
        QCOMPARE(QByteArray(model), QByteArray("DE-9000"));
        // The records are read directly from here on, so the lock is held to the end of the test;
        // all calls into the agent come before it.
        QMutexLocker guard(&agent->m_dataMutex);
        QCOMPARE(static_cast<int>(agent->m_vChannels.size()), records);
        for (int n = 0; n < records; ++n) {
            QVERIFY(changes[1 + n]);  // first reading: every name is new
            // The number is padded to 13 digits: record 0 gives UID0000000000001 and record 127
            // gives UID0000000000128.
            QCOMPARE(QByteArray::fromStdString(agent->m_vChannels[n]->m_strUmsid),
                     "UID" + QByteArray::number(n + 1).rightJustified(13, '0'));
            QCOMPARE(agent->m_vChannels[n]->m_nPort2, 554);
        }
        if (channels > 2) {
            const KeloChannelStatus* gate = agent->m_vChannels[2];
            QCOMPARE(gate->m_strName, std::string("Gate"));
            QCOMPARE(gate->m_byRecording, static_cast<unsigned char>(1));
            QVERIFY(gate->m_bConfigured);
            QCOMPARE(gate->m_byCameraState, static_cast<unsigned char>(2));
            QVERIFY(gate->m_bAudio);
            QCOMPARE(gate->m_nAlarmInputCount, 2);
            QCOMPARE(gate->m_vStreams.size(), size_t(2));
            QCOMPARE(gate->m_vStreams[0].nResolution, 1);  // 352x288 first
            const KeloChannelStatus* none = agent->m_vChannels[1];
            QVERIFY(!none->m_bConfigured);
            QVERIFY(!none->m_bAudio);
            QCOMPARE(none->m_vStreams.size(), size_t(2));
            QCOMPARE(none->m_vStreams[0].strFcc, std::string("ZIKL"));
            // The rights list is global and has its own lock, taken here while the agent's data
            // lock is held. The character '0' set for channel 1 arrives as the number 0.
            QMutexLocker rightsGuard(&rightsListLock());
            QCOMPARE(monitor_auth_list[0], static_cast<unsigned char>(1));
            QCOMPARE(monitor_auth_list[1], static_cast<unsigned char>(0));
        }
    }

    void unauthorized_data()
    {
        QTest::addColumn<recsim::Endpoint>("endpoint");
        QTest::addColumn<int>("query");
        QTest::newRow("initial information") << recsim::Endpoint::GetInitInfo << 0;
        // Shares query 0 with the row above because GetInitInfo also asks for the model; a 401 to
        // either request must make it fail.
        QTest::newRow("model") << recsim::Endpoint::ParamSystem << 0;
        QTest::newRow("status line") << recsim::Endpoint::ZStatus << 1;
        QTest::newRow("extended status") << recsim::Endpoint::ZStatusEx << 2;
        QTest::newRow("capabilities") << recsim::Endpoint::ZCapabilities << 3;
        QTest::newRow("streams") << recsim::Endpoint::MultiStreamInfo << 4;
        QTest::newRow("rights") << recsim::Endpoint::ParamAuthentication << 5;
    }
    void unauthorized()
    {
        QFETCH(recsim::Endpoint, endpoint);
        QFETCH(int, query);
        m_sim.setChannelCount(4);
        std::unique_ptr<KeloAgent> agent(makeAgent());
        // The other queries get a prepared agent before the fault is added, so the failure comes
        // from the query under test. For query 0 this call is itself the test.
        if (query != 0)
            QVERIFY(KeloAgent::GetInitInfo(agent.get()));
        recsim::Fault fault;
        fault.status = 401;
        m_sim.addFault(endpoint, fault);
        bool ok = true;
        switch (query) {
        case 0:
            ok = KeloAgent::GetInitInfo(agent.get());
            break;
        case 1:
            ok = KeloAgent::GetServerStatus(agent.get(), nullptr, nullptr);
            break;
        case 2:
            ok = KeloAgent::CheckCameraStatus(agent.get(), nullptr, nullptr);
            break;
        case 3:
            ok = KeloAgent::GetCapabilities(agent.get());
            break;
        case 4:
            ok = KeloAgent::GetStreamInfo(agent.get());
            break;
        default:
            ok = agent->GetControlAuth(agent.get());
            break;
        }
        QVERIFY(!ok);
    }

    void missingReturnTagFails()
    {
        m_sim.setChannelCount(4);
        std::unique_ptr<KeloAgent> agent(makeAgent());
        QVERIFY(KeloAgent::GetInitInfo(agent.get()));
        recsim::Fault fault;
        fault.dropReturnTag = true;
        // Limited to one endpoint and added after a good first reading, so the missing tag alone
        // decides the result.
        m_sim.addFault(recsim::Endpoint::ZCapabilities, fault);
        QVERIFY(!KeloAgent::GetCapabilities(agent.get()));
    }

    void truncatedAndSlowReplies()
    {
        m_sim.setChannelCount(4);
        std::unique_ptr<KeloAgent> agent(makeAgent());
        recsim::Fault pieces;
        // A reply that arrives in random pieces is still complete, so both queries must put it
        // together and succeed.
        pieces.randomPieces = true;
        m_sim.addFault(recsim::Endpoint::Any, pieces);
        QVERIFY(KeloAgent::GetInitInfo(agent.get()));
        QVERIFY(KeloAgent::GetStreamInfo(agent.get()));
        m_sim.clearAllFaults();
        recsim::Fault cut;
        cut.truncateAt = 40;
        m_sim.addFault(recsim::Endpoint::ZStatus, cut);
        QVERIFY(!KeloAgent::GetServerStatus(agent.get(), nullptr, nullptr));
        // Without this the cut on the status line would stay active beside the next fault.
        m_sim.clearAllFaults();
        // Camera lines cut short end the camera loop only; a cut status line fails.
        cut.truncateAt = 120;
        m_sim.addFault(recsim::Endpoint::GetInitInfo, cut);
        QVERIFY(KeloAgent::GetInitInfo(agent.get()));
        m_sim.clearAllFaults();
        // "HTTP/1.1" and its blank take nine bytes, so ten leave just the first digit of the
        // status code.
        cut.truncateAt = 10;
        m_sim.addFault(recsim::Endpoint::GetInitInfo, cut);
        QVERIFY(!KeloAgent::GetInitInfo(agent.get()));
    }
};

QTEST_GUILESS_MAIN(TestStatusQueries)
#include "test_status_queries.moc"
