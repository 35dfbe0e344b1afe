// The side panel and the live window's PTZ, presets, digital zoom, sound,
// manual recording and snapshots, in a session logged in to the recorder
// simulator; every command is checked in the simulator's request log.
#include "SidePanelSession.h"

#include "core/GuiThreadGapProbe.h"
#include "core/SessionGlobals.h"
#include "media/snapshot/SnapshotWriter.h"
#include "media/stream/MediaServices.h"
#include "tests/support/HeldAnswer.h"
#include "tests/support/ScreenTimers.h"
#include "tests/support/SimRequestWait.h"
#include "tests/support/TimerBounds.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

using sidepanel::SidePanelSession;

namespace {

int zoomedStreams(const MainWin* w)
{
    int zoomed = 0;
    for (const QPointer<QHttpMonitorStream>& stream : w->monitorStream)
        zoomed += stream && stream->isDigitalZoomEnabled() ? 1 : 0;
    return zoomed;
}

}  // namespace

class TestSidePanelLive : public QObject {
    Q_OBJECT
private slots:
    // The capability the recorder reports for the selected channel, with the
    // user's rights, decides the pad buttons shown; a channel that is not
    // connected leaves Audio alone and a disabled "None".
    void capabilityDecidesTheButtons()
    {
        SidePanelSession s;
        QVERIFY(s.start());
        const QList<int> always = {ManualRecordingButton, AudioButton, DigitalZoomButton};
        const QList<int> diagonalsAndTilt = {PtzLeftUpButton, PtzUpButton,       PtzRightUpButton, PtzLeftButton,
                                             PtzRightButton,  PtzLeftDownButton, PtzDownButton,    PtzRightDownButton};
        QList<int> everything;
        for (int i = 0; i < VPanelButtons::kButtonCount; ++i) {
            if (i != MicrophoneButton && i != SnapshotButton)
                everything << i;
        }
        struct Case {
            int channel;
            QList<int> pad;  // besides ManualRecording, Audio and DigitalZoom
        };
        const Case cases[] = {
            {0, {PtzLeftButton, PtzRightButton}},    // 0x1 pan: no diagonals
            {1, diagonalsAndTilt},                   // 0x3 pan and tilt
            {2, {ZoomOutButton, ZoomInButton}},      // 0x4
            {3, {FocusNearButton, FocusFarButton}},  // 0x8
            {4, {PtzHomeButton}},                    // 0x20
            {5, everything},                         // 0x7F
            {sidepanel::kNoPtzRightChannel, {}},     // 0x3 without the PTZ right
            {sidepanel::kNoCapabilityChannel, {}},   // 0
        };
        for (const Case& c : cases) {
            s.select(c.channel);
            QList<int> expected = always + c.pad;
            std::sort(expected.begin(), expected.end());
            expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
            QCOMPARE(s.shownButtons(), expected);
            QVERIFY(!s.button(DigitalZoomButton)->isChecked());
            // None of these channels has presets.
            QCOMPARE(s.ui()->presetComboBox()->itemText(0), QString("None"));
            QVERIFY(!s.ui()->presetComboBox()->isEnabled());
        }

        s.select(sidepanel::kUnconnectedChannel);
        QCOMPARE(s.shownButtons(), QList<int>{AudioButton});
        QCOMPARE(s.ui()->presetComboBox()->count(), 1);
        QCOMPARE(s.ui()->presetComboBox()->itemText(0), QString("None"));
        QVERIFY(!s.ui()->presetComboBox()->isEnabled());
    }
    // A held PTZ button sends its command at once and once every tick while
    // the left button stays down; its release sends nothing. A slow reply
    // makes the ticks in between drop their repeat instead of queueing it.
    // The ticks are the test's: the PTZ timer never runs out by itself.
    void heldButtonRepeatsAndSlowRepliesDropRepeats()
    {
        SidePanelSession s(kNeverExpiresMs);
        QVERIFY(s.start());
        s.select(0);
        QTimer* tick = s.window->ptzTimer;
        QHttpMonitorStream* stream = s.stream(0);
        const auto replied = [&] { return QTest::qWaitFor([&] { return stream->isCommandReady(); }, 20000); };
        setLeftButtonHeldForTest(true);
        s.press(PtzLeftButton);
        QCOMPARE(s.window->nPTZCommand, 2);
        QVERIFY(tick->isActive());
        QVERIFY(s.waitForPtzCommands(1));
        for (int sent = 2; sent <= 3; ++sent) {
            QVERIFY(replied());
            QVERIFY(expireNow(tick));
            QVERIFY(s.waitForPtzCommands(sent));
        }
        setLeftButtonHeldForTest(false);
        s.release(PtzLeftButton);
        QCOMPARE(s.window->nPTZCommand, -1);
        QVERIFY(!tick->isActive());
        QTest::qWait(300);
        QCOMPARE(s.ptzCommands(), QList<QByteArray>(3, "ch=0&command=2"));

        // The reply stays out longer than the test may be held up before
        // its ticks: the ticks while it is out find the command connection
        // busy and drop their repeat; none goes out once the reply is in.
        QVERIFY(replied());
        s.sim.clearRequestLog();
        s.sim.setPtzDelay(int(kLoadedLatenessMs));
        setLeftButtonHeldForTest(true);
        s.press(PtzRightButton);
        QVERIFY(s.waitForPtzCommands(1));
        QVERIFY(!stream->isCommandReady());
        for (int dropped = 0; dropped < 3; ++dropped)
            QVERIFY(expireNow(tick));
        QVERIFY(replied());
        s.sim.setPtzDelay(0);
        QTest::qWait(300);
        QCOMPARE(s.ptzCommands().size(), 1);
        // The next tick after the reply sends again.
        QVERIFY(expireNow(tick));
        QVERIFY(s.waitForPtzCommands(2));
        setLeftButtonHeldForTest(false);
        s.release(PtzRightButton);
        QVERIFY(!tick->isActive());
        QVERIFY(replied());
        QTest::qWait(300);
        QCOMPARE(s.ptzCommands(), QList<QByteArray>(2, "ch=0&command=3"));
    }

    // From the keyboard a button sends its command once: the first tick
    // finds no button held and stops. Without the PTZ right or capability,
    // nothing.
    void keyPressSendsOnceAndRightsAreChecked()
    {
        SidePanelSession s(kNeverExpiresMs);
        QVERIFY(s.start());
        s.select(5);
        QTimer* tick = s.window->ptzTimer;
        QPanelButton* up = s.button(PtzUpButton);
        up->setFocus();
        QVERIFY(up->hasFocus());
        sendKey(up, Qt::Key_Space);
        QVERIFY(s.waitForPtzCommands(1));
        expireNow(tick);
        QVERIFY(!tick->isActive());
        QTest::qWait(300);
        QCOMPARE(s.ptzCommands(), QList<QByteArray>{"ch=5&command=0"});

        for (int channel : {sidepanel::kNoPtzRightChannel, sidepanel::kNoCapabilityChannel}) {
            s.select(channel);
            setLeftButtonHeldForTest(true);
            s.press(PtzLeftButton);
            expireNow(tick);
            setLeftButtonHeldForTest(false);
            s.release(PtzLeftButton);
            s.press(FocusFarButton);
            expireNow(tick);
            s.release(FocusFarButton);
            s.release(PtzHomeButton);
        }
        QTest::qWait(300);
        QCOMPARE(s.ptzCommands(), QList<QByteArray>{"ch=5&command=0"});
    }

    // The list shows the valid presets only; the recorder's number of a
    // chosen one counts the invalid entries before it.
    void presetChoiceSendsTheRecordersNumber()
    {
        SidePanelSession s;
        QVERIFY(s.start());
        s.select(sidepanel::kPresetChannel);
        QPanelComboBox* list = s.ui()->presetComboBox();
        QVERIFY(list->isEnabled());
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(0), QString("Entrance"));
        QCOMPARE(list->itemText(1), QString("Yard"));
        emit list->activated(1);
        QVERIFY(s.waitForPtzCommands(1));
        QCOMPARE(s.ptzCommands(), QList<QByteArray>{"ch=8&command=12&arg=2"});
        // An item beyond the list sends nothing.
        s.window->doMonitorPresetComboboxAction(2);
        s.window->doMonitorPresetComboboxAction(-1);
        QTest::qWait(200);
        QCOMPARE(s.ptzCommands().size(), 1);
    }

    // A zoom command that waits (the wheel's) returns only after the
    // recorder's reply, and the next command finds the connection free.
    void waitingCommandReturnsAfterTheReply()
    {
        SidePanelSession s;
        QVERIFY(s.start());
        s.select(2);
        s.sim.setPtzDelay(400);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(s.stream(2)->sendPTZCommand(8, nullptr, true), 0);
        QVERIFY(clock.elapsed() >= 350);
        QCOMPARE(s.ptzCommands(), QList<QByteArray>{"ch=2&command=8"});
        s.sim.setPtzDelay(0);
        s.press(ZoomOutButton);
        s.release(ZoomOutButton);
        QVERIFY(s.waitForPtzCommands(2));
        QCOMPARE(s.ptzCommands().last(), QByteArray("ch=2&command=9"));
    }

    // The manual-recording request runs beside the GUI thread: with the
    // recorder holding its answer, the GUI thread keeps ticking, the tiles'
    // video keeps coming, the busy pointer shows and a second press is
    // ignored. A stalled request is abandoned by leaving the live view: at
    // once nothing is under way, the pointer is back and nothing more is
    // asked.
    void manualRecordingRequestRunsBesideTheGuiThread()
    {
        SidePanelSession s;
        QVERIFY(s.start());
        s.select(1);
        recsim::Fault held;
        // Long enough that the checks below end inside the hold on a loaded
        // machine too.
        held.delayMs = kHeldAnswerMs;
        held.times = 1;
        s.sim.addFault(recsim::Endpoint::ManualRecording, held);
        GuiThreadGapProbe probe;
        probe.start();
        s.release(ManualRecordingButton);
        QVERIFY(s.window->manualRecordingUnderWay());
        QVERIFY(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor);
        QVERIFY(requestsArrive(s.sim, "/cgi-bin/mrec.cgi", 1, kReadinessWaitMs));
        const int framesBefore = s.stream(1)->framesDecoded.load();
        s.release(ManualRecordingButton);  // ignored while the first runs
        QVERIFY(
            QTest::qWaitFor([&] { return s.stream(1)->framesDecoded.load() > framesBefore + 2; }, kDuringHoldWaitMs));
        QVERIFY(s.window->manualRecordingUnderWay());
        QVERIFY(QTest::qWaitFor([&] { return !s.window->manualRecordingUnderWay(); }, kReadinessWaitMs));
        probe.stop();
        QVERIFY2(probe.longestGapMs() < kLoadedGuiGapMs, qPrintable(QString::number(probe.longestGapMs())));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(s.sim.requests("/cgi-bin/mrec.cgi").size(), 1);
        QVERIFY(s.sim.requests("/cgi-bin/mrec.cgi").last().target.endsWith("ch=1&act=1"));
        QVERIFY(QTest::qWaitFor([&] { return s.window->isSelectedChannelManualRecordingOn(); }, 10000));

        recsim::Fault stalled;
        stalled.stall = true;
        stalled.times = 1;
        s.sim.addFault(recsim::Endpoint::ManualRecording, stalled);
        s.release(ManualRecordingButton);
        QVERIFY(s.sim.waitForRequests("/cgi-bin/mrec.cgi", 2, 5000));
        QVERIFY(s.window->manualRecordingUnderWay());
        s.window->saveAndHide();
        QVERIFY(!s.window->manualRecordingUnderWay());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QTest::qWait(1000);
        QCOMPARE(s.sim.requests("/cgi-bin/mrec.cgi").size(), 2);
    }

    // Manual recording follows the recorder's status: on, then off once
    // the status shows it on. The sound option is written at once and only
    // the selected tile's stream plays.
    void manualRecordingAndSound()
    {
        SidePanelSession s;
        QVERIFY(s.start());
        s.select(1);
        QVERIFY(s.window->isSelectedChannelManualRecordingEnabled());
        QVERIFY(!s.button(ManualRecordingButton)->isChecked());
        s.press(ManualRecordingButton);
        QVERIFY(s.sim.requests("/cgi-bin/mrec.cgi").isEmpty());
        s.release(ManualRecordingButton);
        QVERIFY(s.sim.waitForRequests("/cgi-bin/mrec.cgi", 1, 5000));
        QVERIFY(s.sim.requests("/cgi-bin/mrec.cgi").last().target.endsWith("ch=1&act=1"));
        QVERIFY(QTest::qWaitFor([&] { return s.window->isSelectedChannelManualRecordingOn(); }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return !s.window->manualRecordingUnderWay(); }, 10000));
        s.window->updateMonitorPanel();
        QVERIFY(s.button(ManualRecordingButton)->isChecked());
        s.release(ManualRecordingButton);
        QVERIFY(s.sim.waitForRequests("/cgi-bin/mrec.cgi", 2, 5000));
        QVERIFY(s.sim.requests("/cgi-bin/mrec.cgi").last().target.endsWith("ch=1&act=0"));

        QVERIFY(s.window->monitorSetting.bAudioOn);
        QVERIFY(s.stream(1)->isAudioEnabled());
        s.release(AudioButton);
        QCOMPARE(s.setting(nullptr, "audio_on"), QByteArray("0"));
        QVERIFY(!s.stream(1)->isAudioEnabled());
        s.window->updateMonitorPanel();
        QVERIFY(!s.button(AudioButton)->isChecked());
        s.release(AudioButton);
        QCOMPARE(s.setting(nullptr, "audio_on"), QByteArray("1"));
        QVERIFY(s.stream(1)->isAudioEnabled());
        s.select(2);
        QVERIFY(s.stream(2)->isAudioEnabled());
        QVERIFY(!s.stream(1)->isAudioEnabled());
    }

    // Digital zoom on a tile showing decoded pictures: the zoom buttons step
    // to the largest zoom, a held direction moves the zoom window until its
    // edge, a diagonal slides along an edge to the corner and stops there at
    // once, and Home centres it without a word to the recorder.
    void digitalZoomOnDecodedPictures()
    {
        SidePanelSession s;
        QVERIFY(s.start());
        QVERIFY(s.everyTileShowsPictures(sidepanel::kChannels - 1));
        s.select(0);
        QHttpMonitorStream* stream = s.stream(0);
        s.release(DigitalZoomButton);
        QVERIFY(stream->isDigitalZoomEnabled());
        s.window->updateMonitorPanel();
        QCOMPARE(s.shownButtons(),
                 (QList<int>{ManualRecordingButton, AudioButton, DigitalZoomButton, ZoomOutButton, ZoomInButton}));
        QVERIFY(s.button(DigitalZoomButton)->isChecked());

        setLeftButtonHeldForTest(true);
        s.press(ZoomInButton);
        QVERIFY(QTest::qWaitFor([&] { return !s.window->zoomInTimer->isActive(); }, kReadinessWaitMs));
        s.release(ZoomInButton);
        QCOMPARE(s.tile(0)->dZPTZFunction(10), int(DigitalZoom::ZoomInRefused));  // the largest zoom
        QVERIFY(s.shownButtons().contains(PtzUpButton));
        QVERIFY(!s.shownButtons().contains(FocusNearButton));

        const QRect frame = stream->digitalZoomFrameRect();
        s.press(PtzUpButton);
        QVERIFY(QTest::qWaitFor([&] { return !s.window->touchAndGoTimer->isActive(); }, kReadinessWaitMs));
        QCOMPARE(stream->digitalZoomRect().top(), frame.top());
        const int leftBefore = stream->digitalZoomRect().left();
        QVERIFY(leftBefore > frame.left());
        s.release(PtzUpButton);
        s.press(PtzLeftUpButton);  // at the top edge: slides left to the corner
        QVERIFY(QTest::qWaitFor([&] { return !s.window->touchAndGoTimer->isActive(); }, kReadinessWaitMs));
        QCOMPARE(stream->digitalZoomRect().topLeft(), frame.topLeft());
        s.release(PtzLeftUpButton);
        s.press(PtzLeftUpButton);  // in the corner: stops at once
        QVERIFY(!s.window->touchAndGoTimer->isActive());
        s.release(PtzLeftUpButton);

        // From the keyboard a move makes one step.
        setLeftButtonHeldForTest(false);
        s.press(PtzDownButton);
        s.release(PtzDownButton);
        QCOMPARE(stream->digitalZoomRect().top(), frame.top() + DigitalZoom::PadStep);

        s.release(PtzHomeButton);
        const QRect centred = stream->digitalZoomRect();
        QCOMPARE(centred.center().x() / 2, frame.center().x() / 2);
        QCOMPARE(centred.center().y() / 2, frame.center().y() / 2);
        QVERIFY(s.ptzCommands().isEmpty());

        // Released off the button, which reaches no button handler, zoom
        // out stops after its first step all the same.
        const int zoomed = stream->digitalZoomLevel();
        setLeftButtonHeldForTest(true);
        s.press(ZoomOutButton);
        setLeftButtonHeldForTest(false);
        QCOMPARE(stream->digitalZoomLevel(), zoomed - 1);
        QVERIFY(expireNow(s.window->zoomOutTimer));
        QCOMPARE(stream->digitalZoomLevel(), zoomed - 1);
        QVERIFY(!s.window->zoomOutTimer->isActive());
        // Held, zoom out steps on its own until the picture is whole.
        setLeftButtonHeldForTest(true);
        s.press(ZoomOutButton);
        QVERIFY(QTest::qWaitFor([&] { return stream->digitalZoomLevel() == 0; }, kReadinessWaitMs));
        s.release(ZoomOutButton);
        setLeftButtonHeldForTest(false);
        QVERIFY(!s.window->zoomOutTimer->isActive());
        // From the keyboard zoom in makes one step.
        s.press(ZoomInButton);
        s.release(ZoomInButton);
        QVERIFY(stream->digitalZoomLevel() > 0);
        QVERIFY(!s.window->zoomInTimer->isActive());
    }

    // With one_digital_zoom, switching it on leaves no zoomed stream, and
    // zooming a tile leaves every other stream unzoomed.
    void oneDigitalZoomKeepsOneStreamZoomed()
    {
        SidePanelSession s;
        QVERIFY(s.start());
        s.window->setOneDigitalZoomEnabled(false);
        QCOMPARE(s.setting(nullptr, "one_digital_zoom"), QByteArray("0"));
        for (int tile : {0, 1}) {
            s.select(tile);
            s.window->enableDigitalZoom(true);
        }
        QCOMPARE(zoomedStreams(s.window), 2);
        s.window->setOneDigitalZoomEnabled(true);
        QCOMPARE(s.setting(nullptr, "one_digital_zoom"), QByteArray("1"));
        QCOMPARE(zoomedStreams(s.window), 0);
        QVERIFY(!s.tile(0)->isDigitalZoomEnable() && !s.tile(1)->isDigitalZoomEnable());
        for (int tile : {2, 3}) {
            s.select(tile);
            s.release(DigitalZoomButton);
            QCOMPARE(zoomedStreams(s.window), 1);
            QVERIFY(s.stream(tile)->isDigitalZoomEnabled());
        }
        s.release(DigitalZoomButton);
        QCOMPARE(zoomedStreams(s.window), 0);
    }

    // The snapshot of the selected tile goes to the snapshot folder under
    // the Snapshots name, a picture ImageMagick reads.
    void snapshotFromThePanel()
    {
        SidePanelSession s;
        QVERIFY(s.start());
        QCOMPARE(SnapshotWriter().folder(), std::string("/tmp/127.0.0.1/record_nvr"));
        QTemporaryDir folder;
        SnapshotWriter writer;
        writer.setFolder(QFile::encodeName(folder.path()).toStdString());
        MediaServices::setSnapshotSink(&writer);
        QVERIFY(s.everyTileShowsPictures(3));
        s.select(2);
        QSignalSpy done(s.stream(2), &QBaseStream::takeSnapshotDone);
        s.release(SnapshotButton);
        QVERIFY(done.wait(10000));
        MediaServices::setSnapshotSink(nullptr);
        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression("^.+ - Camera 2 \\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d\\.bmp$")
                     .match(files[0])
                     .hasMatch(),
                 qPrintable(files[0]));
        QProcess identify;
        identify.start("identify", {"-format", "%w %h", folder.filePath(files[0])});
        QVERIFY(identify.waitForFinished(30000));
        QCOMPARE(identify.exitCode(), 0);
        QCOMPARE(identify.readAllStandardOutput(), QByteArray("352 288"));
    }
};

QTEST_MAIN(TestSidePanelLive)
#include "test_side_panel_live.moc"
