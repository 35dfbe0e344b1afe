// The playback controls' timers at their real lengths against the recorder
// simulator: the one-second speed resend, and the 200 ms gathering of time
// slider steps with the seek's 500 ms settling.
#include "PlaybackWindowFixture.h"

#include <QElapsedTimer>
#include <QSlider>
#include <QTest>

using namespace playbackwindow;

namespace {

QList<qint64> sentAt(const recsim::RecorderSim& sim, const QByteArray& verb)
{
    QList<qint64> out;
    for (const recsim::LoggedRequest& request : sim.requests("/cgi-bin/zplay.cgi")) {
        if (request.target.contains("cmd=" + verb + "&"))
            out << request.msecs;
    }
    return out;
}

}  // namespace

class TestPlaybackControlsSlow : public QObject {
    Q_OBJECT
private slots:
    void refusedSpeedIsSentAgainEverySecond();
    void timeSliderStepsSeekOnceAndSettleHalfASecond();
};

void TestPlaybackControlsSlow::refusedSpeedIsSentAgainEverySecond()
{
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    recsim::Fault refused;
    refused.verb = "speed";
    refused.body = "\n-1\n";
    refused.times = 2;
    f.sim.addFault(recsim::Endpoint::ZPlay, refused);
    f.window->bar()->speedSlider()->setSliderPosition(3);
    emit f.window->bar()->controlPHPanelSpeedSliderReleased();
    QTRY_COMPARE_WITH_TIMEOUT(sentAt(f.sim, "speed").size(), 3, 5000);
    QTRY_COMPARE(f.window->playbackStream()->speed.load(), 3);
    const QList<qint64> at = sentAt(f.sim, "speed");
    for (int i = 1; i < at.size(); ++i) {
        const qint64 gap = at[i] - at[i - 1];
        // Not sooner than a second after the refusal. The upper bound leaves
        // room for the refused request's own round trip on a loaded machine,
        // where the slow tests run side by side (3.1 s seen on two busy cores).
        QVERIFY2(gap >= 950 && gap < 3500, QByteArray::number(gap));
    }
    QTest::qWait(1300);
    QCOMPARE(sentAt(f.sim, "speed").size(), 3);
}

void TestPlaybackControlsSlow::timeSliderStepsSeekOnceAndSettleHalfASecond()
{
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    PHPanel* bar = f.window->bar();
    emit bar->controlPHPanelTimeSliderPressed();
    bar->timeSlider()->setValue(0);
    QElapsedTimer sinceLastStep;
    for (int i = 0; i < 3; ++i) {
        bar->timeSlider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        sinceLastStep.start();
        QTest::qWait(50);  // well inside the 200 ms gathering, even when loaded
    }
    QVERIFY(!f.window->isSliderFollowing());
    // One seek 200 ms after the last step, which holds the stream back for
    // half a second before the slider follows the frames again.
    QTRY_VERIFY_WITH_TIMEOUT(f.window->isSliderFollowing(), 3000);
    QCOMPARE(sentAt(f.sim, "seek").size(), 1);
    QVERIFY2(sinceLastStep.elapsed() >= 650, QByteArray::number(sinceLastStep.elapsed()));
    QTest::qWait(300);
    QCOMPARE(sentAt(f.sim, "seek").size(), 1);
}

QTEST_MAIN(TestPlaybackControlsSlow)
#include "test_playback_controls_slow.moc"
