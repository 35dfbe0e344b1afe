#pragma once
// A screen's repaint pacing run on a fake clock: one tile fed pictures at a
// fixed rate, each repaint of the tile costing a set time, the screen's
// repaint timer expiring when the fake clock says so. Nothing waits for real
// time, so the run comes out the same on any machine, however loaded.
//
// The timer's expiries follow what the screen's code does to it, watched as
// it happens: a start (or a new length while it runs) at fake time t makes it
// due at t plus its length, and a repeating timer that expires is next due
// one length after this expiry's due time, or one length after now when that
// has gone by already (how Qt reckons a repeating precise timer). A paint of
// the tile moves the fake clock on by its cost, so a start after the repaint
// is a start that late. The event loop is not run meanwhile: only the run
// lets the timer expire.
//
// A picture is lost when the next one is drawn over it before a repaint
// showed it. Pictures may come late (a key frame, the longest to send and
// decode), and a screen may have a second, single-shot timer that repaints
// a tile left behind by a late picture between two ticks: it runs on the
// same fake clock.

#include "media/frame/MediaFrameData.h"
#include "tests/support/ScreenTimers.h"
#include "video/QVideoWindow.h"

#include <QEvent>
#include <QList>
#include <QPaintEvent>
#include <QProperty>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

// Every `every`-th picture of a paced feed, the first included, comes `ms`
// late.
struct PictureLateness {
    int every = 0;
    int ms = 0;
};

class PacedPictureFeed : public QObject {
public:
    struct Result {
        int fed = 0;
        int lost = 0;
        // Pictures the tile refused (no new-picture flag after drawing).
        int refused = 0;
        // Fake times (microseconds) at which the timer expired.
        QList<qint64> tickUs;
        // The most repaints of the tile in one expiry.
        int mostPaintsInATick = 0;
        // Repaints of the tile by the catch-up timer, and the most ticks in
        // a row after which the tile ran behind its camera.
        int catchUpPaints = 0;
        int mostTicksBehindInARow = 0;
        // The expiries after the last picture that repainted the tile,
        // counted from 1 at the first expiry after it.
        QList<int> paintsAfterTheLastPicture;
        bool timerStopped = false;
    };

    // How long a case feeds pictures, and a case with late ones.
    static constexpr int kFeedSeconds = 5;
    static constexpr int kLateSeconds = 8;

    using Lateness = PictureLateness;

    PacedPictureFeed(QWidget* screen, QTimer* timer, QVideoWindow* tile, QTimer* catchUpTimer = nullptr)
        : m_screen(screen), m_tile(tile), m_picture(size_t(kWidth) * kHeight * 3, 0x80)
    {
        watch(m_tick, timer);
        if (catchUpTimer)
            watch(m_catchUp, catchUpTimer);
        m_screen->installEventFilter(this);
    }
    ~PacedPictureFeed() override { m_screen->removeEventFilter(this); }

    // The cases the screens run: 25 and 30 pictures a second, a repaint
    // costing 0, 3 or 8 ms (columns fps and paintCostMs).
    static void addRateAndCostRows()
    {
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("paintCostMs");
        for (const int fps : {25, 30}) {
            for (const int cost : {0, 3, 8})
                QTest::addRow("%d fps, repaint %d ms", fps, cost) << fps << cost;
        }
    }

    // What is wrong with a run of `pictures` pictures on a timer started at
    // firstMs that should tick every periodMs after its first expiry, with
    // at most one repaint a tick; empty when nothing is.
    static QString faults(const Result& run, int pictures, int firstMs, int periodMs)
    {
        if (run.timerStopped)
            return QStringLiteral("the timer stopped");
        if (run.fed != pictures || run.refused > 0)
            return QStringLiteral("%1 of %2 pictures fed, %3 refused").arg(run.fed).arg(pictures).arg(run.refused);
        if (run.lost > 0)
            return QStringLiteral("%1 of %2 pictures never shown").arg(run.lost).arg(pictures);
        if (run.mostPaintsInATick != 1)
            return QStringLiteral("%1 repaints in one tick").arg(run.mostPaintsInATick);
        if (run.tickUs.isEmpty() || run.tickUs.first() != qint64(firstMs) * 1000)
            return QStringLiteral("first tick not after %1 ms").arg(firstMs);
        for (qsizetype k = 1; k < run.tickUs.size(); ++k) {
            const qint64 gap = run.tickUs[k] - run.tickUs[k - 1];
            if (gap != qint64(periodMs) * 1000)
                return QStringLiteral("tick %1 came %2 us after the one before").arg(k + 1).arg(gap);
        }
        return {};
    }

    // Starts the timer at firstMs as the screen does when it shows, then
    // feeds `fps` pictures a second for `seconds`, a repaint of the tile
    // costing paintCostMs, and lets the timer expire `idleTicks` more times
    // after the last picture. The pictures begin 1 ms after the first
    // expiry: the longer first period is no part of a steady stream's pace.
    //
    // With `late`, those pictures come that much after their time (less
    // than a picture's period, so the pictures keep their order).
    Result run(int firstMs, int fps, int seconds, int paintCostMs, int idleTicks = 0, Lateness late = {})
    {
        const qint64 firstPictureUs = qint64(firstMs) * 1000 + 1000;
        const auto pictureUs = [&](int k) {
            const bool isLate = late.every > 0 && k % late.every == 0;
            return firstPictureUs + qint64(k) * 1000000 / fps + (isLate ? qint64(late.ms) * 1000 : 0);
        };
        return runSchedule(firstMs, fps * seconds, pictureUs, paintCostMs, idleTicks);
    }

    // The same with `pictures` pictures fed at the fake times pictureUs(k)
    // (microseconds, in order).
    Result runSchedule(int firstMs, int pictures, const std::function<qint64(int)>& pictureUs, int paintCostMs,
                       int idleTicks = 0)
    {
        m_result = {};
        m_paintCostUs = qint64(paintCostMs) * 1000;
        m_nowUs = 0;
        const int lostBefore = m_tile->picturesDrawnOver();
        m_tick.timer->start(firstMs);
        int next = 0;
        int ticksAfterTheLast = 0;
        int ticksBehind = 0;
        while (next < pictures || ticksAfterTheLast < idleTicks) {
            if (!m_tick.timer->isActive()) {
                m_result.timerStopped = true;
                break;
            }
            const bool catchUp = m_catchUp.timer && m_catchUp.timer->isActive() && m_catchUp.dueUs < m_tick.dueUs;
            Watched& expiring = catchUp ? m_catchUp : m_tick;
            const qint64 dueUs = expiring.dueUs;
            for (; next < pictures && pictureUs(next) <= dueUs; ++next)
                feed(next);
            m_nowUs = std::max(m_nowUs, dueUs);
            m_paintsThisTick = 0;
            if (catchUp) {
                expireNow(m_catchUp.timer);
                m_result.catchUpPaints += m_paintsThisTick;
                tellWatcher(true, dueUs);
                continue;
            }
            if (next >= pictures)
                ++ticksAfterTheLast;
            m_tick.dueUs = dueUs + qint64(m_tick.timer->interval()) * 1000;
            if (m_tick.dueUs < m_nowUs)
                m_tick.dueUs = m_nowUs + qint64(m_tick.timer->interval()) * 1000;
            m_result.tickUs << m_nowUs;
            expireNow(m_tick.timer);
            m_result.mostPaintsInATick = std::max(m_result.mostPaintsInATick, m_paintsThisTick);
            if (ticksAfterTheLast > 0 && m_paintsThisTick > 0)
                m_result.paintsAfterTheLastPicture << ticksAfterTheLast;
            tellWatcher(false, dueUs);
            ticksBehind = m_tile->behindItsCamera() ? ticksBehind + 1 : 0;
            m_result.mostTicksBehindInARow = std::max(m_result.mostTicksBehindInARow, ticksBehind);
        }
        m_result.lost = m_tile->picturesDrawnOver() - lostBefore;
        return m_result;
    }

    // One expiry of a run's timers, told to the watcher right after it.
    struct Expiry {
        bool catchUp = false;  // the catch-up timer's, else a tick
        qint64 dueUs = 0;
        int paints = 0;       // repaints of the tile in it
        int fed = 0;          // pictures fed by then
        bool behind = false;  // the tile behind its camera after it
    };
    void setExpiryWatcher(std::function<void(const Expiry&)> watcher) { m_watcher = std::move(watcher); }

    // Draws picture k of a run into the tile; by default a grey picture of
    // 352x240, one byte changed from the one before.
    void setPictureSource(std::function<void(QVideoWindow*, int)> source) { m_source = std::move(source); }

    // Cases of late pictures: a key frame a second 5 to 30 ms late at 25 and
    // 30 pictures a second (columns fps, lateMs and paintCostMs). The
    // pictures drift against the ticks, so over a run the late ones come at
    // every place between two ticks.
    static void addLatenessRows()
    {
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("lateMs");
        QTest::addColumn<int>("paintCostMs");
        QTest::newRow("30 fps, a key frame a second 5 ms late") << 30 << 5 << 3;
        QTest::newRow("30 fps, a key frame a second 15 ms late") << 30 << 15 << 3;
        QTest::newRow("30 fps, a key frame a second 25 ms late, repaint 8 ms") << 30 << 25 << 8;
        QTest::newRow("25 fps, a key frame a second 30 ms late") << 25 << 30 << 3;
    }

    // Runs the current row of addLatenessRows for kLateSeconds as runRow
    // does, with the screen's catch-up timer; what is wrong, empty when
    // nothing is: besides the faults above, no catch-up or more than one a
    // late picture, the tile behind for two ticks in a row.
    QString lateRowFaults(int firstMs, int periodMs)
    {
        QFETCH(int, fps);
        QFETCH(int, lateMs);
        QFETCH(int, paintCostMs);
        const Result run = this->run(firstMs, fps, kLateSeconds, paintCostMs, 0, Lateness{fps, lateMs});
        const QString common = faults(run, fps * kLateSeconds, firstMs, periodMs);
        if (!common.isEmpty())
            return common;
        if (run.catchUpPaints == 0 || run.catchUpPaints > kLateSeconds)
            return QStringLiteral("%1 catch-ups for %2 late pictures").arg(run.catchUpPaints).arg(kLateSeconds);
        if (run.mostTicksBehindInARow > 1)
            return QStringLiteral("the tile was behind for %1 ticks in a row").arg(run.mostTicksBehindInARow);
        return {};
    }

    // Runs the current row of addRateAndCostRows for kFeedSeconds on a
    // timer started at firstMs that should then tick every periodMs, with
    // idleTicks expiries after the last picture; `faultText` says what is
    // wrong (faults), empty when nothing is.
    Result runRow(int firstMs, int periodMs, int idleTicks, QString* faultText)
    {
        QFETCH(int, fps);
        QFETCH(int, paintCostMs);
        const Result result = run(firstMs, fps, kFeedSeconds, paintCostMs, idleTicks);
        *faultText = faults(result, fps * kFeedSeconds, firstMs, periodMs);
        return result;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_screen && event->type() == QEvent::Paint
            && static_cast<QPaintEvent*>(event)->rect().intersects(m_tile->tileRect())) {
            m_nowUs += m_paintCostUs;
            ++m_paintsThisTick;
        }
        return false;
    }

private:
    static constexpr int kWidth = 352;
    static constexpr int kHeight = 240;

    // A timer and when it is next due on the fake clock.
    struct Watched {
        QTimer* timer = nullptr;
        qint64 dueUs = 0;
        QPropertyNotifier activeNotifier;
        QPropertyNotifier intervalNotifier;
    };

    void watch(Watched& watched, QTimer* timer)
    {
        watched.timer = timer;
        watched.activeNotifier = timer->bindableActive().addNotifier([this, &watched] { armed(watched); });
        watched.intervalNotifier = timer->bindableInterval().addNotifier([this, &watched] { armed(watched); });
    }

    void armed(Watched& watched)
    {
        if (watched.timer->isActive())
            watched.dueUs = m_nowUs + qint64(watched.timer->interval()) * 1000;
    }

    void feed(int picture)
    {
        if (m_source) {
            m_source(m_tile, picture);
        } else {
            m_picture[size_t(picture) % m_picture.size()] ^= 0xff;
            m_tile->display(MediaOutputFormat::BGR24, kWidth, kHeight, m_picture.data(), 0, "Camera 1");
        }
        ++m_result.fed;
        if (!m_tile->hasNewFrame())
            ++m_result.refused;
    }

    void tellWatcher(bool catchUp, qint64 dueUs)
    {
        if (m_watcher)
            m_watcher(Expiry{catchUp, dueUs, m_paintsThisTick, m_result.fed, m_tile->behindItsCamera()});
    }

    QWidget* m_screen;
    QVideoWindow* m_tile;
    std::function<void(QVideoWindow*, int)> m_source;
    std::function<void(const Expiry&)> m_watcher;
    std::vector<unsigned char> m_picture;
    Watched m_tick;
    Watched m_catchUp;
    qint64 m_nowUs = 0;
    qint64 m_paintCostUs = 0;
    int m_paintsThisTick = 0;
    Result m_result;
};
