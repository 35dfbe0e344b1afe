#pragma once
// The playback session of one channel over zplay.cgi: open by time or event,
// play, pause, speed and direction, seek, next and previous file, keep-alive
// and close on a command connection; the recorded frames arrive on a data
// connection through a long-lived get request that is restarted when it ends
// or stalls.

#include "media/stream/CommandReplyBuffer.h"
#include "media/frame/FrameReader.h"
#include "media/http/HttpConnection.h"
#include "media/stream/PlaybackInfo.h"
#include "media/stream/QBasePlaybackStream.h"

#include <QByteArray>
#include <QString>
#include <functional>

class QTimer;

class QHttpPlaybackStream : public QBasePlaybackStream, private FrameReaderClient {
    Q_OBJECT
public:
    static constexpr int DataConnection = 0;
    static constexpr int CommandConnection = 1;
    static constexpr int SessionIdMaximum = 30;

    QHttpPlaybackStream(QObject* parent, QCodecPool* pool, int index);
    ~QHttpPlaybackStream() override;

    int init() override;
    void setHost(const QString& address, uint port);
    void setUser(const QString& user, const QString& password);
    void setChannelId(int channel) override;
    bool setPlaybackInfo(const PlaybackInfo* info);
    void postDecode() override {}

    int doOpen(bool wait);
    int doPlay(bool wait);
    int doPause(bool wait);
    int doClose(bool wait);
    int doNextFile(bool wait);
    int doPrevFile(bool wait);
    int doLive(bool wait);
    int doSeek(const date_st* date, bool wait);
    int doSetSpeed(int newSpeed, bool wait);
    int doForward(bool wait);
    int doBackward(bool wait);

    const char* sessionId() const { return m_sessionId; }
    const PlaybackInfo& playbackInfo() const { return m_info; }
    bool isCommandFailed() const { return m_commandFailed; }
    HttpConnection* connection(int index) const { return m_http[index]; }

signals:
    void playbackClosed();

private slots:
    void httpRequestFinished(int id, bool error);
    void readResponseHeader(const HttpResponseHeader& header);
    void updateDataReadProgress(int done, int total);
    void timeOut();

private:
    int queryKnownFCC(const char* tag) override;
    void frameReady(MediaFrameData*& record) override;

    int indexOf(QObject* object) const;
    bool isReady(int connection) const { return m_hostSet[connection] && m_userSet[connection]; }
    bool commandReady() const { return isReady(CommandConnection) && m_sessionId[0] != '\0'; }
    bool sendControlCommand(const QString& text, int connection, int number, bool wait);
    int sessionCommand(int number, bool wait);
    QString sessionUrl(int number) const;
    int doGet();
    bool endOpenRequests();
    void resumeData(bool wasGetting);
    bool hasPlaybackRight() const;
    void dataFinished(bool error);
    bool commandFinished(int id, bool error);
    void readCommandReply();
    // Keeps a parsed session id; an empty one clears the session.
    bool acceptSessionId(const QByteArray& id);
    bool waitUntil(const std::function<bool()>& done, int line, const char* operation, int limitMs = 0);

    bool m_destroying = false;
    HttpConnection* m_http[2] = {};
    int m_requestId[2] = {-1, -1};
    FrameReader m_reader;
    long long m_bytes[2] = {};
    bool m_busy[2] = {};
    bool m_hostSet[2] = {};
    bool m_userSet[2] = {};
    int m_hostId[2] = {-1, -1};
    int m_userId[2] = {-1, -1};
    char m_sessionId[SessionIdMaximum + 1] = {};
    PlaybackInfo m_info;
    int m_index;
    bool m_commandFailed = false;
    bool m_commandDone = false;
    int m_currentRequest = -1;
    QTimer* m_replayTimer = nullptr;
    QTimer* m_keepAliveTimer = nullptr;
    bool m_errorHeader = false;
    int m_idleTicks = 0;
    // The reply of the command in flight, gathered until it finishes.
    CommandReplyBuffer m_commandReply;
    int m_commandStatus = 0;
};
