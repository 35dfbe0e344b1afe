/*
 * Turns the pictures seen in each tile into rates, latencies and skipped counts, by setting them
 * against the schedule of the same index. Values are gathered over all tiles, then sorted, because
 * percentile reads by position. With no time span or no tiles, the figures keep their defaults.
 */
#include "PacingFigures.h"

#include <algorithm>
#include <cmath>

namespace {

// The value below which the fraction `part` of the sorted values lie.
double percentile(const std::vector<double>& sorted, double part)
{
    if (sorted.empty())
        return NAN;
    // For 10 values, part 0.5 takes index 5 and part 0.9 index 9; the cap keeps a part of 1 inside
    // the vector.
    const size_t at = std::min(sorted.size() - 1, size_t(part * double(sorted.size())));
    return sorted[at];
}

}  // namespace

PacingFigures pacingFigures(const TileCodeLooks& looks, const std::vector<FrameSchedule>& schedules)
{
    PacingFigures figures;
    const double seconds = (looks.lastMs - looks.firstMs) / 1000.0;
    if (seconds <= 0 || looks.tiles.empty())
        return figures;
    figures.looksPerSecond = looks.looks / seconds;
    std::vector<double> shownPerSecond;
    std::vector<double> latencies;
    std::vector<double> intervals;
    double sent = 0;
    for (size_t i = 0; i < looks.tiles.size(); ++i) {
        const FrameSchedule& schedule = schedules[i];
        const std::vector<ShownPicture>& shown = looks.tiles[i];
        // The first picture seen may have been on the screen before the
        // looks began: it is neither counted nor timed.
        const int counted = std::max(0, int(shown.size()) - 1);
        shownPerSecond.push_back(counted / seconds);
        sent += double(schedule.dueBetween(looks.firstMs, looks.lastMs));
        // The double modulo handles the clip's loop: in a clip of 60, going from frame 58 to 1 is
        // a step of 3, so 59 and 0 were skipped. A jump of exactly one whole clip gives step 0 and
        // goes unnoticed.
        for (size_t p = 1; p < shown.size(); ++p) {
            // The clip frames stepped over between two pictures shown.
            const int step = ((shown[p].frame - shown[p - 1].frame) % schedule.clipFrames + schedule.clipFrames)
                % schedule.clipFrames;
            figures.skipped += std::max(0, step - 1);
            for (int over = 1; over < step; ++over) {
                const int frame = (shown[p - 1].frame + over) % schedule.clipFrames;
                // With a key frame every 30 pictures, this matches clip frames 0, 1, 2, 30, 31 and
                // 32.
                if (frame % std::max(schedule.keyFrameGap, 1) <= 2)
                    ++figures.skippedNearKeyFrame;
            }
            if (step > 0)
                ++figures.steps[std::min(step, 4) - 1];
            intervals.push_back(shown[p].seenMs - shown[p - 1].seenMs);
            const double due = schedule.lastDueOf(shown[p].frame, shown[p].seenMs);
            if (!std::isnan(due))
                latencies.push_back(shown[p].seenMs - due);
        }
    }
    std::sort(shownPerSecond.begin(), shownPerSecond.end());
    std::sort(latencies.begin(), latencies.end());
    figures.sentPerSecond = sent / double(looks.tiles.size()) / seconds;
    figures.shownMedian = percentile(shownPerSecond, 0.5);
    figures.shownWorst = shownPerSecond.front();
    figures.latencyMedianMs = percentile(latencies, 0.5);
    figures.latencyP90Ms = percentile(latencies, 0.9);
    figures.latencyP99Ms = percentile(latencies, 0.99);
    // Skipped pictures rank behind every measured latency. With 10 latencies and 4 skipped, index
    // 7 is still a real value; with 10 skipped, index 10 is past the end and the median is
    // infinite.
    const size_t all = latencies.size() + size_t(figures.skipped);
    figures.latencyMedianOfAllMs = all / 2 < latencies.size() ? latencies[all / 2] : INFINITY;
    std::sort(intervals.begin(), intervals.end());
    figures.intervalMedianMs = percentile(intervals, 0.5);
    figures.intervalP90Ms = percentile(intervals, 0.9);
    return figures;
}
