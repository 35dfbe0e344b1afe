#pragma once
// The playback stream as the playback window sees it: the session state,
// speed and direction, and the zplay.cgi command verbs.

#include "media/stream/QBaseStream.h"

#include <QDateTime>

// Verbs of zplay.cgi, indexed by command number.
extern const char* const playControlCommand[12];

namespace PlayCommand {
enum : int { Open = 0, Get, Close, Next, Prev, Play, Pause, Live, Seek, Speed, Ff, Rew };
}

class QBasePlaybackStream : public QBaseStream {
    Q_OBJECT
public:
    enum SessionState { Closed = 0, Opened = 1, Getting = 2, Playing = 3, Paused = 4 };

    QBasePlaybackStream(QObject* parent, QCodecPool* pool);
    ~QBasePlaybackStream() override;

    // True once an audio frame of the current data request was received.
    bool hasAudioCapability() override { return m_audioSeenInRequest; }
    void avSync() override {}
    void fpsControl() override {}
    void setSearchCondition(int) {}
    void setSearchCondition(const QDateTime&, const QDateTime&) {}

    int nStatus = Closed;
    int speed = 0;
    int direction = 0;  // 0 forward, 1 backward
    int nLastCommand = 0;

protected:
    std::atomic<bool> m_audioSeenInRequest{false};  // read by the decoding thread
};
