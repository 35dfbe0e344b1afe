#pragma once
// A fake-clock feed (tests/support/PacedPictureFeed.h) of the playback
// window's tile, run on the window's repaint timer and its catch-up timer.

#include "playback/window/PlaybackWin.h"
#include "tests/support/PacedPictureFeed.h"
#include "tests/support/ScreenTimers.h"

#include <memory>

namespace playbackwindow {

// Null when the window lacks one of the timers.
inline std::unique_ptr<PacedPictureFeed> pacedFeedWithCatchUp(PlaybackWin* window)
{
    QTimer* timer = screenTimer(window, "repaintTimer");
    QTimer* catchUp = screenTimer(window, "catchUpTimer");
    if (!timer || !catchUp)
        return nullptr;
    return std::make_unique<PacedPictureFeed>(window, timer, window->tile(), catchUp);
}

}  // namespace playbackwindow
