#pragma once
// A probe of the GUI thread's responsiveness: a timer of the thread it is
// made in ticks every kTickMs and keeps the longest time between two ticks
// (or from start to the first tick). A GUI thread held up by blocking work
// shows as a gap as long as the hold-up; a free one keeps gaps near the
// tick. No test macros, so that tests, bench programs and the program's own
// gap log share it.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class GuiThreadGapProbe : public QObject {
public:
    static constexpr int kTickMs = 10;

    explicit GuiThreadGapProbe(QObject* parent = nullptr) : QObject(parent)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kTickMs);
        connect(&m_timer, &QTimer::timeout, this, &GuiThreadGapProbe::tick);
    }

    // Starts (again) with no gap seen.
    void start()
    {
        m_longestGapMs = 0;
        m_ticks = 0;
        m_sinceLastTick.start();
        m_timer.start();
    }
    void stop()
    {
        tick();
        m_timer.stop();
    }

    // The longest gap so far, counting the time since the last tick.
    qint64 longestGapMs() const
    {
        const qint64 running = m_timer.isActive() ? m_sinceLastTick.elapsed() : 0;
        return running > m_longestGapMs ? running : m_longestGapMs;
    }
    int ticks() const { return m_ticks; }

    // Calls report with every gap of at least fromMs, as it ends.
    void reportGapsFrom(qint64 fromMs, std::function<void(qint64)> report)
    {
        m_reportFromMs = fromMs;
        m_report = std::move(report);
    }

private:
    void tick()
    {
        const qint64 gap = m_sinceLastTick.restart();
        if (gap > m_longestGapMs)
            m_longestGapMs = gap;
        ++m_ticks;
        if (m_report && gap >= m_reportFromMs)
            m_report(gap);
    }

    QTimer m_timer;
    QElapsedTimer m_sinceLastTick;
    qint64 m_longestGapMs = 0;
    int m_ticks = 0;
    qint64 m_reportFromMs = 0;
    std::function<void(qint64)> m_report;
};
