/*
 * Tests cover by subtracting the added rectangles from the target and seeing whether anything is
 * left.
 */
#include "live/window/RectCover.h"

#include <QRegion>

void RectCover::start(const QRect& target)
{
    m_asked.clear();
    m_asked.push_back(target);
}

void RectCover::add(const QRect& rect) { m_asked.push_back(rect); }

bool RectCover::covered()
{
    // Order counts: the same rectangles added in another order are worked out again.
    if (m_known && m_asked == m_last)
        return m_lastAnswer;
    m_lastAnswer = workOut(m_asked);
    m_last = m_asked;  // storage reused: no allocation once the sizes settle
    m_known = true;
    return m_lastAnswer;
}

bool RectCover::workOut(const std::vector<QRect>& asked)
{
    if (asked.empty())
        return false;
    QRegion uncovered(asked.front());
    // Stops early once nothing is left; an empty target counts as covered.
    for (size_t i = 1; i < asked.size() && !uncovered.isEmpty(); ++i)
        uncovered -= asked[i];
    return uncovered.isEmpty();
}
