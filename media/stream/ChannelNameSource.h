#pragma once
// The channel records a live stream reads its channel name from. The status
// agent's channel list implements it; the name is copied out under the
// source's own lock, so no record pointer outlives the call.

#include <cstddef>

class ChannelNameSource {
public:
    virtual ~ChannelNameSource() = default;
    // Copies the channel's name (UTF-8, terminated, cut to size - 1); false
    // when the channel lies beyond the list.
    virtual bool copyChannelName(int channel, char* buffer, size_t size) const = 0;
};
