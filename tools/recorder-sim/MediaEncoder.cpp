/*
 * Encodes the simulator's test material into clips held in memory: numbered pictures as JPEG,
 * H.264 or MPEG-4, and a sine tone as AAC and PCM. encoderForTag turns a stream's tag into the
 * codec name that encodeVideoClip branches on. The libav paths share one cycle: open the encoder,
 * fill a frame, send it, drain the packets, and at the end send a null frame to get what the
 * encoder still holds. When an encoder cannot be opened, the clip comes back without frames.
 */
#include "MediaEncoder.h"

#include "FrameCode.h"

#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}
#include <turbojpeg.h>

namespace recsim {

namespace {

// Frees the three objects on each return path; the libav free functions accept null, so an early
// return before frame or packet exists needs no special case.
struct CodecContext {
    AVCodecContext* ctx = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    ~CodecContext()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&ctx);
    }
};

// Runs until the encoder wants more input or has finished. The packet data is copied because the
// unref releases it. For video, code is the number of the painted picture, since pts is set to it;
// with B pictures the packets come in coding order, so these numbers need not ascend.
void drainPackets(CodecContext& c, QList<EncodedFrame>* out)
{
    while (avcodec_receive_packet(c.ctx, c.packet) == 0) {
        EncodedFrame f;
        f.data = QByteArray(reinterpret_cast<const char*>(c.packet->data), c.packet->size);
        f.key = (c.packet->flags & AV_PKT_FLAG_KEY) != 0;
        f.code = int(c.packet->pts);
        out->append(f);
        av_packet_unref(c.packet);
    }
}

// The I420 picture in the plane layout TurboJPEG reads: each plane's width
// and height rounded up to the chroma sampling (an odd-size luma plane one
// column and one row larger), the added column and row repeating the edge.
QByteArray turboJpegPlanes(const QByteArray& picture, int width, int height)
{
    const int chromaW = (width + 1) / 2;
    const int chromaH = (height + 1) / 2;
    const quint8* src = reinterpret_cast<const quint8*>(picture.constData());
    QByteArray planes(int(tjBufSizeYUV2(width, 1, height, TJSAMP_420)), '\0');
    quint8* dst = reinterpret_cast<quint8*>(planes.data());
    // Moves src and dst on past each plane, so the calls must follow the order luma, Cb, Cr. A 5x3
    // picture gets a 6x4 luma plane here and 3x2 chroma planes.
    const auto copyPlane = [&](int w, int h, int planeW, int planeH) {
        for (int y = 0; y < planeH; ++y) {
            const quint8* row = src + qMin(y, h - 1) * w;
            memcpy(dst, row, size_t(w));
            memset(dst + w, row[w - 1], size_t(planeW - w));
            dst += planeW;
        }
        src += w * h;
    };
    copyPlane(width, height, tjPlaneWidth(0, width, TJSAMP_420), tjPlaneHeight(0, height, TJSAMP_420));
    for (int component = 1; component <= 2; ++component)
        copyPlane(chromaW, chromaH, tjPlaneWidth(component, width, TJSAMP_420),
                  tjPlaneHeight(component, height, TJSAMP_420));
    return planes;
}

QList<EncodedFrame> encodeJpeg(int channel, int width, int height, int frames)
{
    QList<EncodedFrame> out;
    tjhandle handle = tjInitCompress();
    if (!handle)
        return out;
    for (int i = 0; i < frames; ++i) {
        const QByteArray planes = turboJpegPlanes(paintPicture(width, height, {channel, i}), width, height);
        unsigned char* jpeg = nullptr;
        unsigned long size = 0;
        if (tjCompressFromYUV(handle, reinterpret_cast<const unsigned char*>(planes.constData()), width, 1, height,
                              TJSAMP_420, &jpeg, &size, 85, 0)
            != 0) {
            // One failed picture discards the ones before it, so a caller never gets a shortened
            // clip.
            out.clear();
            break;
        }
        out.append({QByteArray(reinterpret_cast<const char*>(jpeg), int(size)), true});
        tjFree(jpeg);
    }
    tjDestroy(handle);
    return out;
}

QList<EncodedFrame> encodeWithLibav(const QByteArray& codecName, int channel, int width, int height, int fps,
                                    int frames, int gop, int bFrames)
{
    QList<EncodedFrame> out;
    const AVCodec* codec = avcodec_find_encoder_by_name(codecName == "h264" ? "libx264" : "mpeg4");
    if (!codec)
        return out;
    CodecContext c;
    c.ctx = avcodec_alloc_context3(codec);
    c.ctx->width = width;
    c.ctx->height = height;
    c.ctx->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick per picture, which lets pts be the picture number.
    c.ctx->time_base = AVRational{1, fps};
    c.ctx->framerate = AVRational{fps, 1};
    c.ctx->gop_size = gop;
    c.ctx->max_b_frames = bFrames;
    if (bFrames > 0) {
        // Closed groups: a key frame starts where the pictures before it end.
        c.ctx->flags |= AV_CODEC_FLAG_CLOSED_GOP;
        // FFmpeg's MPEG-4 encoder refuses closed groups unless scene change detection is off,
        // which this value achieves; the search flag reaches the option in the codec's private
        // data.
        av_opt_set_int(c.ctx, "sc_threshold", 1000000000, AV_OPT_SEARCH_CHILDREN);
    }
    c.ctx->thread_count = 1;
    if (codecName == "h264") {
        av_opt_set(c.ctx->priv_data, "preset", "ultrafast", 0);
        // This tuning has x264 hand out pictures without holding them back, which does not fit B
        // pictures that depend on later ones.
        if (bFrames == 0)
            av_opt_set(c.ctx->priv_data, "tune", "zerolatency", 0);
        av_opt_set(c.ctx->priv_data, "crf", "26", 0);
        // Repeated headers let a decoder start at each key frame. Equal keyint and min-keyint
        // without scene cuts fix the distance: a gop of 25 puts key frames at 0, 25, 50.
        const QByteArray params =
            "repeat-headers=1:scenecut=0:keyint=" + QByteArray::number(gop) + ":min-keyint=" + QByteArray::number(gop);
        av_opt_set(c.ctx->priv_data, "x264-params", params.constData(), 0);
    } else {
        // Asks for a constant quantiser of 5, in libav's lambda units, instead of a target bit
        // rate.
        c.ctx->flags |= AV_CODEC_FLAG_QSCALE;
        c.ctx->global_quality = FF_QP2LAMBDA * 5;
    }
    if (avcodec_open2(c.ctx, codec, nullptr) < 0)
        return out;
    c.frame = av_frame_alloc();
    c.packet = av_packet_alloc();
    c.frame->format = AV_PIX_FMT_YUV420P;
    c.frame->width = width;
    c.frame->height = height;
    if (av_frame_get_buffer(c.frame, 0) < 0)
        return out;
    const int cw = (width + 1) / 2;
    const int ch = (height + 1) / 2;
    for (int i = 0; i < frames; ++i) {
        const QByteArray picture = paintPicture(width, height, {channel, i});
        // The encoder may still refer to the previous picture's buffer; this gives the frame one
        // of its own before it is overwritten.
        av_frame_make_writable(c.frame);
        const quint8* src = reinterpret_cast<const quint8*>(picture.constData());
        // Rows are copied singly because linesize may be larger than the width, while the painted
        // picture has no padding.
        for (int y = 0; y < height; ++y)
            memcpy(c.frame->data[0] + y * c.frame->linesize[0], src + y * width, size_t(width));
        for (int y = 0; y < ch; ++y) {
            memcpy(c.frame->data[1] + y * c.frame->linesize[1], src + width * height + y * cw, size_t(cw));
            memcpy(c.frame->data[2] + y * c.frame->linesize[2], src + width * height + cw * ch + y * cw, size_t(cw));
        }
        c.frame->pts = i;
        c.frame->pict_type = i % gop == 0 ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
        if (avcodec_send_frame(c.ctx, c.frame) < 0)
            return {};
        drainPackets(c, &out);
    }
    // Flushes pictures the encoder held back, for example to reorder B pictures.
    avcodec_send_frame(c.ctx, nullptr);
    drainPackets(c, &out);
    // LiveStreamProducer loops by the number of frames, so a clip of another length is dropped
    // whole.
    if (out.size() != frames)
        out.clear();
    return out;
}

}  // namespace

// The M6K tags are decided by the Rubo type; other types there, like unknown tags, fall through to
// h264.
QByteArray encoderForTag(const QByteArray& tag, const QByteArray& ruboType)
{
    if (tag == "ZIKL" || tag == "zIKL")
        return "jpeg";
    if (tag == "ZMP4" || tag == "zMP4" || tag == "AVM4" || tag == "MPG4")
        return "mpeg4";
    if (tag == "ZM6K" || tag == "zM6K") {
        if (ruboType == "jpeg")
            return "jpeg";
        if (ruboType == "mp4v")
            return "mpeg4";
    }
    return "h264";
}

VideoClip encodeVideoClip(const QByteArray& codec, int channel, int width, int height, int fps, int frames, int gop,
                          int bFrames)
{
    av_log_set_level(AV_LOG_ERROR);
    VideoClip clip;
    clip.codec = codec;
    clip.width = width;
    clip.height = height;
    clip.fps = fps;
    clip.gop = gop;
    clip.bFrames = codec == "jpeg" ? 0 : bFrames;
    if (codec == "jpeg")
        clip.frames = encodeJpeg(channel, width, height, frames);
    else
        clip.frames = encodeWithLibav(codec, channel, width, height, fps, frames, gop, clip.bFrames);
    return clip;
}

AudioClip encodeToneClip(int sampleRate, int toneHz, int seconds)
{
    av_log_set_level(AV_LOG_ERROR);
    AudioClip clip;
    clip.sampleRate = sampleRate;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec)
        return clip;
    CodecContext c;
    c.ctx = avcodec_alloc_context3(codec);
    c.ctx->sample_fmt = AV_SAMPLE_FMT_FLTP;
    c.ctx->sample_rate = sampleRate;
    av_channel_layout_default(&c.ctx->ch_layout, 1);
    c.ctx->bit_rate = 32000;
    c.ctx->time_base = AVRational{1, sampleRate};
    if (avcodec_open2(c.ctx, codec, nullptr) < 0)
        return clip;
    clip.samplesPerFrame = c.ctx->frame_size > 0 ? c.ctx->frame_size : 1024;
    c.frame = av_frame_alloc();
    c.packet = av_packet_alloc();
    c.frame->format = AV_SAMPLE_FMT_FLTP;
    c.frame->nb_samples = clip.samplesPerFrame;
    c.frame->sample_rate = sampleRate;
    av_channel_layout_copy(&c.frame->ch_layout, &c.ctx->ch_layout);
    if (av_frame_get_buffer(c.frame, 0) < 0)
        return clip;
    // Whole tone periods per loop would need care; a tiny phase jump at the
    // loop point does not matter for a test tone.
    const int frameCount = (sampleRate * seconds + clip.samplesPerFrame - 1) / clip.samplesPerFrame;
    QList<EncodedFrame> packets;
    qint64 sample = 0;
    // frameCount is rounded up: 8000 Hz for 10 s with 1024 samples a frame gives (80000 + 1023) /
    // 1024 = 79, and the last frame is filled too. sample runs on across frames, so the tone has
    // no phase jump inside the clip.
    for (int i = 0; i < frameCount; ++i) {
        av_frame_make_writable(c.frame);
        float* data = reinterpret_cast<float*>(c.frame->data[0]);
        QByteArray pcm(clip.samplesPerFrame * 2, '\0');
        for (int k = 0; k < clip.samplesPerFrame; ++k, ++sample) {
            // Half amplitude, so the 16-bit value peaks near 16383. The same sample feeds the
            // encoder as a float and the PCM frame as little-endian bytes.
            const float v = 0.5f * float(std::sin(2.0 * M_PI * toneHz * double(sample) / sampleRate));
            data[k] = v;
            const qint16 s16 = qint16(v * 32767.0f);
            pcm[2 * k] = char(s16 & 0xFF);
            pcm[2 * k + 1] = char((s16 >> 8) & 0xFF);
        }
        clip.pcmFrames.append(pcm);
        c.frame->pts = i * qint64(clip.samplesPerFrame);
        if (avcodec_send_frame(c.ctx, c.frame) < 0)
            return AudioClip();
        drainPackets(c, &packets);
    }
    avcodec_send_frame(c.ctx, nullptr);
    drainPackets(c, &packets);
    // The encoder's delay can add a packet, so the AAC and PCM frame counts may differ.
    for (const EncodedFrame& p : packets)
        clip.aacFrames.append(p.data);
    return clip;
}

}  // namespace recsim
