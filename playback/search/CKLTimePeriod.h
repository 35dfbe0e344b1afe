#pragma once
// A span of two time stamps (signed 64-bit milliseconds since 1970); (0, 0)
// is the empty span.

#include <string>

class CKLTimePeriod {
public:
    // Two spans whose gap is at most this long count as adjacent.
    static constexpr long long kAdjacentGapMs = 60000;

    CKLTimePeriod() = default;
    CKLTimePeriod(long long start, long long end);
    virtual ~CKLTimePeriod() = default;
    CKLTimePeriod(const CKLTimePeriod&) = default;
    CKLTimePeriod& operator=(const CKLTimePeriod&) = default;

    void Set(long long start, long long end);
    bool IsEmpty() const { return m_start == 0 && m_end == 0; }

    // Differences: of the starts, of the ends (an empty end counts as the
    // start), and of this span's end and the other's start.
    long long CompareStart(const CKLTimePeriod& other) const;
    long long CompareEnd(const CKLTimePeriod& other) const;
    long long CompareEndToStart(const CKLTimePeriod& other) const;
    // The spans overlap or lie at most kAdjacentGapMs apart.
    bool IsAdjacent(const CKLTimePeriod& other) const;
    // The span shares at least one moment with start..end.
    bool IsOverlapped(long long start, long long end) const;
    // Widens this span to the smallest one covering both (an empty span
    // takes the other as it is, an empty other changes nothing); true when
    // the two were adjacent.
    bool Add(const CKLTimePeriod& other);
    // "<start> ~ <end>" with the texts of CKLTime::TimeStampToString.
    std::string TimePeriodToString() const;

    long long m_start = 0;
    long long m_end = 0;

private:
    long long effectiveEnd() const { return m_end == 0 ? m_start : m_end; }
};
