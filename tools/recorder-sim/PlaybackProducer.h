#pragma once

// The frames of a zplay.cgi get reply: the 3-byte prefix, then frames from
// the session's position, paced by real time times the speed.

#include "PlaybackSessions.h"
#include "StreamProducer.h"

#include <QElapsedTimer>

namespace recsim {

class PlaybackProducer : public StreamProducer {
public:
    PlaybackProducer(SimCore& core, std::shared_ptr<PlaybackSession> session);
    Step next() override;

private:
    Step dataEnded(const StreamFault& fault);
    Step withPrefix(Step step);
    bool turbo() const;
    StreamFault fault() const;  // the stream fault of the session's channel
    std::shared_ptr<const VideoClip> currentClip(const StreamFault& fault);
    QByteArray audioUpTo(qint64 stampMs, const StreamFault& fault);
    AudioClipFuture audioAt(qint64 recordedMs, const StreamFault& fault);
    // The time stamp a frame at stampMs carries on the recorder's clock.
    qint64 stampOnClock(qint64 stampMs, const StreamFault& fault) const;
    // Recorded time played per real time at the session's speed and direction.
    static double paceFactor(const PlaybackSession& s);
    // Whether the frame at stampMs goes into a lost connection (its bytes
    // never arrive); the step then ends the reply when the connection breaks.
    bool sentIntoLostConnection(qint64 stampMs, const StreamFault& fault, Step& step);
    // The place of StreamFault::lostAtMs (ms from the recording's start) at
    // or before offsetMs; -1 before the first.
    static qint64 lossPlace(qint64 offsetMs, const StreamFault& fault);

    SimCore& m_core;
    std::shared_ptr<PlaybackSession> m_session;
    bool m_prefixSent = false;
    quint64 m_generation = ~0ull;
    QElapsedTimer m_clock;
    double m_nextDueMs = 0;
    // The last frame sent: when, the recorded time it stepped over (0 when
    // pacing starts afresh) and the position it left the session at.
    double m_lastSentMs = 0;
    qint64 m_lastStepMs = 0;
    qint64 m_pacedPosition = -1;
    // The direction last asked for and that of the last frame sent; after a
    // turn, the frames of the old direction still on their way
    // (StreamFault::framesOnTheWayAtTurn).
    bool m_askedBackward = false;
    bool m_sentBackward = false;
    int m_onTheWay = 0;
    bool m_onTheWayBackward = false;
    int m_framesSent = 0;
    bool m_lieDone = false;  // the one lying header of StreamFault::lyingLength
    VideoClipFuture m_switchedClip;
    qint64 m_nextAudioStamp = -1;
    AudioClipFuture m_changedAudio;  // the sound after StreamFault::soundRateChangeAtMs
    qint64 m_lostFromStamp = -1;     // StreamFault::lostAtMs: this connection no longer reaches the client
    qint64 m_passedLossPlace = -1;   // the last place of a loss this connection reached
};

}  // namespace recsim
