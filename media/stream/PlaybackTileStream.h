#pragma once
// What a playback tile reads of its playback stream beyond the stream base.
// The playback stream (QBasePlaybackStream) derives from QBaseStream and from
// this interface; the tile finds it with a cast. The title bar is drawn in
// the decoding thread with every frame, so these are read from that thread:
// the stream keeps them in atomics.

class PlaybackTileStream {
public:
    enum State { Closed = 0, Opened = 1, Getting = 2, Playing = 3, Paused = 4 };

    virtual ~PlaybackTileStream() = default;

    virtual int sessionState() const = 0;
    // The speed the recorder last accepted: 0 normal, 1 to 5 the faster steps.
    virtual int speedLevel() const = 0;
    // 0 forward, any other value backward.
    virtual int playDirection() const = 0;
};
