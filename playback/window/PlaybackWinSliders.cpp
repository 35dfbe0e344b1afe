// The speed slider, the time slider and the seek. The time slider counts
// seconds from the real start of the play range; the speed slider shows the
// stream's speed step, one less while the stream plays backward.
#include "playback/window/PlaybackWin.h"

#include "core/DebugLog.h"
#include "core/TimeFunctions.h"
#include "media/stream/QHttpPlaybackStream.h"
#include "playback/panels/PHPanel.h"
#include "playback/search/CKLTime.h"
#include "playback/window/PlaybackWinTimers.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSlider>
#include <QThread>
#include <QTimer>

// A running timer keeps its deadline, so the first step decides when it fires: with 1000 ms, steps
// at 0, 300 and 900 ms give one timeout at 1000.
void PlaybackWin::startTimerIfIdle(QTimer* timer, int ms)
{
    if (timer && !timer->isActive())
        timer->start(ms);
}

void PlaybackWin::speedSliderPressed() { DebugOutput("speedSliderPressed\n"); }

// A release applies the speed at once, without waiting for the timer that gathers single steps.
void PlaybackWin::speedSliderReleased()
{
    DebugOutput("speedSliderReleased\n");
    applySliderSpeed("0-resend doSetSpeed after 1000ms\n", "1-resend doSetSpeed after 1000ms\n");
}

void PlaybackWin::speedSliderActionTriggered(int action)
{
    DebugOutput("speedSliderActionTriggered: %d\n", action);
    startTimerIfIdle(speedSliderTimer, playbackWinTimers().speedResendMs);
}

void PlaybackWin::speedSliderTimeout()
{
    // Stopped first, because applySliderSpeed may start it again for another try.
    if (speedSliderTimer)
        speedSliderTimer->stop();
    if (!m_stream || !phPanel)
        return;
    const QSlider* slider = phPanel->speedSlider();
    DebugOutput("speedSliderTimeout: value-%d, pos-%d, speed-%d\n", slider->value(), slider->sliderPosition(),
                m_stream->speed.load());
    applySliderSpeed("2-resend doSetSpeed after 1000ms\n", "3-resend doSetSpeed after 1000ms\n");
}

// Sends the slider's speed if it differs from the stream's. Slider position 3 means speed 3
// forward and speed 4 backward; a stream already at that speed is sent nothing. After a refusal
// the timer leads back here through speedSliderTimeout, which reads the slider anew, so a later
// position replaces the refused one.
void PlaybackWin::applySliderSpeed(const char* forwardResend, const char* backwardResend)
{
    if (!m_stream || !phPanel)
        return;
    const bool backward = m_stream->direction != 0;
    const int wanted = phPanel->speedSlider()->sliderPosition() + (backward ? 1 : 0);
    if (wanted == m_stream->speed)
        return;
    if (m_stream->doSetSpeed(wanted, true) < 0) {
        DebugOutput("%s", backward ? backwardResend : forwardResend);
        if (speedSliderTimer)
            speedSliderTimer->start(playbackWinTimers().speedResendMs);
    }
}

// Keeps displayPlaybackOneFrameDone from moving the slider while the user holds it; seekToSlider
// lets it follow again.
void PlaybackWin::timeSliderPressed() { bSliderFollows = false; }

void PlaybackWin::timeSliderMoved(int) {}

void PlaybackWin::timeSliderActionTriggered(int action)
{
    // A drag is left to timeSliderReleased, so it does not seek at every move.
    if (action == QAbstractSlider::SliderMove)
        return;
    // Unlike the speed timer this one is restarted by each step: with 200 ms, steps at 0, 150 and
    // 300 ms give one seek at 500.
    if (timeSliderTimer)
        timeSliderTimer->start(playbackWinTimers().timeSliderSettleMs);
    bSliderFollows = false;
}

void PlaybackWin::timeSliderReleased() { seekToSlider(true); }

void PlaybackWin::timeSliderTimeout()
{
    if (timeSliderTimer)
        timeSliderTimer->stop();
    seekToSlider(false);
}

// Turns the slider's offset into a calendar time and seeks there: a range starting at 10:00:00
// with the slider at 90 seeks to 10:01:30. It returns only after the settling wait.
void PlaybackWin::seekToSlider(bool fromRelease)
{
    if (m_stream && phPanel) {
        const int position = phPanel->timeSlider()->sliderPosition();
        const date_st& start = m_playRange.realStart;
        if (fromRelease)
            DebugOutput("before seek to: %d %d %d %d %d %d -%d, pos=%d\n", start.year, start.month, start.day,
                        start.hour, start.minute, start.second, start.millisecond, position);
        // The start stamp is in milliseconds and is cut to whole seconds before the offset is
        // added: 1700000000250 with position 90 gives 1700000090.
        const long long t = make_time_stamp_from_date_and_time2(&start, 0) / 1000 + position;
        DebugOutput("%lld , t.isdst=%d\n", t, start.isDst);
        tm local{};
        if (CKLTime::TimeStampToSystemTime(t * 1000, &local)) {
            // Copied from the start so that the fields not set below, such as millisecond and
            // isDst, keep its values. tm counts years from 1900 and months from 0.
            date_st date = start;
            date.year = local.tm_year + 1900;
            date.month = local.tm_mon + 1;
            date.day = local.tm_mday;
            date.hour = local.tm_hour;
            date.minute = local.tm_min;
            date.second = local.tm_sec;
            if (fromRelease)
                DebugOutput("after seek to: %d %d %d %d %d %d -%d\n", date.year, date.month, date.day, date.hour,
                            date.minute, date.second, date.millisecond);
            else
                DebugOutput("after seek to: %d %d %d %d %d %d\n", date.year, date.month, date.day, date.hour,
                            date.minute, date.second);
            m_stream->doSeek(&date, true);
            // Frames decoded before the seek are dropped while the stream
            // is disabled.
            if (m_stream)
                m_stream->setEnable(false);
            QElapsedTimer settling;
            settling.start();
            // Events are served during the wait so the window stays responsive. One of them may
            // end the session, so m_stream is tested on each round and again afterwards.
            while (m_stream && settling.elapsed() < playbackWinTimers().seekSettleMs) {
                QCoreApplication::processEvents();
                QThread::msleep(1);
            }
            // A screen left during the settle keeps its stream off.
            if (m_stream && !isHidden()) {
                m_stream->setEnable(true);
                m_stream->setAudioEnable(bAudioOn);
            }
        }
    }
    // Following resumes even if no seek was made, but not on a hidden screen.
    if (!isHidden())
        bSliderFollows = true;
}

void PlaybackWin::displayPlaybackOneFrameDone(long long now)
{
    if (!bSliderFollows || bFullScreen || !phPanel || !phPanel->timeSlider())
        return;
    // now is in milliseconds and the start stamp in seconds: 1700000090400 against 1700000000
    // gives position 90. setValue raises no slider action, so following the picture starts no
    // seek.
    const long long position = now / 1000 - m_playRange.realStartStamp;
    phPanel->timeSlider()->setValue(int(position));
}
