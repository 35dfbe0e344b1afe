// Fast play as the user sees it: a recording of the simulator played in the
// playback window, its speed raised with the bar's speed slider, and the
// picture on the screen read after every repaint tick (the simulator marks
// each picture with a frame code). At twice and four times the speed the
// recording moves on by two or four pictures a repaint, evenly, not in
// bursts (one picture on, one more, then a jump).
//
// The simulator paces the pictures and the window's repaint timer paces the
// repaints, both in real time: a repaint that comes late shows a bigger step
// by rights, so only the steps of repaints on time are judged, and a few of
// those may still be a picture off by the jitter of the decoding thread.
#include "PlaybackWindowFixture.h"

#include "tests/support/ScreenFrameCodes.h"
#include "tests/support/ScreenTimers.h"
#include "video/QVideoWindow.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QScreen>
#include <QSlider>
#include <QtTest>

#include <cstdlib>
#include <memory>
#include <optional>

using playbackwindow::PlaybackWindowFixture;

namespace {

// The simulator's clip of a 30-fps camera: 60 pictures, numbered from 0 and
// then again from 0.
constexpr int kClipPictures = 60;

// The picture on the screen after each repaint of the tile that the
// window's repaint timer made, with the time it was read.
class ShownPictures : public QObject {
public:
    struct Shown {
        qint64 atMs = 0;
        int frame = -1;  // -1: no frame code read
    };

    ShownPictures(PlaybackWin* window, QTimer* repaintTimer) : m_window(window)
    {
        m_window->installEventFilter(this);
        // Connected after the window's own slot, so it runs after the repaint.
        connect(repaintTimer, &QTimer::timeout, this, &ShownPictures::tick);
        m_clock.start();
    }
    ~ShownPictures() override { m_window->removeEventFilter(this); }

    void startReading()
    {
        m_shown.clear();
        m_reading = true;
    }
    QList<Shown> stopReading()
    {
        m_reading = false;
        return m_shown;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint
            && static_cast<QPaintEvent*>(event)->rect().intersects(m_window->tile()->tileRect()))
            ++m_paints;
        return false;
    }

private:
    void tick()
    {
        if (m_paints == m_paintsRead)
            return;
        m_paintsRead = m_paints;
        if (m_reading)
            m_shown << Shown{m_clock.elapsed(), frameOnScreen()};
    }

    int frameOnScreen() const
    {
        const QRect picture = m_window->tile()->pictureRect();
        QWidget* top = m_window->window();
        const QPoint at = m_window->mapTo(top, picture.topLeft());
        // The code band is at the picture's top.
        const int height = qMin(picture.height(), qMax(96, picture.height() / 3));
        const QImage band = top->screen()->grabWindow(top->winId(), at.x(), at.y(), picture.width(), height).toImage();
        const std::optional<recsim::FrameCode> code = tileFrameCode(band, band.rect());
        return code ? code->frame : -1;
    }

    PlaybackWin* m_window;
    QElapsedTimer m_clock;
    int m_paints = 0;
    int m_paintsRead = 0;
    bool m_reading = false;
    QList<Shown> m_shown;
};

struct StepCount {
    int judged = 0;  // steps between two repaints a tick apart, codes read
    int uneven = 0;  // of those, steps more than one picture off the mean
    QString steps;   // every step; a step not judged in brackets
};

// The steps of the recording from one repaint to the next. Only a repaint
// that came one tick after the one before, give or take kOffTickMs, is
// judged: one that comes late shows a bigger step by rights (and the one
// after it, on its tick again, a smaller).
StepCount countSteps(const QList<ShownPictures::Shown>& shown, int tickMs, int meanStep)
{
    constexpr int kOffTickMs = 5;
    StepCount count;
    for (qsizetype k = 1; k < shown.size(); ++k) {
        const ShownPictures::Shown& before = shown[k - 1];
        const ShownPictures::Shown& now = shown[k];
        if (before.frame < 0 || now.frame < 0) {
            count.steps += QStringLiteral(" ?");
            continue;
        }
        const int step = (now.frame - before.frame + kClipPictures) % kClipPictures;
        if (std::abs(int(now.atMs - before.atMs) - tickMs) > kOffTickMs) {
            count.steps += QStringLiteral(" (%1)").arg(step);
            continue;
        }
        count.steps += QStringLiteral(" %1").arg(step);
        ++count.judged;
        if (std::abs(step - meanStep) > 1)
            ++count.uneven;
    }
    return count;
}

}  // namespace

class TestPlaybackFastPlay : public QObject {
    Q_OBJECT
private slots:
    void recordingMovesOnEvenly_data();
    void recordingMovesOnEvenly();
};

void TestPlaybackFastPlay::recordingMovesOnEvenly_data()
{
    QTest::addColumn<int>("sliderSteps");
    QTest::addColumn<int>("meanStep");
    // The judged steps that may be uneven, in hundredths. At four times
    // the speed a picture is 8 ms of real time, about what the decoding
    // thread and the repaint are off on a loaded machine, so a step of two
    // then one of six shows now and then. Bunched pictures make a quarter
    // of the steps uneven at twice the speed and four fifths at four times.
    QTest::addColumn<int>("mostUnevenPerCent");
    QTest::newRow("2x") << 1 << 2 << 10;
    QTest::newRow("4x") << 2 << 4 << 25;
}

void TestPlaybackFastPlay::recordingMovesOnEvenly()
{
    QFETCH(int, sliderSteps);
    QFETCH(int, meanStep);
    QFETCH(int, mostUnevenPerCent);
    // Read for 4 s after a second of settling, with enough steps judged to
    // tell.
    constexpr int kSettleMs = 1000;
    constexpr int kReadMs = 4000;
    constexpr int kFewestJudged = 30;

    PlaybackWindowFixture f(1);
    PlaybackWinTimers timers;
    timers.searchSettleMs = 20;
    timers.speedResendMs = 20;
    setPlaybackWinTimersForTest(timers);
    // The pictures at the recording's pace, times the speed.
    f.sim.setPlaybackTurbo(false);
    QVERIFY(f.enterPlaybackAndPlayOneHour());
    PlaybackWin* w = f.window;
    QTimer* repaintTimer = screenTimer(w, "repaintTimer");
    QVERIFY(repaintTimer);
    ShownPictures watch(w, repaintTimer);

    // Steps of the speed slider, as its arrow keys make them.
    QSlider* speed = w->bar()->speedSlider();
    for (int k = 0; k < sliderSteps; ++k)
        speed->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QTRY_COMPARE_WITH_TIMEOUT(f.sim.playbackSessions().value(0).speed, sliderSteps, 5000);
    QTest::qWait(kSettleMs);

    watch.startReading();
    QTest::qWait(kReadMs);
    const QList<ShownPictures::Shown> shown = watch.stopReading();
    QCOMPARE(f.sim.playbackSessions().value(0).speed, sliderSteps);

    const StepCount count = countSteps(shown, timers.repaintAgainMs, meanStep);
    const QString seen =
        QStringLiteral("%1 uneven of %2 judged; steps:%3").arg(count.uneven).arg(count.judged).arg(count.steps);
    qInfo("%s", qPrintable(seen));
    QVERIFY2(count.judged >= kFewestJudged, qPrintable(seen));
    QVERIFY2(count.uneven * 100 <= count.judged * mostUnevenPerCent, qPrintable(seen));
}

QTEST_MAIN(TestPlaybackFastPlay)
#include "test_playback_fast_play.moc"
