#include "plugins/video/StandInVideoCodec.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
}

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

AVCodecID avCodecFor(int codecId)
{
    switch (uint32_t(codecId)) {
    case CodecId::ZIKL:
    case CodecId::RuboJpeg:
        return AV_CODEC_ID_MJPEG;
    case CodecId::ZMP4:
    case CodecId::AVM4:
        return AV_CODEC_ID_MPEG4;
    case CodecId::Z264:
    case CodecId::ZXPG:  // test mapping
        return AV_CODEC_ID_H264;
    default:
        return AV_CODEC_ID_NONE;
    }
}

// Planar YCbCr unless asked otherwise: it is what the decoders make, so the
// picture is handed over without a colour conversion.
int requestedOutputFormat()
{
    const char* value = std::getenv("POMIX_VIDEO_OUTPUT");
    if (value && std::strcmp(value, "BGR24") == 0)
        return MediaOutputFormat::BGR24;
    if (value && std::strcmp(value, "YUY2") == 0)
        return MediaOutputFormat::YUY2;
    return MediaOutputFormat::I420;
}

}

bool StandInVideoCodec::serves(int codecId) { return avCodecFor(codecId) != AV_CODEC_ID_NONE; }

StandInVideoCodec::StandInVideoCodec(int codecId) : m_codecId(codecId) {}

StandInVideoCodec::~StandInVideoCodec() { close(); }

void StandInVideoCodec::close()
{
    // Buffers the decoder still holds keep the pool until they come back.
    av_buffer_pool_uninit(&m_packetPool);
    m_packetPoolBytes = 0;
    avcodec_free_context(&m_context);
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
    m_scaler.clear();
}

int StandInVideoCodec::init(unsigned width, unsigned height, unsigned decoderThreads)
{
    close();
    if (width < 1 || width > MaxSide || height < 1 || height > MaxSide)
        return -1;
    const AVCodec* codec = avcodec_find_decoder(avCodecFor(m_codecId));
    if (!codec)
        return -1;
    m_context = avcodec_alloc_context3(codec);
    m_packet = av_packet_alloc();
    m_frame = av_frame_alloc();
    if (!m_context || !m_packet || !m_frame) {
        close();
        return -1;
    }
    // Slice threads only: frame threads would hold pictures back.
    m_context->thread_count = int(decoderThreads > 0 && decoderThreads <= 16 ? decoderThreads : 1);
    m_context->thread_type = FF_THREAD_SLICE;
    if (avcodec_open2(m_context, codec, nullptr) < 0) {
        close();
        return -1;
    }
    m_width = width;
    m_height = height;
    m_outputFormat = requestedOutputFormat();
    // Packed pairs need an even width, quarter-size chroma planes an even size.
    if ((m_outputFormat == MediaOutputFormat::YUY2 && (width & 1))
        || (m_outputFormat == MediaOutputFormat::I420 && ((width | height) & 1)))
        m_outputFormat = MediaOutputFormat::BGR24;
    return 0;
}

void StandInVideoCodec::reset()
{
    if (m_context)
        avcodec_flush_buffers(m_context);
    m_draining = false;
}

void StandInVideoCodec::endDraining()
{
    // A drained decoder takes packets again only after a flush.
    reset();
}

int StandInVideoCodec::encode(MediaFrameData*) { return -1; }

AVBufferRef* StandInVideoCodec::packetBuffer(size_t length)
{
    const size_t needed = length + AV_INPUT_BUFFER_PADDING_SIZE;
    if (!m_packetPool || m_packetPoolBytes < needed) {
        av_buffer_pool_uninit(&m_packetPool);
        // Room for some growth, so that a stream of slowly growing frames
        // does not make a new pool every time.
        m_packetPoolBytes = std::max(needed, m_packetPoolBytes + m_packetPoolBytes / 2);
        m_packetPool = av_buffer_pool_init(m_packetPoolBytes, nullptr);
        if (!m_packetPool) {
            m_packetPoolBytes = 0;
            return nullptr;
        }
    }
    return av_buffer_pool_get(m_packetPool);
}

int StandInVideoCodec::decode(MediaFrameData* frame)
{
    if (!m_context || !frame || !frame->payload || !frame->output)
        return VideoDecodeResult::Corrupt;
    size_t length = frame->header.payloadLength;
    // Independent pictures carry two marker bytes after the picture.
    if (uint32_t(m_codecId) == CodecId::ZIKL && length >= 4 && frame->payload[length - 2] == 0xFF
        && frame->payload[length - 1] == 0xD8)
        length -= 2;
    if (length == 0)
        return VideoDecodeResult::Corrupt;
    if (m_draining)
        endDraining();
    // Each payload in its own padded packet (the decoder may read past the
    // end), in a reference-counted buffer: the decoder takes a reference
    // rather than a copy in a fresh allocation of its own, and the buffer
    // goes back to the pool once the decoder has done with it.
    AVBufferRef* buffer = packetBuffer(length);
    if (!buffer)
        return VideoDecodeResult::Rebuild;
    std::memcpy(buffer->data, frame->payload, length);
    std::memset(buffer->data + length, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    m_packet->buf = buffer;
    m_packet->data = buffer->data;
    m_packet->size = int(length);
    m_packet->flags = frame->header.keyFrame == 1 ? AV_PKT_FLAG_KEY : 0;
    // The sequence number goes through the decoder's reordering as the pts.
    m_packet->pts = m_headers.add(frame->header);
    int result = avcodec_send_packet(m_context, m_packet);
    av_packet_unref(m_packet);
    if (result == AVERROR_INVALIDDATA)
        return VideoDecodeResult::Corrupt;
    if (result < 0 && result != AVERROR(EAGAIN))
        return VideoDecodeResult::Rebuild;
    return receivePicture(frame);
}

int StandInVideoCodec::drain(MediaFrameData* frame)
{
    if (!m_context || !frame || !frame->output)
        return VideoDecodeResult::NoPicture;
    if (!m_draining) {
        m_draining = true;
        if (avcodec_send_packet(m_context, nullptr) < 0) {
            endDraining();
            return VideoDecodeResult::NoPicture;
        }
    }
    const int result = receivePicture(frame);
    if (result != VideoDecodeResult::Picture) {
        endDraining();
        return VideoDecodeResult::NoPicture;
    }
    frame->header.payloadLength = 0;  // no payload comes with it
    return result;
}

int StandInVideoCodec::receivePicture(MediaFrameData* frame)
{
    int result = avcodec_receive_frame(m_context, m_frame);
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
        return VideoDecodeResult::NoPicture;
    if (result < 0)
        return result == AVERROR_INVALIDDATA ? VideoDecodeResult::Corrupt : VideoDecodeResult::Rebuild;
    // The picture goes out under its own packet's header; the record's
    // payload length stays that of the payload it holds.
    if (const MediaFrameHeader* own = m_headers.find(m_frame->pts)) {
        const uint32_t payloadLength = frame->header.payloadLength;
        frame->header = *own;
        frame->header.payloadLength = payloadLength;
    }
    result = convert(frame);
    av_frame_unref(m_frame);
    return result;
}

// The decoder's own planes, row by row, into rows without padding.
void StandInVideoCodec::copyPlanes(uint8_t* output) const
{
    const int w = int(m_width);
    const int h = int(m_height);
    uint8_t* planes[4] = {output, output + size_t(w) * h, output + size_t(w) * h + size_t(w / 2) * (h / 2), nullptr};
    int strides[4] = {w, w / 2, w / 2, 0};
    av_image_copy(planes, strides, const_cast<const uint8_t**>(m_frame->data), m_frame->linesize, AV_PIX_FMT_YUV420P, w,
                  h);
}

int StandInVideoCodec::convert(MediaFrameData* frame)
{
    if (m_frame->width <= 0 || m_frame->height <= 0)
        return VideoDecodeResult::Corrupt;
    if (m_outputFormat == MediaOutputFormat::I420 && m_frame->format == AV_PIX_FMT_YUV420P
        && unsigned(m_frame->width) == m_width && unsigned(m_frame->height) == m_height) {
        copyPlanes(frame->output);
        frame->outputFormat = m_outputFormat;
        return VideoDecodeResult::Picture;
    }
    AVPixelFormat target = AV_PIX_FMT_BGR24;
    if (m_outputFormat == MediaOutputFormat::I420)
        target = AV_PIX_FMT_YUV420P;
    else if (m_outputFormat == MediaOutputFormat::YUY2)
        target = AV_PIX_FMT_YUYV422;
    const int w = int(m_width);
    const int h = int(m_height);
    uint8_t* planes[4] = {frame->output, nullptr, nullptr, nullptr};
    int strides[4] = {w * 3, 0, 0, 0};
    if (target == AV_PIX_FMT_YUV420P) {
        const int chromaW = (w + 1) / 2;
        const int chromaH = (h + 1) / 2;
        planes[1] = frame->output + size_t(w) * h;
        planes[2] = planes[1] + size_t(chromaW) * chromaH;
        strides[0] = w;
        strides[1] = chromaW;
        strides[2] = chromaW;
    } else if (target == AV_PIX_FMT_YUYV422) {
        strides[0] = w * 2;
    }
    if (!m_scaler.scale(m_frame, w, h, target, planes, strides))
        return VideoDecodeResult::Rebuild;
    frame->outputFormat = m_outputFormat;
    return VideoDecodeResult::Picture;
}
