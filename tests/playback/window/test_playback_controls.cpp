// The playback bar's controls against the recorder simulator: what each
// button, slider and the sound switch sends to the recorder and how the
// play state and the bar follow; the recorder ending a session; the seek.
#include "PlaybackWindowFixture.h"

#include "core/SessionGlobals.h"
#include "core/XmlConfig.h"
#include "media/stream/QHttpPlaybackStream.h"
#include "tests/support/QueuedSignalSpy.h"
#include "tests/support/ScreenTimers.h"
#include "tests/support/TimerBounds.h"
#include "video/QVideoWindow.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/panel/QPanelButton_V2.h"

#include <QMutexLocker>
#include <QSlider>
#include <QTest>

using namespace playbackwindow;

namespace {

using Verbs = QList<QByteArray>;

// The session commands sent, without the data connection's get requests.
Verbs commandVerbs(const recsim::RecorderSim& sim)
{
    Verbs out;
    for (const QByteArray& verb : verbs(sim)) {
        if (verb != "get")
            out << verb;
    }
    return out;
}

QList<QByteArray> targetsWith(const recsim::RecorderSim& sim, const QByteArray& verb)
{
    QList<QByteArray> out;
    for (const recsim::LoggedRequest& request : sim.requests("/cgi-bin/zplay.cgi")) {
        if (request.target.contains("cmd=" + verb + "&"))
            out << request.target;
    }
    return out;
}

void release(PlaybackWin* window, int index) { emit window->bar()->controlPHPanelButtonReleased(index, false, false); }

void setPlaybackRight(int channel, unsigned char value)
{
    QMutexLocker guard(&rightsListLock());
    if (playback_auth_list)
        playback_auth_list[channel] = value;
}

// The timers of this test: a quick seek; the speed resend and the time
// slider's gathering never run out by themselves, the tests that need them
// let them expire (tests/support/ScreenTimers.h).
struct ControlTimers {
    ControlTimers()
    {
        PlaybackWinTimers timers;
        timers.searchSettleMs = 20;
        timers.seekSettleMs = 30;
        timers.speedResendMs = kNeverExpiresMs;
        timers.timeSliderSettleMs = kNeverExpiresMs;
        setPlaybackWinTimersForTest(timers);
    }
};

}  // namespace

class TestPlaybackControls : public QObject {
    Q_OBJECT
private slots:
    void buttonsSendTheirCommands_data();
    void buttonsSendTheirCommands();
    void speedSliderSendsTheStepTheStreamNeeds();
    void refusedSpeedIsSentAgainUntilAccepted();
    void pageStepsWithinTheSettleTimeMakeOneSeek();
    void noFrameOlderThanTheSeekIsShownAfterIt();
    void sessionRefusedAtFirstGetShowsTheMessageAndDisablesPlay();
    void reopenedSessionRefusedKeepsTheRange();
    void playWithoutThePlaybackRightSendsNothing();
    void playAfterComingBackReopensTheSameRange();
    void audioSwitchWritesTheSetting();
};

void TestPlaybackControls::buttonsSendTheirCommands_data()
{
    QTest::addColumn<bool>("pausedFirst");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<Verbs>("expected");
    QTest::addColumn<int>("playMode");
    QTest::addColumn<int>("speedMaximum");
    QTest::newRow("play three times from playing")
        << false << QList<int>{PHPanelButton::Play, PHPanelButton::Play, PHPanelButton::Play}
        << Verbs{"pause", "play", "pause"} << int(PlaybackWin::kPlayPaused) << 4;
    QTest::newRow("previous while paused")
        << true << QList<int>{PHPanelButton::PrevFile} << Verbs{"play", "prev"} << int(PlaybackWin::kPlayPlaying) << 4;
    QTest::newRow("next while playing") << false << QList<int>{PHPanelButton::NextFile} << Verbs{"next"}
                                        << int(PlaybackWin::kPlayPlaying) << 4;
    // At forward speed 0 the turn sends the verb, then speed 1.
    QTest::newRow("reverse while paused") << true << QList<int>{PHPanelButton::Reverse} << Verbs{"play", "rew", "speed"}
                                          << int(PlaybackWin::kPlayPlaying) << 3;
    QTest::newRow("stop while paused") << true << QList<int>{PHPanelButton::Stop} << Verbs{"close"}
                                       << int(PlaybackWin::kPlayClosed) << 4;
    QTest::newRow("stop twice") << false << QList<int>{PHPanelButton::Stop, PHPanelButton::Stop} << Verbs{"close"}
                                << int(PlaybackWin::kPlayClosed) << 4;
    QTest::newRow("snapshot and zoom buttons")
        << false << QList<int>{PHPanelButton::Snapshot, PHPanelButton::ZoomIn, PHPanelButton::ZoomOut} << Verbs{}
        << int(PlaybackWin::kPlayPlaying) << 4;
}

void TestPlaybackControls::buttonsSendTheirCommands()
{
    QFETCH(bool, pausedFirst);
    QFETCH(QList<int>, buttons);
    QFETCH(Verbs, expected);
    QFETCH(int, playMode);
    QFETCH(int, speedMaximum);
    PlaybackWindowFixture f;
    const ControlTimers timers;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    if (pausedFirst) {
        release(f.window, PHPanelButton::Play);
        QCOMPARE(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayPaused));
        f.sim.clearRequestLog();
    }
    for (int index : buttons)
        release(f.window, index);
    // Compared as text, so a failure shows which commands went out. The
    // commands and their replies are a wait for the recorder, no timer's.
    QTRY_COMPARE_WITH_TIMEOUT(commandVerbs(f.sim).join(' '), expected.join(' '), 20000);
    QCOMPARE(f.window->getSelectedChannelPlayMode(), playMode);
    QSlider* speed = f.window->bar()->speedSlider();
    QCOMPARE(speed->maximum(), speedMaximum);
    QCOMPARE(speed->value(), 0);
    if (expected.contains("speed"))
        QVERIFY(targetsWith(f.sim, "speed").first().endsWith("&speed=1"));
    Ui_QPlaybackHPanelClass& bar = f.window->bar()->form();
    QCOMPARE(bar.button(PHPanelButton::Play)->isChecked(), playMode == PlaybackWin::kPlayPlaying);
    QCOMPARE(bar.button(PHPanelButton::Reverse)->isChecked(), speedMaximum == 3);
    QCOMPARE(bar.button(PHPanelButton::Stop)->isEnabled(), playMode != PlaybackWin::kPlayClosed);
}

void TestPlaybackControls::speedSliderSendsTheStepTheStreamNeeds()
{
    PlaybackWindowFixture f;
    const ControlTimers timers;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    release(f.window, PHPanelButton::Reverse);  // backward at speed 1
    QSlider* speed = f.window->bar()->speedSlider();
    QCOMPARE(speed->value(), 0);
    f.sim.clearRequestLog();
    PHPanel* bar = f.window->bar();
    speed->setSliderPosition(2);
    emit bar->controlPHPanelSpeedSliderReleased();
    QCOMPARE(targetsWith(f.sim, "speed").size(), 1);
    QVERIFY(targetsWith(f.sim, "speed").first().endsWith("&speed=3"));
    QCOMPARE(f.window->playbackStream()->speed.load(), 3);
    // Released where the stream already is: nothing more, neither now nor
    // when the move's own timer runs out.
    emit bar->controlPHPanelSpeedSliderReleased();
    expireNow(screenTimer(f.window, "speedSliderTimer"));
    QCOMPARE(targetsWith(f.sim, "speed").size(), 1);
    QCOMPARE(f.sim.playbackSessions().first().speed, 3);
}

void TestPlaybackControls::refusedSpeedIsSentAgainUntilAccepted()
{
    PlaybackWindowFixture f;
    const ControlTimers timers;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    QTimer* resend = screenTimer(f.window, "speedSliderTimer");
    QVERIFY(resend);
    f.sim.addFault(recsim::Endpoint::ZPlay, refusal("speed", 2));
    f.window->bar()->speedSlider()->setSliderPosition(2);
    emit f.window->bar()->controlPHPanelSpeedSliderReleased();
    // The release sends at once; the refusal leaves the resend due.
    QCOMPARE(targetsWith(f.sim, "speed").size(), 1);
    QVERIFY(resend->isActive());
    QVERIFY(f.window->playbackStream()->speed.load() != 2);
    // Each time the resend runs out the speed goes again, refused once
    // more, then accepted. While the command connection still finishes the
    // last reply, a resend finds it busy and stays due.
    for (int sent = 2; sent <= 3; ++sent) {
        QVERIFY(
            QTest::qWaitFor([&] { return expireNow(resend) && targetsWith(f.sim, "speed").size() == sent; }, 10000));
    }
    QTRY_COMPARE_WITH_TIMEOUT(f.window->playbackStream()->speed.load(), 2, 20000);
    // Accepted: nothing more is due.
    QVERIFY(!resend->isActive());
    QCOMPARE(targetsWith(f.sim, "speed").size(), 3);
    for (const QByteArray& target : targetsWith(f.sim, "speed"))
        QVERIFY2(target.endsWith("&speed=2"), target.constData());
}

void TestPlaybackControls::pageStepsWithinTheSettleTimeMakeOneSeek()
{
    PlaybackWindowFixture f;
    const ControlTimers timers;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    PHPanel* bar = f.window->bar();
    QSlider* slider = bar->timeSlider();
    QTimer* gathering = screenTimer(f.window, "timeSliderTimer");
    QVERIFY(gathering);
    QCOMPARE(slider->maximum(), 3599);
    emit bar->controlPHPanelTimeSliderPressed();
    slider->setValue(0);
    for (int i = 0; i < 3; ++i) {
        slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QVERIFY(gathering->isActive());
    }
    QVERIFY(!f.window->isSliderFollowing());
    QCOMPARE(targetsWith(f.sim, "seek").size(), 0);
    // The gathering time runs out: one seek to where the three steps led.
    QVERIFY(expireNow(gathering));
    QTRY_COMPARE_WITH_TIMEOUT(targetsWith(f.sim, "seek").size(), 1, 5000);
    QVERIFY(targetsWith(f.sim, "seek").first().endsWith("&seek_time=20240501100300"));
    QVERIFY(!gathering->isActive());
    QVERIFY(f.window->isSliderFollowing());
}

void TestPlaybackControls::noFrameOlderThanTheSeekIsShownAfterIt()
{
    PlaybackWindowFixture f;
    const ControlTimers timers;
    // The frames of the old position still on their way when the seek is
    // sent are dropped during the settle. How far the reading and the
    // decoding lag behind depends on the machine, and nothing shows when the
    // last of them is gone (the stream drops them unseen): the settle here is
    // the program's own and what a loaded machine may add to the lag.
    PlaybackWinTimers settle = playbackWinTimers();
    settle.seekSettleMs = PlaybackWinTimers().seekSettleMs + int(kLoadedLatenessMs);
    setPlaybackWinTimersForTest(settle);
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    // At the recorded pace, so the session does not reach its end during
    // the seek's settling time.
    f.sim.setPlaybackTurbo(false);
    QueuedSignalSpy frames(f.window->tile(), &QVideoWindow::displayPlaybackOneFrameDone);
    QVERIFY(frames.wait(kReadinessWaitMs));
    PHPanel* bar = f.window->bar();
    emit bar->controlPHPanelTimeSliderPressed();
    bar->timeSlider()->setSliderPosition(1800);
    emit bar->controlPHPanelTimeSliderReleased();
    QCOMPARE(targetsWith(f.sim, "seek").size(), 1);
    frames.clear();
    QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 5, kReadinessWaitMs);
    // The recorder starts at the key frame at or before the seek time, at
    // most one key-frame interval (1 s here) earlier; frames of the old
    // position, queued before the seek, are all older than that.
    const qint64 seekTime = wallClock("2024-05-01 10:30:00").toMSecsSinceEpoch();
    const qint64 keyFrameInterval = 1000;
    for (const QList<QVariant>& frame : frames)
        QVERIFY2(frame.at(0).toLongLong() >= seekTime - keyFrameInterval,
                 QByteArray::number(frame.at(0).toLongLong() - seekTime));
    QTRY_VERIFY_WITH_TIMEOUT(bar->timeSlider()->value() >= 1800, 20000);
}

void TestPlaybackControls::sessionRefusedAtFirstGetShowsTheMessageAndDisablesPlay()
{
    PlaybackWindowFixture f;
    const ControlTimers timers;
    f.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:59:59"));
    QVERIFY(f.enterPlayback());
    f.sim.addFault(recsim::Endpoint::ZPlay, refusal("get", -1));
    f.checkCamera(0);
    f.setRange("09:00", "12:00");
    QVERIFY(f.search());
    QTRY_COMPARE_WITH_TIMEOUT(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(f.window->warningBox()->isVisible(), 20000);
    QVERIFY(!f.window->isSelectedChannelPlayable());
    QPanelButton_V2* play = f.window->bar()->form().button(PHPanelButton::Play);
    QVERIFY(!play->isEnabled());
    f.sim.clearRequestLog();
    QTest::mouseClick(play, Qt::LeftButton);
    // Even a release report that reaches the window opens nothing without a range.
    release(f.window, PHPanelButton::Play);
    QTest::qWait(100);
    QCOMPARE(commandVerbs(f.sim), Verbs{});
}

void TestPlaybackControls::reopenedSessionRefusedKeepsTheRange()
{
    PlaybackWindowFixture f;
    const ControlTimers timers;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    QTRY_VERIFY_WITH_TIMEOUT(f.window->playbackStream()->framesReceived > 0, 20000);
    release(f.window, PHPanelButton::Stop);
    f.sim.addFault(recsim::Endpoint::ZPlay, refusal("get", -1));
    release(f.window, PHPanelButton::Play);
    QCOMPARE(targetsWith(f.sim, "open").size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed), 5000);
    QTest::qWait(100);
    QVERIFY(!f.window->warningBox()->isVisible());
    QVERIFY(f.window->isSelectedChannelPlayable());
    QVERIFY(f.window->bar()->form().button(PHPanelButton::Play)->isEnabled());
}

void TestPlaybackControls::playWithoutThePlaybackRightSendsNothing()
{
    PlaybackWindowFixture f;
    const ControlTimers timers;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    release(f.window, PHPanelButton::Stop);
    f.sim.clearRequestLog();
    // The rights the recorder reported at login, withdrawn for channel 0.
    setPlaybackRight(0, 0);
    release(f.window, PHPanelButton::Play);
    QTest::qWait(100);
    setPlaybackRight(0, 1);
    QCOMPARE(commandVerbs(f.sim), Verbs{});
    QCOMPARE(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed));
}

void TestPlaybackControls::playAfterComingBackReopensTheSameRange()
{
    PlaybackWindowFixture f;
    const ControlTimers timers;
    f.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:59:59"));
    QVERIFY(f.enterPlayback());
    f.checkCamera(0);
    f.setRange("09:00", "12:00");
    QVERIFY(f.search());
    QVERIFY(f.isPlaying());
    const QList<QByteArray> firstOpen = targetsWith(f.sim, "open");
    QCOMPARE(firstOpen.size(), 1);
    sendBarButton(0);  // live view
    QVERIFY(f.window->isHidden());
    // The close's reply: a wait for the recorder, no timer's.
    QTRY_COMPARE_WITH_TIMEOUT(f.window->playbackStream()->nStatus.load(), int(QBasePlaybackStream::Closed), 20000);
    sendBarButton(1);  // back to playback
    QVERIFY(f.window->isVisible());
    f.sim.clearRequestLog();
    release(f.window, PHPanelButton::Play);
    QCOMPARE(targetsWith(f.sim, "open"), firstOpen);
    QVERIFY(f.isPlaying());
    QCOMPARE(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayPlaying));
    QCOMPARE(f.window->bar()->timeSlider()->maximum(), 3599);
}

void TestPlaybackControls::audioSwitchWritesTheSetting()
{
    PlaybackWindowFixture f;
    const ControlTimers timers;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    const QByteArray file = xmlcfg_settings_file();
    QVERIFY(f.window->isAudioOn());
    QVERIFY(f.window->bar()->form().button(PHPanelButton::Audio)->isChecked());
    release(f.window, PHPanelButton::Audio);
    QVERIFY(!f.window->isAudioOn());
    QCOMPARE(xmlcfg_get_bool(file.constData(), true, "playback_setting", "audio_on"), false);
    QVERIFY(!f.window->bar()->form().button(PHPanelButton::Audio)->isChecked());
    release(f.window, PHPanelButton::Audio);
    QCOMPARE(xmlcfg_get_bool(file.constData(), false, "playback_setting", "audio_on"), true);
    QCOMPARE(commandVerbs(f.sim), Verbs{});
}

QTEST_MAIN(TestPlaybackControls)
#include "test_playback_controls.moc"
