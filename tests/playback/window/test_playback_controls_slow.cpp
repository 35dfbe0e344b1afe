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

// A moment the timer may have been started at, with the waits for a core
// its thread had had by then.
struct TimerStart {
    qint64 atMs = 0;
    qint64 coreWaitMs = 0;
};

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
    // The move starts the timer (the slider's move action), the release
    // again once the refusal is read, and each expiry's handling again while
    // refusals come. The release waits for the refusal: where that wait
    // outlasts the timer (a loaded machine), the first expiry comes within
    // the release and, the command still in flight, starts the timer again.
    const qint64 moveBegan = clock.elapsed();
    f.window->bar()->speedSlider()->setSliderPosition(3);
    const TimerStart moved{clock.elapsed(), TimerExpiries::coreWaitMs()};
    emit f.window->bar()->controlPHPanelSpeedSliderReleased();
    const TimerStart released{clock.elapsed(), TimerExpiries::coreWaitMs()};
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
    // Each expiry no sooner than a second after the one before (the first:
    // after the move began), and late only from the last start before it:
    // the end of the release, if it came after that, or else the handling
    // of the expiry before (the first: the move).
    qint64 startedAfter = moveBegan;
    TimerStart latest = moved;
    for (qsizetype k = 1; k <= expired.size(); ++k) {
        const TimerExpiries::Expiry& expiry = expired[k - 1];
        if (released.atMs <= expiry.arrivedMs && released.atMs > latest.atMs)
            latest = released;
        const qint64 longest = expiry.arrivedMs - startedAfter;
        const qint64 late = expiries.lateness(k, latest.atMs, latest.coreWaitMs, 1000);
        QVERIFY2(longest >= coarseTimerEarliestMs(1000), qPrintable(QStringLiteral("early: %1 ms").arg(longest)));
        QVERIFY2(late <= 1000 + kLoadedLatenessMs,
                 qPrintable(QStringLiteral("late: %1 ms (%2 ms with the waits for a core)")
                                .arg(late)
                                .arg(expiry.arrivedMs - latest.atMs)));
        startedAfter = expiry.arrivedMs;
        latest = {expiry.handledMs, expiry.coreWaitHandledMs};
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
    qint64 coreWaitAtLastStepEnd = 0;
    for (int i = 0; i < 3; ++i) {
        lastStepBegan = clock.elapsed();
        bar->timeSlider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        lastStepEnded = clock.elapsed();
        coreWaitAtLastStepEnd = TimerExpiries::coreWaitMs();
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
    const qint64 late = expiries.lateness(1, lastStepEnded, coreWaitAtLastStepEnd, 200);
    QVERIFY2(longest >= coarseTimerEarliestMs(200), qPrintable(QStringLiteral("early: %1 ms").arg(longest)));
    QVERIFY2(late <= 200 + kLoadedLatenessMs,
             qPrintable(QStringLiteral("late: %1 ms (%2 ms with the waits for a core)")
                            .arg(late)
                            .arg(expired[0].arrivedMs - lastStepEnded)));
    // The settling is timed on the clock: never shorter than half a second.
    // The seek's round trip and the frames served while settling come on
    // top; they are no timer's, and only the wait for the slider above
    // bounds them.
    const qint64 settled = expired[0].handledMs - expired[0].arrivedMs;
    QVERIFY2(settled >= 500, QByteArray::number(settled));
}

QTEST_MAIN(TestPlaybackControlsSlow)
#include "test_playback_controls_slow.moc"
