#pragma once
// Where the control bar's controls go on a screen of a given width. The
// controls keep their design size; the left group keeps its design place
// (the buttons from Panel on 16 pixels further right), the right group is
// anchored to the right edge, and the page list, the sequential buttons and
// the lines around them follow the last laid-out layout button.

#include "live/panels/HPanelButtons.h"

struct HPanelGeometry {
    int width = 0;
    HPanelItemGeometry button[HPanelButtons::kButtonCount] = {};
    HPanelItemGeometry line[HPanelButtons::kLineCount] = {};
    HPanelItemGeometry combo = {};
    // Line 3 is never shown.
    bool lineShown[HPanelButtons::kLineCount] = {true, true, true, false, true};
};

namespace HPanelLayout {
// The working geometry for a bar `width` pixels wide, with the 16-tile
// button laid out or not.
HPanelGeometry compute(int width, bool sixteenChannelsLaidOut);
// The x of Panel and FullScreen in playback: 44 pixels right of live view.
constexpr int kPlaybackShift = 44;
}  // namespace HPanelLayout
