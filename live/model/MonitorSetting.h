#pragma once
// The live view's settings record as the window keeps it: the layout in
// force, the page and selected tile of each layout, and the options the
// window reads. A session starts with these values (the 16-tile layout)
// until the live-view settings are read from the settings file.

#include "live/model/TileLayouts.h"

#include <atomic>

struct MonitorSetting {
    int nVideoWinLayout = kSixteenTileLayout;
    int nPrevVideoWinLayout = kSixteenTileLayout;
    int nSelectedPage[kLiveLayoutCount] = {};
    int nSelectedChannel[kLiveLayoutCount] = {};
    bool bAudioOn = true;
    // Read by the tiles' title-bar drawing through the window.
    std::atomic<bool> bEventHighlight{false};
    bool bAutoSwitch = false;
    int nAutoSwitchTime = 5;  // seconds
    bool bDisplayNoPermission = true;
    bool bDisplayNoCofiguration = true;
};
