#pragma once
// A video codec object on libavcodec: MJPEG for the codecs of independent
// pictures, MPEG-4 Part 2, H.264. Writes planar YCbCr (I420) at the size
// given to init, or BGR24 where a side is odd; the environment variable
// POMIX_VIDEO_OUTPUT set to "BGR24" or "YUY2" asks for BGR24 or packed YCbCr
// instead.

#include "media/decode/CodecPluginInterface.h"
#include "plugins/video/DecodedPictureScaler.h"
#include "plugins/video/HeldPacketHeaders.h"

#include <cstddef>
#include <cstdint>

struct AVBufferPool;
struct AVBufferRef;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;

class StandInVideoCodec : public QBaseVideoCodec {
public:
    static constexpr unsigned MaxSide = 8192;
    static constexpr int SupportedFormats =
        int(CodecId::AVM4 | CodecId::ZIKL | CodecId::ZMP4 | CodecId::Z264 | CodecId::ZXPG | CodecId::RuboJpeg);
    static bool serves(int codecId);

    explicit StandInVideoCodec(int codecId);
    ~StandInVideoCodec() override;

    void reset() override;
    int init(unsigned width, unsigned height, unsigned decoderThreads) override;
    int decode(MediaFrameData* frame) override;
    int encode(MediaFrameData* frame) override;
    int getWidth() override { return int(m_width); }
    int getHeight() override { return int(m_height); }
    int getCurrentFormat() override { return m_codecId; }
    int drain(MediaFrameData* frame) override;

private:
    void close();
    // Takes the picture the decoder gives out, if any, into the record
    // under its own packet's header.
    int receivePicture(MediaFrameData* frame);
    void endDraining();
    int convert(MediaFrameData* frame);
    void copyPlanes(uint8_t* output) const;

    int m_codecId;
    unsigned m_width = 0;
    unsigned m_height = 0;
    int m_outputFormat = MediaOutputFormat::BGR24;
    AVCodecContext* m_context = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
    DecodedPictureScaler m_scaler;
    AVBufferRef* packetBuffer(size_t length);

    AVBufferPool* m_packetPool = nullptr;
    size_t m_packetPoolBytes = 0;
    HeldPacketHeaders m_headers;
    bool m_draining = false;  // the end of the input was sent
};
