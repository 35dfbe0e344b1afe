/*
 * Queues copies of audio frames in a circular array: append fills the slot at the write index,
 * popFront frees the slot at the read index, and equal indices mean empty.
 */
#include "media/audio/AudioRing.h"

#include "core/DebugLog.h"
#include "media/frame/MediaFrame.h"

#include <new>

AudioQueueData::~AudioQueueData() { MediaFrame::destroy(record); }

bool AudioRing::append(const MediaFrameData& frame, int channel)
{
    // Full is write 29 with read 0, or write just behind read: one more step would make the
    // indices equal, which reads as empty.
    if (m_write == Slots - 1 && m_read == 0) {
        DebugOutput("The audio decoder queue is full--1\n");
        return false;
    }
    if (m_write + 1 == m_read) {
        DebugOutput("The audio decoder queue is full--2\n");
        return false;
    }
    auto* entry = new (std::nothrow) AudioQueueData;
    if (entry)
        entry->record = MediaFrame::duplicate(frame);
    if (!entry || !entry->record) {
        delete entry;
        DebugOutput("create decoder queue have not enough memory\n");
        return false;
    }
    entry->channel = channel;
    delete m_slots[m_write];
    m_slots[m_write] = entry;
    m_write = (m_write + 1) % Slots;
    return true;
}

void AudioRing::popFront()
{
    if (empty())
        return;
    delete m_slots[m_read];
    m_slots[m_read] = nullptr;
    m_read = (m_read + 1) % Slots;
}

void AudioRing::clear()
{
    while (!empty())
        popFront();
}
