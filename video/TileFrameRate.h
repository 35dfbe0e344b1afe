#pragma once
// The frame-rate figure of a tile's debug title: pictures drawn since the
// previous measurement (the first one counts from the screen's start time)
// per second. Counts and times are wrapping 32-bit values; a figure above
// 35 or not above 0 (a counter that went backwards, a too short interval)
// reads 0.

#include <cstdint>

class TileFrameRate {
public:
    // frames: the stream's drawn-frames counter; start and end in ms.
    float measure(uint32_t frames, uint32_t start, uint32_t end);

private:
    uint32_t m_frames = 0;
    uint32_t m_time = 0;
};
