// The playback session of an export whose data request is restarted: the
// session is sent back to the export's last picture first, as the export's
// run decides, and once the run says the export failed (it went back there
// as often as allowed) no seek and no data request follows.

#include "PlaybackFixture.h"
#include "media/avi/ExportSink.h"
#include "media/stream/MediaServices.h"
#include "recorder/ProtocolTimersTestHook.h"
#include "tests/support/ScreenTimers.h"

#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <atomic>

using namespace PlaybackFixture;

namespace {

// An export whose files always end at the same picture, and whose run lets
// the session go back there three times.
class StuckExport : public ExportSink {
public:
    bool exportRunning() const override { return true; }
    int addVideoFrame(MediaFrameData*, QBaseStream*, const char*) override { return Written; }
    void requestPause() override {}
    void requestPlay() override {}
    void stopConvertPlayback() override {}
    bool convertAviError(int) override { return true; }
    bool restartAviFile(int, int, const std::atomic<bool>&) override { return false; }
    long long goBackForRestart(int) override
    {
        if (++goBacks > kGoBacks) {
            ++failures;
            return ExportFails;
        }
        return RangeStart.toMSecsSinceEpoch() + 4000;
    }
    static constexpr int kGoBacks = 3;
    void goingBackFailed() override { ++failures; }

    std::atomic<int> goBacks{0};
    std::atomic<int> failures{0};
};

}  // namespace

class TestPlaybackExportGoBack : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        resetStreamTimersForTest();
        MediaServices::setExportSink(nullptr);
    }
    void restartLimitEndsTheExport();
};

// Every data reply ends at once, without a frame: each restart sends the
// session back to the same place. Once the run says the export failed, no
// seek and no data request follows.
void TestPlaybackExportGoBack::restartLimitEndsTheExport()
{
    StreamTimers timers;
    timers.playbackReplayMs = 50;
    timers.playbackErrorReplayMs = 50;
    timers.playbackKeepAliveMs = kNeverExpiresMs;
    setStreamTimersForTest(timers);
    PlaybackRig p;
    StuckExport exporting;
    MediaServices::setExportSink(&exporting);
    recsim::Fault empty;
    empty.verb = "get";
    empty.body = "\n0\n";
    p.rig.sim.addFault(recsim::Endpoint::ZPlay, empty);
    QVERIFY(p.stream->doOpen(true) == 0);
    QVERIFY(QTest::qWaitFor([&] { return exporting.failures.load() > 0; }, 20000));
    QCOMPARE(exporting.failures.load(), 1);
    QCOMPARE(p.count("seek"), StuckExport::kGoBacks);
    const QList<recsim::LoggedRequest> seeks = p.of("seek");
    for (const recsim::LoggedRequest& seek : seeks)
        QVERIFY2(seek.target.endsWith("&seek_time=20240501100004"), seek.target.constData());
    // The first request, and one after each seek back.
    QCOMPARE(p.count("get"), 1 + StuckExport::kGoBacks);
    // Nothing more is asked for: no data request waits for its timer.
    const auto* replay = p.stream->findChild<QTimer*>(QStringLiteral("replayTimer"));
    QVERIFY(replay && !replay->isActive());
}

QTEST_MAIN(TestPlaybackExportGoBack)
#include "test_playback_export_go_back.moc"
