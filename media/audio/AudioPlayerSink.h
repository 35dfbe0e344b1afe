#pragma once
// What a stream needs of the process's audio player: its current channel,
// its 30-slot ring, and the pause handshake used while an export switches
// files. The audio player implements it; tests use a fake.

#include "media/frame/MediaFrameData.h"

class AudioPlayerSink {
public:
    virtual ~AudioPlayerSink() = default;
    virtual int currentChannel() const = 0;
    virtual void setCurrentChannel(int channel) = 0;
    // Drops the queued audio (bounded wait).
    virtual void clearQueue() = 0;
    // Entries waiting in the ring.
    virtual int queuedEntries() const = 0;
    // Appends a copy of the record (own copy of the payload) for the channel
    // and wakes the player; 0, or -1 when the ring is full or memory short.
    virtual int appendFrame(const MediaFrameData& frame, int channel) = 0;

    // Export handshake (decoding thread): ask the player to pause and wake it;
    // the player clears the request when it takes it and then waits.
    virtual void requestExportPause() = 0;
    virtual bool exportPausePending() const = 0;
    virtual void cancelExportPause() = 0;
    // Wakes a player that waits on its pause condition.
    virtual void resumeAfterExportPause() = 0;
};
