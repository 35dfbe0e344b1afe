#pragma once
// A probe of the GUI thread's responsiveness: a timer of the thread it is
// made in ticks every kTickMs and keeps the longest time between two ticks
// (or from start to the first tick). A GUI thread held up by blocking work
// shows as a gap as long as the hold-up; a free one keeps gaps near the
// tick. No test macros, so that tests, bench programs and the program's own
// gap log share it.
//
// On a loaded machine the thread may also be kept from its ticks by other
// processes: ready to run, it waits for a core. The system counts that wait
// per thread (schedstat); longestGapMs() leaves it out, so that it shows
// what the program held the thread for (blocked, asleep or at work), and
// longestWallGapMs() keeps it in. Both are read on the probe's thread.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdio>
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
        m_longestWallGapMs = 0;
        m_ticks = 0;
        m_waitAtLastTickNs = waitedForACoreNs();
        m_sinceLastTick.start();
        m_timer.start();
    }
    void stop()
    {
        tick();
        m_timer.stop();
    }

    // The longest gap so far, counting the time since the last tick, less
    // the time the thread waited for a core.
    qint64 longestGapMs() const
    {
        const qint64 running = m_timer.isActive() ? heldMs(m_sinceLastTick.elapsed(), waitedForACoreNs()) : 0;
        return running > m_longestGapMs ? running : m_longestGapMs;
    }
    // The same with the waits for a core: what a user would have seen.
    qint64 longestWallGapMs() const
    {
        const qint64 running = m_timer.isActive() ? m_sinceLastTick.elapsed() : 0;
        return running > m_longestWallGapMs ? running : m_longestWallGapMs;
    }
    int ticks() const { return m_ticks; }

    // Calls report with every gap (less the waits for a core) of at least
    // fromMs, as it ends.
    void reportGapsFrom(qint64 fromMs, std::function<void(qint64)> report)
    {
        m_reportFromMs = fromMs;
        m_report = std::move(report);
    }

private:
    void tick()
    {
        const qint64 wallGap = m_sinceLastTick.restart();
        const long long waited = waitedForACoreNs();
        const qint64 gap = heldMs(wallGap, waited);
        m_waitAtLastTickNs = waited;
        if (gap > m_longestGapMs)
            m_longestGapMs = gap;
        if (wallGap > m_longestWallGapMs)
            m_longestWallGapMs = wallGap;
        ++m_ticks;
        if (m_report && gap >= m_reportFromMs)
            m_report(gap);
    }

    qint64 heldMs(qint64 wallGapMs, long long waitedNowNs) const
    {
        const qint64 waitedMs = (waitedNowNs - m_waitAtLastTickNs) / 1000000;
        return wallGapMs > waitedMs ? wallGapMs - waitedMs : 0;
    }

public:
    // Nanoseconds the calling thread has spent ready to run but waiting for
    // a core (the second field of its schedstat), or 0 where the system
    // does not count it.
    static long long waitedForACoreNs()
    {
        std::FILE* file = std::fopen("/proc/thread-self/schedstat", "r");
        if (!file)
            return 0;
        unsigned long long onCpu = 0;
        unsigned long long waiting = 0;
        const int read = std::fscanf(file, "%llu %llu", &onCpu, &waiting);
        std::fclose(file);
        return read == 2 ? static_cast<long long>(waiting) : 0;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceLastTick;
    long long m_waitAtLastTickNs = 0;
    qint64 m_longestGapMs = 0;
    qint64 m_longestWallGapMs = 0;
    int m_ticks = 0;
    qint64 m_reportFromMs = 0;
    std::function<void(qint64)> m_report;
};
