/*
 * Reduces the recordings to one figure, the start of the last second they cover inside the range,
 * and measures every later stop of the data against it. start() sets that figure and clears the
 * counts. The later calls answer with a Step and move the state, and once the run is no longer
 * under way they change nothing.
 */
#include "playback/export/ExportRun.h"

#include <algorithm>

void ExportRun::start(const std::vector<Extent>& recordings, long long rangeStartMs, long long rangeEndMs)
{
    *this = ExportRun();
    m_state = State::Running;
    long long last = -1;
    for (const Extent& recording : recordings) {
        const long long from = std::max(recording.startMs, rangeStartMs);
        // The range's end is exclusive, so its last millisecond is rangeEndMs - 1; a recording
        // outside the range gives from > to and is skipped.
        const long long to = std::min(recording.endMs, rangeEndMs - 1);
        if (from <= to)
            last = std::max(last, to);
    }
    // A last millisecond of 12345 gives 12000, so a last picture at 12000 or later makes the
    // export whole.
    m_lastSecondMs = last < 0 ? -1 : last - last % 1000;
}

bool ExportRun::isWhole(long long lastPictureMs) const
{
    return m_lastSecondMs >= 0 && lastPictureMs >= m_lastSecondMs;
}

// Only the latest place is remembered: a different one starts again at 1, while m_restarts adds up
// both kinds. The fourth try in a row at one place is refused, and a refusal leaves the counts as
// they were.
bool ExportRun::mayRestart(PlaceCount& count, long long place)
{
    const int times = place == count.place ? count.times + 1 : 1;
    if (times > kMaxToOnePlace || m_restarts >= kMaxRestarts)
        return false;
    count.place = place;
    count.times = times;
    ++m_restarts;
    return true;
}

ExportRun::Step ExportRun::endOrFail(long long lastPictureMs)
{
    const bool whole = isWhole(lastPictureMs);
    m_state = whole ? State::Ended : State::Failed;
    return whole ? Step::End : Step::Fail;
}

ExportRun::Step ExportRun::dataRestarted(long long lastPictureMs)
{
    if (!underWay())
        return Step::AsItIs;
    if (mayRestart(m_goneBack, lastPictureMs)) {
        m_state = State::GoingBack;
        return Step::GoBack;
    }
    // Sent back there as often as allowed: a whole export asks on as it is
    // (the recorder ends its data), a short one fails.
    if (isWhole(lastPictureMs))
        return Step::AsItIs;
    m_state = State::Failed;
    return Step::Fail;
}

ExportRun::Step ExportRun::resumed(bool done, long long lastPictureMs)
{
    if (!underWay())
        return Step::AsItIs;
    if (done) {
        m_state = State::Running;
        return Step::AsItIs;
    }
    return endOrFail(lastPictureMs);
}

ExportRun::Step ExportRun::sessionEnded(long long lastPictureMs)
{
    if (!underWay())
        return Step::AsItIs;
    // isWhole() is asked first, so a whole export uses up no restart.
    if (!isWhole(lastPictureMs) && mayRestart(m_wentOn, lastPictureMs)) {
        m_state = State::GoingOn;
        return Step::GoOn;
    }
    return endOrFail(lastPictureMs);
}
