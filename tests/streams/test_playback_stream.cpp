// The playback session against the recorder simulator: open, play, get and
// the session states; pause, speed, direction, seek and file steps; the
// keep-alive; the end of a session; re-gets after a closed reply, an error
// header and a stall; replies split into small pieces; bad session ids and a
// silent recorder.

#include "PlaybackFixture.h"
#include "recorder/ProtocolTimersTestHook.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScreenTimers.h"
#include "tests/support/TestAppTree.h"
#include "tests/support/TimerBounds.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

using namespace PlaybackFixture;

namespace {
// A tile that, like the playback title bar, asks the stream about sound in
// the decoding thread with every picture.
class SoundAskingTile : public CodeReadingTile {
public:
    void display(int format, int width, int height, const unsigned char* picture, long long timeStamp,
                 const char* channelName) override
    {
        if (stream && stream->hasAudioCapability())
            ++withSound;
        CodeReadingTile::display(format, width, height, picture, timeStamp, channelName);
    }
    QBaseStream* stream = nullptr;
    std::atomic<int> withSound{0};
};
}

namespace {
// The replay and keep-alive timers run out only where a test expires them.
void replayOnlyOnTheHook()
{
    StreamTimers timers;
    timers.playbackReplayMs = kNeverExpiresMs;
    timers.playbackKeepAliveMs = kNeverExpiresMs;
    setStreamTimersForTest(timers);
}
}  // namespace

class TestPlaybackStream : public QObject {
    Q_OBJECT
private slots:
    void init() { resetStreamTimersForTest(); }
    void cleanup() { resetStreamTimersForTest(); }
    void openSendsOpenPlayGet();
    void refusedPreconditionsSendNothing();
    void pausePlaySpeedAndDirection();
    void seekNextPrevAndClose();
    void keepAliveWhilePaused();
    void endOfRangeClosesSession();
    void closedReplyIsFetchedAgain();
    void errorHeaderIsFetchedAgainLater();
    void stallIsFetchedAgainAtTick();
    void restartedDataShowsNothingBeforeAKeyFrame_data();
    void restartedDataShowsNothingBeforeAKeyFrame();
    void commandsAnsweredWhileTheNextGetWaitsDoNotCancelIt_data();
    void commandsAnsweredWhileTheNextGetWaitsDoNotCancelIt();
    void dataReplyEndingWhilePausedKeepsThePause();
    void repliesInSmallPieces();
    void hostChangeWhilePlaying();
    void badSessionIdIsRefused();
    void commandFailureReply();
    void silentRecorderBoundsTheWait();
    void wrongPictureSizeIsDroppedAlone_data();
    void wrongPictureSizeIsDroppedAlone();
    void unsupportedFormatStillMovesTheClock();
    void framesAfterPlayMakeItPlaying();
    void deletedWhileTurning_data();
    void deletedWhileTurning();
    void soundAskedWhileDrawing();
};

void TestPlaybackStream::openSendsOpenPlayGet()
{
    PlaybackRig p;
    QList<int> states;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (states.isEmpty() || states.last() != p.stream->nStatus)
            states.append(p.stream->nStatus);
    });
    sampler.start(1);
    QCOMPARE(p.stream->doOpen(true), 0);
    QCOMPARE(p.stream->nStatus, int(QBasePlaybackStream::Getting));
    QVERIFY(QTest::qWaitFor([&] { return p.stream->nStatus == QBasePlaybackStream::Playing; }, 10000));
    sampler.stop();
    QCOMPARE(states, (QList<int>{0, 1, 2, 3}));
    QCOMPARE(p.verbs(), (QList<QByteArray>{"open", "play", "get"}));
    const auto requests = p.rig.sim.requests("/cgi-bin/zplay.cgi");
    QCOMPARE(requests[0].target,
             QByteArray("/cgi-bin/zplay.cgi?cmd=open&ch=0&query_type=2&start_time=20240501100000&end_time=20240501"
                        "100159&data_type=1"));
    const QByteArray session = p.stream->sessionId();
    QVERIFY(!session.isEmpty());
    QCOMPARE(requests[2].target, "/cgi-bin/zplay.cgi?cmd=get&session=" + session);
    QVERIFY(requests[1].connectionId != requests[2].connectionId);
    QVERIFY(QTest::qWaitFor([&] { return p.tile.count() > 10; }, 10000));
    for (const SeenPicture& seen : p.tile.seen())
        QCOMPARE(seen.channel, 0);
    QVERIFY(p.rig.sim.defects().isEmpty());
}

void TestPlaybackStream::refusedPreconditionsSendNothing()
{
    PlaybackRig p;
    PlaybackInfo byNothing = p.range;
    byNothing.nQueryType = 0;
    QVERIFY(p.stream->setPlaybackInfo(&byNothing));
    QCOMPARE(p.stream->doOpen(false), -1);
    QCOMPARE(p.stream->doPlay(false), -1);
    QCOMPARE(p.stream->doPause(false), -1);
    QCOMPARE(p.stream->doClose(false), -1);
    QCOMPARE(p.stream->doSetSpeed(2, false), -1);
    QCOMPARE(p.stream->doBackward(false), -1);
    QVERIFY(p.stream->setPlaybackInfo(&p.range));
    QVERIFY(!p.stream->setPlaybackInfo(nullptr));
    QVERIFY(p.rig.sim.requests("/cgi-bin/zplay.cgi").isEmpty());
    QVERIFY(p.openAndPlay());
    // While open: the range stays, play is refused.
    QVERIFY(!p.stream->setPlaybackInfo(&byNothing));
    QCOMPARE(p.stream->playbackInfo().nQueryType, 2);
    QCOMPARE(p.stream->doPlay(false), -1);
    QCOMPARE(p.stream->doOpen(false), -1);
    QCOMPARE(p.stream->doSetSpeed(0, false), -1);
    QCOMPARE(p.verbs().size(), 3);
}

void TestPlaybackStream::pausePlaySpeedAndDirection()
{
    PlaybackRig p;
    QVERIFY(p.openAndPlay());
    QCOMPARE(p.stream->doPause(true), 0);
    QCOMPARE(p.stream->nStatus, int(QBasePlaybackStream::Paused));
    QCOMPARE(p.stream->doPause(true), -1);
    QCOMPARE(p.stream->doPlay(true), 0);
    QCOMPARE(p.stream->nStatus, int(QBasePlaybackStream::Playing));

    // Backward at speed 0: rew, then speed=1.
    QCOMPARE(p.stream->doBackward(true), 0);
    QCOMPARE(p.stream->direction, 1);
    QCOMPARE(p.stream->speed, 1);
    auto requests = p.rig.sim.requests("/cgi-bin/zplay.cgi");
    QVERIFY(requests[requests.size() - 2].target.startsWith("/cgi-bin/zplay.cgi?cmd=rew&session="));
    QVERIFY(requests.last().target.endsWith("&speed=1"));
    const int sent = requests.size();
    QCOMPARE(p.stream->doBackward(true), 0);
    QCOMPARE(p.rig.sim.requests("/cgi-bin/zplay.cgi").size(), sent);
    QCOMPARE(p.rig.sim.playbackSessions().first().backward, true);

    // Forward at speed 1: ff, then speed=0.
    QCOMPARE(p.stream->doForward(true), 0);
    QCOMPARE(p.stream->direction, 0);
    QCOMPARE(p.stream->speed, 0);
    requests = p.rig.sim.requests("/cgi-bin/zplay.cgi");
    QVERIFY(requests[requests.size() - 2].target.startsWith("/cgi-bin/zplay.cgi?cmd=ff&session="));
    QVERIFY(requests.last().target.endsWith("&speed=0"));

    QCOMPARE(p.stream->doSetSpeed(3, true), 0);
    QCOMPARE(p.stream->speed, 3);
    QCOMPARE(p.rig.sim.playbackSessions().first().speed, 3);
    QCOMPARE(p.stream->doSetSpeed(3, true), -1);
    // Backward at another speed: rew only.
    const int before = p.rig.sim.requests("/cgi-bin/zplay.cgi").size();
    QCOMPARE(p.stream->doBackward(true), 0);
    QCOMPARE(p.rig.sim.requests("/cgi-bin/zplay.cgi").size(), before + 1);
    QCOMPARE(p.stream->speed, 3);
}

void TestPlaybackStream::seekNextPrevAndClose()
{
    PlaybackRig p;
    recsim::Recording second;
    second.channel = 0;
    second.start = RangeStart.addSecs(200);
    second.end = RangeStart.addSecs(259);
    p.rig.sim.addRecording(second);
    p.range.secondTime = dateOf(second.end);
    QVERIFY(p.stream->setPlaybackInfo(&p.range));
    QSignalSpy closed(p.stream.get(), &QHttpPlaybackStream::playbackClosed);
    QVERIFY(p.openAndPlay());
    const date_st when = dateOf(RangeStart.addSecs(60));
    QCOMPARE(p.stream->doSeek(&when, true), 0);
    QVERIFY(p.rig.sim.requests("/cgi-bin/zplay.cgi").last().target.endsWith("&seek_time=20240501100100"));
    QCOMPARE(p.stream->doNextFile(true), 0);
    QCOMPARE(p.stream->doPrevFile(true), 0);
    QCOMPARE(p.stream->doLive(true), 0);
    QCOMPARE(p.verbs().mid(3), (QList<QByteArray>{"seek", "next", "prev", "live"}));
    QCOMPARE(p.stream->doClose(true), 0);
    QCOMPARE(p.stream->nStatus, int(QBasePlaybackStream::Closed));
    QTest::qWait(300);
    QCOMPARE(closed.count(), 0);
    const auto sessions = p.rig.sim.playbackSessions();
    QVERIFY(sessions.isEmpty() || sessions.first().state == "closed");
    // A new session opens after a close.
    QVERIFY(p.stream->setPlaybackInfo(&p.range));
    QVERIFY(p.openAndPlay());
}

// While paused every fourth tick of the keep-alive timer sends "live";
// no get goes out. The ticks are the test's: the timer never runs out by
// itself.
void TestPlaybackStream::keepAliveWhilePaused()
{
    StreamTimers timers;
    timers.playbackKeepAliveMs = kNeverExpiresMs;
    setStreamTimersForTest(timers);
    PlaybackRig p;
    QVERIFY(p.openAndPlay());
    QCOMPARE(p.stream->doPause(true), 0);
    QTimer* tick = screenTimer(p.stream.get(), "keepAliveTimer");
    QVERIFY(tick);
    const int gets = p.count("get");
    for (int ticks = 1; ticks <= 3; ++ticks) {
        QVERIFY(expireNow(tick));
        QTest::qWait(200);
        QCOMPARE(p.count("live"), 0);
    }
    QVERIFY(expireNow(tick));
    QVERIFY(p.waitFor("live", 1, 20000));
    QTest::qWait(200);
    QCOMPARE(p.count("live"), 1);
    QCOMPARE(p.count("get"), gets);
    QCOMPARE(p.stream->nStatus, int(QBasePlaybackStream::Paused));
    QVERIFY(tick->isActive());
}

void TestPlaybackStream::endOfRangeClosesSession()
{
    PlaybackRig p(3);
    p.rig.sim.setPlaybackTurbo(true);
    QSignalSpy closed(p.stream.get(), &QHttpPlaybackStream::playbackClosed);
    QVERIFY(p.openAndPlay());
    // The reply ends with the range; the next get is refused.
    QVERIFY(QTest::qWaitFor([&] { return closed.count() == 1; }, 10000));
    QCOMPARE(p.stream->nStatus, int(QBasePlaybackStream::Closed));
    QCOMPARE(QByteArray(p.stream->sessionId()), QByteArray());
    QCOMPARE(p.count("get"), 2);
    const auto gets = p.of("get");
    QVERIFY(gets[1].msecs - gets[0].msecs >= 2900);
    QCOMPARE(p.stream->doPause(false), -1);
}

void TestPlaybackStream::closedReplyIsFetchedAgain()
{
    PlaybackRig p;
    QVERIFY(p.openAndPlay());
    p.rig.sim.dropAllConnections(recsim::CloseMode::Fin);
    QVERIFY(QTest::qWaitFor([&] { return p.stream->nStatus == QBasePlaybackStream::Getting; }, kReadinessWaitMs));
    QVERIFY(p.waitFor("get", 2, 20000));
    const qint64 gap = p.gap("get", 1);
    QVERIFY2(gap >= 2900 && gap < 3000 + kLoadedLatenessMs, qPrintable(QString::number(gap)));
    const int before = p.tile.count();
    QVERIFY(QTest::qWaitFor([&] { return p.tile.count() > before + 5; }, 10000));
}

void TestPlaybackStream::errorHeaderIsFetchedAgainLater()
{
    PlaybackRig p;
    recsim::Fault fault;
    fault.status = 500;
    fault.verb = "get";
    fault.times = 1;
    p.rig.sim.addFault(recsim::Endpoint::ZPlay, fault);
    QCOMPARE(p.stream->doOpen(true), 0);
    QVERIFY(p.waitFor("get", 2, 20000));
    const qint64 gap = p.gap("get", 1);
    QVERIFY2(gap >= 4900 && gap < 5000 + kLoadedLatenessMs, qPrintable(QString::number(gap)));
    QVERIFY(QTest::qWaitFor([&] { return p.tile.count() > 5; }, 10000));
}

void TestPlaybackStream::stallIsFetchedAgainAtTick()
{
    StreamTimers timers;
    timers.playbackKeepAliveMs = 300;
    setStreamTimersForTest(timers);
    PlaybackRig p;
    QVERIFY(p.openAndPlay());
    recsim::StreamFault fault;
    fault.stall = true;
    p.rig.sim.setStreamFault(0, fault);
    QVERIFY(p.waitFor("get", 2, 20000));
    p.rig.sim.clearStreamFaults();
    QVERIFY(QTest::qWaitFor([&] { return p.stream->nStatus == QBasePlaybackStream::Playing; }, 5000));
}

void TestPlaybackStream::restartedDataShowsNothingBeforeAKeyFrame_data()
{
    QTest::addColumn<bool>("breaks");
    QTest::newRow("the data connection hangs") << false;
    QTest::newRow("the data connection breaks") << true;
}

// The data connection is lost half-way through a group of pictures while
// the recorder goes on sending into it, and the session is asked again: its
// frames start inside a later group. None of them is shown before the next
// key frame, so every picture shown carries the code its time stamp says
// (a picture decoded without its references does not).
void TestPlaybackStream::restartedDataShowsNothingBeforeAKeyFrame()
{
    QFETCH(bool, breaks);
    StreamTimers timers;
    timers.playbackKeepAliveMs = 300;
    timers.playbackErrorReplayMs = 300;
    timers.playbackReplayMs = 300;
    setStreamTimersForTest(timers);
    PlaybackRig p;
    recsim::StreamFault lost;
    // Early in the group of pictures that starts at 1980 ms (every 30th
    // picture is a key frame), so that the frames after the loss start
    // inside that group.
    lost.lostAtMs = 2100;
    lost.lostBreaks = breaks;
    lost.lostForMs = 300;
    p.rig.sim.setStreamFault(0, lost);
    QVERIFY(p.openAndPlay());
    QVERIFY(p.waitFor("get", 2, 20000));
    const qint64 start = RangeStart.toMSecsSinceEpoch();
    QVERIFY(QTest::qWaitFor(
        [&] {
            const std::vector<SeenPicture> seen = p.tile.seen();
            return !seen.empty() && seen.back().timeStamp - start >= 4000;
        },
        20000));
    constexpr int kFrameMs = 33;
    constexpr int kClipFrames = 60;
    int afterLoss = 0;
    for (const SeenPicture& seen : p.tile.seen()) {
        const qint64 at = seen.timeStamp - start;
        afterLoss += at > 2100 ? 1 : 0;
        QVERIFY2(seen.frame == int(at / kFrameMs % kClipFrames),
                 qPrintable(QStringLiteral("picture at %1 ms shows frame %2").arg(at).arg(seen.frame)));
    }
    QVERIFY(afterLoss > 0);
}

// The data reply ends and the next get waits for the replay timer; a pause
// (and a play) answered meanwhile move the session to Paused or Playing.
// The get is made all the same, and pictures flow once the session plays.
void TestPlaybackStream::commandsAnsweredWhileTheNextGetWaitsDoNotCancelIt_data()
{
    QTest::addColumn<bool>("playBeforeTheGet");
    QTest::newRow("pause and play before the get") << true;
    QTest::newRow("pause before the get, play after it") << false;
}

void TestPlaybackStream::commandsAnsweredWhileTheNextGetWaitsDoNotCancelIt()
{
    QFETCH(bool, playBeforeTheGet);
    // The replay timer runs out where the test says: after the commands.
    replayOnlyOnTheHook();
    PlaybackRig p;
    QVERIFY(p.openAndPlay());
    QTimer* replay = screenTimer(p.stream.get(), "replayTimer");
    QVERIFY(replay);
    p.rig.sim.dropAllConnections(recsim::CloseMode::Fin);
    QVERIFY(QTest::qWaitFor([&] { return p.stream->nStatus == QBasePlaybackStream::Getting && replay->isActive(); },
                            20000));
    QCOMPARE(p.count("get"), 1);

    QCOMPARE(p.stream->doPause(true), 0);
    QCOMPARE(p.stream->nStatus, int(QBasePlaybackStream::Paused));
    if (playBeforeTheGet) {
        QCOMPARE(p.stream->doPlay(true), 0);
        QCOMPARE(p.count("get"), 1);
    }
    QVERIFY(expireNow(replay));
    QVERIFY(p.waitFor("get", 2, 20000));
    if (!playBeforeTheGet) {
        QCOMPARE(p.stream->nStatus, int(QBasePlaybackStream::Paused));
        QCOMPARE(p.stream->doPlay(true), 0);
    }
    const int before = p.tile.count();
    QVERIFY(QTest::qWaitFor([&] { return p.tile.count() > before + 5; }, 10000));
    QCOMPARE(p.stream->nStatus, int(QBasePlaybackStream::Playing));
    QCOMPARE(p.count("get"), 2);
}

// A pause answered, then the data reply ends (a slow machine or recorder
// renews it): the session is still paused, so the next play is sent, and the
// next data request goes when the replay timer runs out.
void TestPlaybackStream::dataReplyEndingWhilePausedKeepsThePause()
{
    replayOnlyOnTheHook();
    PlaybackRig p;
    QVERIFY(p.openAndPlay());
    QTimer* replay = screenTimer(p.stream.get(), "replayTimer");
    QVERIFY(replay);
    QCOMPARE(p.stream->doPause(true), 0);
    p.rig.sim.dropAllConnections(recsim::CloseMode::Fin);
    QVERIFY(QTest::qWaitFor([&] { return replay->isActive(); }, 20000));
    QCOMPARE(p.stream->nStatus, int(QBasePlaybackStream::Paused));

    QCOMPARE(p.stream->doPlay(true), 0);
    QCOMPARE(p.count("play"), 2);  // the open's, and this one
    QVERIFY(expireNow(replay));
    QVERIFY(p.waitFor("get", 2, 20000));
    const int before = p.tile.count();
    QVERIFY(QTest::qWaitFor([&] { return p.tile.count() > before + 5; }, 10000));
    QCOMPARE(p.stream->nStatus, int(QBasePlaybackStream::Playing));
}

void TestPlaybackStream::repliesInSmallPieces()
{
    PlaybackRig p;
    // Command replies byte by byte.
    for (const char* verb : {"open", "play", "pause"}) {
        recsim::Fault fault;
        fault.verb = verb;
        fault.pieceSize = 1;
        fault.pieceDelayMs = 2;
        p.rig.sim.addFault(recsim::Endpoint::ZPlay, fault);
    }
    QVERIFY(p.openAndPlay());
    QCOMPARE(QByteArray(p.stream->sessionId()), p.rig.sim.playbackSessions().first().id);
    QVERIFY(QTest::qWaitFor([&] { return p.tile.count() > 3; }, 20000));
    QCOMPARE(p.stream->doPause(true), 0);
    QCOMPARE(p.stream->nStatus, int(QBasePlaybackStream::Paused));
}

void TestPlaybackStream::hostChangeWhilePlaying()
{
    PlaybackRig p;
    QVERIFY(p.openAndPlay());
    QElapsedTimer clock;
    clock.start();
    p.stream->setHost(QStringLiteral("127.0.0.1"), p.rig.port());
    QVERIFY(clock.elapsed() < kLoadedLatenessMs);
    QVERIFY(p.waitFor("get", 2, kReadinessWaitMs));
    QVERIFY(QTest::qWaitFor([&] { return p.stream->nStatus == QBasePlaybackStream::Playing; }, 10000));
    QCOMPARE(p.stream->doPause(true), 0);
}

void TestPlaybackStream::badSessionIdIsRefused()
{
    PlaybackRig p;
    recsim::Fault fault;
    fault.verb = "open";
    fault.body = "\n0\nab&cmd=close";
    fault.times = 1;
    p.rig.sim.addFault(recsim::Endpoint::ZPlay, fault);
    QCOMPARE(p.stream->doOpen(true), -1);
    QCOMPARE(p.stream->nStatus, int(QBasePlaybackStream::Closed));
    QCOMPARE(QByteArray(p.stream->sessionId()), QByteArray());
    QCOMPARE(p.verbs(), QList<QByteArray>{"open"});
    // Too long.
    fault.body = "\n0\n" + QByteArray(31, 'a');
    p.rig.sim.addFault(recsim::Endpoint::ZPlay, fault);
    QCOMPARE(p.stream->doOpen(true), -1);
    QCOMPARE(QByteArray(p.stream->sessionId()), QByteArray());
    // Trimmed and accepted.
    fault.body = "\n0\n abc_DEF-1 \r\n";
    p.rig.sim.addFault(recsim::Endpoint::ZPlay, fault);
    p.stream->doOpen(true);  // the recorder knows no such session: play fails
    QCOMPARE(QByteArray(p.stream->sessionId()), QByteArray("abc_DEF-1"));
    QCOMPARE(p.of("play").last().target, QByteArray("/cgi-bin/zplay.cgi?cmd=play&session=abc_DEF-1"));
}

void TestPlaybackStream::commandFailureReply()
{
    PlaybackRig p;
    QVERIFY(p.openAndPlay());
    recsim::Fault fault;
    fault.verb = "pause";
    fault.body = "\n7\n";
    fault.times = 1;
    p.rig.sim.addFault(recsim::Endpoint::ZPlay, fault);
    QCOMPARE(p.stream->doPause(true), -1);
    QCOMPARE(p.stream->nStatus, int(QBasePlaybackStream::Playing));
    QVERIFY(p.stream->isCommandFailed());
    // A 404 page is a failure, not a result.
    fault.body = "404 Not Found";
    fault.status = 404;
    p.rig.sim.addFault(recsim::Endpoint::ZPlay, fault);
    QCOMPARE(p.stream->doPause(true), -1);
    QCOMPARE(p.stream->doPause(true), 0);
    QCOMPARE(p.stream->nStatus, int(QBasePlaybackStream::Paused));
}

void TestPlaybackStream::silentRecorderBoundsTheWait()
{
    StreamTimers timers;
    timers.commandWaitLimitMs = 500;
    setStreamTimersForTest(timers);
    PlaybackRig p;
    QVERIFY(p.openAndPlay());
    const auto [result, elapsed] = p.pauseOnSilentRecorder();
    QCOMPARE(result, -1);
    QVERIFY(elapsed < 3000);
    // The command connection is free again.
    QCOMPARE(p.stream->doPause(true), 0);
}

void TestPlaybackStream::wrongPictureSizeIsDroppedAlone_data()
{
    QTest::addColumn<int>("lie");
    QTest::newRow("width 0") << 3;
    QTest::newRow("height 0") << 4;
    QTest::newRow("width 8193") << 5;
}

// One frame with a picture size of 0 or beyond 8192 is dropped with its log
// line; the session plays on with the next frame of the same reply.
void TestPlaybackStream::wrongPictureSizeIsDroppedAlone()
{
    QFETCH(int, lie);
    TestAppTree tree;
    LogCapture log(tree);
    PlaybackRig p;
    QVERIFY(p.openAndPlay());
    QVERIFY(QTest::qWaitFor([&] { return p.tile.count() >= 5; }, 10000));
    recsim::StreamFault fault;
    fault.lyingLength = lie;
    p.rig.sim.setStreamFault(0, fault);
    QVERIFY(QTest::qWaitFor([&] { return log.count("wrong video data for channel 0(") == 1; }, 5000));
    const int shown = p.tile.count();
    QVERIFY(QTest::qWaitFor([&] { return p.tile.count() >= shown + 10; }, 5000));
    QCOMPARE(p.count("get"), 1);
    QCOMPARE(p.stream->nStatus, int(QBasePlaybackStream::Playing));
    QCOMPARE(log.count("unknown data"), 0);
}

// Frames of a format the client cannot show are refused, yet each still
// gives the tile its time stamp, so the playback time moves on.
void TestPlaybackStream::unsupportedFormatStillMovesTheClock()
{
    PlaybackRig p;
    recsim::StreamFault fault;
    fault.overrideTag = "ZKL3";
    p.rig.sim.setStreamFault(0, fault);
    QVERIFY(p.openAndPlay());
    QVERIFY(QTest::qWaitFor([&] { return p.tile.count() >= 10; }, 10000));
    QCOMPARE(p.stream->connectionStatus(), int(QBaseStream::FormatNotSupported));
    long long previous = 0;
    for (const SeenPicture& seen : p.tile.seen()) {
        QCOMPARE(seen.width, 0);
        QCOMPARE(seen.height, 0);
        QVERIFY(seen.timeStamp > previous);
        previous = seen.timeStamp;
    }
    QVERIFY(previous >= RangeStart.toMSecsSinceEpoch());
    QCOMPARE(p.stream->framesDecoded.load(), 0);
}

// The first frame after play makes the session playing, with its log line,
// from whatever state it was in: also when the recorder plays on before its
// reply to the play command arrives (here: the reply never comes).
void TestPlaybackStream::framesAfterPlayMakeItPlaying()
{
    TestAppTree tree;
    LogCapture log(tree);
    PlaybackRig p;
    QVERIFY(p.openAndPlay());
    QCOMPARE(log.count("change playback status (2) to playing\n"), 1);
    QCOMPARE(p.stream->doPause(true), 0);
    QCOMPARE(p.stream->nStatus, int(QBasePlaybackStream::Paused));
    recsim::Fault unanswered;
    unanswered.verb = "play";
    unanswered.stall = true;
    unanswered.times = 1;
    p.rig.sim.addFault(recsim::Endpoint::ZPlay, unanswered);
    const int shown = p.tile.count();
    QCOMPARE(p.stream->doPlay(false), 0);
    QVERIFY(QTest::qWaitFor([&] { return p.stream->nStatus == QBasePlaybackStream::Playing; }, kReadinessWaitMs));
    QVERIFY(QTest::qWaitFor([&] { return p.tile.count() > shown; }, kReadinessWaitMs));
    QCOMPARE(log.count("change playback status (4) to playing\n"), 1);
    QCOMPARE(log.count("to playing\n"), 2);
}

void TestPlaybackStream::deletedWhileTurning_data()
{
    QTest::addColumn<bool>("backward");
    QTest::newRow("backward: rew, then speed 1") << true;
    QTest::newRow("forward: ff, then speed 0") << false;
}

// The stream deleted while the speed command of a change of direction waits:
// the change touches nothing of it afterwards. The stream lives in storage of
// the test's own, filled with a marker once the stream is gone.
void TestPlaybackStream::deletedWhileTurning()
{
    QFETCH(bool, backward);
    PlaybackRig p;
    struct alignas(QHttpPlaybackStream) Storage {
        unsigned char bytes[sizeof(QHttpPlaybackStream)];
    };
    auto storage = std::make_unique<Storage>();
    QHttpPlaybackStream* stream = new (storage->bytes) QHttpPlaybackStream(nullptr, p.rig.pool.get(), 0);
    bool gone = false;
    const auto cleanUp = qScopeGuard([&] {
        if (!gone)
            stream->~QHttpPlaybackStream();
    });
    p.prepare(*stream, &p.tile);
    QCOMPARE(stream->doOpen(true), 0);
    QVERIFY(QTest::qWaitFor([&] { return stream->nStatus == QBasePlaybackStream::Playing; }, 10000));
    if (!backward)
        QCOMPARE(stream->doBackward(true), 0);  // speed 1, backward
    recsim::Fault late;
    late.verb = "speed";
    late.delayMs = 3000;
    late.times = 1;
    p.rig.sim.addFault(recsim::Endpoint::ZPlay, late);
    const int speeds = p.count("speed");
    constexpr unsigned char Marker = 0xA5;
    QTimer deleter;
    QObject::connect(&deleter, &QTimer::timeout, [&] {
        if (gone || p.count("speed") == speeds)
            return;
        gone = true;
        stream->~QHttpPlaybackStream();
        std::memset(storage->bytes, Marker, sizeof storage->bytes);
    });
    deleter.start(5);
    const int result = backward ? stream->doBackward(true) : stream->doForward(true);
    deleter.stop();
    QVERIFY(gone);
    QCOMPARE(result, -1);
    const unsigned char* begin = storage->bytes;
    QVERIFY(std::all_of(begin, begin + sizeof storage->bytes, [](unsigned char b) { return b == Marker; }));
}

// The sound question of the drawing thread while audio frames arrive in the
// GUI thread (a data race the thread checker reports otherwise).
void TestPlaybackStream::soundAskedWhileDrawing()
{
    SoundAskingTile tile;  // outlives the stream
    PlaybackRig p;
    tile.stream = p.stream.get();
    p.stream->setVideoWin(&tile);
    QVERIFY(p.openAndPlay());
    QVERIFY(QTest::qWaitFor([&] { return tile.withSound >= 20; }, 10000));
    QVERIFY(p.stream->hasAudioCapability());
}

QTEST_GUILESS_MAIN(TestPlaybackStream)
#include "test_playback_stream.moc"
