#pragma once
// The live view's settings record as the window keeps it: the layout in
// force, the page and selected tile of each layout, and the options. A
// session starts with these values (the 16-tile layout) until the live-view
// settings are read from the settings file (MonitorSettingFile.h), whose
// defaults differ where the file's keys say so.

#include "live/model/TileLayouts.h"

#include <atomic>
#include <string>

struct MonitorSetting {
    int nAutoSwitchTime = 5;  // seconds
    int nVideoWinLayout = kSixteenTileLayout;
    int nPrevVideoWinLayout = kSixteenTileLayout;
    int nSnapshotType = 0;
    std::string szSnapshotPath;
    bool bAutoSwitch = false;
    bool bAskSnapshotPath = false;
    // Read by the tiles' title-bar drawing through the window.
    std::atomic<bool> bEventHighlight{false};
    bool bDisplayNoPermission = true;
    bool bDisplayNoCofiguration = true;
    bool bEventNotification = true;
    bool bAudioOn = true;
    bool bMicrophoneOn = false;
    bool bEventBuzzer = true;
    bool bCpuDisplay = true;
    bool bOneDigitalZoom = true;
    bool bPopOutDialog = false;
    int nSelectedPage[kLiveLayoutCount] = {};
    int nSelectedChannel[kLiveLayoutCount] = {};
};
