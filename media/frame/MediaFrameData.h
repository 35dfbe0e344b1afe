#pragma once
// The frame record shared by the client and every codec plug-in. Plug-ins
// built separately read and write it in place, so its layout is fixed to the
// byte (checked below). This header is plain C++ with no Qt so plug-ins can
// include it.

#include <cstddef>
#include <cstdint>

// The recorder's 56-byte little-endian frame header, byte for byte.
struct MediaFrameHeader {
    char tag[4];               // four-character codec tag
    uint32_t keyFrame;         // 1 for a key frame
    uint32_t width;            // picture width (video)
    uint32_t height;           // picture height (video)
    int64_t timeStamp;         // milliseconds since 1970, UTC calendar
    char channelName[24];      // NUL-terminated when it fits (may lack the NUL)
    uint32_t extensionLength;  // bytes of extension; 1 = audio extension consumed
    uint32_t payloadLength;    // bytes of payload, extension included on the wire
};

struct MediaFrameData {
    unsigned char* payload;  // owned, new[]; freed with the record
    unsigned char* output;   // decoder output buffer; never owned
    uint32_t codecId;        // one bit per codec; 0 while the header is read
    uint32_t reserved20;
    uint32_t decodeOption;    // 1 during an export or for 0x100000, else 3
    int32_t outputFormat;     // written by the decoder (see MediaOutputFormat)
    MediaFrameHeader header;  // the wire header
    uint32_t sampleRate;      // audio extension: Hz
    uint16_t bitsPerSample;   // audio extension
    uint16_t channels;        // audio extension
    unsigned char reserved96[52];
    uint32_t outputLength;  // audio: capacity in, length out; video: 0
    uint32_t outputSampleRate;
    uint16_t outputBitsPerSample;
    uint16_t outputChannels;
};

// Output formats a decoder writes into MediaFrameData::outputFormat.
namespace MediaOutputFormat {
constexpr int32_t fourCC(char a, char b, char c, char d)
{
    return int32_t(uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16
                   | uint32_t(uint8_t(d)) << 24);
}
constexpr int32_t BGR24 = 1;
constexpr int32_t Bits32 = 2;
constexpr int32_t RGB16 = 3;
constexpr int32_t I420 = fourCC('I', '4', '2', '0');
constexpr int32_t YUY2 = fourCC('Y', 'U', 'Y', '2');
constexpr int32_t PCM = 0x800;
}

static_assert(sizeof(void*) == 8, "the plug-in interface is defined for 64-bit builds");
static_assert(sizeof(MediaFrameHeader) == 56);
static_assert(offsetof(MediaFrameHeader, tag) == 0);
static_assert(offsetof(MediaFrameHeader, keyFrame) == 4);
static_assert(offsetof(MediaFrameHeader, width) == 8);
static_assert(offsetof(MediaFrameHeader, height) == 12);
static_assert(offsetof(MediaFrameHeader, timeStamp) == 16);
static_assert(offsetof(MediaFrameHeader, channelName) == 24);
static_assert(offsetof(MediaFrameHeader, extensionLength) == 48);
static_assert(offsetof(MediaFrameHeader, payloadLength) == 52);

static_assert(sizeof(MediaFrameData) == 160);
static_assert(offsetof(MediaFrameData, payload) == 0);
static_assert(offsetof(MediaFrameData, output) == 8);
static_assert(offsetof(MediaFrameData, codecId) == 16);
static_assert(offsetof(MediaFrameData, reserved20) == 20);
static_assert(offsetof(MediaFrameData, decodeOption) == 24);
static_assert(offsetof(MediaFrameData, outputFormat) == 28);
static_assert(offsetof(MediaFrameData, header) == 32);
static_assert(offsetof(MediaFrameData, header) + offsetof(MediaFrameHeader, payloadLength) == 84);
static_assert(offsetof(MediaFrameData, sampleRate) == 88);
static_assert(offsetof(MediaFrameData, bitsPerSample) == 92);
static_assert(offsetof(MediaFrameData, channels) == 94);
static_assert(offsetof(MediaFrameData, reserved96) == 96);
static_assert(offsetof(MediaFrameData, outputLength) == 148);
static_assert(offsetof(MediaFrameData, outputSampleRate) == 152);
static_assert(offsetof(MediaFrameData, outputBitsPerSample) == 156);
static_assert(offsetof(MediaFrameData, outputChannels) == 158);
