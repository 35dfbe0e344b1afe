#include "media/avi/ExportRangeReach.h"

#include <algorithm>

void ExportRangeReach::setRange(int startSeconds, int endSeconds)
{
    m_startSeconds = startSeconds;
    m_lengthSeconds = endSeconds - startSeconds;
    if (m_started)
        m_reachedMs = intoRange(m_placeMs);
}

void ExportRangeReach::setPictureTime(int64_t pictureMs, int64_t jumpBoundMs)
{
    m_pictureMs = std::max<int64_t>(pictureMs, 1);
    m_jumpBoundMs = std::max<int64_t>(jumpBoundMs, m_pictureMs);
}

int64_t ExportRangeReach::rangeEndMs() const
{
    return (int64_t(m_startSeconds.load()) + std::max(m_lengthSeconds.load(), 1)) * 1000 - 1;
}

// Without a range every time is within it.
bool ExportRangeReach::withinRange(int64_t ms) const
{
    return m_lengthSeconds <= 0 || (ms >= rangeStartMs() && ms <= rangeEndMs());
}

int64_t ExportRangeReach::intoRange(int64_t ms) const
{
    return m_lengthSeconds <= 0 ? ms : std::clamp(ms, rangeStartMs(), rangeEndMs());
}

void ExportRangeReach::note(int64_t stampMs)
{
    int64_t place = 0;
    if (!m_started) {
        // The first picture may be the key frame a little before the range;
        // one far from it carries a clock that is off: the range's start.
        const bool nearRange = m_lengthSeconds <= 0
            || (stampMs >= rangeStartMs() - m_jumpBoundMs && stampMs <= rangeEndMs() + m_jumpBoundMs);
        place = nearRange ? stampMs : rangeStartMs();
        m_started = true;
    } else {
        const int64_t step = stampMs - m_lastStampMs;
        if (step >= 0 && step <= m_jumpBoundMs)
            place = m_placeMs + step;  // recorded time that passed
        else if (step > 0 && withinRange(stampMs) && stampMs > m_placeMs
                 && (m_lengthSeconds <= 0 || stampMs < lastSecondStartMs()))
            place = stampMs;  // the next recording in the range
        else
            place = m_placeMs + m_pictureMs;  // the clock jumped; the recording went on
    }
    m_lastStampMs = stampMs;
    m_placeMs = place;
    m_placeSeen = place;
    m_reachedMs = intoRange(place);
}

void ExportRangeReach::carryFrom(const ExportRangeReach& previous)
{
    m_started = previous.m_started;
    m_lastStampMs = previous.m_lastStampMs;
    m_placeMs = previous.m_placeMs;
    m_placeSeen = previous.m_placeSeen.load();
    m_reachedMs = previous.m_reachedMs.load();
}

int ExportRangeReach::progress() const
{
    const int64_t reached = m_reachedMs;
    const int64_t length = m_lengthSeconds;
    if (reached == 0 || length <= 0)
        return 0;
    const int64_t progress = ((reached / 1000 - m_startSeconds) * 10000 + 10000) / length;
    return int(std::clamp<int64_t>(progress, 0, 10000));
}
