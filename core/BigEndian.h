#pragma once

#include <cstdint>

// Reads numbers stored most significant byte first, as the recorder's
// frame and chunk headers are.
inline uint16_t readBigEndian16(const unsigned char* p) { return uint16_t(p[0] << 8 | p[1]); }

inline uint32_t readBigEndian32(const unsigned char* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
