/*
 * Runs encoded packets through a libavcodec decoder and hands back the pictures as tightly packed
 * I420. Each packet goes in through send(), which at once collects whatever the decoder gives out,
 * while end() flushes the pictures held back for reordering. All of them gather in one list in the
 * decoder's output order, so with B-frames they follow display order, not packet order.
 */
#include "tests/media/ReferenceDecode.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
}

#include <cstring>

namespace {

class ReferenceDecoder {
public:
    explicit ReferenceDecoder(AVCodecID id)
    {
        const AVCodec* codec = avcodec_find_decoder(id);
        m_context = avcodec_alloc_context3(codec);
        m_context->thread_count = 1;
        avcodec_open2(m_context, codec, nullptr);
        m_packet = av_packet_alloc();
        m_frame = av_frame_alloc();
    }
    ~ReferenceDecoder()
    {
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_context);
    }
    ReferenceDecoder(const ReferenceDecoder&) = delete;
    ReferenceDecoder& operator=(const ReferenceDecoder&) = delete;

    void send(const EncodedFrame& in)
    {
        // av_new_packet adds the zeroed padding that libavcodec's bit readers need past the end of
        // the data; a bare QByteArray does not promise it.
        av_new_packet(m_packet, int(in.data.size()));
        std::memcpy(m_packet->data, in.data.constData(), size_t(in.data.size()));
        m_packet->pts = in.pts;
        m_packet->flags = in.key ? AV_PKT_FLAG_KEY : 0;
        avcodec_send_packet(m_context, m_packet);
        av_packet_unref(m_packet);
        receive();
    }
    void end()
    {
        // A null packet starts draining, after which the decoder takes no more packets, so this
        // has to be the last call.
        avcodec_send_packet(m_context, nullptr);
        receive();
    }
    QList<DecodedPicture> pictures;

private:
    void receive()
    {
        while (avcodec_receive_frame(m_context, m_frame) == 0) {
            const int w = m_frame->width;
            const int h = m_frame->height;
            DecodedPicture picture{int(m_frame->pts), w, h, QByteArray(w * h * 3 / 2, '\0')};
            uint8_t* y = reinterpret_cast<uint8_t*>(picture.planes.data());
            // Y is followed by two quarter-size planes: for 352 x 240, U starts at 84480 and V at
            // 105600 of 126720 bytes.
            uint8_t* planes[4] = {y, y + w * h, y + w * h * 5 / 4, nullptr};
            int strides[4] = {w, w / 2, w / 2, 0};
            av_image_copy(planes, strides, const_cast<const uint8_t**>(m_frame->data), m_frame->linesize,
                          AV_PIX_FMT_YUV420P, w, h);
            pictures << picture;
            av_frame_unref(m_frame);
        }
    }
    AVCodecContext* m_context = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
};

}  // namespace

QList<DecodedPicture> referenceDecode(AVCodecID id, const QList<EncodedFrame>& packets, bool end)
{
    ReferenceDecoder decoder(id);
    for (const EncodedFrame& packet : packets)
        decoder.send(packet);
    if (end)
        decoder.end();
    return decoder.pictures;
}
