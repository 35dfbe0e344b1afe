// 16 H.264 streams decoded through the stream base and the stand-in plug-in
// into fake tiles, against decoding the same frames with libavcodec directly
// in one loop to BGR24. Prints the CPU time ratio (target at most 1.15).

#include "app/SessionGlobals.h"
#include "media/CodecPluginInterface.h"
#include "media/MediaFrame.h"
#include "media/QCodecPool.h"
#include "tests/media/MediaFakes.h"
#include "tests/media/TestEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int StreamCount = 16;

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double decodeDirectly(const EncodedClip& clip)
{
    // Each stream keeps its own picture, as a tile needs it.
    struct Decoder {
        AVCodecContext* context = nullptr;
        SwsContext* scaler = nullptr;
        std::vector<uint8_t> picture;
    };
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    std::vector<Decoder> decoders(StreamCount);
    for (Decoder& d : decoders) {
        d.context = avcodec_alloc_context3(codec);
        d.context->thread_count = 1;
        d.context->thread_type = FF_THREAD_SLICE;
        avcodec_open2(d.context, codec, nullptr);
        d.picture.resize(size_t(clip.width) * clip.height * 3);
    }
    std::vector<uint8_t> padded;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int decoded = 0;
    const double start = cpuSeconds();
    for (const EncodedFrame& encoded : clip.frames) {
        for (Decoder& d : decoders) {
            padded.assign(size_t(encoded.data.size()) + AV_INPUT_BUFFER_PADDING_SIZE, 0);
            std::memcpy(padded.data(), encoded.data.constData(), size_t(encoded.data.size()));
            packet->data = padded.data();
            packet->size = int(encoded.data.size());
            if (avcodec_send_packet(d.context, packet) < 0 || avcodec_receive_frame(d.context, frame) < 0)
                continue;
            d.scaler = sws_getCachedContext(d.scaler, frame->width, frame->height, AVPixelFormat(frame->format),
                                            clip.width, clip.height, AV_PIX_FMT_BGR24, SWS_BILINEAR, nullptr,
                                            nullptr, nullptr);
            uint8_t* planes[4] = {d.picture.data(), nullptr, nullptr, nullptr};
            int strides[4] = {clip.width * 3, 0, 0, 0};
            sws_scale(d.scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
            av_frame_unref(frame);
            ++decoded;
        }
    }
    const double used = cpuSeconds() - start;
    if (decoded != StreamCount * int(clip.frames.size()))
        std::printf("  (direct loop decoded %d of %d)\n", decoded, StreamCount * int(clip.frames.size()));
    packet->data = nullptr;
    av_packet_free(&packet);
    av_frame_free(&frame);
    for (Decoder& d : decoders) {
        sws_freeContext(d.scaler);
        avcodec_free_context(&d.context);
    }
    return used;
}

double decodeThroughStreams(const EncodedClip& clip, QCodecPool& pool)
{
    std::vector<std::unique_ptr<FakeTile>> tiles;
    std::vector<std::unique_ptr<TestStream>> streams;
    for (int i = 0; i < StreamCount; ++i) {
        tiles.push_back(std::make_unique<FakeTile>());
        tiles.back()->setRect(QRect(0, 0, 320, 180));
        streams.push_back(std::make_unique<TestStream>(nullptr, &pool));
        streams.back()->setChannelId(i);
        streams.back()->setVideoWin(tiles.back().get());
        streams.back()->setEnable(true);
    }
    const double start = cpuSeconds();
    for (const EncodedFrame& encoded : clip.frames) {
        for (auto& stream : streams) {
            while (stream->queuedFrames() >= 20)
                QThread::usleep(200);
            MediaFrameData* record = MediaFrame::create();
            record->payload = MediaFrame::allocatePayload(size_t(encoded.data.size()));
            std::memcpy(record->payload, encoded.data.constData(), size_t(encoded.data.size()));
            record->codecId = CodecId::Z264;
            record->header.payloadLength = uint32_t(encoded.data.size());
            record->header.keyFrame = encoded.key ? 1 : 0;
            record->header.width = uint32_t(clip.width);
            record->header.height = uint32_t(clip.height);
            stream->queueMediaData(record);
            MediaFrame::destroy(record);
        }
        QCoreApplication::processEvents();
    }
    for (auto& stream : streams) {
        while (stream->framesDecoded + stream->framesDropped < int(clip.frames.size()))
            QThread::usleep(200);
    }
    const double used = cpuSeconds() - start;
    int dropped = 0;
    for (auto& stream : streams)
        dropped += stream->framesDropped;
    if (dropped)
        std::printf("  (%d frames dropped)\n", dropped);
    streams.clear();
    QCoreApplication::processEvents();
    return used;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    nCurrentDecordThread = 1;
    QCodecPool pool{QString(POMIX_BUILD_PLUGIN_DIR)};
    pool.searchCodec();
    if (!pool.queryVideoCodec(CODEC_TYPE_VIDEO_DECODER, CodecId::Z264)) {
        std::printf("no video plug-in in %s\n", POMIX_BUILD_PLUGIN_DIR);
        return 1;
    }
    const struct {
        int width;
        int height;
        int frames;
    } cases[] = {{1280, 720, 150}, {352, 240, 300}};
    for (const auto& c : cases) {
        const EncodedClip clip = TestEncoder::encode(TestEncoder::Codec::H264, c.width, c.height, c.frames, 25);
        if (!clip.ok()) {
            std::printf("cannot encode the test clip\n");
            return 1;
        }
        const double direct = decodeDirectly(clip);
        const double pipeline = decodeThroughStreams(clip, pool);
        std::printf("%d streams %dx%d, %d frames each: direct %.2f s CPU, stream base %.2f s CPU, ratio %.2f "
                    "(target <= 1.15)\n",
                    StreamCount, c.width, c.height, int(clip.frames.size()), direct, pipeline, pipeline / direct);
    }
    return 0;
}
