// What the playback window and its stream show of a session the user ends
// or the recorder refuses, against the recorder simulator: the speed and
// direction a new session starts with after Stop, a new search or a visit
// to the live view, a reopen the recorder refuses, and Play after a search
// whose opens were both refused.
#include "PlaybackWindowFixture.h"

#include "core/SessionGlobals.h"
#include "media/stream/PlaybackTileStream.h"
#include "media/stream/QHttpPlaybackStream.h"
#include "video/QVideoWindow.h"
#include "video/TileTitleText.h"
#include "widgets/panel/QPanelButton_V2.h"

#include <QSlider>
#include <QTest>

using namespace playbackwindow;

namespace {

using Verbs = QList<QByteArray>;

// The session verbs sent since the log was last cleared, without the data
// connection's get requests.
Verbs sessionVerbs(const recsim::RecorderSim& sim)
{
    Verbs out = verbs(sim);
    out.removeAll("get");
    return out;
}

// The speed part of the tile's title, from the stream the tile reads it from
// when it draws the title.
QString titleSpeed(const PlaybackWin* window)
{
    const auto* stream = dynamic_cast<const PlaybackTileStream*>(window->tile()->stream());
    return stream ? TileTitleText::speedText(stream->speedLevel(), stream->playDirection() != 0)
                  : QStringLiteral("no stream");
}

void releaseBarButton(PlaybackWin* window, int index)
{
    emit window->bar()->controlPHPanelButtonReleased(index, false, false);
}

enum class SessionEnd { Stop, Search, LiveViewVisit };

}  // namespace

Q_DECLARE_METATYPE(SessionEnd)

class TestPlaybackSessionState : public QObject {
    Q_OBJECT
private slots:
    void newSessionStartsForwardAtNormalSpeed_data();
    void newSessionStartsForwardAtNormalSpeed();
    void refusedReopenLeavesTheSessionClosed();
    void playReopensAfterBothSearchOpensAreRefused();
    void reverseRightAfterPreviousFileReachesTheRecorder();
    void streamThatCannotStartIsNotKept();
};

void TestPlaybackSessionState::newSessionStartsForwardAtNormalSpeed_data()
{
    QTest::addColumn<bool>("backward");
    QTest::addColumn<int>("sliderStep");
    QTest::addColumn<QString>("titleBefore");
    QTest::addColumn<SessionEnd>("end");
    const struct {
        const char* name;
        SessionEnd end;
    } ends[] = {{"stop", SessionEnd::Stop}, {"search", SessionEnd::Search}, {"live view", SessionEnd::LiveViewVisit}};
    for (const auto& e : ends) {
        QTest::addRow("forward step 2, %s", e.name) << false << 2 << QStringLiteral("(+4X)") << e.end;
        QTest::addRow("backward step 0, %s", e.name) << true << 0 << QStringLiteral("(-2X)") << e.end;
        QTest::addRow("backward step 2, %s", e.name) << true << 2 << QStringLiteral("(-8X)") << e.end;
    }
}

// The recorder starts every session forward at the normal speed; the
// stream, the tile's title and the bar must say so, and the first Reverse
// of the new session must turn it backward.
void TestPlaybackSessionState::newSessionStartsForwardAtNormalSpeed()
{
    QFETCH(bool, backward);
    QFETCH(int, sliderStep);
    QFETCH(QString, titleBefore);
    QFETCH(SessionEnd, end);
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    QHttpPlaybackStream* stream = f.window->playbackStream();
    QSlider* speedSlider = f.window->bar()->speedSlider();
    if (backward)
        releaseBarButton(f.window, PHPanelButton::Reverse);
    speedSlider->setSliderPosition(sliderStep);
    emit f.window->bar()->controlPHPanelSpeedSliderReleased();
    const int speedBefore = sliderStep + (backward ? 1 : 0);
    QCOMPARE(stream->speed.load(), speedBefore);
    QCOMPARE(stream->direction.load(), backward ? 1 : 0);
    QCOMPARE(f.sim.playbackSessions().last().speed, speedBefore);
    QCOMPARE(f.sim.playbackSessions().last().backward, backward);
    QCOMPARE(titleSpeed(f.window), titleBefore);

    f.sim.clearRequestLog();
    switch (end) {
    case SessionEnd::Stop:
        releaseBarButton(f.window, PHPanelButton::Stop);
        releaseBarButton(f.window, PHPanelButton::Play);
        break;
    case SessionEnd::Search:
        QVERIFY(f.search());
        break;
    case SessionEnd::LiveViewVisit:
        sendBarButton(0);
        QVERIFY(f.window->isHidden());
        // The close's reply: a wait for the recorder, no timer's.
        QTRY_COMPARE_WITH_TIMEOUT(stream->nStatus.load(), int(QBasePlaybackStream::Closed), 20000);
        sendBarButton(1);
        QVERIFY(f.window->isVisible());
        releaseBarButton(f.window, PHPanelButton::Play);
        break;
    }
    QVERIFY(f.isPlaying());
    QCOMPARE(f.sim.playbackSessions().size(), 1);
    QCOMPARE(f.sim.playbackSessions().last().speed, 0);
    QCOMPARE(f.sim.playbackSessions().last().backward, false);
    // Nothing of the old session's speed or direction went to the recorder.
    for (const char* verb : {"rew", "ff", "speed"})
        QVERIFY2(!sessionVerbs(f.sim).contains(verb), verb);
    QCOMPARE(stream->speed.load(), 0);
    QCOMPARE(stream->direction.load(), 0);
    // The tile's title shows no speed at the normal speed.
    QCOMPARE(titleSpeed(f.window), QString());
    Ui_QPlaybackHPanelClass& bar = f.window->bar()->form();
    QVERIFY(!bar.button(PHPanelButton::Reverse)->isChecked());
    QCOMPARE(speedSlider->maximum(), int(PHPanelButtons::kForwardSpeedSteps));
    QCOMPARE(speedSlider->value(), 0);

    f.sim.clearRequestLog();
    releaseBarButton(f.window, PHPanelButton::Reverse);
    QCOMPARE(sessionVerbs(f.sim), (Verbs{"rew", "speed"}));
    QCOMPARE(f.sim.playbackSessions().last().backward, true);
    QCOMPARE(f.sim.playbackSessions().last().speed, 1);
    QCOMPARE(stream->direction.load(), 1);
    QCOMPARE(titleSpeed(f.window), QStringLiteral("(-2X)"));
    QVERIFY(bar.button(PHPanelButton::Reverse)->isChecked());
    QCOMPARE(speedSlider->value(), 0);
}

void TestPlaybackSessionState::refusedReopenLeavesTheSessionClosed()
{
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    releaseBarButton(f.window, PHPanelButton::Stop);
    f.sim.clearRequestLog();
    f.sim.addFault(recsim::Endpoint::ZPlay, refusal("open", -1));
    releaseBarButton(f.window, PHPanelButton::Play);
    QCOMPARE(sessionVerbs(f.sim), Verbs{"open"});
    QCOMPARE(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed));
    QCOMPARE(f.window->playbackStream()->nStatus.load(), int(QBasePlaybackStream::Closed));
    Ui_QPlaybackHPanelClass& bar = f.window->bar()->form();
    // The range stays: Play offers another try; nothing else acts.
    QVERIFY(bar.button(PHPanelButton::Play)->isEnabled());
    QVERIFY(!bar.button(PHPanelButton::Play)->isChecked());
    for (int index : {PHPanelButton::Stop, PHPanelButton::PrevFile, PHPanelButton::Reverse, PHPanelButton::NextFile})
        QVERIFY2(!bar.button(index)->isEnabled(), QByteArray::number(index));
    QVERIFY(!f.window->bar()->timeSlider()->isEnabled());
    QVERIFY(!f.window->bar()->speedSlider()->isEnabled());
    // A second Play tries again and plays once the recorder accepts.
    f.sim.clearFaults(recsim::Endpoint::ZPlay);
    releaseBarButton(f.window, PHPanelButton::Play);
    QVERIFY(f.isPlaying());
    QCOMPARE(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayPlaying));
}

void TestPlaybackSessionState::playReopensAfterBothSearchOpensAreRefused()
{
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlaybackWithOneHourToSearch());
    f.sim.addFault(recsim::Endpoint::ZPlay, refusal("open", 2));
    QVERIFY(f.search());
    QCOMPARE(sessionVerbs(f.sim), (Verbs{"open", "open"}));
    QCOMPARE(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed));
    QVERIFY(f.window->isSelectedChannelPlayable());
    QPanelButton_V2* play = f.window->bar()->form().button(PHPanelButton::Play);
    QVERIFY(play->isEnabled());
    QVERIFY(!play->isChecked());
    releaseBarButton(f.window, PHPanelButton::Play);
    QVERIFY(f.isPlaying());
    QVERIFY(play->isChecked());
    QCOMPARE(f.window->bar()->timeSlider()->maximum(), 3599);
}

// Previous file is sent without waiting; Reverse pressed while its answer
// is still on the way must not be lost.
void TestPlaybackSessionState::reverseRightAfterPreviousFileReachesTheRecorder()
{
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    f.sim.addFault(recsim::Endpoint::ZPlay, simfixture::slowReply("prev", 300));
    releaseBarButton(f.window, PHPanelButton::PrevFile);
    releaseBarButton(f.window, PHPanelButton::Reverse);
    QCOMPARE(sessionVerbs(f.sim), (Verbs{"prev", "rew", "speed"}));
    QCOMPARE(f.sim.playbackSessions().last().backward, true);
    QCOMPARE(f.window->playbackStream()->direction.load(), 1);
    QVERIFY(f.window->bar()->form().button(PHPanelButton::Reverse)->isChecked());
}

// Without a codec pool the stream cannot start: the login fails and no
// half-made stream stays behind for the screen's buttons to use.
void TestPlaybackSessionState::streamThatCannotStartIsNotKept()
{
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlayback());
    QVERIFY(f.window->playbackStream());
    QCodecPool* const pool = codecPool;
    codecPool = nullptr;
    const bool loggedIn = f.window->doPlaybackLogin();
    codecPool = pool;
    QVERIFY(!loggedIn);
    QCOMPARE(f.window->playbackStream(), nullptr);
    f.sim.clearRequestLog();
    releaseBarButton(f.window, PHPanelButton::Play);
    QCOMPARE(sessionVerbs(f.sim), Verbs{});
}

QTEST_MAIN(TestPlaybackSessionState)
#include "test_playback_session_state.moc"
