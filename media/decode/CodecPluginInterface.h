#pragma once
// The binary interface between the client and its codec plug-ins: codec ids,
// plug-in kinds, the four entry points (and the optional fifth) and the codec
// objects' virtual operations in their fixed slot order. Plain C++, no Qt: plug-ins built
// separately include it.

#include "media/frame/MediaFrameData.h"

#include <cstdint>

// Codec ids: one bit each; audio below 0x10000, video from 0x10000.
namespace CodecId {
constexpr uint32_t FAAC = 0x8;  // AAC without ADTS headers
constexpr uint32_t F729 = 0x10;
constexpr uint32_t G7221 = 0x20;  // "7221"
constexpr uint32_t AAC = 0x40;    // "ZAAC": AAC with ADTS headers
constexpr uint32_t PCM = 0x800;
constexpr uint32_t A711 = 0x1000;
constexpr uint32_t G711 = 0x2000;
constexpr uint32_t Z726 = 0x4000;
constexpr uint32_t G726 = 0x8000;
constexpr uint32_t ZIKL = 0x10000;  // independent pictures, recorder framing
constexpr uint32_t ZMP4 = 0x20000;  // MPEG-4
constexpr uint32_t Z264 = 0x40000;  // H.264
constexpr uint32_t ZM6K = 0x80000;  // Rubo chunks
constexpr uint32_t ZXPG = 0x100000;
constexpr uint32_t AVM4 = 0x200000;
constexpr uint32_t ZKL3 = 0x400000;       // unsupported
constexpr uint32_t ZM3K = 0x800000;       // unsupported
constexpr uint32_t RuboJpeg = 0x1000000;  // JPEG pictures taken out of Rubo chunks
constexpr uint32_t FirstVideo = 0x10000;

constexpr bool isVideo(uint32_t id) { return id >= FirstVideo; }
// Codecs whose every frame stands alone; all other video ids have
// dependent frames.
constexpr bool isIndependentPictures(uint32_t id) { return id == ZIKL || id == RuboJpeg; }
}

// Values of the entry point getType.
constexpr int CODEC_TYPE_VIDEO_DECODER = 2;
constexpr int CODEC_TYPE_AUDIO_DECODER = 8;

// Results of QBaseVideoCodec::decode.
namespace VideoDecodeResult {
constexpr int Picture = 0;       // the picture lies in the output buffer
constexpr int NoPicture = -996;  // packet taken, no picture yet: drop the frame only
constexpr int Skipped = -897;    // frame dropped, nothing else happens
constexpr int Rebuild = -995;    // the decoder must be created anew
constexpr int Corrupt = -1;      // any other value: reset before the next decode
}

// Bits of the optional entry point getCodecAbilities. A plug-in without it
// has none of them, and the client uses none of the operations they announce.
namespace CodecAbility {
// The video codec objects have drain(): the pictures a decoder holds back
// for reordering can be given out at the end of the input.
constexpr int DrainsHeldPictures = 0x1;
}

class QBaseAudioCodec {
public:
    virtual ~QBaseAudioCodec() = default;
    virtual void reset() = 0;
    virtual int init(unsigned channels, unsigned sampleRate, unsigned bitsPerSample) = 0;
    virtual int decode(MediaFrameData* frame) = 0;
    virtual int encode(MediaFrameData* frame) = 0;
    virtual int getChannel() = 0;
    virtual int getSampleRate() = 0;
    virtual int getBitPerSample() = 0;
    virtual int getCurrentFormat() = 0;
};

class QBaseVideoCodec {
public:
    virtual ~QBaseVideoCodec() = default;
    virtual void reset() = 0;
    virtual int init(unsigned width, unsigned height, unsigned decoderThreads) = 0;
    virtual int decode(MediaFrameData* frame) = 0;
    // Kept in its slot so the later operations stay where plug-ins expect them.
    virtual int encode(MediaFrameData* frame) = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    virtual int getCurrentFormat() = 0;
    // Only with CodecAbility::DrainsHeldPictures; appended, so that plug-ins
    // built without it keep their slots. The input has ended: gives out one
    // picture the decoder still holds, with the header of its own packet
    // (payload length 0), per call. VideoDecodeResult::NoPicture once none
    // is left; the decoder then takes new packets as after reset().
    virtual int drain(MediaFrameData* frame)
    {
        (void)frame;
        return VideoDecodeResult::NoPicture;
    }
};

// The four entry points, exported unmangled by every plug-in.
extern "C" {
typedef int (*CodecGetTypeFn)();
typedef int (*CodecGetSupportFormatFn)();
typedef void* (*CodecCreateFn)(int codecId);
typedef void (*CodecDestroyFn)(void* codec);
// Optional: the CodecAbility bits of the plug-in's codec objects.
typedef int (*CodecGetAbilitiesFn)();
}

#define POMIX_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
