// The stream retry timers at their real lengths: a refused live request is
// retried after 5 s, a preset or capability query answered 506 after 5 s, a
// stream without the live-view right every 3 s; and the many-channel case:
// 16 live channels at once.

#include "LiveStreamFixture.h"
#include "tests/support/ScreenTimers.h"
#include "tests/support/TimerBounds.h"
#include "tests/support/TimerExpiries.h"

#include <QElapsedTimer>
#include <QTest>

using namespace LiveStreamFixture;

namespace {
// How long a test waits for a retry at most: its length and the lateness
// allowed a timer, and the same again for the request before it.
constexpr int kRetryWaitMs = 2 * (5000 + int(kLoadedLatenessMs));
}

class TestStreamRetryTimers : public QObject {
    Q_OBJECT
private slots:
    void refusedHeaderRetriesAfterFiveSeconds_data();
    void refusedHeaderRetriesAfterFiveSeconds();
    void busyQueryIsResentAfterFiveSeconds();
    void noLiveRightRetriesEveryThreeSeconds();
    void sixteenChannelsAtOnce();
};

void TestStreamRetryTimers::refusedHeaderRetriesAfterFiveSeconds_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("401") << 401;
    QTest::newRow("503") << 503;
}

void TestStreamRetryTimers::refusedHeaderRetriesAfterFiveSeconds()
{
    QFETCH(int, status);
    StreamTestRig rig;
    useSmallStream(rig.sim, 0);
    recsim::Fault fault;
    fault.status = status;
    fault.times = 1;
    rig.sim.addFault(recsim::Endpoint::GetStream, fault);
    CodeReadingTile tile;
    auto stream = make(rig, &tile, 0);
    QVERIFY(rig.waitForRequests("/cgi-bin/getstream.cgi", 2, kRetryWaitMs));
    const qint64 gap = rig.gapBetween("/cgi-bin/getstream.cgi", 1);
    QVERIFY2(gap >= 4950 && gap < 5000 + kLoadedLatenessMs, qPrintable(QString::number(gap)));
    QVERIFY(waitConnected(*stream));
    QCOMPARE(tile.seen().front().channel, 0);
}

void TestStreamRetryTimers::busyQueryIsResentAfterFiveSeconds()
{
    StreamTestRig rig;
    useSmallStream(rig.sim, 0);
    rig.sim.updateChannel(0, [](recsim::ChannelState& c) {
        c.ptzCapability = 0x11;
        c.ptzPresets = "001xx";
    });
    recsim::Fault fault;
    fault.status = 506;
    fault.times = 1;
    rig.sim.addFault(recsim::Endpoint::Ptz, fault);
    CodeReadingTile tile;
    auto stream = make(rig, &tile, 0);
    QVERIFY(waitConnected(*stream));
    QVERIFY(rig.waitForRequests("/cgi-bin/ptz.cgi", 2, kRetryWaitMs));
    auto ptz = rig.sim.requests("/cgi-bin/ptz.cgi");
    QCOMPARE(ptz[1].target, ptz[0].target);
    qint64 gap = ptz[1].msecs - ptz[0].msecs;
    QVERIFY2(gap >= 4950 && gap < 5000 + kLoadedLatenessMs, qPrintable(QString::number(gap)));
    // 16 answered with the presets bit: 15 follows; a 506 on it is resent too.
    rig.sim.addFault(recsim::Endpoint::Ptz, fault);
    QVERIFY(rig.waitForRequests("/cgi-bin/ptz.cgi", 4, kRetryWaitMs));
    ptz = rig.sim.requests("/cgi-bin/ptz.cgi");
    QCOMPARE(ptz[2].target, QByteArray("/cgi-bin/ptz.cgi?ch=0&command=15"));
    QCOMPARE(ptz[3].target, ptz[2].target);
    gap = ptz[3].msecs - ptz[2].msecs;
    QVERIFY2(gap >= 4950 && gap < 5000 + kLoadedLatenessMs, qPrintable(QString::number(gap)));
    QVERIFY(QTest::qWaitFor([&] { return stream->ptzCapabilityInEffect() == 0x11; }, kReadinessWaitMs));
    QCOMPARE(stream->presetCount(), 1);
}

void TestStreamRetryTimers::noLiveRightRetriesEveryThreeSeconds()
{
    StreamTestRig rig;
    useSmallStream(rig.sim, 0);
    CodeReadingTile tile;
    auto stream = make(rig, &tile, 0, false);
    QElapsedTimer clock;
    clock.start();
    QTimer* retry = screenTimer(stream.get(), "replayTimer");
    QVERIFY(retry);
    TimerExpiries expiries(retry, clock);
    const qint64 startedAfter = clock.elapsed();
    stream->setAllPermission(false, false, false);
    stream->setChannelId(0);
    const qint64 startedBefore = clock.elapsed();
    QVERIFY(stream->isReplayPending());
    // The first retry finds no right and asks for nothing.
    QVERIFY(QTest::qWaitFor([&] { return !expiries.expiries().isEmpty(); }, kRetryWaitMs));
    QVERIFY(stream->isReplayPending());
    QVERIFY(rig.sim.requests("/cgi-bin/getstream.cgi").isEmpty());
    // With the right, the next retry asks.
    const qsizetype withoutRight = expiries.expiries().size();
    stream->setAllPermission(true, false, false);
    QVERIFY(rig.waitForRequests("/cgi-bin/getstream.cgi", 1, kRetryWaitMs));
    QCOMPARE(expiries.expiries().size(), withoutRight + 1);
    const QString faults = expiries.lengthFaults(3000, startedAfter, startedBefore);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QVERIFY(waitConnected(*stream));
}

void TestStreamRetryTimers::sixteenChannelsAtOnce()
{
    StreamTestRig rig(16);
    for (int ch = 0; ch < 16; ++ch)
        useSmallStream(rig.sim, ch);
    QVERIFY(rig.sim.prepareMedia(60000));
    std::vector<std::unique_ptr<CodeReadingTile>> tiles;
    std::vector<std::unique_ptr<QHttpMonitorStream>> streams;
    for (int ch = 0; ch < 16; ++ch) {
        tiles.push_back(std::make_unique<CodeReadingTile>());
        streams.push_back(make(rig, tiles.back().get(), ch));
        QVERIFY(streams.back());
    }
    for (auto& stream : streams)
        QVERIFY(waitConnected(*stream, 20000));
    QVERIFY(rig.waitForRequests("/cgi-bin/ptz.cgi", 16, 10000));
    for (int ch = 0; ch < 16; ++ch) {
        QVERIFY(QTest::qWaitFor([&] { return tiles[size_t(ch)]->count() > 10; }, 10000));
        for (const SeenPicture& seen : tiles[size_t(ch)]->seen())
            QCOMPARE(seen.channel, ch);
        // Its data connection and its command connection are open.
        QVERIFY(streams[size_t(ch)]->connection(streams[size_t(ch)]->activeConnection())->state()
                == HttpConnection::Reading);
        // The command connection may be in the middle of a command (the
        // capability query) when looked at.
        const HttpConnection::State command =
            streams[size_t(ch)]->connection(QHttpMonitorStream::CommandConnection)->state();
        QVERIFY2(command == HttpConnection::Connected || command == HttpConnection::Sending
                     || command == HttpConnection::Reading,
                 qPrintable(QString::number(int(command))));
    }
    QCOMPARE(rig.sim.requests("/cgi-bin/getstream.cgi").size(), 16);
    QVERIFY(rig.sim.openConnectionCount() >= 32);
}

QTEST_GUILESS_MAIN(TestStreamRetryTimers)
#include "test_stream_retry_timers.moc"
