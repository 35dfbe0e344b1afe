// The real live and playback streams drawn into real tiles, against the
// recorder simulator: the title-bar icons follow the recorder's rights and
// status digits, a channel without the live-view right shows "No
// Permission", the tile's size chooses the channel's stream, a playback tile
// shows the speed and direction and turns black when paused, and the titles
// carry the recorder's channel names, read in the code page of the
// interface language.

#include "TileFixture.h"

#include "core/SessionGlobals.h"
#include "media/stream/AgentChannelNames.h"
#include "media/stream/MediaServices.h"
#include "recorder/KeloAgentAccess.h"
#include "recorder/ProtocolTimers.h"
#include "tests/streams/LiveStreamFixture.h"
#include "tests/streams/PlaybackFixture.h"
#include "tests/support/CodePageNames.h"
#include "tests/support/QueuedSignalSpy.h"
#include "tests/support/TestAppTree.h"
#include "video/TileTitleText.h"

#include <QMutexLocker>
#include <QtTest>

#include <vector>

using namespace TileFixture;

namespace {

constexpr int Ch = 0;
constexpr int TileWidth = 480;
constexpr int TileHeight = 440;

// What the recorder reports of channel 0 in one case.
struct ChannelCase {
    QByteArray name = "Gate North";
    int ptzCapability = 0;  // the camera's answer to command 16
    bool audio = true;
    int recording = 0;  // z_status digits
    int manual = 0;
    int trigger = 0;
    bool liveRight = true;
    bool ptzRight = true;
    bool audioRight = true;
};

QByteArray rightsText(bool granted) { return granted ? "1" : "0"; }

// The icons the tile's table calls for, from the right edge.
std::vector<TitleIcon> expectedIcons(const ChannelCase& c)
{
    std::vector<TitleIcon> icons;
    if (c.ptzCapability != 0)
        icons.push_back(c.ptzRight ? TitleIcon::Ptz : TitleIcon::PtzNoRight);
    if (c.audio)
        icons.push_back(c.audioRight ? TitleIcon::Audio : TitleIcon::AudioNoRight);
    const std::pair<bool, TitleIcon> flags[] = {
        {(c.manual & 1) != 0, TitleIcon::ManualRecording},   {(c.recording & 4) != 0, TitleIcon::Recording},
        {(c.recording & 1) != 0, TitleIcon::AlarmRecording}, {(c.trigger & 1) != 0, TitleIcon::Motion},
        {(c.trigger & 2) != 0, TitleIcon::AlarmInput1},      {(c.trigger & 4) != 0, TitleIcon::AlarmInput2},
        {(c.trigger & 8) != 0, TitleIcon::AlarmInput3}};
    for (const auto& [on, icon] : flags)
        if (on)
            icons.push_back(icon);
    return icons;
}

// The live window's part: the status agent reads the simulator, the
// session's channel names are registered, and the channel's live stream is
// set up with the channel's rights and bound to a shown, selected tile.
struct LiveTile {
    LiveTile()
    {
        names.setAgent(rig.agent.get());
        MediaServices::setChannelNames(&names);
        tile.init();
    }
    ~LiveTile()
    {
        MediaServices::setChannelNames(nullptr);
        stream.reset();
    }

    void setRecorder(const ChannelCase& c)
    {
        rig.sim.updateChannel(Ch, [&](recsim::ChannelState& state) {
            state.name = c.name;
            state.audio = c.audio;
            state.ptzCapability = c.ptzCapability;
        });
        rig.sim.setStatusDigit(recsim::StatusRun::Recording, Ch, c.recording);
        rig.sim.setStatusDigit(recsim::StatusRun::Manual, Ch, c.manual);
        rig.sim.setStatusDigit(recsim::StatusRun::Trigger, Ch, c.trigger);
        recsim::Rights rights = rig.sim.rights();
        rights.monitor = rightsText(c.liveRight);
        rights.ptz = rightsText(c.ptzRight);
        rights.audio = rightsText(c.audioRight);
        rig.sim.setRights(rights);
    }

    // The agent's initial reading of the recorder, as its thread does it.
    bool readRecorderStatus()
    {
        KeloAgent* agent = rig.agent.get();
        return KeloAgent::GetInitInfo(agent) && KeloAgent::CheckCameraStatus(agent, nullptr, nullptr)
            && readStatusLine() && KeloAgent::GetCapabilities(agent) && KeloAgent::GetStreamInfo(agent)
            && agent->GetControlAuth(agent);
    }
    // The status line: recording digits and channel names.
    bool readStatusLine()
    {
        bool changes[ProtocolCounts::kMaxChannels + 1] = {};
        bool any = false;
        return KeloAgent::GetServerStatus(rig.agent.get(), changes, &any);
    }

    // The stream made and bound as the live window does at login.
    bool bind(int layoutIndex = 1, int width = TileWidth, int height = TileHeight)
    {
        stream = LiveStreamFixture::make(rig, nullptr, Ch, false);
        if (!stream)
            return false;
        bool live = false, ptz = false, audio = false;
        {
            QMutexLocker guard(&rightsListLock());
            live = monitor_auth_list && monitor_auth_list[Ch];
            ptz = ptz_auth_list && ptz_auth_list[Ch];
            audio = audio_auth_list && audio_auth_list[Ch];
        }
        stream->setAllPermission(live, ptz, audio);
        stream->setChannelId(Ch);
        stream->listed = true;
        tile.setLayoutIndex(layoutIndex);
        tile.setGeometry(0, 0, width, height);
        tile.show();
        tile.setSelected(true, false);
        tile.setStream(stream.get());
        stream->setEnable(true);
        tile.updateVideoStatus(false);
        return true;
    }

    // The capability query that follows the first picture has been answered
    // (the stream then refreshes its tile).
    bool waitForCapabilityReply()
    {
        return QTest::qWaitFor(
            [&] {
                const auto ptz = rig.sim.requests("/cgi-bin/ptz.cgi");
                return !ptz.isEmpty() && ptz.first().target == "/cgi-bin/ptz.cgi?ch=0&command=16"
                    && stream->isCommandReady();
            },
            15000);
    }

    // A channel with one small stream shown in a quarter tile: connected,
    // and the capability query answered.
    bool showConnected(const ChannelCase& recorder)
    {
        LiveStreamFixture::useSmallStream(rig.sim, Ch);
        setRecorder(recorder);
        return readRecorderStatus() && bind() && LiveStreamFixture::waitConnected(*stream) && waitForCapabilityReply();
    }

    QList<recsim::LoggedRequest> streamRequests() const { return rig.sim.requests("/cgi-bin/getstream.cgi"); }

    StreamTestRig rig{1};
    AgentChannelNames names;
    std::unique_ptr<QWidget> widget = owner();
    QVideoWindow tile{widget.get(), QVideoWindow::LiveMode};
    std::unique_ptr<QHttpMonitorStream> stream;
};

// The frames still queued have been drawn: the count stays for 300 ms.
bool drawingSettles(const QBaseStream& stream)
{
    for (int turn = 0; turn < 30; ++turn) {
        const int drawn = stream.framesDrawn;
        QTest::qWait(300);
        if (stream.framesDrawn == drawn)
            return true;
    }
    return false;
}

}

Q_DECLARE_METATYPE(ChannelCase)

class TestTileRealStreams : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { MediaServices::setChannelNames(nullptr); }

    void liveTitleFollowsRightsAndStatus_data();
    void liveTitleFollowsRightsAndStatus();
    void noLiveViewRightShowsNoPermission();
    void tileSizeChoosesTheStream_data();
    void tileSizeChoosesTheStream();
    void titleFollowsTheRecordersNames();
    void titleReadsNamesInTheLanguagesCodePage();
    void agentNamesAsNameSource();
    void playbackTileShowsSpeedAndPause_data();
    void playbackTileShowsSpeedAndPause();
};

void TestTileRealStreams::liveTitleFollowsRightsAndStatus_data()
{
    QTest::addColumn<ChannelCase>("recorder");
    ChannelCase c;
    c.ptzCapability = 1;
    c.recording = 4;
    c.manual = 2;  // allowed, not running: no icon
    QTest::newRow("PTZ, audio, recording") << c;
    c.ptzRight = false;
    c.audioRight = false;
    QTest::newRow("PTZ and audio without their rights") << c;
    c = ChannelCase();
    c.audio = false;
    c.recording = 5;
    c.manual = 3;
    QTest::newRow("manual and alarm recording, no PTZ, no audio") << c;
    c = ChannelCase();
    c.name = "Dock";
    c.trigger = 0xf;
    QTest::newRow("motion and three alarm inputs") << c;
}

void TestTileRealStreams::liveTitleFollowsRightsAndStatus()
{
    QFETCH(ChannelCase, recorder);
    LiveTile t;
    QVERIFY(t.showConnected(recorder));

    const QImage c = t.tile.canvasCopy();
    const std::vector<TitleIcon> icons = expectedIcons(recorder);
    int total = 0;
    for (TitleIcon icon : icons) {
        const QImage expected = iconOnBar(icon, true);
        total += expected.width();
        QCOMPARE(c.copy(TileWidth - 4 - total, 6, expected.width(), expected.height()), expected);
    }
    // Left of the icons only the name: no further icon.
    QCOMPARE(titleTextOf(c, total),
             expectedTitleText(TileWidth, true, QString::fromUtf8(recorder.name), total, t.tile.titleFontSize()));
    QVERIFY(t.tile.hasTitleDetails());
}

void TestTileRealStreams::noLiveViewRightShowsNoPermission()
{
    LiveTile t;
    LiveStreamFixture::useSmallStream(t.rig.sim, Ch);
    ChannelCase recorder;
    recorder.liveRight = false;
    recorder.ptzCapability = 1;
    recorder.recording = 4;
    t.setRecorder(recorder);
    QVERIFY(t.readRecorderStatus());
    QVERIFY(t.bind());
    QTest::qWait(500);

    QVERIFY(t.streamRequests().isEmpty());
    QCOMPARE(t.tile.getConnectionStatus(), int(QBaseStream::Connecting));
    QVERIFY(!t.tile.hasTitleDetails());
    const QImage c = t.tile.canvasCopy();
    QCOMPARE(c.copy(4, 29, 472, 407), expectedStatus(Idle, QStringLiteral("No Permission"), t.tile.statusFontSize()));
    // A bare bar: neither icons nor the name.
    QCOMPARE(c.copy(4, 4, 472, 25), referenceCanvas(472, 25, SelectedColour));
}

void TestTileRealStreams::tileSizeChoosesTheStream_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("resizedLayout");
    QTest::addColumn<QSize>("resized");
    QTest::addColumn<int>("rechosen");
    // Streams 0: 176x144, 1: 352x288, 2: 640x480. A small video area takes
    // the first stream of at least 352x288; the one-tile layout takes the
    // first stream at least as large as the area, else the largest.
    QTest::newRow("quarter tile, then one tile") << 1 << QSize(480, 440) << 1 << 0 << QSize(1920, 1080) << 2;
    QTest::newRow("one tile, then a sixteenth") << 0 << QSize(960, 540) << 2 << 7 << QSize(480, 270) << 1;
    QTest::newRow("smaller tile, same stream") << 1 << QSize(480, 440) << 1 << 2 << QSize(400, 300) << 1;
}

void TestTileRealStreams::tileSizeChoosesTheStream()
{
    QFETCH(int, layout);
    QFETCH(QSize, size);
    QFETCH(int, chosen);
    QFETCH(int, resizedLayout);
    QFETCH(QSize, resized);
    QFETCH(int, rechosen);
    const int widths[] = {176, 352, 640};

    LiveTile t;
    t.rig.sim.setStreams(
        Ch, {recsim::StreamInfo{0, 1, "Z264"}, recsim::StreamInfo{1, 2, "Z264"}, recsim::StreamInfo{2, 3, "Z264"}});
    t.setRecorder(ChannelCase());
    QVERIFY(t.readRecorderStatus());
    QVERIFY(t.bind(layout, size.width(), size.height()));
    QCOMPARE(t.stream->streamId(), chosen);
    QTRY_VERIFY_WITH_TIMEOUT(t.stream->lastWidth == unsigned(widths[chosen]) && t.stream->framesDrawn > 0, 20000);
    const auto before = t.streamRequests();
    QVERIFY(before.last().target.endsWith("stream_id=" + QByteArray::number(chosen)));

    t.tile.setLayoutIndex(resizedLayout);
    t.tile.setGeometry(0, 0, resized.width(), resized.height());
    t.tile.reSelectStream();
    QCOMPARE(t.stream->streamId(), rechosen);
    if (rechosen == chosen) {
        QTest::qWait(500);
        QCOMPARE(t.streamRequests().size(), before.size());
        return;
    }
    QVERIFY(t.rig.waitForRequests("/cgi-bin/getstream.cgi", int(before.size()) + 1, 10000));
    QVERIFY(t.streamRequests().last().target.endsWith("stream_id=" + QByteArray::number(rechosen)));
    // The tile now shows the pictures of the stream chosen for its new size.
    QTRY_COMPARE_WITH_TIMEOUT(t.stream->lastWidth.load(), unsigned(widths[rechosen]), 20000);
}

void TestTileRealStreams::titleFollowsTheRecordersNames()
{
    LiveTile t;
    ChannelCase recorder;
    recorder.audio = false;
    recorder.name = "Tor S\xc3\xbc"
                    "d";
    QVERIFY(t.showConnected(recorder));
    const int font = t.tile.titleFontSize();
    QCOMPARE(titleTextOf(t.tile.canvasCopy(), 0),
             expectedTitleText(TileWidth, true, QStringLiteral("Tor S\u00fcd"), 0, font));

    // The recorder renames the channel: the agent's next reading carries
    // the name, and the tile's next status refresh shows it.
    t.rig.sim.setChannelName(Ch, "Yard");
    QVERIFY(t.readStatusLine());
    t.tile.updateVideoStatus(false);
    QCOMPARE(titleTextOf(t.tile.canvasCopy(), 0), expectedTitleText(TileWidth, true, QStringLiteral("Yard"), 0, font));

    // Without the session's names the stream has only its own (empty) one.
    MediaServices::setChannelNames(nullptr);
    t.tile.updateVideoStatus(false);
    QCOMPARE(titleTextOf(t.tile.canvasCopy(), 0), referenceCanvas(TileWidth - 8, 25, SelectedColour));
}

// The recorder sends the name in the code page of the interface language;
// under any other language the same bytes are read as UTF-8.
void TestTileRealStreams::titleReadsNamesInTheLanguagesCodePage()
{
    TestAppTree tree;
    LiveTile t;
    ChannelCase recorder;
    recorder.audio = false;
    QVERIFY(t.showConnected(recorder));
    const int font = t.tile.titleFontSize();
    // The recorder renames the channel; the agent reads the status line.
    auto rename = [&](const QByteArray& bytes, const char* language) {
        putLanguageInForce(language);
        t.rig.sim.setChannelName(Ch, bytes);
        if (!t.readStatusLine())
            return false;
        t.tile.updateVideoStatus(false);
        return true;
    };
    for (const CodePageName& name : kCodePageNames) {
        QVERIFY(rename(name.bytes, name.language));
        const QImage expected = expectedTitleText(TileWidth, true, name.text, 0, font);
        QVERIFY2(expected != expectedTitleText(TileWidth, true, QString::fromUtf8(name.bytes), 0, font),
                 "the font draws the name and its misreading alike");
        QVERIFY2(titleTextOf(t.tile.canvasCopy(), 0) == expected, name.language);
    }
    const CodePageName& japanese = kCodePageNames[0];
    QVERIFY(rename(japanese.bytes, "english"));
    QCOMPARE(titleTextOf(t.tile.canvasCopy(), 0),
             expectedTitleText(TileWidth, true, QString::fromUtf8(japanese.bytes), 0, font));
    putLanguageInForce("english");
}

void TestTileRealStreams::agentNamesAsNameSource()
{
    auto agent = std::make_unique<KeloAgent>("127.0.0.1", 80, "user", "pass");
    {
        QMutexLocker guard(&agent->m_dataMutex);
        KeloAgentAccess::remakeChannels(agent.get(), 2);
        agent->m_vChannels[1]->m_strName = "Loading bay";
    }
    AgentChannelNames names(agent.get());
    struct Case {
        int channel;
        size_t size;
        bool found;
        QByteArray text;
    };
    const Case cases[] = {{1, 32, true, "Loading bay"}, {0, 32, true, ""},    {1, 5, true, "Load"},
                          {2, 32, false, "?"},          {-1, 32, false, "?"}, {1, 0, false, "?"}};
    for (const Case& c : cases) {
        char buffer[32] = "?";
        QCOMPARE(names.copyChannelName(c.channel, buffer, c.size), c.found);
        QCOMPARE(QByteArray(buffer), c.text);
    }
    // The agent goes with its session: the source answers like an empty list.
    agent.reset();
    char buffer[32] = "?";
    QVERIFY(!names.copyChannelName(1, buffer, sizeof buffer));
    QCOMPARE(names.agent(), nullptr);
}

void TestTileRealStreams::playbackTileShowsSpeedAndPause_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<QString>("speedText");
    QTest::newRow("speed 2 backward") << 2 << true << "(-4X)";
    QTest::newRow("speed 1 forward") << 1 << false << "(+2X)";
    QTest::newRow("normal speed") << 0 << false << "";
}

void TestTileRealStreams::playbackTileShowsSpeedAndPause()
{
    QFETCH(int, speed);
    QFETCH(bool, backward);
    QFETCH(QString, speedText);
    PlaybackFixture::PlaybackRig p;
    p.rig.sim.updateChannel(0, [](recsim::ChannelState& state) {
        state.name = "Dock";
        state.audio = false;
    });
    auto widget = owner();
    QVideoWindow tile(widget.get(), QVideoWindow::PlaybackMode);
    QCOMPARE(tile.init(), 0);
    tile.setGeometry(0, 0, TileWidth, TileHeight);
    tile.show();
    tile.setSelected(true, false);
    tile.setStream(p.stream.get());
    // Emitted by the stream's decoding thread.
    QueuedSignalSpy frames(&tile, &QVideoWindow::displayPlaybackOneFrameDone);

    QVERIFY(p.openAndPlay());
    QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 3, 20000);
    // From the middle of the recording, so that backward play has room.
    const date_st middle = PlaybackFixture::dateOf(PlaybackFixture::RangeStart.addSecs(60));
    QCOMPARE(p.stream->doSeek(&middle, true), 0);
    if (speed != 0)
        QCOMPARE(p.stream->doSetSpeed(speed, true), 0);
    if (backward)
        QCOMPARE(p.stream->doBackward(true), 0);
    const qsizetype atChange = frames.size();
    QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= atChange + 3, 20000);
    QVERIFY(!allOf(tile.canvasCopy(), tile.pictureRect(), Black));

    QCOMPARE(p.stream->doPause(true), 0);
    QTRY_COMPARE_WITH_TIMEOUT(p.stream->nStatus.load(), int(QBasePlaybackStream::Paused), 10000);
    QVERIFY(drawingSettles(*p.stream));

    // The last frame's title: its channel name, date and time, and speed.
    const long long last = frames.last().at(0).toLongLong();
    const int font = tile.titleFontSize();
    const QString title = QStringLiteral("Dock %1 %2").arg(TileTitleText::frameDateTime(last), speedText);
    QCOMPARE(titleTextOf(tile.canvasCopy(), 0), expectedTitleText(TileWidth, true, title, 0, font));

    // The playback window refreshes the paused tile: black, and a title of
    // the speed alone until the next frame.
    tile.updateVideoStatus(false);
    const QImage c = tile.canvasCopy();
    QVERIFY(allOf(c, QRect(4, 29, 472, 407), Black));
    QCOMPARE(titleTextOf(c, 0), expectedTitleText(TileWidth, true, QStringLiteral("  ") + speedText, 0, font));
}

QTEST_MAIN(TestTileRealStreams)
#include "test_tile_real_streams.moc"
