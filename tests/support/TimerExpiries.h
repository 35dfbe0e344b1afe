#pragma once
// When a QTimer expired, on the test's clock: for each expiry the moment it
// reached the timer (before its owner did anything with it) and the moment
// the owner had handled it. The tests labelled slow check a timer's real
// length with it: the owner's own work around the timer (a command sent and
// its reply waited for) is not counted in the timer's length.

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
    };

    TimerExpiries(QTimer* timer, const QElapsedTimer& clock) : m_timer(timer), m_clock(clock)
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
        for (qsizetype k = 1; k <= m_expiries.size(); ++k) {
            const QString fault =
                expiryFault(k, startedAfter, startedAfter + k * coarseTimerEarliestMs(lengthMs), previous, lengthMs);
            if (!fault.isEmpty())
                return fault;
            previous = m_expiries[k - 1].handledMs;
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
        for (qsizetype k = 1; k <= m_expiries.size() && k <= lengthsMs.size(); ++k) {
            const qint64 length = lengthsMs[k - 1];
            const QString fault =
                expiryFault(k, earliestStart, earliestStart + coarseTimerEarliestMs(length), latestStart, length);
            if (!fault.isEmpty())
                return fault;
            earliestStart = m_expiries[k - 1].arrivedMs;
            latestStart = m_expiries[k - 1].handledMs;
        }
        return {};
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_timer || event->type() != QEvent::Timer)
            return false;
        Expiry expiry;
        expiry.arrivedMs = m_clock.elapsed();
        // The timer handles the event here, so that the end of its
        // handling is known; the event goes no further.
        QObject* timer = m_timer;
        timer->event(event);
        expiry.handledMs = m_clock.elapsed();
        m_expiries << expiry;
        return true;
    }

private:
    // What is wrong with the k-th expiry: it came before earliestMs
    // (counted from fromMs in the text), or more than lengthMs +
    // kLoadedLatenessMs after latestStartMs.
    QString expiryFault(qsizetype k, qint64 fromMs, qint64 earliestMs, qint64 latestStartMs, qint64 lengthMs) const
    {
        const qint64 arrived = m_expiries[k - 1].arrivedMs;
        if (arrived < earliestMs)
            return QStringLiteral("expiry %1 early: %2 ms after the start").arg(k).arg(arrived - fromMs);
        if (arrived - latestStartMs > lengthMs + kLoadedLatenessMs)
            return QStringLiteral("expiry %1 late: %2 ms after the one before").arg(k).arg(arrived - latestStartMs);
        return {};
    }

    QPointer<QTimer> m_timer;
    const QElapsedTimer& m_clock;
    QList<Expiry> m_expiries;
};
