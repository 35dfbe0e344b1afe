/*
 * Sets a borrowed QTimer up once, then restarts it only while it runs at another interval; a
 * stopped timer stays stopped.
 */
#include "core/RepaintTicks.h"

#include <QTimer>

RepaintTicks::RepaintTicks(QTimer* timer) : m_timer(timer)
{
    if (!m_timer)
        return;
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setSingleShot(false);
}

void RepaintTicks::holdPeriod(int periodMs) const
{
    if (m_timer && m_timer->isActive() && m_timer->interval() != periodMs)
        m_timer->start(periodMs);
}
