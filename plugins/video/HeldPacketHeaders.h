#pragma once
// The headers of the packets a decoder has been given, by the sequence
// number each packet was sent under (as its pts), so that a picture the
// decoder gives out later, after reordering, is told under its own packet's
// header. Holds the last Capacity packets: more than any decoder holds back.

#include "media/frame/MediaFrameData.h"

#include <array>
#include <cstdint>

class HeldPacketHeaders {
public:
    static constexpr int Capacity = 64;

    // The sequence number of the packet being sent, and its header kept.
    int64_t add(const MediaFrameHeader& header)
    {
        const int64_t sequence = m_next++;
        Entry& entry = m_entries[size_t(sequence % Capacity)];
        entry.sequence = sequence;
        entry.header = header;
        return sequence;
    }

    // The header of the packet sent under sequence; null when it is not
    // one of the packets kept.
    const MediaFrameHeader* find(int64_t sequence) const
    {
        if (sequence < 0 || sequence >= m_next)
            return nullptr;
        const Entry& entry = m_entries[size_t(sequence % Capacity)];
        return entry.sequence == sequence ? &entry.header : nullptr;
    }

private:
    struct Entry {
        int64_t sequence = -1;
        MediaFrameHeader header{};
    };
    std::array<Entry, Capacity> m_entries{};
    int64_t m_next = 0;
};
