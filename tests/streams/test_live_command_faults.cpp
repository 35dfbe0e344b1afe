// The live stream's PTZ commands against a recorder that fails them: a
// capability query ended by a connection error or left unanswered is asked
// again on the retry timer, so the channel's PTZ is known without waiting
// for a reconnection; any other command left unanswered is given up and the
// next one goes. The timers never run out by themselves: the test lets them
// expire.

#include "LiveStreamFixture.h"
#include "recorder/ProtocolTimersTestHook.h"
#include "tests/support/ScreenTimers.h"
#include "tests/support/TimerBounds.h"

#include <QTest>

using namespace LiveStreamFixture;

namespace {
constexpr const char* kPtzPath = "/cgi-bin/ptz.cgi";
constexpr int kCapability = 0x47;

// Channel 0, whose camera takes every PTZ command, and its stream with the
// command retry and reply-limit timers.
struct PtzRig {
    PtzRig()
    {
        useSmallStream(rig.sim, 0);
        rig.sim.updateChannel(0, [](recsim::ChannelState& c) { c.ptzCapability = kCapability; });
    }
    bool connect()
    {
        stream = make(rig, &tile, 0);
        if (!stream)
            return false;
        retry = screenTimer(stream.get(), "retryTimer");
        limit = screenTimer(stream.get(), "commandLimitTimer");
        return retry && limit && waitConnected(*stream);
    }

    StreamTestRig rig;
    CodeReadingTile tile;
    std::unique_ptr<QHttpMonitorStream> stream;
    QTimer* retry = nullptr;
    QTimer* limit = nullptr;
};
}  // namespace

class TestLiveCommandFaults : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        StreamTimers timers;
        timers.commandRetryMs = kNeverExpiresMs;
        timers.commandReplyLimitMs = kNeverExpiresMs;
        setStreamTimersForTest(timers);
    }
    void cleanup() { resetStreamTimersForTest(); }

    void failedCapabilityQueryIsAskedAgain_data();
    void failedCapabilityQueryIsAskedAgain();
    void unansweredCommandIsGivenUp();
};

void TestLiveCommandFaults::failedCapabilityQueryIsAskedAgain_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("connection reset") << QStringLiteral("reset");
    QTest::newRow("closed without a reply") << QStringLiteral("closed");
    QTest::newRow("left unanswered") << QStringLiteral("stall");
}

void TestLiveCommandFaults::failedCapabilityQueryIsAskedAgain()
{
    QFETCH(QString, how);
    PtzRig ptz;
    auto& [rig, tile, stream, retry, limit] = ptz;
    recsim::Fault fault;
    fault.times = 1;
    fault.reset = how == QLatin1String("reset");
    fault.noStatusLine = how == QLatin1String("closed");
    fault.stall = how == QLatin1String("stall");
    rig.sim.addFault(recsim::Endpoint::Ptz, fault);
    QVERIFY(ptz.connect());
    QVERIFY(rig.waitForRequests(kPtzPath, 1, kReadinessWaitMs));
    if (fault.stall) {
        // The query is out; the recorder holds it.
        QVERIFY(!stream->isCommandReady());
        QVERIFY(expireNow(limit));
    }
    // The query failed: it waits for the retry, and nothing is known yet.
    QTRY_VERIFY_WITH_TIMEOUT(retry->isActive(), kReadinessWaitMs);
    QCOMPARE(stream->ptzCapabilityInEffect(), 0);
    QCOMPARE(rig.sim.requests(kPtzPath).size(), 1);
    QVERIFY(expireNow(retry));
    QVERIFY(rig.waitForRequests(kPtzPath, 2, kReadinessWaitMs));
    QCOMPARE(rig.sim.requests(kPtzPath).last().target, QByteArray("/cgi-bin/ptz.cgi?ch=0&command=16"));
    QTRY_COMPARE_WITH_TIMEOUT(stream->ptzCapabilityInEffect(), kCapability, kReadinessWaitMs);
    QVERIFY(stream->isCommandReady());
    QVERIFY(!limit->isActive());
    QVERIFY(!retry->isActive());
    QCOMPARE(rig.sim.requests("/cgi-bin/getstream.cgi").size(), 1);
}

// A move the recorder leaves unanswered holds the command connection until
// the reply limit: then it is given up, not sent again, and the next
// command goes out.
void TestLiveCommandFaults::unansweredCommandIsGivenUp()
{
    PtzRig ptz;
    auto& [rig, tile, stream, retry, limit] = ptz;
    QVERIFY(ptz.connect());
    QTRY_VERIFY_WITH_TIMEOUT(stream->ptzCapabilityInEffect() == kCapability && stream->isCommandReady(),
                             kReadinessWaitMs);
    QVERIFY(!limit->isActive());
    recsim::Fault stall;
    stall.stall = true;
    stall.times = 1;
    rig.sim.addFault(recsim::Endpoint::Ptz, stall);
    QCOMPARE(stream->sendPTZCommand(2, nullptr, false), 0);
    QVERIFY(rig.waitForRequests(kPtzPath, 2, kReadinessWaitMs));
    QVERIFY(!stream->isCommandReady());
    QCOMPARE(stream->sendPTZCommand(3, nullptr, false), -2);
    QVERIFY(expireNow(limit));
    QVERIFY(stream->isCommandReady());
    QVERIFY(!retry->isActive());
    QCOMPARE(stream->sendPTZCommand(3, nullptr, false), 0);
    QVERIFY(rig.waitForRequests(kPtzPath, 3, kReadinessWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(stream->isCommandReady(), kReadinessWaitMs);
    const auto asked = rig.sim.requests(kPtzPath);
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked[1].target, QByteArray("/cgi-bin/ptz.cgi?ch=0&command=2"));
    QCOMPARE(asked[2].target, QByteArray("/cgi-bin/ptz.cgi?ch=0&command=3"));
    QCOMPARE(stream->ptzCapabilityInEffect(), kCapability);
}

QTEST_GUILESS_MAIN(TestLiveCommandFaults)
#include "test_live_command_faults.moc"
