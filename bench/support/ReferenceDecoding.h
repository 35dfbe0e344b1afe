#pragma once
// The benchmarks' reference for the live client's CPU: libavcodec alone
// decoding the frames the client decoded, with one decoder a channel set up
// as the video plug-in sets its own (one slice thread), each picture handed
// over in the form the plug-in delivers (DirectDecoder::Output). Three ways:
//   - concurrently, as the client decodes: each channel in a thread of its
//     own, paced at the frame rate (ConcurrentReference);
//   - in one thread, Interleaved: the 16 decoders fed frame by frame
//     round-robin (channel 1 frame n, channel 2 frame n, ..., then frame
//     n + 1), the order in which 16 live streams' frames arrive;
//   - in one thread, Sequential: each channel's frames in one run, one
//     channel after the other (the decoder's tables and pictures stay warm
//     in the caches).
// CPU time is that of the reference's own threads, so that whatever else
// the process runs meanwhile is not counted.

#include "MediaEncoder.h"
#include "bench/support/DirectDecoder.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

enum class ReferenceOrder { Sequential, Interleaved };

// The simulator's live clip for each channel: 2 s at fps, a key frame each second.
inline std::vector<recsim::VideoClip> referenceClips(int channels, int width, int height, int fps)
{
    std::vector<recsim::VideoClip> clips;
    for (int ch = 0; ch < channels; ++ch)
        clips.push_back(recsim::encodeVideoClip("h264", ch, width, height, fps, 2 * fps, fps));
    return clips;
}

inline double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// One channel of the reference: its clip, looped, fed frame by frame to a
// decoder of its own.
class ReferenceChannel {
public:
    ReferenceChannel(const recsim::VideoClip& clip, int width, int height, DirectDecoder::Output output)
        : m_clip(clip), m_decoder(width, height, output), m_packet(av_packet_alloc()), m_frame(av_frame_alloc())
    {
    }
    ~ReferenceChannel()
    {
        m_packet->data = nullptr;
        av_packet_free(&m_packet);
        av_frame_free(&m_frame);
    }
    ReferenceChannel(const ReferenceChannel&) = delete;
    ReferenceChannel& operator=(const ReferenceChannel&) = delete;

    // Decodes the clip's frame n (modulo its length).
    void feed(int n)
    {
        if (m_clip.frames.isEmpty())
            return;
        const recsim::EncodedFrame& source = m_clip.frames[n % m_clip.frames.size()];
        m_padded.assign(size_t(source.data.size()) + AV_INPUT_BUFFER_PADDING_SIZE, 0);
        std::memcpy(m_padded.data(), source.data.constData(), size_t(source.data.size()));
        m_packet->data = m_padded.data();
        m_packet->size = int(source.data.size());
        m_packet->flags = source.key ? AV_PKT_FLAG_KEY : 0;
        m_decoder.decode(m_packet, m_frame);
    }

private:
    const recsim::VideoClip& m_clip;
    DirectDecoder m_decoder;
    AVPacket* m_packet;
    AVFrame* m_frame;
    std::vector<uint8_t> m_padded;
};

// CPU seconds for framesPerChannel frames of every clip (each clip looped).
inline double referenceSeconds(const std::vector<recsim::VideoClip>& clips, int width, int height, int framesPerChannel,
                               DirectDecoder::Output output, ReferenceOrder order)
{
    std::vector<std::unique_ptr<ReferenceChannel>> channels(clips.size());
    const auto feed = [&](size_t channel, int n) {
        if (!channels[channel])
            channels[channel] = std::make_unique<ReferenceChannel>(clips[channel], width, height, output);
        channels[channel]->feed(n);
    };
    const double start = threadCpuSeconds();
    if (order == ReferenceOrder::Sequential) {
        for (size_t channel = 0; channel < clips.size(); ++channel) {
            for (int n = 0; n < framesPerChannel; ++n)
                feed(channel, n);
            channels[channel].reset();
        }
    } else {
        for (int n = 0; n < framesPerChannel; ++n)
            for (size_t channel = 0; channel < clips.size(); ++channel)
                feed(channel, n);
        channels.clear();
    }
    return threadCpuSeconds() - start;
}

// The client's way of decoding, with libavcodec alone: each channel in a
// thread of its own, a frame every 1/fps s as the frames of a live stream
// arrive. Like the client's, the decoders live on from one run to the next:
// they are made, and have decoded a second of their clips, before the first.
class ConcurrentReference {
public:
    ConcurrentReference(const std::vector<recsim::VideoClip>& clips, int width, int height, int fps,
                        DirectDecoder::Output output)
        : m_fps(fps)
    {
        for (const recsim::VideoClip& clip : clips)
            m_channels.push_back(std::make_unique<ReferenceChannel>(clip, width, height, output));
        run(fps, false);
    }

    // CPU seconds of all the channels' threads for the next framesPerChannel
    // frames of each (it takes framesPerChannel / fps s).
    double run(int framesPerChannel, bool paced = true)
    {
        std::vector<double> used(m_channels.size(), 0.0);
        std::vector<std::thread> threads;
        const auto start = std::chrono::steady_clock::now();
        for (size_t channel = 0; channel < m_channels.size(); ++channel) {
            threads.emplace_back([&, channel] {
                const double before = threadCpuSeconds();
                for (int k = 0; k < framesPerChannel; ++k) {
                    if (paced)
                        std::this_thread::sleep_until(start + std::chrono::microseconds(1000000LL * k / m_fps));
                    m_channels[channel]->feed(m_next + k);
                }
                used[channel] = threadCpuSeconds() - before;
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        m_next += framesPerChannel;
        double total = 0;
        for (const double seconds : used)
            total += seconds;
        return total;
    }

private:
    int m_fps;
    int m_next = 0;
    std::vector<std::unique_ptr<ReferenceChannel>> m_channels;
};
