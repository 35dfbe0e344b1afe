// The playback controls' timers at their real lengths against the recorder
// simulator: the one-second speed resend, and the 200 ms gathering of time
// slider steps with the seek's 500 ms settling.
#include "PlaybackWindowFixture.h"
#include "tests/support/ScreenTimers.h"
#include "tests/support/TimerExpiries.h"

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
    QTimer* resend = screenTimer(f.window, "speedSliderTimer");
    QVERIFY(resend);
    QElapsedTimer clock;
    clock.start();
    TimerExpiries expiries(resend, clock);
    recsim::Fault refused;
    refused.verb = "speed";
    refused.body = "\n-1\n";
    refused.times = 2;
    f.sim.addFault(recsim::Endpoint::ZPlay, refused);
    f.window->bar()->speedSlider()->setSliderPosition(3);
    // The timer starts within the release, once the refusal is read, and
    // again within each expiry's handling while refusals come.
    const qint64 releaseBegan = clock.elapsed();
    emit f.window->bar()->controlPHPanelSpeedSliderReleased();
    const qint64 releaseEnded = clock.elapsed();
    QVERIFY(resend->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(sentAt(f.sim, "speed").size(), 3, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(f.window->playbackStream()->speed.load(), 3, 20000);
    // Accepted: nothing more is due.
    QVERIFY(!resend->isActive());
    QCOMPARE(sentAt(f.sim, "speed").size(), 3);
    const QList<TimerExpiries::Expiry>& expired = expiries.expiries();
    // One expiry for each resend, more only where the command connection
    // was still busy with the last reply (the speed then stays due).
    QVERIFY2(expired.size() >= 2, QByteArray::number(expired.size()));
    qint64 startedAfter = releaseBegan;
    qint64 startedBefore = releaseEnded;
    for (const TimerExpiries::Expiry& expiry : expired) {
        const qint64 longest = expiry.arrivedMs - startedAfter;
        const qint64 shortest = expiry.arrivedMs - startedBefore;
        QVERIFY2(longest >= coarseTimerEarliestMs(1000), qPrintable(QStringLiteral("early: %1 ms").arg(longest)));
        QVERIFY2(shortest <= 1000 + kLoadedLatenessMs, qPrintable(QStringLiteral("late: %1 ms").arg(shortest)));
        startedAfter = expiry.arrivedMs;
        startedBefore = expiry.handledMs;
    }
}

void TestPlaybackControlsSlow::timeSliderStepsSeekOnceAndSettleHalfASecond()
{
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    QTimer* gathering = screenTimer(f.window, "timeSliderTimer");
    QVERIFY(gathering);
    QElapsedTimer clock;
    clock.start();
    TimerExpiries expiries(gathering, clock);
    PHPanel* bar = f.window->bar();
    emit bar->controlPHPanelTimeSliderPressed();
    bar->timeSlider()->setValue(0);
    qint64 lastStepBegan = 0;
    qint64 lastStepEnded = 0;
    for (int i = 0; i < 3; ++i) {
        lastStepBegan = clock.elapsed();
        bar->timeSlider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        lastStepEnded = clock.elapsed();
    }
    QVERIFY(!f.window->isSliderFollowing());
    // One seek 200 ms after the last step, which holds the stream back for
    // half a second before the slider follows the frames again.
    QTRY_VERIFY_WITH_TIMEOUT(f.window->isSliderFollowing(), 20000);
    QCOMPARE(sentAt(f.sim, "seek").size(), 1);
    QVERIFY(!gathering->isActive());
    const QList<TimerExpiries::Expiry>& expired = expiries.expiries();
    QCOMPARE(expired.size(), 1);
    const qint64 longest = expired[0].arrivedMs - lastStepBegan;
    const qint64 shortest = expired[0].arrivedMs - lastStepEnded;
    QVERIFY2(longest >= coarseTimerEarliestMs(200), qPrintable(QStringLiteral("early: %1 ms").arg(longest)));
    QVERIFY2(shortest <= 200 + kLoadedLatenessMs, qPrintable(QStringLiteral("late: %1 ms").arg(shortest)));
    // The settling is timed on the clock: never shorter than half a second.
    // The seek's round trip and the frames served while settling come on
    // top; they are no timer's, and only the wait for the slider above
    // bounds them.
    const qint64 settled = expired[0].handledMs - expired[0].arrivedMs;
    QVERIFY2(settled >= 500, QByteArray::number(settled));
}

QTEST_MAIN(TestPlaybackControlsSlow)
#include "test_playback_controls_slow.moc"
