// 16 H.264 streams decoded through the stream base and the stand-in plug-in
// into tiles that discard them, against decoding the same frames with libavcodec directly
// in one loop to BGR24. Prints the CPU time ratio (target at most 1.15).
//
// The first pass of each side includes starting up: threads, decoders and
// the first touch of every picture buffer (five a stream against one a
// decoder in the direct loop). The passes after it are the steady state a
// tile runs in for a whole shift; the target is for those.

#include "core/SessionGlobals.h"
#include "media/decode/CodecPluginInterface.h"
#include "media/decode/QCodecPool.h"
#include "media/frame/MediaFrame.h"
#include "media/stream/VideoTileSink.h"
#include "tests/media/MediaFakes.h"
#include "tests/media/TestEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include <sched.h>

namespace {

constexpr int StreamCount = 16;
constexpr int SteadyRounds = 7;
constexpr int FeedLimit = 20;  // frames queued a stream, below its drop limit

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Pictures shown by all tiles; the feeding thread sleeps on it instead of
// polling, so waiting costs the measured side no CPU.
class ShownPictures {
public:
    void add()
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (++m_shown >= m_wanted)
            m_reached.notify_one();
    }
    // Waits until wanted pictures were shown or done() says the pass ended
    // another way (dropped frames).
    template <typename Done>
    void waitFor(long wanted, Done done)
    {
        std::unique_lock<std::mutex> locker(m_lock);
        m_wanted = wanted;
        while (m_shown < wanted) {
            if (m_reached.wait_for(locker, std::chrono::milliseconds(50)) == std::cv_status::timeout && done())
                break;
        }
        m_wanted = NobodyWaits;  // the decoding threads stop waking anyone
    }

private:
    std::mutex m_lock;
    std::condition_variable m_reached;
    static constexpr long NobodyWaits = std::numeric_limits<long>::max();
    long m_shown = 0;
    long m_wanted = NobodyWaits;
};

// A tile that takes the picture and keeps nothing: the drawing itself is
// the video tiles' benchmark.
class DiscardingTile : public VideoTileSink {
public:
    explicit DiscardingTile(ShownPictures& shown) : m_shown(shown) {}
    void display(int, int, int, const unsigned char* picture, long long, const char*) override
    {
        if (picture)
            m_shown.add();
    }
    QRect pictureRect() const override { return QRect(0, 0, 320, 180); }
    void updateVideoStatus(bool) override {}

private:
    ShownPictures& m_shown;
};

class DirectDecoder {
public:
    DirectDecoder(int width, int height) : m_width(width), m_height(height)
    {
        const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
        m_context = avcodec_alloc_context3(codec);
        m_context->thread_count = 1;
        m_context->thread_type = FF_THREAD_SLICE;
        avcodec_open2(m_context, codec, nullptr);
        m_picture.resize(size_t(width) * height * 3);  // each stream keeps its own picture, as a tile needs it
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
        m_scaler = sws_getCachedContext(m_scaler, frame->width, frame->height, AVPixelFormat(frame->format), m_width,
                                        m_height, AV_PIX_FMT_BGR24, SWS_BILINEAR, nullptr, nullptr, nullptr);
        uint8_t* planes[4] = {m_picture.data(), nullptr, nullptr, nullptr};
        int strides[4] = {m_width * 3, 0, 0, 0};
        sws_scale(m_scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
        av_frame_unref(frame);
        return true;
    }

private:
    int m_width;
    int m_height;
    AVCodecContext* m_context = nullptr;
    SwsContext* m_scaler = nullptr;
    std::vector<uint8_t> m_picture;
};

// The direct loop: one libavcodec decoder and one picture a stream.
class DirectSide {
public:
    explicit DirectSide(const EncodedClip& clip) : m_clip(clip)
    {
        m_packet = av_packet_alloc();
        m_frame = av_frame_alloc();
        for (int i = 0; i < StreamCount; ++i)
            m_decoders.push_back(std::make_unique<DirectDecoder>(clip.width, clip.height));
    }
    ~DirectSide()
    {
        m_packet->data = nullptr;
        av_packet_free(&m_packet);
        av_frame_free(&m_frame);
    }
    DirectSide(const DirectSide&) = delete;
    DirectSide& operator=(const DirectSide&) = delete;

    void runPass()
    {
        int decoded = 0;
        for (const EncodedFrame& encoded : m_clip.frames) {
            for (auto& decoder : m_decoders) {
                m_padded.assign(size_t(encoded.data.size()) + AV_INPUT_BUFFER_PADDING_SIZE, 0);
                std::memcpy(m_padded.data(), encoded.data.constData(), size_t(encoded.data.size()));
                m_packet->data = m_padded.data();
                m_packet->size = int(encoded.data.size());
                decoded += decoder->decode(m_packet, m_frame) ? 1 : 0;
            }
        }
        const int expected = StreamCount * int(m_clip.frames.size());
        if (decoded != expected)
            std::printf("  (direct loop decoded %d of %d)\n", decoded, expected);
    }

private:
    const EncodedClip& m_clip;
    std::vector<std::unique_ptr<DirectDecoder>> m_decoders;
    std::vector<uint8_t> m_padded;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
};

// The stream base: 16 streams, each with its decoding thread and a tile.
class StreamSide {
public:
    StreamSide(const EncodedClip& clip, QCodecPool& pool) : m_clip(clip)
    {
        for (int i = 0; i < StreamCount; ++i) {
            m_tiles.push_back(std::make_unique<DiscardingTile>(m_shown));
            m_streams.push_back(std::make_unique<TestStream>(nullptr, &pool));
            m_streams.back()->setChannelId(i);
            m_streams.back()->setVideoWin(m_tiles.back().get());
            m_streams.back()->setEnable(true);
        }
    }
    ~StreamSide()
    {
        int dropped = 0;
        for (auto& stream : m_streams)
            dropped += stream->framesDropped;
        if (dropped)
            std::printf("  (%d frames dropped)\n", dropped);
        m_streams.clear();
        QCoreApplication::processEvents();
    }
    StreamSide(const StreamSide&) = delete;
    StreamSide& operator=(const StreamSide&) = delete;

    void runPass()
    {
        for (const EncodedFrame& encoded : m_clip.frames) {
            for (auto& stream : m_streams) {
                // Behind the stream's queue limit: a few milliseconds of queued
                // work are left, so a longer nap costs the feeding thread less.
                while (stream->queuedFrames() >= FeedLimit)
                    QThread::usleep(2000);
                MediaFrameData* record = MediaFrame::create();
                record->payload = MediaFrame::allocatePayload(size_t(encoded.data.size()));
                std::memcpy(record->payload, encoded.data.constData(), size_t(encoded.data.size()));
                record->codecId = CodecId::Z264;
                record->header.payloadLength = uint32_t(encoded.data.size());
                record->header.keyFrame = encoded.key ? 1 : 0;
                record->header.width = uint32_t(m_clip.width);
                record->header.height = uint32_t(m_clip.height);
                stream->queueMediaData(record);
                MediaFrame::destroy(record);
            }
            QCoreApplication::processEvents();
        }
        m_expected += int(m_clip.frames.size());
        m_shown.waitFor(long(StreamCount) * m_expected, [this] {
            for (auto& stream : m_streams) {
                if (stream->framesDecoded + stream->framesDropped < m_expected)
                    return false;
            }
            return true;
        });
        QCoreApplication::processEvents();
    }

private:
    const EncodedClip& m_clip;
    ShownPictures m_shown;
    std::vector<std::unique_ptr<DiscardingTile>> m_tiles;
    std::vector<std::unique_ptr<TestStream>> m_streams;
    int m_expected = 0;
};

// Both sides on the first core this process may use. Spread over all cores,
// the stream base's CPU time also grows with the lower clock and the shared
// caches of a fully loaded machine, which the one-thread loop never sees.
void runOnOneCore()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &allowed))
            continue;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        sched_setaffinity(0, sizeof one, &one);
        return;
    }
}

template <typename Side>
double timed(Side& side)
{
    const double start = cpuSeconds();
    side.runPass();
    return cpuSeconds() - start;
}

void runCase(const EncodedClip& clip, QCodecPool& pool)
{
    double start = cpuSeconds();
    DirectSide direct(clip);
    direct.runPass();
    const double directFirst = cpuSeconds() - start;
    start = cpuSeconds();
    StreamSide streams(clip, pool);
    streams.runPass();
    const double streamsFirst = cpuSeconds() - start;

    // Steady passes, the two sides taking turns. Other work on the machine
    // slows whole stretches of time, so each round's ratio compares passes
    // run next to each other, and the median of those is the figure.
    std::vector<double> ratios;
    double directLeast = 1e9;
    double streamsLeast = 1e9;
    for (int round = 0; round < SteadyRounds; ++round) {
        const double d = timed(direct);
        const double s = timed(streams);
        ratios.push_back(s / d);
        directLeast = std::min(directLeast, d);
        streamsLeast = std::min(streamsLeast, s);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("%d streams %dx%d, %d frames each:\n", StreamCount, clip.width, clip.height, int(clip.frames.size()));
    std::printf("  first pass, with start-up: direct %.2f s CPU, stream base %.2f s CPU, ratio %.2f\n", directFirst,
                streamsFirst, streamsFirst / directFirst);
    std::printf("  steady passes: least direct %.2f s CPU, least stream base %.2f s CPU\n", directLeast, streamsLeast);
    std::printf("  steady ratio, median of %d rounds: %.2f (target <= 1.15; rounds from %.2f to %.2f)\n", SteadyRounds,
                ratios[ratios.size() / 2], ratios.front(), ratios.back());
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
    // Arguments: a case such as 352x240 runs that case alone (for
    // profiling); --all-cores lets the threads spread over every core.
    QString only;
    bool allCores = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--all-cores") == 0)
            allCores = true;
        else
            only = QString::fromLocal8Bit(argv[i]);
    }
    if (!allCores)
        runOnOneCore();
    std::printf("%s\n",
                allCores ? "on every core (CPU time grows with the load on the other cores)"
                         : "on one core, so both sides run at the same clock and on the same caches");
    for (const auto& c : cases) {
        if (!only.isEmpty() && only != QStringLiteral("%1x%2").arg(c.width).arg(c.height))
            continue;
        const EncodedClip clip = TestEncoder::encode(TestEncoder::Codec::H264, c.width, c.height, c.frames, 25);
        if (!clip.ok()) {
            std::printf("cannot encode the test clip\n");
            return 1;
        }
        runCase(clip, pool);
    }
    return 0;
}
