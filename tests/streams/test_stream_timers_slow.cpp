// The long stream timers at their real lengths: the live watchdog (20 s),
// the playback keep-alive tick (10 s) and the bound on a waiting command
// (30 s).

#include "LiveStreamFixture.h"
#include "PlaybackFixture.h"
#include "tests/support/TimerBounds.h"

#include <QElapsedTimer>
#include <QTest>

using namespace LiveStreamFixture;

using namespace PlaybackFixture;

class TestStreamTimersSlow : public QObject {
    Q_OBJECT
private slots:
    void liveWatchdogAtTwentySeconds();
    void playbackStallAtTenSecondTick();
    void waitingCommandGivesUpAfterThirtySeconds();
};

void TestStreamTimersSlow::liveWatchdogAtTwentySeconds()
{
    LiveRig live;
    QVERIFY(live.connect());
    auto& [rig, tile, stream] = live;
    live.stall();
    QVERIFY(rig.waitForRequests("/cgi-bin/getstream.cgi", 2, 45000));
    const qint64 gap = rig.gapBetween("/cgi-bin/getstream.cgi", 1);
    // The watchdog runs from the first request; frames stopped after it.
    QVERIFY2(gap >= 20000 && gap < 41000, qPrintable(QString::number(gap)));
    QCOMPARE(stream->reconnectCount(), 1);
    QCOMPARE(stream->connectionStatus(), int(QBaseStream::Connected));
}

void TestStreamTimersSlow::playbackStallAtTenSecondTick()
{
    PlaybackRig p(600);
    QVERIFY(p.openAndPlay());
    recsim::StreamFault fault;
    fault.stall = true;
    p.rig.sim.setStreamFault(0, fault);
    QVERIFY(p.waitFor("get", 2, 25000));
    const qint64 gap = p.gap("get", 1);
    QVERIFY2(gap >= 10000 && gap < 21000, qPrintable(QString::number(gap)));
}

void TestStreamTimersSlow::waitingCommandGivesUpAfterThirtySeconds()
{
    PlaybackRig p(600);
    QVERIFY(p.openAndPlay());
    const auto [result, elapsed] = p.pauseOnSilentRecorder();
    QCOMPARE(result, -1);
    QVERIFY2(elapsed >= 29900 && elapsed < 30000 + kLoadedLatenessMs, qPrintable(QString::number(elapsed)));
}

QTEST_GUILESS_MAIN(TestStreamTimersSlow)
#include "test_stream_timers_slow.moc"
