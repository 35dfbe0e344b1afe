#pragma once
// Decoding with libavcodec alone, as the benchmarks' reference: one H.264
// decoder (one thread) whose every picture is handed over in one of three
// forms: not at all (decoding alone), its planes copied into a picture of
// its own (I420, the form the client's video plug-in delivers), or turned
// into BGR24 at its own size.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <vector>

class DirectDecoder {
public:
    enum class Output { None, I420, Bgr24 };

    DirectDecoder(int width, int height, Output output = Output::Bgr24)
        : m_width(width), m_height(height), m_output(output)
    {
        const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
        m_context = avcodec_alloc_context3(codec);
        m_context->thread_count = 1;
        m_context->thread_type = FF_THREAD_SLICE;
        avcodec_open2(m_context, codec, nullptr);
        // Each stream keeps its own picture, as a tile needs it.
        if (output == Output::Bgr24)
            m_picture.resize(size_t(width) * height * 3);
        else if (output == Output::I420)
            m_picture.resize(size_t(width) * height * 3 / 2);
    }
    ~DirectDecoder()
    {
        sws_freeContext(m_scaler);
        avcodec_free_context(&m_context);
    }
    DirectDecoder(const DirectDecoder&) = delete;
    DirectDecoder& operator=(const DirectDecoder&) = delete;

    bool decode(AVPacket* packet, AVFrame* frame)
    {
        if (avcodec_send_packet(m_context, packet) < 0 || avcodec_receive_frame(m_context, frame) < 0)
            return false;
        if (m_output == Output::Bgr24) {
            m_scaler =
                sws_getCachedContext(m_scaler, frame->width, frame->height, AVPixelFormat(frame->format), m_width,
                                     m_height, AV_PIX_FMT_BGR24, SWS_BILINEAR, nullptr, nullptr, nullptr);
            uint8_t* planes[4] = {m_picture.data(), nullptr, nullptr, nullptr};
            int strides[4] = {m_width * 3, 0, 0, 0};
            sws_scale(m_scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
        } else if (m_output == Output::I420 && frame->width == m_width && frame->height == m_height) {
            uint8_t* luma = m_picture.data();
            uint8_t* planes[4] = {luma, luma + size_t(m_width) * m_height,
                                  luma + size_t(m_width) * m_height + size_t(m_width / 2) * (m_height / 2), nullptr};
            int strides[4] = {m_width, m_width / 2, m_width / 2, 0};
            av_image_copy(planes, strides, const_cast<const uint8_t**>(frame->data), frame->linesize,
                          AVPixelFormat(frame->format), m_width, m_height);
        }
        av_frame_unref(frame);
        return true;
    }

private:
    int m_width;
    int m_height;
    Output m_output;
    AVCodecContext* m_context = nullptr;
    SwsContext* m_scaler = nullptr;
    std::vector<uint8_t> m_picture;
};
