/*
 * Turns encoded video and AAC audio back into plain pictures and samples, so that the tests can
 * look at what the simulator sent. A decoder opens its codec context once and reuses one packet
 * and one frame for all input. Data is copied into the packet and sent, then the ready pictures
 * are drained into tightly packed planes; a flush at the end brings out those still held back. The
 * audio side opens a decoder for a single call and keeps one channel, whose samples the tone
 * estimate takes.
 */
#include "MediaDecoding.h"

extern "C" {
#include <libavcodec/avcodec.h>
}
#include <neaacdec.h>

#include <cstring>

struct VideoDecoder::Private {
    AVCodecContext* ctx = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;

    QByteArray packedPlane(int plane, int width, int height) const
    {
        // Rows in the frame lie linesize bytes apart, which can be more than the width because of
        // padding, so they are copied one by one.
        QByteArray packed(width * height, '\0');
        for (int y = 0; y < height; ++y)
            memcpy(packed.data() + y * width, frame->data[plane] + y * frame->linesize[plane], size_t(width));
        return packed;
    }

    QList<DecodedPicture> receive()
    {
        QList<DecodedPicture> out;
        // One packet can give no picture or several, so this drains until the decoder wants more
        // input or has ended.
        while (avcodec_receive_frame(ctx, frame) == 0) {
            DecodedPicture p;
            p.width = frame->width;
            p.height = frame->height;
            p.luma = packedPlane(0, p.width, p.height);
            if (frame->format == AV_PIX_FMT_YUV420P || frame->format == AV_PIX_FMT_YUVJ420P) {
                p.cb = packedPlane(1, (p.width + 1) / 2, (p.height + 1) / 2);
                p.cr = packedPlane(2, (p.width + 1) / 2, (p.height + 1) / 2);
            }
            out.append(p);
            av_frame_unref(frame);
        }
        return out;
    }
};

VideoDecoder::VideoDecoder(const QString& codec) : d(std::make_unique<Private>())
{
    const AVCodec* c = avcodec_find_decoder_by_name(codec.toLatin1().constData());
    if (!c)
        return;
    d->ctx = avcodec_alloc_context3(c);
    d->ctx->thread_count = 1;
    if (avcodec_open2(d->ctx, c, nullptr) < 0) {
        avcodec_free_context(&d->ctx);
        return;
    }
    d->frame = av_frame_alloc();
    d->packet = av_packet_alloc();
}

VideoDecoder::~VideoDecoder()
{
    av_packet_free(&d->packet);
    av_frame_free(&d->frame);
    avcodec_free_context(&d->ctx);
}

bool VideoDecoder::isOpen() const { return d->ctx != nullptr; }

QList<DecodedPicture> VideoDecoder::decode(const QByteArray& data)
{
    if (!d->ctx)
        return {};
    av_new_packet(d->packet, int(data.size()));
    memcpy(d->packet->data, data.constData(), size_t(data.size()));
    const int rc = avcodec_send_packet(d->ctx, d->packet);
    // The decoder holds its own reference to the data by now, so the packet can be emptied for the
    // next call.
    av_packet_unref(d->packet);
    if (rc < 0)
        return {};
    return d->receive();
}

QList<DecodedPicture> VideoDecoder::flush()
{
    if (!d->ctx)
        return {};
    // A null packet starts draining; the decoder takes no further packets after it.
    avcodec_send_packet(d->ctx, nullptr);
    return d->receive();
}

QList<qint16> decodeAdtsFrames(const QList<QByteArray>& frames, int* sampleRate, int* channels)
{
    QList<qint16> samples;
    if (frames.isEmpty())
        return samples;
    NeAACDecHandle handle = NeAACDecOpen();
    NeAACDecConfigurationPtr config = NeAACDecGetCurrentConfiguration(handle);
    config->outputFormat = FAAD_FMT_16BIT;
    config->dontUpSampleImplicitSBR = 1;
    NeAACDecSetConfiguration(handle, config);
    unsigned long rate = 0;
    unsigned char ch = 0;
    QByteArray first = frames.first();
    if (NeAACDecInit(handle, reinterpret_cast<unsigned char*>(first.data()), (unsigned long)first.size(), &rate, &ch)
        < 0) {
        NeAACDecClose(handle);
        return samples;
    }
    *sampleRate = int(rate);
    *channels = ch;
    // The first frame is decoded here again, as the init call only read its rate and channels.
    for (QByteArray f : frames) {
        NeAACDecFrameInfo info;
        auto* pcm = static_cast<qint16*>(
            NeAACDecDecode(handle, &info, reinterpret_cast<unsigned char*>(f.data()), (unsigned long)f.size()));
        if (info.error != 0 || !pcm)
            continue;
        // Samples are interleaved, so stepping by the channel count keeps the first channel.
        for (unsigned long i = 0; i < info.samples; i += info.channels)
            samples.append(pcm[i]);
    }
    NeAACDecClose(handle);
    return samples;
}

double toneFrequency(const QList<qint16>& samples, int sampleRate)
{
    int first = -1, last = -1, crossings = 0;
    for (int i = 1; i < samples.size(); ++i) {
        if (samples.at(i - 1) < 0 && samples.at(i) >= 0) {
            if (first < 0)
                first = i;
            last = i;
            ++crossings;
        }
    }
    if (crossings < 2)
        return 0;
    // Rising crossings at 16, 32 and 48 span two periods in 32 samples: 2 * 16000 / 32 = 1000 Hz.
    return double(crossings - 1) * sampleRate / double(last - first);
}
