/*
 * Plays a channel's prepared clips in a loop as a live stream, at most one frame per call to
 * next(). The constructor copies the channel state and media options and requests the clips;
 * next() waits until they are ready, starts the clock, then sends whichever of video or audio
 * falls due first, or says how long to wait. Frame counters, not the clock, decide timestamps and
 * clip positions. Faults are read afresh once the clips are ready, so they can change while the
 * stream runs.
 */
#include "LiveStreamProducer.h"

#include "SimCore.h"

#include <limits>

namespace recsim {

StreamInfo LiveStreamProducer::pickStream(const ChannelState& channel, int streamId)
{
    for (const StreamInfo& s : channel.streams)
        if (s.id == streamId)
            return s;
    if (!channel.streams.isEmpty())
        return channel.streams.first();
    StreamInfo fallback;
    fallback.resolution = 2;
    return fallback;
}

VideoClipKey LiveStreamProducer::clipKey(const StreamInfo& stream, int channel, const MediaOptions& options)
{
    VideoClipKey key;
    key.codec = encoderForTag(stream.fcc, stream.ruboType);
    key.channel = channel;
    resolutionSize(stream, &key.width, &key.height);
    key.fps = qBound(1, stream.fps, 60);
    // One a second unless asked otherwise; up to 20 s at 30 pictures a
    // second, as smart codecs send them.
    key.gop = options.gopFrames > 0 ? qBound(1, options.gopFrames, kMaxGopFrames) : key.fps;
    // Whole groups only, and at least one, so the clip loops back to a key frame in step: 10 s at
    // 25 pictures a second with a gop of 40 give 250 / 40 * 40 = 240 frames.
    key.frames = qMax(key.gop, options.clipSeconds * key.fps / key.gop * key.gop);
    key.bFrames = key.codec == "jpeg" ? 0 : qBound(0, options.bFrames, 3);
    return key;
}

LiveStreamProducer::LiveStreamProducer(SimCore& core, int channel, int streamId) : m_core(core), m_channel(channel)
{
    ChannelState state;
    m_core.locked([&](const SimState& s) {
        state = s.channels.value(channel);
        m_options = s.media;
        return 0;
    });
    m_stream = pickStream(state, streamId);
    m_layout.tag = m_stream.fcc;
    m_layout.ruboType = m_stream.ruboType;
    m_layout.name = state.name;
    m_video = ClipCache::instance().video(clipKey(m_stream, channel, m_options));
    m_hasAudio = state.audio && m_options.audio;
    if (m_hasAudio)
        m_audio = ClipCache::instance().tone(m_options.audioRate, m_options.toneHz, qMax(1, m_options.clipSeconds));
}

QByteArray LiveStreamProducer::videoFrame(const VideoClip& clip, const StreamFault& fault)
{
    VideoFrameLayout layout = m_layout;
    if (!fault.overrideTag.isEmpty())
        layout.tag = fault.overrideTag;
    layout.extension = fault.videoExtension;
    const int index = int((m_videoIndex + m_clipOffset) % clip.frames.size());
    // Computed from the count, so rounding does not add up: at 30 pictures a second the stamps are
    // 0, 33, 66 and 100 ms after the base.
    const qint64 stamp = m_baseStamp + m_videoIndex * 1000 / clip.fps;
    return buildVideoFrame(layout, clip, index, stamp);
}

QByteArray LiveStreamProducer::applyOneShotFaults(const StreamFault& fault, QByteArray frame, Step* step,
                                                  bool* withheld)
{
    *withheld = false;
    // Passes at most once per stream, at the first video frame after afterFrames have gone out.
    if (m_oneShotDone || m_framesSent < fault.afterFrames)
        return frame;
    m_oneShotDone = true;
    if (fault.lyingLength > 0)
        lieInHeader(&frame, fault.lyingLength);
    QByteArray before;
    if (!fault.garbageTag.isEmpty()) {
        // A header of zeros apart from its tag.
        before = QByteArray(kFrameHeaderSize, '\0');
        before.replace(0, qMin<qsizetype>(4, fault.garbageTag.size()), fault.garbageTag.left(4));
    }
    if (fault.zeroBytes > 0)
        before += QByteArray(fault.zeroBytes, '\0');
    if (before.isEmpty())
        return frame;
    if (fault.garbageAlone) {
        // The garbage goes out on its own; the frame follows a moment later.
        step->waitMs = 50;
        *withheld = true;
        return before;
    }
    return before + frame;
}

StreamProducer::Step LiveStreamProducer::next()
{
    Step step;
    if (!ClipCache::isReady(m_video) || (m_hasAudio && !ClipCache::isReady(m_audio))) {
        step.waitMs = 20;
        return step;
    }
    std::shared_ptr<const VideoClip> clip = m_video.get();
    if (clip->frames.isEmpty()) {
        step.end = true;
        return step;
    }
    StreamFault fault;
    m_core.locked([&](const SimState& s) {
        if (const StreamFault* f = s.streamFault(m_channel))
            fault = *f;
        return 0;
    });
    // The clock starts only when the clips are ready, so encoding time does not make the first
    // frames late.
    if (!m_started) {
        m_started = true;
        m_clock.start();
        m_sendLogStream = m_core.liveSendLog().streamStarted(m_channel);
        m_baseStamp = recorderNowMs();
        m_clipOffset = fault.startWithoutKey ? 1 : 0;
    }
    // The clock runs on during a stall, so frames that fell due meanwhile follow without waiting
    // once it is lifted.
    if (fault.stall) {
        step.waitMs = 50;
        return step;
    }
    if (fault.closeAfterFrames && m_framesSent >= fault.afterFrames) {
        step.end = true;
        return step;
    }
    // The valid() test makes the double-size clip be requested once; the old clip keeps playing
    // until the new one is ready.
    if (fault.sizeChangeAfterFrames >= 0 && m_framesSent >= fault.sizeChangeAfterFrames && !m_switchVideo.valid()) {
        StreamInfo other = m_stream;
        int w = 0, h = 0;
        resolutionSize(m_stream, &w, &h);
        other.width = w * 2;
        other.height = h * 2;
        m_switchVideo = ClipCache::instance().video(clipKey(other, m_channel, m_options));
    }
    if (m_switchVideo.valid() && ClipCache::isReady(m_switchVideo) && !m_switchVideo.get()->frames.isEmpty()) {
        // Switch at a key frame of the new clip.
        if (m_video.get() != m_switchVideo.get()) {
            m_video = m_switchVideo;
            clip = m_video.get();
            // Makes the current index land on clip frame 0: at index 130 of a 100-frame clip the
            // offset is 70, and (130 + 70) % 100 = 0. The index itself runs on, so timestamps stay
            // continuous.
            m_clipOffset = int(clip->frames.size() - (m_videoIndex % clip->frames.size()));
        }
    }

    const qint64 elapsed = m_clock.elapsed();
    const qint64 videoDue = m_videoIndex * 1000 / clip->fps;
    // Without audio this stays at the maximum, so video is always chosen. With 1024 samples a
    // frame at 8000 Hz, audio falls due every 128 ms.
    qint64 audioDue = std::numeric_limits<qint64>::max();
    std::shared_ptr<const AudioClip> audio;
    if (m_hasAudio) {
        audio = m_audio.get();
        if (audioFrameCount(m_options.audioTag, *audio) > 0)
            audioDue = m_audioIndex * audio->samplesPerFrame * 1000 / audio->sampleRate;
    }
    const qint64 due = qMin(videoDue, audioDue);
    if (due > elapsed) {
        step.waitMs = int(due - elapsed);
        return step;
    }
    if (audioDue < videoDue) {
        step.bytes =
            buildAudioFrame(m_options.audioTag, *audio, int(m_audioIndex % audioFrameCount(m_options.audioTag, *audio)),
                            m_baseStamp + audioDue, m_layout.name, !fault.audioWithoutExtension);
        ++m_audioIndex;
        return step;
    }
    bool withheld = false;
    step.bytes = applyOneShotFaults(fault, videoFrame(*clip, fault), &step, &withheld);
    // When only garbage went out, the counters stay put and the picture is built again on a later
    // call.
    if (!withheld) {
        m_core.liveSendLog().pictureSent(m_channel, m_sendLogStream, m_core.preciseElapsedMs());
        ++m_videoIndex;
        ++m_framesSent;
    }
    return step;
}

}  // namespace recsim
