#pragma once

// Encoded clips, made once per process in the background and shared by
// every stream that needs them.

#include "MediaEncoder.h"

#include <future>
#include <memory>

namespace recsim {

using VideoClipFuture = std::shared_future<std::shared_ptr<const VideoClip>>;
using AudioClipFuture = std::shared_future<std::shared_ptr<const AudioClip>>;

struct VideoClipKey {
    QByteArray codec;
    int channel = 0;
    int width = 0;
    int height = 0;
    int fps = 30;
    int frames = 60;
    int gop = 30;
    int bFrames = 0;
};

class ClipCache {
public:
    static ClipCache& instance();

    VideoClipFuture video(const VideoClipKey& key);
    AudioClipFuture tone(int sampleRate, int toneHz, int seconds);

    template <typename T>
    static bool isReady(const std::shared_future<T>& f)
    {
        return f.valid() && f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

}  // namespace recsim
