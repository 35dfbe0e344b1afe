/*
 * Compares and merges time spans. Most calculations go through effectiveEnd, which treats an end
 * of 0 as a span of a single moment at its start.
 */
#include "playback/search/CKLTimePeriod.h"

#include "playback/search/CKLTime.h"

#include <algorithm>

CKLTimePeriod::CKLTimePeriod(long long start, long long end) : m_start(start), m_end(end) {}

void CKLTimePeriod::Set(long long start, long long end)
{
    m_start = start;
    m_end = end;
}

long long CKLTimePeriod::CompareStart(const CKLTimePeriod& other) const { return m_start - other.m_start; }

long long CKLTimePeriod::CompareEnd(const CKLTimePeriod& other) const { return effectiveEnd() - other.effectiveEnd(); }

long long CKLTimePeriod::CompareEndToStart(const CKLTimePeriod& other) const { return effectiveEnd() - other.m_start; }

bool CKLTimePeriod::IsAdjacent(const CKLTimePeriod& other) const
{
    // Testing both directions makes the order of the spans irrelevant. For 1000..5000 and
    // 65000..70000 the gaps are 60000 and -69000, so they are adjacent; a start of 65001 would not
    // be.
    return other.m_start - effectiveEnd() <= kAdjacentGapMs && m_start - other.effectiveEnd() <= kAdjacentGapMs;
}

bool CKLTimePeriod::IsOverlapped(long long start, long long end) const
{
    return m_start <= end && start <= effectiveEnd();
}

bool CKLTimePeriod::Add(const CKLTimePeriod& other)
{
    if (other.IsEmpty())
        return false;
    if (IsEmpty()) {
        *this = other;
        return false;
    }
    const bool adjacent = IsAdjacent(other);
    // Computed before m_start changes, because effectiveEnd falls back on m_start when the end is
    // 0.
    const long long end = std::max(effectiveEnd(), other.effectiveEnd());
    m_start = std::min(m_start, other.m_start);
    m_end = end;
    return adjacent;
}

std::string CKLTimePeriod::TimePeriodToString() const
{
    return CKLTime::TimeStampToString(m_start) + " ~ " + CKLTime::TimeStampToString(m_end);
}
