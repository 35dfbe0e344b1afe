#pragma once
// The audio player's ring of 30 queued audio frames. One slot always stays
// free, so 29 entries fit. The ring takes no lock of its own: the player
// reads and changes it only under its mutex.

#include "media/frame/MediaFrameData.h"

// One queued audio frame: the ring's own copy of the stream's record and
// payload, and the channel of the stream that queued it.
struct AudioQueueData {
    MediaFrameData* record = nullptr;
    int channel = -1;

    AudioQueueData() = default;
    ~AudioQueueData();
    AudioQueueData(const AudioQueueData&) = delete;
    AudioQueueData& operator=(const AudioQueueData&) = delete;
};

class AudioRing {
public:
    static constexpr int Slots = 30;

    AudioRing() = default;
    ~AudioRing() { clear(); }
    AudioRing(const AudioRing&) = delete;
    AudioRing& operator=(const AudioRing&) = delete;

    // Appends a copy of the record (with its own payload) for the channel;
    // false, with its log line, when the ring is full or memory is short.
    bool append(const MediaFrameData& frame, int channel);
    bool empty() const { return m_write == m_read; }
    // Entries waiting, counted cyclically over the slots.
    int count() const { return (m_write - m_read + Slots) % Slots; }
    // The entry at the read index; null when empty.
    AudioQueueData* front() const { return empty() ? nullptr : m_slots[m_read]; }
    // Frees the entry at the read index and advances past it.
    void popFront();
    // Frees every entry.
    void clear();

    int writeIndex() const { return m_write; }
    int readIndex() const { return m_read; }

private:
    AudioQueueData* m_slots[Slots] = {};
    int m_write = 0;
    int m_read = 0;
};
