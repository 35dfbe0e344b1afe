#pragma once
// The live stream of one channel over HTTP: a long-lived getstream.cgi
// request on one of two alternating data connections, fed to the frame
// reader; reconnection when the recorder ends the stream, on a data error or
// after 20 s without a frame; a command connection for PTZ (ptz.cgi) with the
// capability and preset queries after each (re)connect; manual recording
// over a one-shot raw request (mrec.cgi).

#include "media/frame/FrameReader.h"
#include "media/stream/QBaseMonitorStream.h"
#include "media/stream/StreamConnectionClient.h"
#include "media/stream/StreamConnections.h"

#include <QString>

#include <chrono>

class QTimer;

class QHttpMonitorStream : public QBaseMonitorStream, private FrameReaderClient, private StreamConnectionClient {
    Q_OBJECT
public:
    static constexpr int ConnectionCount = 3;
    static constexpr int CommandConnection = 2;

    QHttpMonitorStream(QObject* parent, QCodecPool* pool, int index);
    ~QHttpMonitorStream() override;

    int init() override;
    void setHost(const QString& address, uint port);
    void setUser(const QString& user, const QString& password);
    void setAllPermission(bool liveView, bool ptz, bool audio) override;
    void setChannelId(int id) override;
    void changeStream() override;
    void checkConnectionStatus();
    int sendPTZCommand(int command, char* arg, bool wait) override;
    int checkPTZCapability();
    int setManualRecording(bool on) override;
    void postDecode() override;

    // For the live window and tests.
    int activeConnection() const { return m_connections.activeIndex(); }
    int reconnectCount() const { return m_reconnectCount; }
    bool isCommandReady() const { return m_commandReady; }
    int lastCommand() const { return m_lastCommand; }
    HttpConnection* connection(int index) const { return m_connections.http(index); }
    bool isReplayPending() const;

private slots:
    void timeOut();
    void myDone(bool error);

protected:
    // Connected with no failed round counted: postDecode would change nothing.
    bool pictureNoticeWanted() const override { return connectionStatus() != Connected || m_reconnectCount != 0; }

private:
    int queryKnownFCC(const char* tag) override;
    void frameReady(MediaFrameData*& record) override;
    void commandHeaderReceived(const HttpResponseHeader& header) override;
    void commandFinished(int id, bool error) override;
    void dataFinished(int index, bool error) override;

    void rePlay(bool abortFirst);
    bool endOpenRequests();
    bool liveAllowed() const { return (m_nPermission & PermissionLiveView) != 0; }
    void countFailedRound();
    int watchdogLengthAfterLastFrame() const;
    void markConnecting();
    void parseCommandReply();
    void sendCapabilityQuery();
    void sendPendingCapabilityQuery();
    void commandWentUnanswered();

    QTimer* m_replayTimer = nullptr;
    QTimer* m_retryTimer = nullptr;
    QTimer* m_watchdog = nullptr;
    QTimer* m_commandLimit = nullptr;
    FrameReader m_reader;
    // When the reader last finished a frame (streamClockNow).
    std::chrono::steady_clock::time_point m_lastFrameAt;
    StreamConnections m_connections;
    bool m_commandReady = true;
    char m_commandUrl[256] = {};
    bool m_commandRetry = false;
    int m_index;
    int m_reconnectCount = 0;
    bool m_abortDone = false;
    int m_nUserAbort = 0;
    int m_lastCommand = 0;
    // A capability query that waits for the command in flight.
    bool m_capabilityQueryPending = false;
};
