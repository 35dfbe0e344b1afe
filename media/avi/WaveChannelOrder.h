#pragma once
// Decoded sound in the channel order of an AVI file's PCM stream, WAVE's
// (FL, FR, FC, LFE, BL, BR, FLC, FRC, BC, SL, SR). The AAC decoder gives the
// channels in the order of the stream's elements, the centre first: C, L, R,
// Ls, Rs, LFE for 5.1. Mono and stereo are the same in both orders.

#include <cstddef>
#include <cstdint>

// Whether the decoder's order of so many channels differs from WAVE's. True
// for the counts of AAC's channel configurations 3 to 7 (3, 4, 5, 6 and 8
// channels); other counts have no known decoder order and stay as they are.
bool decoderOrderDiffersFromWave(int channels);

// Copies `length` bytes of interleaved samples (`channels` of
// `bytesPerSample` bytes a frame) from `in` to `out` in WAVE order. A
// partial last frame is copied as it is.
void decoderToWaveOrder(const uint8_t* in, uint8_t* out, size_t length, int channels, int bytesPerSample);
