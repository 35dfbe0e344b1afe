#pragma once

// getstream.cgi: one channel's frames in real time, video from the cached
// clip of the chosen stream with audio interleaved, looped for ever.

#include "ClipCache.h"
#include "FrameBuilder.h"
#include "SimState.h"
#include "StreamProducer.h"

#include <QElapsedTimer>

namespace recsim {

class SimCore;

class LiveStreamProducer : public StreamProducer {
public:
    LiveStreamProducer(SimCore& core, int channel, int streamId);
    Step next() override;

    // The stream a stream_id selects (unknown ids: the channel's first stream).
    // The longest key frame interval a clip takes (MediaOptions::gopFrames).
    static constexpr int kMaxGopFrames = 600;
    static StreamInfo pickStream(const ChannelState& channel, int streamId);
    static VideoClipKey clipKey(const StreamInfo& stream, int channel, const MediaOptions& options);

private:
    QByteArray videoFrame(const VideoClip& clip, const StreamFault& fault);
    QByteArray applyOneShotFaults(const StreamFault& fault, QByteArray frame, Step* step, bool* withheld);

    SimCore& m_core;
    int m_channel;
    StreamInfo m_stream;
    VideoFrameLayout m_layout;
    MediaOptions m_options;
    VideoClipFuture m_video;
    VideoClipFuture m_switchVideo;
    AudioClipFuture m_audio;
    bool m_hasAudio = false;
    bool m_started = false;
    QElapsedTimer m_clock;
    qint64 m_baseStamp = 0;
    qint64 m_videoIndex = 0;  // frames sent (time position)
    qint64 m_audioIndex = 0;
    int m_clipOffset = 0;  // first clip frame (1 = start without key frame)
    int m_framesSent = 0;
    bool m_oneShotDone = false;
    int m_sendLogStream = 0;  // this stream's number in the core's send log
};

}  // namespace recsim
