#pragma once
// The fixed part of an ADTS header: enough to find where the first frame of
// a payload ends and what the stream says about itself.

#include <cstddef>
#include <cstdint>

struct AdtsFrame {
    static constexpr size_t HeaderLength = 7;

    size_t frameLength = 0;      // header included
    unsigned profile = 0;        // 0 = Main, 1 = LC, 2 = SSR
    unsigned channelConfig = 0;  // 0 = given in the stream, 1 = mono, 2 = stereo, ...
    unsigned sampleRateIndex = 0;

    // Reads the header at data; false when there is no complete ADTS frame
    // within length bytes.
    bool parse(const uint8_t* data, size_t length);

    // Whether two frames are coded alike: the same profile, sample rate and
    // channel configuration, so that one decoder takes both.
    bool sameSettingsAs(const AdtsFrame& other) const
    {
        return profile == other.profile && sampleRateIndex == other.sampleRateIndex
            && channelConfig == other.channelConfig;
    }
};
