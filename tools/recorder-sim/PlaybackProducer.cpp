#include "PlaybackProducer.h"

#include "SimCore.h"

#include <cmath>

namespace recsim {

namespace {
const QByteArray kAccepted = "\n0\n";
constexpr int kCommandLookMs = 20;
}

PlaybackProducer::PlaybackProducer(SimCore& core, std::shared_ptr<PlaybackSession> session)
    : m_core(core), m_session(std::move(session)), m_askedBackward(m_session->backward), m_sentBackward(m_askedBackward)
{
    m_clock.start();
}

bool PlaybackProducer::turbo() const
{
    return m_core.locked([](const SimState& s) { return s.playbackTurbo; });
}

StreamFault PlaybackProducer::fault() const
{
    return m_core.locked([this](const SimState& s) {
        const StreamFault* f = s.streamFault(m_session->channel);
        return f ? *f : StreamFault();
    });
}

std::shared_ptr<const VideoClip> PlaybackProducer::currentClip(const StreamFault& fault)
{
    if (fault.sizeChangeAfterFrames >= 0 && m_framesSent >= fault.sizeChangeAfterFrames && !m_switchedClip.valid()) {
        VideoClipKey key = m_session->clipKey;
        key.width *= 2;
        key.height *= 2;
        m_switchedClip = ClipCache::instance().video(key);
    }
    if (m_switchedClip.valid() && !ClipCache::isReady(m_switchedClip))
        return nullptr;  // hold the frames until the new size is encoded
    // The new size starts with a key frame.
    const PlaybackSession& s = *m_session;
    const int seg = s.segmentAtOrAfter(s.positionMs);
    const bool atKey = seg >= 0 && s.keyFrameAtOrBefore(seg, s.positionMs) == s.positionMs;
    if (m_switchedClip.valid() && ClipCache::isReady(m_switchedClip) && !m_switchedClip.get()->frames.isEmpty()
        && (atKey || m_session->clip.get() == m_switchedClip.get()))
        m_session->clip = m_switchedClip;
    return m_session->clip.get();
}

// The session's sound, or the tone at the other rate from the fault's
// change on; encoded ahead as soon as the fault is seen.
AudioClipFuture PlaybackProducer::audioAt(qint64 recordedMs, const StreamFault& fault)
{
    if (fault.soundRateChangeAtMs < 0 || fault.soundRateThen <= 0)
        return m_session->audio;
    if (!m_changedAudio.valid()) {
        const MediaOptions media = m_core.locked([](const SimState& s) { return s.media; });
        m_changedAudio = ClipCache::instance().tone(fault.soundRateThen, media.toneHz, qMax(1, media.clipSeconds));
    }
    return recordedMs >= fault.soundRateChangeAtMs ? m_changedAudio : m_session->audio;
}

qint64 PlaybackProducer::stampOnClock(qint64 stampMs, const StreamFault& fault) const
{
    const PlaybackSession& s = *m_session;
    if (fault.clockJumpAtMs < 0 || s.segments.isEmpty())
        return stampMs;
    return stampMs - s.segments.first().first >= fault.clockJumpAtMs ? stampMs + fault.clockJumpByMs : stampMs;
}

QByteArray PlaybackProducer::audioUpTo(qint64 stampMs, const StreamFault& fault)
{
    const PlaybackSession& s = *m_session;
    if (!s.audio.valid() || s.segments.isEmpty())
        return {};
    const qint64 recordingStart = s.segments.first().first;
    if (m_nextAudioStamp < 0 || qAbs(m_nextAudioStamp - stampMs) > 1000)
        m_nextAudioStamp = stampMs;
    QByteArray out;
    while (m_nextAudioStamp < stampMs + s.frameIntervalMs()) {
        const qint64 recordedMs = m_nextAudioStamp - recordingStart;
        const AudioClipFuture clip = audioAt(recordedMs, fault);
        if (!ClipCache::isReady(clip))
            return out;
        const std::shared_ptr<const AudioClip> audio = clip.get();
        const int count = audioFrameCount(s.audioTag, *audio);
        if (count == 0)
            return out;
        const qint64 duration = qint64(audio->samplesPerFrame) * 1000 / audio->sampleRate;
        if (recordedMs < fault.soundGapFromMs || recordedMs >= fault.soundGapToMs)
            out += buildAudioFrame(s.audioTag, *audio, int((m_nextAudioStamp / duration) % count),
                                   stampOnClock(m_nextAudioStamp, fault), s.layout.name, true);
        m_nextAudioStamp += duration;
    }
    return out;
}

double PlaybackProducer::paceFactor(const PlaybackSession& s)
{
    return std::pow(2.0, s.backward ? s.speed - 1 : s.speed);
}

qint64 PlaybackProducer::lossPlace(qint64 offsetMs, const StreamFault& fault)
{
    if (fault.lostAtMs < 0 || offsetMs < fault.lostAtMs)
        return -1;
    if (fault.lostEveryMs <= 0)
        return fault.lostAtMs;
    return fault.lostAtMs + (offsetMs - fault.lostAtMs) / fault.lostEveryMs * fault.lostEveryMs;
}

bool PlaybackProducer::sentIntoLostConnection(qint64 stampMs, const StreamFault& fault, Step& step)
{
    PlaybackSession& s = *m_session;
    const qint64 place = s.segments.isEmpty() ? -1 : lossPlace(stampMs - s.segments.first().first, fault);
    if (m_lostFromStamp < 0 && place >= 0 && place != m_passedLossPlace) {
        // The first connections to reach the place lose it.
        const bool lost = m_core.change([&](SimState& state) {
            int& times = state.connectionsLost[s.channel][place];
            if (times >= qMax(1, fault.lostTimes))
                return false;
            ++times;
            return true;
        });
        m_passedLossPlace = place;
        s.connectionLost = s.connectionLost || lost;
        if (lost)
            m_lostFromStamp = stampMs;
    }
    if (m_lostFromStamp < 0)
        return false;
    step.bytes.clear();
    if (fault.lostBreaks && stampMs - m_lostFromStamp >= fault.lostForMs) {
        step.end = true;
        step.reset = !fault.lostCloses;
    }
    return true;
}

// The session's data reached its end. A connection that hangs does not
// bring the end to the client either: it stays silent until the client
// drops it.
StreamProducer::Step PlaybackProducer::dataEnded(const StreamFault& fault)
{
    m_session->state = PlaybackSession::State::Ended;
    Step step;
    const bool hangs = m_lostFromStamp >= 0 && !fault.lostBreaks;
    step.end = !hangs;
    step.waitMs = hangs ? 20 : 0;
    return step;
}

StreamProducer::Step PlaybackProducer::withPrefix(Step step)
{
    if (!m_prefixSent) {
        m_prefixSent = true;
        step.bytes.prepend(kAccepted);
    }
    return step;
}

StreamProducer::Step PlaybackProducer::next()
{
    using State = PlaybackSession::State;
    PlaybackSession& s = *m_session;
    Step step;
    step.waitMs = 20;
    if (s.state == State::Closed)
        return step;  // silent until the client lets go
    const StreamFault streamFault = fault();
    if (s.state != State::Playing || streamFault.stall) {
        // Pacing starts afresh when frames flow again: the time spent
        // paused is not made up in a burst.
        m_generation = ~0ull;
        m_lastStepMs = 0;
        return withPrefix(step);
    }
    if (!ClipCache::isReady(s.clip))
        return step;
    const std::shared_ptr<const VideoClip> clip = currentClip(streamFault);
    if (!clip)
        return withPrefix(step);
    if (clip->frames.isEmpty()) {
        s.state = State::Ended;
        step.end = true;
        return withPrefix(step);
    }
    if (m_generation != s.generation) {
        m_generation = s.generation;
        if (s.backward != m_askedBackward) {
            m_onTheWay = streamFault.framesOnTheWayAtTurn;
            m_onTheWayBackward = m_askedBackward;
            m_askedBackward = s.backward;
        }
        // A new speed at the same place, going on in the direction of the
        // last frame: the next frame is due one step after the last at the
        // new pace, as a recorder playing on sends it; a speed change during
        // reverse play does not send the next key frame straight after the
        // last one. Elsewhere (a seek, a turn, frames flowing again) pacing
        // starts now.
        m_nextDueMs = double(m_clock.elapsed());
        if (m_lastStepMs > 0 && s.positionMs == m_pacedPosition && s.backward == m_sentBackward)
            m_nextDueMs = qMax(m_nextDueMs, m_lastSentMs + double(m_lastStepMs) / paceFactor(s));
    }
    // Frames sent before the recorder turned are on their way already.
    const bool onTheWay = m_onTheWay > 0;
    const bool backward = onTheWay ? m_onTheWayBackward : s.backward;
    const bool fast = turbo();
    if (!fast && !onTheWay && m_nextDueMs > double(m_clock.elapsed())) {
        // Looked at again at least every kCommandLookMs: a turn or a seek
        // while reverse play waits a second for its next key frame acts at
        // once, as a recorder does.
        step.waitMs = qBound(1, int(std::ceil(m_nextDueMs - double(m_clock.elapsed()))), kCommandLookMs);
        return withPrefix(Step{{}, step.waitMs, false, false});
    }

    const qint64 interval = s.frameIntervalMs();
    int seg = s.segmentAtOrAfter(s.positionMs);
    if (backward) {
        // Backwards: key frames only, from the position down.
        if (seg < 0)
            seg = int(s.segments.size()) - 1;
        while (seg >= 0 && s.positionMs < s.segments.at(seg).first)
            --seg;
        if (seg < 0 || s.positionMs > s.rangeEndMs)
            return withPrefix(dataEnded(streamFault));
        s.positionMs = s.keyFrameAtOrBefore(seg, qMin(s.positionMs, s.segments.at(seg).second));
    } else {
        if (seg >= 0 && s.positionMs < s.segments.at(seg).first)
            s.positionMs = s.segments.at(seg).first;
        if (seg < 0 || s.positionMs > s.rangeEndMs)
            return withPrefix(dataEnded(streamFault));
    }
    const qint64 segStart = s.segments.at(seg).first;
    const qint64 index = backward ? (s.positionMs - segStart) / interval : s.pictureAtOrAfter(s.positionMs - segStart);
    const qint64 stamp = segStart + (backward ? index * interval : s.pictureOffset(index));
    VideoFrameLayout layout = s.layout;
    if (!streamFault.overrideTag.isEmpty())
        layout.tag = streamFault.overrideTag;
    step.bytes = buildVideoFrame(layout, *clip, int(index % clip->frames.size()), stampOnClock(stamp, streamFault));
    if (streamFault.lyingLength > 0 && !m_lieDone && m_framesSent >= streamFault.afterFrames) {
        m_lieDone = true;
        lieInHeader(&step.bytes, streamFault.lyingLength);
    }
    if (!backward)
        step.bytes += audioUpTo(stamp, streamFault);
    step.waitMs = 0;
    if (!sentIntoLostConnection(stamp, streamFault, step))
        ++m_framesSent;

    m_lastSentMs = double(m_clock.elapsed());
    m_sentBackward = backward;
    if (backward) {
        m_lastStepMs = interval * s.gop;
        s.positionMs = stamp - interval * s.gop;
        if (s.positionMs < segStart && seg == 0)
            s.positionMs = segStart - 1;  // before the first recording: ends next time
    } else {
        s.positionMs = segStart + s.pictureOffset(index + 1);
        m_lastStepMs = s.positionMs - stamp;
    }
    m_pacedPosition = s.positionMs;
    if (onTheWay)
        --m_onTheWay;  // the new direction's pacing started at the turn
    else
        m_nextDueMs += double(m_lastStepMs) / paceFactor(s);
    if (fast)
        m_nextDueMs = double(m_clock.elapsed());
    return withPrefix(step);
}

}  // namespace recsim
