// The live stream against the recorder simulator: frames decoded in order,
// the two alternating data connections, reconnection, the watchdog, PTZ
// capability and presets, refused commands, rights, channel changes and
// manual recording.

#include "LiveStreamFixture.h"
#include "SimCore.h"
#include "core/BoundedText.h"
#include "core/SessionGlobals.h"
#include "core/ThreadHandOver.h"
#include "media/stream/MediaServices.h"
#include "media/stream/MyVideoUpdateEvent.h"
#include "media/stream/StreamClockTestHook.h"
#include "recorder/ProtocolTimersTestHook.h"
#include "tests/media/MediaFakes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScreenTimers.h"
#include "tests/support/TestAppTree.h"
#include "tests/support/TimerBounds.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>

using namespace LiveStreamFixture;

namespace {
// A connected stream of channel 0 whose camera takes every PTZ command, with
// no command in flight; null when it does not get there.
std::unique_ptr<QHttpMonitorStream> ptzReadyStream(StreamTestRig& rig, CodeReadingTile& tile)
{
    useSmallStream(rig.sim, 0);
    rig.sim.updateChannel(0, [](recsim::ChannelState& c) { c.ptzCapability = 0x47; });
    auto stream = make(rig, &tile, 0);
    if (!stream || !waitConnected(*stream)
        || !QTest::qWaitFor([&] { return stream->ptzCapabilityInEffect() == 0x47 && stream->isCommandReady(); }, 5000))
        return nullptr;
    return stream;
}
}

class TestLiveStream : public QObject {
    Q_OBJECT
private slots:
    void init() { resetStreamTimersForTest(); }
    void cleanup() { resetStreamTimersForTest(); }
    void framesDecodeInOrder_data();
    void framesDecodeInOrder();
    void dataConnectionsAlternate();
    void recorderCloseReconnectsQuietly();
    void stallsMakeTheChannelDisconnected();
    void watchdogCountsFromTheLastFrame();
    void pictureNoticesOnlyWhileTheStatusNeedsThem();
    void capabilityWithPresetsQueriesPresets();
    void splitCommandRepliesAreReadWhole();
    void presetReplyFormats_data();
    void presetReplyFormats();
    void refusedCommandsSendNothing();
    void commandArgumentsAreEncoded();
    void overlongCommandUrlIsRefused();
    void soundNeedsTheAudioRight();
    void wrongPictureSizeIsDroppedAlone_data();
    void wrongPictureSizeIsDroppedAlone();
    void notFoundReplyIsNoCapability();
    void capabilityQueryWaitsForCommandInFlight();
    void channelIdChanges();
    void hostChangeWhileStreaming();
    void permissionLossAndReturn();
    void manualRecording_data();
    void manualRecording();
};

void TestLiveStream::framesDecodeInOrder_data()
{
    QTest::addColumn<QByteArray>("fcc");
    QTest::newRow("Z264") << QByteArray("Z264");
    QTest::newRow("ZIKL") << QByteArray("ZIKL");
    QTest::newRow("ZMP4") << QByteArray("ZMP4");
    QTest::newRow("ZM6K") << QByteArray("ZM6K");
}

void TestLiveStream::framesDecodeInOrder()
{
    QFETCH(QByteArray, fcc);
    StreamTestRig rig(2);
    useSmallStream(rig.sim, 1, fcc);
    QVERIFY(rig.sim.prepareMedia(60000));
    CodeReadingTile tile;
    auto stream = make(rig, &tile, 1);
    QVERIFY(stream);
    QVERIFY(waitConnected(*stream));
    QVERIFY(QTest::qWaitFor([&] { return tile.count() >= 40; }, 15000));
    const auto seen = tile.seen();
    int previous = -1;
    int steps = 0;
    for (const SeenPicture& picture : seen) {
        QCOMPARE(picture.width, 352);
        QCOMPARE(picture.height, 288);
        QCOMPARE(picture.channel, 1);
        QVERIFY(picture.frame >= 0);
        if (previous >= 0 && picture.frame == previous + 1)
            ++steps;
        previous = picture.frame;
    }
    // Consecutive codes, apart from the clip's loop back to its start.
    QVERIFY2(steps >= int(seen.size()) - 3, qPrintable(QString::number(steps)));
    QCOMPARE(rig.sim.requests("/cgi-bin/getstream.cgi").size(), 1);
    QCOMPARE(rig.sim.requests("/cgi-bin/getstream.cgi").first().target,
             QByteArray("/cgi-bin/getstream.cgi?ch=1&stream_id=0"));
    // The first picture after connecting asks for the PTZ capability.
    QVERIFY(rig.waitForRequests("/cgi-bin/ptz.cgi", 1, 20000));
    QCOMPARE(rig.sim.requests("/cgi-bin/ptz.cgi").first().target, QByteArray("/cgi-bin/ptz.cgi?ch=1&command=16"));
    QVERIFY(rig.sim.defects().isEmpty());
}

void TestLiveStream::dataConnectionsAlternate()
{
    LiveRig live;
    QVERIFY(live.connect());
    auto& rig = live.rig;
    auto& tile = live.tile;
    auto& stream = live.stream;
    QList<int> used{stream->activeConnection()};
    QList<int> framesBefore;
    for (int round = 0; round < 2; ++round) {
        const int before = tile.count();
        stream->changeStream();
        used.append(stream->activeConnection());
        QVERIFY(QTest::qWaitFor([&] { return tile.count() > before + 5; }, 10000));
        // The connection just left is closed: nothing more arrives on it.
        QCOMPARE(stream->connection(used[used.size() - 2])->state(), HttpConnection::Unconnected);
    }
    QCOMPARE(used, (QList<int>{1, 0, 1}));
    const auto requests = rig.sim.requests("/cgi-bin/getstream.cgi");
    QCOMPARE(requests.size(), 3);
    QVERIFY(requests[0].connectionId != requests[1].connectionId);
    QVERIFY(requests[1].connectionId != requests[2].connectionId);
    QCOMPARE(stream->connectionStatus(), int(QBaseStream::Connected));
}

void TestLiveStream::recorderCloseReconnectsQuietly()
{
    LiveRig live;
    QVERIFY(live.connect());
    auto& rig = live.rig;
    auto& tile = live.tile;
    auto& stream = live.stream;
    QVERIFY(QTest::qWaitFor([&] { return tile.count() > 5; }, 10000));
    int lowest = stream->connectionStatus();
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { lowest = qMin(lowest, stream->connectionStatus()); });
    watch.start(5);
    rig.sim.dropAllConnections(recsim::CloseMode::Fin);
    QVERIFY(rig.waitForRequests("/cgi-bin/getstream.cgi", 2, 5000));
    rig.sim.clearStreamFaults();
    const qint64 gap = rig.gapBetween("/cgi-bin/getstream.cgi", 1);
    QVERIFY2(gap >= 280 && gap < 300 + kLoadedLatenessMs, qPrintable(QString::number(gap)));
    const int before = tile.count();
    QVERIFY(QTest::qWaitFor([&] { return tile.count() > before + 5; }, 10000));
    QCOMPARE(lowest, int(QBaseStream::Connected));
}

namespace {
// Streams whose watchdog runs out only where the test lets it expire: each
// expiry is one round of the watchdog, however long the machine takes.
void watchdogOnTheHook()
{
    StreamTimers timers;
    timers.liveWatchdogMs = kNeverExpiresMs;
    setStreamTimersForTest(timers);
}

// Lets the watchdog expire until a round without a completed frame is
// counted. Frames the recorder sent before it stalled may still complete
// one: such a round only starts the watchdog again.
bool expireUntilARoundFails(QHttpMonitorStream& stream, QTimer* watchdog)
{
    const int before = stream.reconnectCount();
    return QTest::qWaitFor([&] { return expireNow(watchdog) && stream.reconnectCount() > before; }, kReadinessWaitMs);
}

// Counts the picture notices (event 3000) the stream's GUI side receives.
class PictureNoticeCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The first reader of an event the decoding thread posted.
        ThreadHandOver::acquire(event);
        if (event->type() == MyVideoUpdateEvent::EventType)
            ++count;
        return false;
    }
};
}

void TestLiveStream::stallsMakeTheChannelDisconnected()
{
    watchdogOnTheHook();
    LiveRig live;
    QVERIFY(live.connect());
    auto& rig = live.rig;
    auto& tile = live.tile;
    auto& stream = live.stream;
    QTimer* watchdog = screenTimer(stream.get(), "watchdogTimer");
    QVERIFY(watchdog);
    // A round with pictures is no failed round.
    const int shown = tile.count();
    QVERIFY(QTest::qWaitFor([&] { return tile.count() > shown; }, kReadinessWaitMs));
    QVERIFY(expireNow(watchdog));
    QCOMPARE(stream->reconnectCount(), 0);
    QVERIFY(watchdog->isActive());
    live.stall();
    // Each stalled round asks again; two keep the status, the third shows
    // disconnected.
    QVERIFY(expireUntilARoundFails(*stream, watchdog));
    QCOMPARE(stream->reconnectCount(), 1);
    QVERIFY(rig.waitForRequests("/cgi-bin/getstream.cgi", 2, kReadinessWaitMs));
    QVERIFY(expireNow(watchdog));
    QCOMPARE(stream->reconnectCount(), 2);
    QCOMPARE(stream->connectionStatus(), int(QBaseStream::Connected));
    QVERIFY(rig.waitForRequests("/cgi-bin/getstream.cgi", 3, kReadinessWaitMs));
    QVERIFY(expireNow(watchdog));
    QCOMPARE(stream->reconnectCount(), 3);
    QCOMPARE(stream->connectionStatus(), int(QBaseStream::Disconnected));
    QVERIFY(rig.waitForRequests("/cgi-bin/getstream.cgi", 4, kReadinessWaitMs));
    // Frames again: connected, count back to 0.
    rig.sim.clearStreamFaults();
    QVERIFY(waitConnected(*stream, kReadinessWaitMs));
    QCOMPARE(stream->reconnectCount(), 0);
}

namespace {
// The stream clock of the test: it stands still unless the test moves it.
std::atomic<long long> streamClockMs{1000000};
std::chrono::steady_clock::time_point testStreamClock()
{
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(streamClockMs.load()));
}
}  // namespace

// A stream that stands still just after a round of the watchdog that saw
// frames is asked again one watchdog length after its last frame, not two
// rounds after it: the round looks again for what is left of the length.
void TestLiveStream::watchdogCountsFromTheLastFrame()
{
    constexpr int kWatchdogMs = 60000;
    // Time that passes while pictures come, then while the stream stands
    // still: the length left is counted from the last picture only.
    constexpr int kPlayingMs = 3000;
    constexpr int kStillMs = 5000;
    StreamTimers timers;
    timers.liveWatchdogMs = kWatchdogMs;
    setStreamTimersForTest(timers);
    setStreamClockForTest(&testStreamClock);
    auto resetClock = qScopeGuard([] { resetStreamClockForTest(); });
    LiveRig live;
    live.rig.sim.core().liveSendLog().setEnabled(true);
    QVERIFY(live.connect());
    QHttpMonitorStream& stream = *live.stream;
    QTimer* watchdog = screenTimer(&stream, "watchdogTimer");
    QVERIFY(watchdog);
    const int shown = live.tile.count();
    QVERIFY(QTest::qWaitFor([&] { return live.tile.count() > shown; }, kReadinessWaitMs));
    // Pictures go on coming after the clock moved on.
    streamClockMs += kPlayingMs;
    const int beforeLastPictures = stream.framesReceived.load();
    QVERIFY(QTest::qWaitFor([&] { return stream.framesReceived.load() > beforeLastPictures; }, kReadinessWaitMs));
    // Stalled, and every picture the recorder sent read: the last frame was
    // finished at the clock's present reading. A step of the recorder's
    // under way when the stall came may still send one, so the count must
    // hold over several looks.
    live.stall();
    int steadyLooks = 0;
    QVERIFY(QTest::qWaitFor(
        [&] {
            const bool allRead =
                stream.framesReceived.load() == int(live.rig.sim.core().liveSendLog().sentMs(0).size());
            steadyLooks = allRead ? steadyLooks + 1 : 0;
            return steadyLooks >= 10;
        },
        kReadinessWaitMs));
    streamClockMs += kStillMs;
    QVERIFY(expireNow(watchdog));
    QCOMPARE(stream.reconnectCount(), 0);
    QVERIFY(watchdog->isActive());
    QCOMPARE(watchdog->interval(), kWatchdogMs - kStillMs);
    // Its end asks again on the other connection, for a whole length.
    QVERIFY(expireNow(watchdog));
    QCOMPARE(stream.reconnectCount(), 1);
    QVERIFY(live.rig.waitForRequests("/cgi-bin/getstream.cgi", 2, kReadinessWaitMs));
    QCOMPARE(watchdog->interval(), kWatchdogMs);
}

// A connected stream with no failed round counted is not told of each
// picture; a failed round makes the next picture zero the count again.
void TestLiveStream::pictureNoticesOnlyWhileTheStatusNeedsThem()
{
    watchdogOnTheHook();
    LiveRig live;
    QVERIFY(live.connect());
    auto& rig = live.rig;
    auto& tile = live.tile;
    auto& stream = live.stream;
    QTimer* watchdog = screenTimer(stream.get(), "watchdogTimer");
    QVERIFY(watchdog);
    PictureNoticeCounter notices;
    stream->installEventFilter(&notices);
    const int before = tile.count();
    QVERIFY(QTest::qWaitFor([&] { return tile.count() > before + 10; }, kReadinessWaitMs));
    QVERIFY2(notices.count <= 1, qPrintable(QString::number(notices.count)));
    live.stall();
    QVERIFY(expireUntilARoundFails(*stream, watchdog));
    rig.sim.clearStreamFaults();
    QVERIFY(QTest::qWaitFor([&] { return stream->reconnectCount() == 0; }, kReadinessWaitMs));
    QVERIFY(waitConnected(*stream, kReadinessWaitMs));
    QVERIFY(notices.count >= 1);
    stream->removeEventFilter(&notices);
}

void TestLiveStream::capabilityWithPresetsQueriesPresets()
{
    // The reply limit and the retry run out only where the test lets them.
    StreamTimers timers;
    timers.commandReplyLimitMs = kNeverExpiresMs;
    timers.commandRetryMs = kNeverExpiresMs;
    setStreamTimersForTest(timers);
    StreamTestRig rig;
    useSmallStream(rig.sim, 0);
    rig.sim.updateChannel(0, [](recsim::ChannelState& c) {
        c.ptzCapability = 0x10 | 0x07;
        c.ptzPresets = "002xx03414243";
    });
    // The recorder answers the capability query as usual (a fault that
    // changes nothing) and holds the preset query after it unanswered.
    recsim::Fault answered;
    answered.times = 1;
    rig.sim.addFault(recsim::Endpoint::Ptz, answered);
    recsim::Fault held;
    held.stall = true;
    held.times = 1;
    rig.sim.addFault(recsim::Endpoint::Ptz, held);
    CodeReadingTile tile;
    auto stream = make(rig, &tile, 0);
    QVERIFY(waitConnected(*stream));
    QTimer* limit = screenTimer(stream.get(), "commandLimitTimer");
    QTimer* retry = screenTimer(stream.get(), "retryTimer");
    QVERIFY(limit && retry);
    // The capability reply leads to the preset query; until its reply the
    // capability in effect stays 0.
    QVERIFY(rig.waitForRequests("/cgi-bin/ptz.cgi", 2, kReadinessWaitMs));
    QCOMPARE(stream->lastCommand(), 15);
    QCOMPARE(stream->ptzCapabilityReported(), 0x17);
    QCOMPARE(stream->ptzCapabilityInEffect(), 0);
    // Given up at the reply limit and asked again, the query is answered.
    QVERIFY(expireNow(limit));
    QCOMPARE(stream->ptzCapabilityInEffect(), 0);
    QVERIFY(expireNow(retry));
    QVERIFY(QTest::qWaitFor([&] { return stream->ptzCapabilityInEffect() == 0x17; }, kReadinessWaitMs));
    QCOMPARE(stream->presetCount(), 2);
    QCOMPARE(stream->presetName(0), nullptr);
    QCOMPARE(QByteArray(stream->presetName(1)), QByteArray("ABC"));
    const auto ptz = rig.sim.requests("/cgi-bin/ptz.cgi");
    QCOMPARE(ptz.size(), 3);
    QCOMPARE(ptz[0].target, QByteArray("/cgi-bin/ptz.cgi?ch=0&command=16"));
    QCOMPARE(ptz[1].target, QByteArray("/cgi-bin/ptz.cgi?ch=0&command=15"));
    QCOMPARE(ptz[2].target, QByteArray("/cgi-bin/ptz.cgi?ch=0&command=15"));
    QCOMPARE(stream->getPTZCapability(), 0x17);
}

void TestLiveStream::splitCommandRepliesAreReadWhole()
{
    LiveRig live;
    live.rig.sim.updateChannel(0, [](recsim::ChannelState& c) {
        c.ptzCapability = 0x17;
        c.ptzPresets = "002xx03414243";
    });
    recsim::Fault fault;
    fault.pieceSize = 1;
    fault.pieceDelayMs = 5;
    live.rig.sim.addFault(recsim::Endpoint::Ptz, fault);
    QVERIFY(live.connect());
    // "2" then "3" is 23, not 2; the preset list arrives byte by byte.
    QVERIFY(QTest::qWaitFor([&] { return live.stream->ptzCapabilityInEffect() != 0; }, 10000));
    QCOMPARE(live.stream->ptzCapabilityInEffect(), 0x17);
    QCOMPARE(live.stream->presetCount(), 2);
    QCOMPARE(QByteArray(live.stream->presetName(1)), QByteArray("ABC"));
}

void TestLiveStream::presetReplyFormats_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QByteArray>>("names");  // "<none>" for an empty entry
    const QByteArray marker("\x01\x02\x03", 3);
    QTest::newRow("empty, invalid, hex name")
        << QByteArray("003xx--0548656C6C6F") << 3 << QList<QByteArray>{"<none>", marker, "Hello"};
    QTest::newRow("lower-case hex") << QByteArray("00101ab") << 1 << QList<QByteArray>{"\xab"};
    QTest::newRow("count over ten is cut")
        << QByteArray("012") + QByteArray("0130").repeated(12) << 10 << QList<QByteArray>(10, "0");
    QTest::newRow("short reply keeps what was read")
        << QByteArray("003xx05414243") << 3 << QList<QByteArray>{"<none>", "<none>", "<none>"};
    QTest::newRow("no presets") << QByteArray("000") << 0 << QList<QByteArray>{};
}

void TestLiveStream::presetReplyFormats()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, count);
    QFETCH(QList<QByteArray>, names);
    StreamTestRig rig;
    useSmallStream(rig.sim, 0);
    rig.sim.updateChannel(0, [&](recsim::ChannelState& c) {
        c.ptzCapability = 0x10;
        c.ptzPresets = reply;
    });
    CodeReadingTile tile;
    auto stream = make(rig, &tile, 0);
    QVERIFY(waitConnected(*stream));
    QVERIFY(QTest::qWaitFor(
        [&] { return rig.sim.requests("/cgi-bin/ptz.cgi").size() == 2 && stream->isCommandReady(); }, 5000));
    QCOMPARE(stream->presetCount(), count);
    for (int i = 0; i < names.size(); ++i) {
        const char* name = stream->presetName(i);
        QCOMPARE(name ? QByteArray(name) : QByteArray("<none>"), names[i]);
    }
}

void TestLiveStream::refusedCommandsSendNothing()
{
    StreamTestRig rig;
    useSmallStream(rig.sim, 0);
    rig.sim.setPtzDelay(400);
    CodeReadingTile tile;
    auto stream = make(rig, &tile, 0);
    QVERIFY(waitConnected(*stream));
    QVERIFY(QTest::qWaitFor([&] { return stream->isCommandReady(); }, 5000));
    const int before = rig.sim.requests("/cgi-bin/ptz.cgi").size();
    // No capability reported.
    QCOMPARE(stream->sendPTZCommand(3, nullptr, false), -1);

    rig.sim.updateChannel(0, [](recsim::ChannelState& c) { c.ptzCapability = 7; });
    QCOMPARE(stream->checkPTZCapability(), 0);
    QVERIFY(QTest::qWaitFor([&] { return stream->ptzCapabilityInEffect() == 7 && stream->isCommandReady(); }, 5000));
    // No PTZ right.
    stream->setAllPermission(true, false, true);
    QCOMPARE(stream->sendPTZCommand(3, nullptr, false), -1);
    stream->setAllPermission(true, true, true);
    // A command in flight.
    QCOMPARE(stream->sendPTZCommand(3, nullptr, false), 0);
    QCOMPARE(stream->sendPTZCommand(4, nullptr, false), -2);
    QCOMPARE(stream->sendPTZCommand(16, nullptr, false), -2);
    QVERIFY(QTest::qWaitFor([&] { return stream->isCommandReady(); }, 5000));
    // With wait: returns after the reply.
    QCOMPARE(stream->sendPTZCommand(5, nullptr, true), 0);
    QVERIFY(stream->isCommandReady());
    const auto ptz = rig.sim.requests("/cgi-bin/ptz.cgi");
    QCOMPARE(ptz.size(), before + 3);
    QCOMPARE(ptz[before + 1].target, QByteArray("/cgi-bin/ptz.cgi?ch=0&command=3"));
    QCOMPARE(ptz[before + 2].target, QByteArray("/cgi-bin/ptz.cgi?ch=0&command=5"));
    // Without the live-view right or channel nothing goes at all.
    stream->setAllPermission(false, true, true);
    QCOMPARE(stream->sendPTZCommand(5, nullptr, false), -1);
}

void TestLiveStream::commandArgumentsAreEncoded()
{
    StreamTestRig rig;
    CodeReadingTile tile;
    auto stream = ptzReadyStream(rig, tile);
    QVERIFY(stream);
    char point[] = "120%20200";
    QCOMPARE(stream->sendPTZCommand(20, point, true), 0);
    char hostile[] = "1 2&command=99\r\nX: y";
    QCOMPARE(stream->sendPTZCommand(21, hostile, true), 0);
    const auto ptz = rig.sim.requests("/cgi-bin/ptz.cgi");
    QCOMPARE(ptz[ptz.size() - 2].target, QByteArray("/cgi-bin/ptz.cgi?ch=0&command=20&arg=120%20200"));
    QCOMPARE(ptz.last().target, QByteArray("/cgi-bin/ptz.cgi?ch=0&command=21&arg=1%202%26command%3D99%0D%0AX%3A%20y"));
}

// A URL that would not fit whole is refused with its log line: never sent cut
// short, least of all inside a %XX escape.
void TestLiveStream::overlongCommandUrlIsRefused()
{
    TestAppTree tree;
    LogCapture log(tree);
    StreamTestRig rig;
    CodeReadingTile tile;
    auto stream = ptzReadyStream(rig, tile);
    QVERIFY(stream);
    const int before = rig.sim.requests("/cgi-bin/ptz.cgi").size();
    // "/cgi-bin/ptz.cgi?ch=0&command=21&arg=" is 37 bytes; each blank becomes 3.
    QByteArray blanks(73, ' ');
    QCOMPARE(stream->sendPTZCommand(21, blanks.data(), true), -1);
    QByteArray letters(300, 'a');
    QCOMPARE(stream->sendPTZCommand(22, letters.data(), true), -1);
    QVERIFY(stream->isCommandReady());
    QCOMPARE(log.count("sendPTZCommand--command 21 for channel 0 refused: its URL of 256 bytes is too long\n"), 1);
    QCOMPARE(log.count("sendPTZCommand--command 22 for channel 0 refused: its URL of 337 bytes is too long\n"), 1);
    QTest::qWait(100);
    QCOMPARE(rig.sim.requests("/cgi-bin/ptz.cgi").size(), before);
    // One blank less fits: sent whole, and a resend repeats it.
    blanks.chop(1);
    QCOMPARE(stream->sendPTZCommand(21, blanks.data(), true), 0);
    const QByteArray whole = "/cgi-bin/ptz.cgi?ch=0&command=21&arg=" + QByteArray(72, ' ').replace(" ", "%20");
    QCOMPARE(rig.sim.requests("/cgi-bin/ptz.cgi").last().target, whole);
    QCOMPARE(stream->lastCommand(), 21);
}

// Sound goes to the player only while the user has the audio right.
void TestLiveStream::soundNeedsTheAudioRight()
{
    FakeAudioPlayer player;
    MediaServices::setAudioPlayer(&player);
    LiveRig live;
    live.stream = make(live.rig, &live.tile, 0, false);
    QVERIFY(live.stream);
    auto& tile = live.tile;
    auto& stream = live.stream;
    stream->setAllPermission(true, true, false);
    stream->setAudioEnable(true);
    stream->setChannelId(0);
    QVERIFY(waitConnected(*stream));
    QVERIFY(QTest::qWaitFor([&] { return tile.count() >= 30; }, 15000));
    QCOMPARE(player.appended.size(), 0);
    stream->setAllPermission(true, true, true);
    QVERIFY(QTest::qWaitFor([&] { return player.appended.size() >= 5; }, 5000));
    for (const FakeAudioPlayer::Entry& entry : player.appended)
        QCOMPARE(entry.channel, 0);
    MediaServices::setAudioPlayer(nullptr);
}

void TestLiveStream::wrongPictureSizeIsDroppedAlone_data()
{
    QTest::addColumn<int>("lie");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("width 0") << 3 << QByteArray(" 0 288)\n");
    QTest::newRow("height 0") << 4 << QByteArray(" 352 0)\n");
    QTest::newRow("width 8193") << 5 << QByteArray(" 8193 288)\n");
}

// One frame whose picture size is 0 or beyond 8192 is dropped with its log
// line; the frames after it are shown on the same request.
void TestLiveStream::wrongPictureSizeIsDroppedAlone()
{
    QFETCH(int, lie);
    QFETCH(QByteArray, line);
    TestAppTree tree;
    LogCapture log(tree);
    LiveRig live;
    recsim::StreamFault fault;
    fault.lyingLength = lie;
    fault.afterFrames = 10;
    live.rig.sim.setStreamFault(0, fault);
    QVERIFY(live.connect());
    auto& rig = live.rig;
    auto& tile = live.tile;
    auto& stream = live.stream;
    QVERIFY(QTest::qWaitFor([&] { return log.count("wrong video data for channel 0(") == 1; }, 5000));
    QCOMPARE(log.count(line), 1);
    QCOMPARE(log.count("unknown data"), 0);
    const int shown = tile.count();
    QVERIFY(QTest::qWaitFor([&] { return tile.count() >= shown + 10; }, 5000));
    QCOMPARE(rig.sim.requests("/cgi-bin/getstream.cgi").size(), 1);
    QCOMPARE(stream->connectionStatus(), int(QBaseStream::Connected));
}

void TestLiveStream::notFoundReplyIsNoCapability()
{
    StreamTestRig rig;
    useSmallStream(rig.sim, 0);
    recsim::Fault fault;
    fault.status = 404;
    fault.body = "404 Not Found";
    rig.sim.addFault(recsim::Endpoint::Ptz, fault);
    CodeReadingTile tile;
    auto stream = make(rig, &tile, 0);
    QVERIFY(waitConnected(*stream));
    QVERIFY(rig.waitForRequests("/cgi-bin/ptz.cgi", 1, 5000));
    QVERIFY(QTest::qWaitFor([&] { return stream->isCommandReady(); }, 5000));
    QTest::qWait(300);
    QCOMPARE(rig.sim.requests("/cgi-bin/ptz.cgi").size(), 1);
    QCOMPARE(stream->ptzCapabilityReported(), 0);
    QCOMPARE(stream->ptzCapabilityInEffect(), 0);
}

void TestLiveStream::capabilityQueryWaitsForCommandInFlight()
{
    StreamTestRig rig;
    useSmallStream(rig.sim, 0);
    rig.sim.updateChannel(0, [](recsim::ChannelState& c) { c.ptzCapability = 7; });
    CodeReadingTile tile;
    auto stream = make(rig, &tile, 0);
    QVERIFY(waitConnected(*stream));
    QVERIFY(QTest::qWaitFor([&] { return stream->ptzCapabilityInEffect() == 7 && stream->isCommandReady(); }, 5000));
    rig.sim.setPtzDelay(300);
    QCOMPARE(stream->sendPTZCommand(3, nullptr, false), 0);
    // A reconnect brings a new first picture and with it a capability query
    // while command 3 is still in flight.
    rig.sim.updateChannel(0, [](recsim::ChannelState& c) { c.ptzCapability = 3; });
    QCOMPARE(stream->checkPTZCapability(), 0);
    QVERIFY(QTest::qWaitFor(
        [&] { return rig.sim.requests("/cgi-bin/ptz.cgi").size() >= 3 && stream->isCommandReady(); }, 5000));
    const auto ptz = rig.sim.requests("/cgi-bin/ptz.cgi");
    QCOMPARE(ptz[ptz.size() - 2].target, QByteArray("/cgi-bin/ptz.cgi?ch=0&command=3"));
    QCOMPARE(ptz.last().target, QByteArray("/cgi-bin/ptz.cgi?ch=0&command=16"));
    // The reply "OK" of command 3 was not taken for the capability.
    QCOMPARE(stream->ptzCapabilityInEffect(), 3);
}

void TestLiveStream::channelIdChanges()
{
    StreamTestRig rig(2);
    useSmallStream(rig.sim, 0);
    useSmallStream(rig.sim, 1);
    CodeReadingTile tile;
    auto stream = make(rig, &tile, 0);
    QVERIFY(waitConnected(*stream));
    stream->setChannelId(0);
    QTest::qWait(200);
    QCOMPARE(rig.sim.requests("/cgi-bin/getstream.cgi").size(), 1);

    stream->setChannelId(-1);
    QCOMPARE(stream->connectionStatus(), int(QBaseStream::NotConfigured));
    QCOMPARE(stream->connection(stream->activeConnection())->state(), HttpConnection::Unconnected);
    QVERIFY(stream->isReplayPending());
    QCOMPARE(stream->getConnectionStatus(), -1);
    QTest::qWait(300);
    QCOMPARE(rig.sim.requests("/cgi-bin/getstream.cgi").size(), 1);

    // A channel the recorder reports as not configured.
    {
        QMutexLocker guard(&rig.agent->m_dataMutex);
        rig.agent->m_vChannels[1]->m_bConfigured = false;
    }
    stream->setChannelId(1);
    QCOMPARE(stream->connectionStatus(), int(QBaseStream::NotConfigured));
    QTest::qWait(300);
    QCOMPARE(rig.sim.requests("/cgi-bin/getstream.cgi").size(), 1);
    {
        QMutexLocker guard(&rig.agent->m_dataMutex);
        rig.agent->m_vChannels[1]->m_bConfigured = true;
    }
    QCOMPARE(stream->getConnectionStatus(), int(QBaseStream::Connecting));
    stream->checkConnectionStatus();
    QVERIFY(waitConnected(*stream));
    QCOMPARE(rig.sim.requests("/cgi-bin/getstream.cgi").last().target,
             QByteArray("/cgi-bin/getstream.cgi?ch=1&stream_id=0"));
    char umsid[8] = {};
    QVERIFY(stream->getChannelUmsid(umsid, sizeof umsid));
    QCOMPARE(strlen(umsid), size_t(0));
}

void TestLiveStream::hostChangeWhileStreaming()
{
    LiveRig live;
    QVERIFY(live.connect());
    auto& rig = live.rig;
    auto& tile = live.tile;
    auto& stream = live.stream;
    // The open live request does not hold the new address back.
    QElapsedTimer clock;
    clock.start();
    stream->setHost(QStringLiteral("127.0.0.1"), rig.port());
    stream->setUser(QString::fromLatin1(StreamTestRig::User), QString::fromLatin1(StreamTestRig::Password));
    QVERIFY(clock.elapsed() < kLoadedLatenessMs);
    QVERIFY(rig.waitForRequests("/cgi-bin/getstream.cgi", 2, kReadinessWaitMs));
    const int shown = tile.count();
    QVERIFY(QTest::qWaitFor([&] { return tile.count() > shown + 5; }, 10000));
}

// Without the live-view right the stream retries and asks for nothing; with
// the right back, the next retry asks again. The retries are the test's:
// the retry timer never runs out by itself.
void TestLiveStream::permissionLossAndReturn()
{
    StreamTimers timers;
    timers.liveRetryMs = kNeverExpiresMs;
    setStreamTimersForTest(timers);
    LiveRig live;
    QVERIFY(live.connect());
    auto& rig = live.rig;
    auto& tile = live.tile;
    auto& stream = live.stream;
    QTimer* retry = screenTimer(stream.get(), "replayTimer");
    QVERIFY(retry);
    const int requests = rig.sim.requests("/cgi-bin/getstream.cgi").size();
    stream->setAllPermission(false, true, true);
    QCOMPARE(stream->m_nPermission, 6);
    QCOMPARE(stream->connection(stream->activeConnection())->state(), HttpConnection::Unconnected);
    QVERIFY(stream->isReplayPending());
    // Frames read before the connection closed may still wait for the
    // decoding thread (a slow machine, the thread checker).
    QVERIFY(QTest::qWaitFor([&] { return stream->queuedFrames() == 0; }, 5000));
    const int shown = tile.count();
    for (int retries = 0; retries < 3; ++retries)
        QVERIFY(expireNow(retry));
    QTest::qWait(300);
    QVERIFY(tile.count() <= shown + 2);
    QCOMPARE(rig.sim.requests("/cgi-bin/getstream.cgi").size(), requests);
    QVERIFY(stream->isReplayPending());
    stream->setAllPermission(true, true, true);
    expireNow(retry);
    QVERIFY(rig.waitForRequests("/cgi-bin/getstream.cgi", requests + 1, 20000));
    QVERIFY(QTest::qWaitFor([&] { return tile.count() > shown + 5; }, 10000));
}

void TestLiveStream::manualRecording_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << QByteArray("OK") << 0 << 0;
    QTest::newRow("NG") << QByteArray("NG") << 0 << -1;
    QTest::newRow("401") << QByteArray("OK") << 401 << -1;
}

void TestLiveStream::manualRecording()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, status);
    QFETCH(int, result);
    StreamTestRig rig(3);
    rig.sim.setManualRecordingReply(reply);
    if (status) {
        recsim::Fault fault;
        fault.status = status;
        rig.sim.addFault(recsim::Endpoint::ManualRecording, fault);
    }
    copyBounded(szNvrIpAddr, sizeof szNvrIpAddr, "127.0.0.1");
    szNvrPort = rig.port();
    copyBounded(szLoginUser, sizeof szLoginUser, StreamTestRig::User);
    copyBounded(szLoginPass, sizeof szLoginPass, StreamTestRig::Password);
    auto stream = make(rig, nullptr, 2, false);
    stream->setChannelId(2);
    QCOMPARE(stream->setManualRecording(true), result);
    const auto requests = rig.sim.requests("/cgi-bin/mrec.cgi");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].target, QByteArray("/cgi-bin/mrec.cgi?ch=2&act=1"));
    QVERIFY(requests[0].authorized);
    QCOMPARE(stream->setManualRecording(false), result);
    QCOMPARE(rig.sim.requests("/cgi-bin/mrec.cgi").last().target, QByteArray("/cgi-bin/mrec.cgi?ch=2&act=0"));
}

QTEST_GUILESS_MAIN(TestLiveStream)
#include "test_live_stream.moc"
