#pragma once
// The benchmarks' reference for the live client's CPU: libavcodec alone
// decoding the frames the client decoded, with one decoder a channel set up
// as the video plug-in sets its own (one slice thread), each picture handed
// over in the form the plug-in delivers (DirectDecoder::Output). Two orders:
//   - Sequential: each channel's frames in one run, one channel after the
//     other (the decoder's tables and pictures stay warm in the caches);
//   - Interleaved: the 16 decoders fed frame by frame round-robin (channel 1
//     frame n, channel 2 frame n, ..., then frame n + 1), as a receiver of
//     16 live streams must decode them.
// CPU time is that of the calling thread, so that whatever else the process
// runs meanwhile is not counted.

#include "MediaEncoder.h"
#include "bench/support/DirectDecoder.h"

#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

enum class ReferenceOrder { Sequential, Interleaved };

inline const char* referenceOrderName(ReferenceOrder order)
{
    return order == ReferenceOrder::Sequential ? "one channel after the other" : "16 channels round-robin";
}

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

// CPU seconds for framesPerChannel frames of every clip (each clip looped).
inline double referenceSeconds(const std::vector<recsim::VideoClip>& clips, int width, int height, int framesPerChannel,
                               DirectDecoder::Output output, ReferenceOrder order)
{
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    std::vector<uint8_t> padded;
    std::vector<std::unique_ptr<DirectDecoder>> decoders(clips.size());
    const auto feed = [&](size_t channel, int n) {
        const recsim::VideoClip& clip = clips[channel];
        if (clip.frames.isEmpty())
            return;
        if (!decoders[channel])
            decoders[channel] = std::make_unique<DirectDecoder>(width, height, output);
        const QByteArray& data = clip.frames[n % clip.frames.size()].data;
        padded.assign(size_t(data.size()) + AV_INPUT_BUFFER_PADDING_SIZE, 0);
        std::memcpy(padded.data(), data.constData(), size_t(data.size()));
        packet->data = padded.data();
        packet->size = int(data.size());
        packet->flags = clip.frames[n % clip.frames.size()].key ? AV_PKT_FLAG_KEY : 0;
        decoders[channel]->decode(packet, frame);
    };
    const double start = threadCpuSeconds();
    if (order == ReferenceOrder::Sequential) {
        for (size_t channel = 0; channel < clips.size(); ++channel) {
            for (int n = 0; n < framesPerChannel; ++n)
                feed(channel, n);
            decoders[channel].reset();
        }
    } else {
        for (int n = 0; n < framesPerChannel; ++n)
            for (size_t channel = 0; channel < clips.size(); ++channel)
                feed(channel, n);
        decoders.clear();
    }
    const double used = threadCpuSeconds() - start;
    packet->data = nullptr;
    av_packet_free(&packet);
    av_frame_free(&frame);
    return used;
}
