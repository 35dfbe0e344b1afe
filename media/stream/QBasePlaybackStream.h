#pragma once
// The playback stream as the playback window and its tile see it: the
// session state, speed and direction, and the zplay.cgi command verbs.

#include "media/stream/PlaybackTileStream.h"
#include "media/stream/QBaseStream.h"

#include <QDateTime>

#include <atomic>

// Verbs of zplay.cgi, indexed by command number.
extern const char* const playControlCommand[12];

namespace PlayCommand {
enum : int { Open = 0, Get, Close, Next, Prev, Play, Pause, Live, Seek, Speed, Ff, Rew };
}

class QBasePlaybackStream : public QBaseStream, public PlaybackTileStream {
    Q_OBJECT
public:
    // The session states are PlaybackTileStream::State.
    QBasePlaybackStream(QObject* parent, QCodecPool* pool);
    ~QBasePlaybackStream() override;

    // True once an audio frame of the current data request was received.
    bool hasAudioCapability() override { return m_audioSeenInRequest; }
    void avSync() override {}
    void fpsControl() override {}
    void setSearchCondition(int) {}
    void setSearchCondition(const QDateTime&, const QDateTime&) {}

    // PlaybackTileStream, read by the tile from the decoding thread.
    int sessionState() const override { return nStatus; }
    int speedLevel() const override { return speed; }
    int playDirection() const override { return direction; }

    // Written in the GUI thread; the tile reads them from the decoding thread.
    std::atomic<int> nStatus{Closed};
    std::atomic<int> speed{0};
    std::atomic<int> direction{0};  // 0 forward, 1 backward
    int nLastCommand = 0;

protected:
    // Backwards the recorder sends key frames only.
    bool playsKeyFramesOnly() const override { return m_framesBackward; }
    // The direction the frames are taken in (0 forward, 1 backward): the
    // one the recorder was last asked for, from the moment the request
    // goes, since the recorder turns as soon as it has it, before its
    // answer comes; put back when the request fails, forward for a new
    // session.
    void setFramesDirection(int frameDirection) { m_framesBackward = frameDirection == 1; }
    // Read by the decoding thread and the tile's title bar.
    std::atomic<bool> m_audioSeenInRequest{false};

private:
    // Read by the decoding thread.
    std::atomic<bool> m_framesBackward{false};
};
