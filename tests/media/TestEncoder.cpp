/*
 * Draws synthetic BGR pictures, encodes them with libavcodec and keeps both the sources and the
 * packets, so that a decoded result can be measured against what went in. encode() draws each
 * picture with picture(), converts it to the encoder's planar format, sends it and drains the
 * packets that are ready, then flushes the rest. The packets carry the picture index as pts, which
 * ties them back to the sources even when B-frames change the order. meanDifference() gives the
 * distance between two pictures.
 */
#include "tests/media/TestEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cstdlib>

namespace TestEncoder {

QByteArray picture(int width, int height, int index)
{
    // Smooth colour ramps and a moving block: easy to compress, easy to check.
    QByteArray out(width * height * 3, '\0');
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* p = reinterpret_cast<unsigned char*>(out.data()) + (size_t(y) * width + x) * 3;
            // The masks repeat a 24-pixel square every 64 pixels both ways, and each index moves
            // it 4 pixels right: at index 1 the first one covers x 4 to 27. Masking with 63 also
            // wraps the negative differences correctly.
            const bool block = ((x - index * 4) & 63) < 24 && (y & 63) < 24;
            p[0] = static_cast<unsigned char>(block ? 230 : 40 + x * 160 / width);
            p[1] = static_cast<unsigned char>(block ? 40 : 60 + y * 120 / height);
            p[2] = static_cast<unsigned char>(block ? 50 : 200 - x * 100 / width);
        }
    }
    return out;
}

double meanDifference(const QByteArray& a, const QByteArray& b)
{
    // Empty or unequal inputs give a huge difference, so a check against an upper limit fails
    // instead of passing on nothing.
    if (a.size() != b.size() || a.isEmpty())
        return 1e9;
    double sum = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        sum += std::abs(int(uint8_t(a[i])) - int(uint8_t(b[i])));
    return sum / double(a.size());
}

EncodedClip encode(Codec codec, int width, int height, int count, int gop, int bFrames, bool openGop)
{
    EncodedClip clip;
    clip.width = width;
    clip.height = height;
    const AVCodec* encoder = nullptr;
    AVPixelFormat format = AV_PIX_FMT_YUV420P;
    switch (codec) {
    case Codec::Mjpeg:
        encoder = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
        format = AV_PIX_FMT_YUVJ420P;
        break;
    case Codec::Mpeg4:
        encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        break;
    case Codec::H264:
        encoder = avcodec_find_encoder_by_name("libx264");
        break;
    }
    // An encoder absent from this libavcodec build, such as libx264, gives a clip without frames,
    // which callers see as ok() being false.
    if (!encoder)
        return clip;
    AVCodecContext* context = avcodec_alloc_context3(encoder);
    context->width = width;
    context->height = height;
    context->pix_fmt = format;
    context->time_base = AVRational{1, 25};
    context->framerate = AVRational{25, 1};
    context->gop_size = gop;
    context->max_b_frames = bFrames;
    context->bit_rate = 800000;
    context->thread_count = 1;
    if (codec == Codec::H264) {
        av_opt_set(context->priv_data, "preset", "ultrafast", 0);
        // Without B-frames no picture waits: constrained baseline.
        if (bFrames == 0)
            av_opt_set(context->priv_data, "tune", "zerolatency", 0);
        if (openGop)
            av_opt_set(context->priv_data, "x264-params", "open-gop=1", 0);
    }
    if (codec == Codec::Mjpeg) {
        // MJPEG is encoded at a fixed quantiser of 3 instead of by bit rate; FF_QP2LAMBDA converts
        // it to the lambda units of global_quality.
        context->flags |= AV_CODEC_FLAG_QSCALE;
        context->global_quality = FF_QP2LAMBDA * 3;
    }
    if (avcodec_open2(context, encoder, nullptr) < 0) {
        avcodec_free_context(&context);
        return clip;
    }
    AVFrame* frame = av_frame_alloc();
    frame->format = format;
    frame->width = width;
    frame->height = height;
    av_frame_get_buffer(frame, 0);
    AVPacket* packet = av_packet_alloc();
    SwsContext* scaler =
        sws_getContext(width, height, AV_PIX_FMT_BGR24, width, height, format, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // One picture sent may yield no packet or several, so this loops until the encoder wants more
    // input or has ended.
    auto drain = [&] {
        while (avcodec_receive_packet(context, packet) == 0) {
            EncodedFrame out;
            out.data = QByteArray(reinterpret_cast<const char*>(packet->data), packet->size);
            out.key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
            out.pts = int(packet->pts);
            clip.frames << out;
            av_packet_unref(packet);
        }
    };
    for (int i = 0; i < count; ++i) {
        const QByteArray bgr = picture(width, height, i);
        clip.pictures << bgr;
        // The encoder may still hold a reference to the previous picture's buffer; this gives the
        // frame a fresh one in that case, so that scaling does not overwrite a picture waiting to
        // be encoded.
        av_frame_make_writable(frame);
        const uint8_t* source[1] = {reinterpret_cast<const uint8_t*>(bgr.constData())};
        const int stride[1] = {width * 3};
        sws_scale(scaler, source, stride, 0, height, frame->data, frame->linesize);
        frame->pts = i;
        avcodec_send_frame(context, frame);
        drain();
    }
    // A null frame flushes the encoder; without it the pictures delayed by B-frames or lookahead
    // would be lacking at the end of the clip.
    avcodec_send_frame(context, nullptr);
    drain();
    sws_freeContext(scaler);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&context);
    return clip;
}

}
