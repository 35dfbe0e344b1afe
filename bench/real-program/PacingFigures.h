#pragma once
// The pacing of the live view from the looks at its tiles: the pictures
// each tile showed a second against those the simulator sent it, and the
// time from a picture's sending to its first look on the screen.

#include "FrameSchedule.h"
#include "TileCodeWatch.h"

#include <vector>

struct PacingFigures {
    double sentPerSecond = 0;  // a tile, by the simulator's schedule
    double shownMedian = 0;    // a second, the median tile
    double shownWorst = 0;     // a second, the tile that showed fewest
    // Pictures stepped over between two pictures seen, all tiles together.
    int skipped = 0;
    // Of those, the pictures that are a key frame or one of the two after
    // it: a key frame takes longest to send and decode, and can push its
    // picture past its tick.
    int skippedNearKeyFrame = 0;
    // How often the clip frame stepped on by 1, 2, 3, and 4 or more between
    // two pictures seen in a tile.
    int steps[4] = {};
    // The time between two pictures seen in a tile: the screen's real
    // picture period.
    double intervalMedianMs = 0;
    double intervalP90Ms = 0;
    double latencyMedianMs = 0;
    double latencyP90Ms = 0;
    double latencyP99Ms = 0;
    // The median over the pictures shown and those stepped over, a picture
    // never shown counting as later than any shown (infinite when they are
    // half or more): a screen that draws its late pictures over looks
    // quick by the median of those shown alone.
    double latencyMedianOfAllMs = 0;
    double looksPerSecond = 0;
};

// schedules: the schedule of tile i's channel for each tile i.
PacingFigures pacingFigures(const TileCodeLooks& looks, const std::vector<FrameSchedule>& schedules);
