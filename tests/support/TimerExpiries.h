#pragma once
// When a QTimer expired, on the test's clock: for each expiry the moment it
// reached the timer (before its owner did anything with it) and the moment
// the owner had handled it. The tests labelled slow check a timer's real
// length with it: the owner's own work around the timer (a command sent and
// its reply waited for) is not counted in the timer's length.
//
// Lateness leaves out the time the timer's thread was ready to run but
// waited for a core after the timer was due (the system counts the waits
// per thread): that is the other processes' doing, however many there are.
// What is left, the thread held up by its own work or a block, is what the
// bound checks. Only waits that must have fallen after the due time are
// left out: of the waits between the start and the expiry, those beyond the
// timer's length. Early is checked on the wall clock alone.

#include "core/GuiThreadGapProbe.h"
#include "tests/support/TimerBounds.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

class TimerExpiries : public QObject {
public:
    struct Expiry {
        qint64 arrivedMs = 0;
        qint64 handledMs = 0;
        // The timer thread's waits for a core so far, at those moments.
        qint64 coreWaitArrivedMs = 0;
        qint64 coreWaitHandledMs = 0;
    };

    // Made on the timer's thread, at the latest as the timer is started:
    // the first expiry's waits for a core are counted from here.
    TimerExpiries(QTimer* timer, const QElapsedTimer& clock)
        : m_timer(timer), m_clock(clock), m_coreWaitAtStartMs(coreWaitMs())
    {
        timer->installEventFilter(this);
    }
    ~TimerExpiries() override
    {
        if (m_timer)
            m_timer->removeEventFilter(this);
    }
    TimerExpiries(const TimerExpiries&) = delete;
    TimerExpiries& operator=(const TimerExpiries&) = delete;

    const QList<Expiry>& expiries() const { return m_expiries; }

    // What is wrong with the expiries of a timer of lengthMs that was
    // started between startedAfter and startedBefore and runs on, or is
    // started again as its expiry is handled; empty when nothing is. The
    // k-th expiry comes no sooner than k lengths after the start (less what
    // Qt grants a coarse timer), and each at most kLoadedLatenessMs late.
    QString lengthFaults(qint64 lengthMs, qint64 startedAfter, qint64 startedBefore) const
    {
        qint64 previous = startedBefore;
        qint64 previousCoreWait = m_coreWaitAtStartMs;
        for (qsizetype k = 1; k <= m_expiries.size(); ++k) {
            const QString fault = expiryFault(k, startedAfter, startedAfter + k * coarseTimerEarliestMs(lengthMs),
                                              previous, previousCoreWait, lengthMs);
            if (!fault.isEmpty())
                return fault;
            previous = m_expiries[k - 1].handledMs;
            previousCoreWait = m_expiries[k - 1].coreWaitHandledMs;
        }
        return {};
    }

    // The same for a timer that its owner starts again, with the next of
    // lengthsMs, as it handles each expiry: each expiry no sooner than its
    // length after the one before reached the timer (the first: after
    // startedAfter), and at most kLoadedLatenessMs late.
    QString restartedLengthFaults(const QList<qint64>& lengthsMs, qint64 startedAfter, qint64 startedBefore) const
    {
        qint64 earliestStart = startedAfter;
        qint64 latestStart = startedBefore;
        qint64 coreWaitAtLatestStart = m_coreWaitAtStartMs;
        for (qsizetype k = 1; k <= m_expiries.size() && k <= lengthsMs.size(); ++k) {
            const qint64 length = lengthsMs[k - 1];
            const QString fault = expiryFault(k, earliestStart, earliestStart + coarseTimerEarliestMs(length),
                                              latestStart, coreWaitAtLatestStart, length);
            if (!fault.isEmpty())
                return fault;
            earliestStart = m_expiries[k - 1].arrivedMs;
            latestStart = m_expiries[k - 1].handledMs;
            coreWaitAtLatestStart = m_expiries[k - 1].coreWaitHandledMs;
        }
        return {};
    }

    // The k-th expiry (from 1) of a timer of lengthMs came this long after
    // latestStartMs, less the timer thread's waits for a core since
    // coreWaitAtLatestStartMs that fell after the timer was due.
    qint64 lateness(qsizetype k, qint64 latestStartMs, qint64 coreWaitAtLatestStartMs, qint64 lengthMs) const
    {
        const Expiry& expiry = m_expiries[k - 1];
        const qint64 waits = expiry.coreWaitArrivedMs - coreWaitAtLatestStartMs;
        return expiry.arrivedMs - latestStartMs - qMax<qint64>(0, waits - lengthMs);
    }
    qint64 coreWaitAtStartMs() const { return m_coreWaitAtStartMs; }

    // The calling thread's waits for a core so far.
    static qint64 coreWaitMs() { return GuiThreadGapProbe::waitedForACoreNs() / 1000000; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_timer || event->type() != QEvent::Timer)
            return false;
        Expiry expiry;
        expiry.arrivedMs = m_clock.elapsed();
        expiry.coreWaitArrivedMs = coreWaitMs();
        // The timer handles the event here, so that the end of its
        // handling is known; the event goes no further.
        QObject* timer = m_timer;
        timer->event(event);
        expiry.handledMs = m_clock.elapsed();
        expiry.coreWaitHandledMs = coreWaitMs();
        m_expiries << expiry;
        return true;
    }

private:
    // What is wrong with the k-th expiry: it came before earliestMs
    // (counted from fromMs in the text), or more than lengthMs +
    // kLoadedLatenessMs after latestStartMs, less the waits for a core.
    QString expiryFault(qsizetype k, qint64 fromMs, qint64 earliestMs, qint64 latestStartMs,
                        qint64 coreWaitAtLatestStartMs, qint64 lengthMs) const
    {
        const qint64 arrived = m_expiries[k - 1].arrivedMs;
        if (arrived < earliestMs)
            return QStringLiteral("expiry %1 early: %2 ms after the start").arg(k).arg(arrived - fromMs);
        const qint64 late = lateness(k, latestStartMs, coreWaitAtLatestStartMs, lengthMs);
        if (late > lengthMs + kLoadedLatenessMs)
            return QStringLiteral("expiry %1 late: %2 ms after the one before (%3 ms with the waits for a core)")
                .arg(k)
                .arg(late)
                .arg(arrived - latestStartMs);
        return {};
    }

    QPointer<QTimer> m_timer;
    const QElapsedTimer& m_clock;
    const qint64 m_coreWaitAtStartMs;
    QList<Expiry> m_expiries;
};
