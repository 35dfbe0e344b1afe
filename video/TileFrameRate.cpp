/*
 * Turns successive readings of a frame counter into a rate, remembering the last reading between
 * calls.
 */
#include "video/TileFrameRate.h"

float TileFrameRate::measure(uint32_t frames, uint32_t start, uint32_t end)
{
    const bool first = m_time == 0;
    // Unsigned subtraction survives a wrap: 5 - 4294967290 gives 11.
    const uint32_t counted = first ? frames : frames - m_frames;
    const uint32_t interval = end - (first ? start : m_time);
    float rate = interval != 0 ? float(counted * 1000u) / float(interval) : 0.0f;
    m_frames = frames;
    m_time = end;
    if (rate > 35.0f || !(rate > 0.0f))
        rate = 0.0f;
    return rate;
}
