#pragma once

// zplay.cgi: playback sessions over the recorded time line. Lives on the
// server thread; the get connection's producer reads the session directly.

#include "ClipCache.h"
#include "FrameBuilder.h"
#include "HttpRequest.h"
#include "Reply.h"
#include "SimTypes.h"

#include <QHash>
#include <QPointer>

#include <memory>

namespace recsim {

class SimCore;
class SimConnection;

struct PlaybackSession {
    enum class State { Opened, Playing, Paused, Ended, Closed };

    QByteArray id;
    int channel = 0;
    qint64 rangeStartMs = 0;                // recorder ms since 1970
    qint64 rangeEndMs = 0;                  // inclusive
    QList<QPair<qint64, qint64>> segments;  // recorded spans within the range, sorted
    State state = State::Opened;
    qint64 positionMs = 0;
    int speed = 0;
    bool backward = false;
    quint64 generation = 0;       // bumped on every jump
    bool connectionLost = false;  // StreamFault::lostAtMs took effect
    qint64 lastUseMs = 0;
    QPointer<SimConnection> data;
    // Media of the session.
    VideoFrameLayout layout;
    VideoClipFuture clip;
    VideoClipKey clipKey;
    AudioClipFuture audio;  // invalid when the channel has no sound
    QByteArray audioTag = "ZAAC";
    int fps = 30;
    int gop = 30;
    // Forward play: the pictures' exact time apart (ms), 0 for every whole
    // picture time (frameIntervalMs).
    double exactIntervalMs = 0;

    // Segment holding `ms`, or the next one after it; -1 when none.
    int segmentAtOrAfter(qint64 ms) const;
    // Start of the key frame at or before `ms` within segment `seg`.
    qint64 keyFrameAtOrBefore(int seg, qint64 ms) const;
    qint64 frameIntervalMs() const { return qMax(1, 1000 / fps); }
    // Forward play: the picture that plays at offsetMs from the start of a
    // recording, and where a picture lies.
    qint64 pictureAtOrAfter(qint64 offsetMs) const;
    qint64 pictureOffset(qint64 index) const;
};

class PlaybackSessions {
public:
    explicit PlaybackSessions(SimCore& core);
    ~PlaybackSessions();

    // Every verb but get: the command reply.
    Reply command(const HttpRequest& request);
    // The get verb on a data connection.
    void get(const HttpRequest& request, SimConnection& connection, const Fault* fault);
    QList<PlaybackSessionInfo> info() const;
    // Forgets every session, ending its data reply: a request for it is
    // answered as for a session the recorder does not know.
    void dropAll();

private:
    Reply open(const HttpRequest& request);
    void expireIdle();

    SimCore& m_core;
    QHash<QByteArray, std::shared_ptr<PlaybackSession>> m_sessions;
    int m_nextId = 1;
};

}  // namespace recsim
