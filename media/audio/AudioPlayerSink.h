#pragma once
// What a stream needs of the process's audio player: its current channel,
// its 30-slot ring, and the pause handshake used while an export switches
// files. The audio player implements it; tests use a fake.

#include "media/frame/MediaFrameData.h"

// Told by the audio player that its ring has come down to the number of
// entries it watched for. Called in the player's thread with the player's
// lock held: it may post, and must do no more.
class SoundRoomWatcher {
public:
    virtual void soundQueueHasRoom() = 0;

protected:
    ~SoundRoomWatcher() = default;
};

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

    // The watcher is told once (in the player's thread) when the ring holds
    // no more than `entries` entries. False, with nothing watched, when it
    // holds no more already. One watcher at a time: another one replaces it,
    // and the one replaced is told at once.
    virtual bool watchForRoom(int entries, SoundRoomWatcher* watcher) = 0;
    // The watcher is told nothing more; a call in progress has ended on return.
    virtual void stopWatchingForRoom(SoundRoomWatcher* watcher) = 0;
};
