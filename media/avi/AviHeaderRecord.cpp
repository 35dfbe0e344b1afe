/*
 * Builds the start of an AVI file as a zero-filled byte array with fields stored at fixed offsets,
 * so a field not written stays 0. The constructor lays out the lists with provisional counts,
 * setAudioFormat replaces the sound fields, and finish stores the final values over them. trailer
 * produces the bytes that follow the record; the two together are 2060 bytes long with or without
 * audio.
 */
#include "media/avi/AviHeaderRecord.h"

#include <cstring>

namespace {

// Offsets within the record.
constexpr uint32_t RiffSize = 4;
constexpr uint32_t HeaderListSize = 16;
constexpr uint32_t MicrosecondsPerFrame = 32;
constexpr uint32_t MaxBytesPerSecond = 36;
constexpr uint32_t Flags = 44;
constexpr uint32_t TotalFrames = 48;
constexpr uint32_t Streams = 56;
constexpr uint32_t SuggestedBuffer = 60;
constexpr uint32_t Width = 64;
constexpr uint32_t Height = 68;
// Rate divided by scale is the frame rate: the rate is fixed at 1,000,000 and finish stores the
// microseconds per frame as scale, so 40,000 gives 25 frames per second.
constexpr uint32_t VideoScale = 128;
constexpr uint32_t VideoRate = 132;
constexpr uint32_t VideoLength = 140;
constexpr uint32_t VideoBuffer = 144;
constexpr uint32_t VideoQuality = 148;
constexpr uint32_t VideoFrameRight = 160;
constexpr uint32_t VideoFrameBottom = 162;
constexpr uint32_t BitmapWidth = 176;
constexpr uint32_t BitmapHeight = 180;
constexpr uint32_t BitmapImageSize = 192;
// The audio offsets from here on lie beyond the 212 bytes of a record without audio. The put
// functions check no bounds, so m_withAudio must be tested before these are used.
constexpr uint32_t AudioScale = 252;
constexpr uint32_t AudioRate = 256;
constexpr uint32_t AudioLength = 264;
constexpr uint32_t AudioBuffer = 268;
constexpr uint32_t AudioSampleSize = 276;
constexpr uint32_t WaveChannels = 298;
constexpr uint32_t WaveRate = 300;
constexpr uint32_t WaveBytesPerSecond = 304;
constexpr uint32_t WaveBlockAlign = 308;
constexpr uint32_t WaveBits = 310;

constexpr char SoftwareName[] = "TORV KELOVAN VIDEO MJPEG";
// The name's 24 characters leave 4 zero bytes in the field.
constexpr uint32_t SoftwareFieldSize = 28;
constexpr uint32_t JunkEnd = 2040;  // the JUNK data ends 8 bytes before the data list

void store32(uint8_t* p, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(value >> (8 * i));
}

void storeTag(uint8_t* p, const char* tag) { std::memcpy(p, tag, 4); }

}

AviHeaderRecord::AviHeaderRecord(bool withAudio, uint32_t width, uint32_t height)
    : m_withAudio(withAudio), m_bytes(withAudio ? WithAudioSize : VideoOnlySize, 0)
{
    buildVideo(width, height);
    if (withAudio)
        buildAudio();
}

void AviHeaderRecord::put16(uint32_t offset, uint16_t value)
{
    m_bytes[offset] = uint8_t(value);
    m_bytes[offset + 1] = uint8_t(value >> 8);
}

void AviHeaderRecord::put32(uint32_t offset, uint32_t value) { store32(&m_bytes[offset], value); }

// The parameter type admits arrays of five characters, so a literal of any length other than four
// does not compile; the terminator is not stored.
void AviHeaderRecord::putTag(uint32_t offset, const char (&tag)[5]) { storeTag(&m_bytes[offset], tag); }

void AviHeaderRecord::buildVideo(uint32_t width, uint32_t height)
{
    putTag(0, "RIFF");
    put32(RiffSize, RiffSizeAtCreation);
    putTag(8, "AVI ");
    putTag(12, "LIST");
    // Leaves out the 12 bytes of the RIFF head and the 8 of this list's tag and size: 192 without
    // audio, 296 with.
    put32(HeaderListSize, size() - 20);
    putTag(20, "hdrl");
    putTag(24, "avih");
    put32(28, 56);
    put32(MaxBytesPerSecond, BytesPerSecondAtCreation);
    put32(Flags, MainHeaderFlags);
    put32(TotalFrames, UnknownCount);
    put32(Streams, m_withAudio ? 2 : 1);
    put32(SuggestedBuffer, BufferSizeAtCreation);
    put32(Width, width);
    put32(Height, height);
    putTag(88, "LIST");
    // Counts "strl" (4), the stream header (8 + 56) and the format (8 + 40), ending the list at
    // byte 212.
    put32(92, 116);
    putTag(96, "strl");
    putTag(100, "strh");
    put32(104, 56);
    putTag(108, "vids");
    putTag(112, "mjpg");
    put32(VideoRate, 1000000);
    put32(VideoLength, UnknownCount);
    put32(VideoQuality, 10000);
    putTag(164, "strf");
    put32(168, 40);
    put32(172, 40);
    put32(BitmapWidth, width);
    put32(BitmapHeight, height);
    put16(184, 1);
    put16(186, 24);
    putTag(188, "MJPG");
}

void AviHeaderRecord::buildAudio()
{
    putTag(212, "LIST");
    // Counts 4 + (8 + 56) + (8 + 20), which ends the list at byte 316.
    put32(216, 96);
    putTag(220, "strl");
    putTag(224, "strh");
    put32(228, 56);
    putTag(232, "auds");
    putTag(288, "strf");
    put32(292, 20);
    put16(296, 1);
    setAudioFormat(1, 8000, 16);
}

void AviHeaderRecord::setAudioFormat(uint16_t channels, uint32_t sampleRate, uint16_t bitsPerSample)
{
    if (!m_withAudio)
        return;
    // Stereo at 16 bits gives 16 / 8 * 2 = 4 bytes per sample frame, and at 48,000 Hz 192,000 per
    // second.
    const uint16_t blockAlign = uint16_t(bitsPerSample / 8 * channels);
    const uint32_t bytesPerSecond = uint32_t(uint64_t(blockAlign) * sampleRate);
    put32(AudioScale, blockAlign);
    put32(AudioRate, bytesPerSecond);
    put32(AudioBuffer, bytesPerSecond);
    put32(AudioSampleSize, blockAlign);
    put16(WaveChannels, channels);
    put32(WaveRate, sampleRate);
    put32(WaveBytesPerSecond, bytesPerSecond);
    put16(WaveBlockAlign, blockAlign);
    put16(WaveBits, bitsPerSample);
}

void AviHeaderRecord::finish(const Final& v)
{
    put32(RiffSize, v.riffSize);
    put32(MicrosecondsPerFrame, v.microsecondsPerFrame);
    // Estimates the data rate with one frame to spare: 40,000 microseconds and a largest chunk of
    // 100,000 bytes give (25 + 1) * 100,000 = 2,600,000. A frame time of 0 must not reach the
    // division, and a result beyond 32 bits is capped.
    const uint64_t perSecond =
        v.microsecondsPerFrame ? (1000000u / v.microsecondsPerFrame + 1) * uint64_t(v.largestChunk) : 0;
    put32(MaxBytesPerSecond, perSecond > 0xFFFFFFFFu ? 0xFFFFFFFFu : uint32_t(perSecond));
    put32(TotalFrames, v.totalFrames);
    put32(SuggestedBuffer, v.largestChunk);
    put32(Width, v.width);
    put32(Height, v.height);
    put32(VideoScale, v.microsecondsPerFrame);
    put32(VideoLength, v.videoLength);
    put32(VideoBuffer, v.largestChunk);
    put16(VideoFrameRight, uint16_t(v.width));
    put16(VideoFrameBottom, uint16_t(v.height));
    put32(BitmapWidth, v.width);
    put32(BitmapHeight, v.height);
    put32(BitmapImageSize, uint32_t(uint64_t(v.width) * v.height * 3));
    if (m_withAudio) {
        put32(AudioLength, v.audioLength);
        // Overwrites the bytes per second that setAudioFormat put here, so a format set after
        // finish would undo this.
        put32(AudioBuffer, v.largestChunk);
    }
}

std::vector<uint8_t> AviHeaderRecord::trailer() const
{
    // Makes the data list start at 2048 for both record sizes: 212 + 48 + 8 + 1780 without audio,
    // 316 + 48 + 8 + 1676 with it.
    const uint32_t junk = JunkEnd - (size() + InfoListSize);
    std::vector<uint8_t> out(FirstChunkOffset - size(), 0);
    uint8_t* p = out.data();
    storeTag(p, "LIST");
    store32(p + 4, 40);
    storeTag(p + 8, "INFO");
    storeTag(p + 12, "ISFT");
    store32(p + 16, SoftwareFieldSize);
    std::memcpy(p + 20, SoftwareName, sizeof SoftwareName - 1);
    p += InfoListSize;
    storeTag(p, "JUNK");
    store32(p + 4, junk);
    p += 8 + junk;
    storeTag(p, "LIST");
    store32(p + 4, 0);
    storeTag(p + 8, "movi");
    return out;
}
