#pragma once
// Rubo chunk framing: some recorders wrap a frame's payload in chunks (a
// big-endian length, a four-character type, header words, then payload).
// These turn such payloads into what the decoders expect, and write the ADTS
// header in front of AAC frames. Every chunk is checked against the bounds of
// the input before it is read.

#include <cstddef>
#include <cstdint>

enum TRuboVideoType { RuboVideoJpeg = 0, RuboVideoMp4v = 1, RuboVideoOther = 2 };

namespace Rubo {
constexpr int MaxVideoInput = 1 << 20;  // also the size of the joined output
constexpr int AdtsHeaderSize = 7;
// Sample rate and channels given to AAC that comes without chunk framing.
constexpr unsigned long BareAacChannels = 2;
constexpr unsigned long BareAacSampleRate = 16000;
}

// Joins the chunk payloads of source into destination (at most capacity
// bytes); returns the bytes written. kind gets the type of the last chunk.
int rubo_conv_to_standard(const unsigned char* source, int length, unsigned char* destination, int capacity,
                          TRuboVideoType& kind);

// The 7-byte ADTS header (no CRC, AAC LC) for dataLength bytes of AAC data.
void addADTSHeader(unsigned char* header, unsigned long dataLength, unsigned long channels, unsigned long sampleRate);

// The joined video payload in a new[] array of Rubo::MaxVideoInput bytes
// (the rest zero); null on bad arguments, oversize input, a nested call or no
// memory. outCodecId: 0x20000 "mp4v", 0x1000000 "jpeg", 0x40000 other.
char* ruboVideoToStandard(const char* data, int length, int* outLength, unsigned* outCodecId);

// The converted audio payload in a new[] array (first chunk only); null on
// failure (outLength 0; codecId -1 when a chunk was refused). channels and
// sampleRate may be null.
char* ruboAudioToStandard(const char* data, int length, int* outLength, unsigned* codecId, int* channels,
                          int* sampleRate);
