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
    QPointer<QTimer> m_timer;
    const QElapsedTimer& m_clock;
    QList<Expiry> m_expiries;
};
