#pragma once
// What the playback bar reads of the screen it serves when it brings its
// controls in line. The playback window implements it and hands itself to
// the bar. GUI thread.

struct PlaybackBarState {
    int playMode = 0;  // 0 closed, 1 paused, 2 playing
    int speed = 0;     // the stream's speed step
    bool backward = false;
    bool digitalZoom = false;
    bool playable = false;  // a play range is stored
    bool audioOn = false;
};

class PlaybackBarHost {
public:
    virtual ~PlaybackBarHost() = default;
    virtual PlaybackBarState playbackBarState() const = 0;
};
