#pragma once
// The playback session of one channel over zplay.cgi: open by time or event,
// play, pause, speed and direction, seek, next and previous file, keep-alive
// and close on a command connection; the recorded frames arrive on a data
// connection through a long-lived get request that is restarted when it ends
// or stalls.

#include "media/frame/FrameReader.h"
#include "media/stream/ExportGoBack.h"
#include "media/stream/PlaybackCommandQueue.h"
#include "media/stream/PlaybackInfo.h"
#include "media/stream/QBasePlaybackStream.h"
#include "media/stream/StreamConnectionClient.h"
#include "media/stream/StreamConnections.h"

#include <QByteArray>
#include <QString>

class QTimer;

class QHttpPlaybackStream : public QBasePlaybackStream, private FrameReaderClient, private StreamConnectionClient {
    Q_OBJECT
public:
    static constexpr int DataConnection = 0;
    static constexpr int CommandConnection = 1;
    static constexpr int SessionIdMaximum = 30;
    // The status number with which the recorder refuses the data request of
    // a session whose range it has sent to its end (a session it does not
    // know, after a restart or once it dropped it, gets another).
    static constexpr int DataEndedRefusal = 1;

    QHttpPlaybackStream(QObject* parent, QCodecPool* pool, int index);
    ~QHttpPlaybackStream() override;

    int init() override;
    void setHost(const QString& address, uint port);
    void setUser(const QString& user, const QString& password);
    void setChannelId(int channel) override;
    bool setPlaybackInfo(const PlaybackInfo* info);
    void postDecode() override {}

    int doOpen(bool wait);
    // The session being opened without waiting is not wanted any more: when
    // the recorder answers, the session is closed unused, without play or
    // data request. Nothing when no such open is under way.
    void callOffOpen();
    // An open sent without waiting has not been answered yet.
    bool isOpening() const { return m_opening; }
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
    // The session is dropped here without waiting for its close (which
    // failed, or is on its way): no data or keep-alive request is made for
    // it any more. The reason goes into the log.
    void giveUpSession(const char* reason);

    const char* sessionId() const { return m_sessionId; }
    const PlaybackInfo& playbackInfo() const { return m_info; }
    bool isCommandFailed() const { return m_commandFailed; }
    // The last session ended (playbackClosed) because the recorder had sent
    // its range to the end; false when it ended for anything else (the
    // recorder no longer knew it, a garbled reply).
    bool isDataEnded() const { return m_dataEnded; }
    HttpConnection* connection(int index) const { return m_connections.http(index); }

signals:
    void playbackClosed();
    // An open sent without waiting was answered: the session plays (its
    // play goes out), or the recorder refused it, or it was called off
    // (false).
    void openAnswered(bool playing);

private slots:
    void timeOut();

private:
    int queryKnownFCC(const char* tag) override;
    void frameReady(MediaFrameData*& record) override;
    void commandHeaderReceived(const HttpResponseHeader& header) override;
    void dataRefused(const HttpResponseHeader& header) override;
    void commandFinished(int id, bool error) override;
    void dataFinished(int index, bool error) override;
    bool canHoldDataReading() const override { return m_connections.http(DataConnection) != nullptr; }
    void holdDataReading(bool hold) override;

    bool isReady(int connection) const { return m_connections[connection].isReady(); }
    bool isBusy(int connection) const { return m_connections[connection].busy; }
    bool commandReady() const { return isReady(CommandConnection) && m_sessionId[0] != '\0'; }
    bool sendControlCommand(const QString& text, int connection, int number, bool wait);
    // ticket: the command's ticket in the queue (0 when it was not given).
    bool sendCommand(const QString& text, int number, bool wait, std::uint64_t* ticket = nullptr);
    // Sends the next command waiting its turn when the connection is free.
    void sendNextCommand();
    int sessionCommand(int number, bool wait);
    int turn(int verb, int newDirection, int turningSpeed, int newSpeed, bool wait);
    QString sessionUrl(int number) const;
    int doGet();
    static QString dateText(const date_st& d);
    // A restarted data request during an export: asks the session to go
    // back to the export's last picture. SeekSent: the request waits for
    // the seek's answer; Failed: the export ends (or has ended) and no
    // request is made; NotExporting: the request is made at once.
    enum class GoBack { NotExporting, SeekSent, Failed };
    GoBack goBackForExport();
    // The recorder answered that seek: the data request is made, or, when
    // the session could not go back, the export fails.
    void wentBackForExport(bool done);
    bool endOpenRequests();
    void resumeData(bool wasGetting);
    bool hasPlaybackRight() const;
    bool settleCommand(int id, bool error, std::uint64_t ticket);
    // The open is answered: false when play follows (its reply settles the
    // open), true when the open is settled here.
    bool settleOpen(bool failed);
    void markDataRequestDue();
    void readCommandReply();
    // Keeps a parsed session id; an empty one clears the session.
    bool acceptSessionId(const QByteArray& id);
    // The session has ended: no id, and the speed and direction of a new one.
    void forgetPlayParameters();

    FrameReader m_reader;
    StreamConnections m_connections;
    char m_sessionId[SessionIdMaximum + 1] = {};
    PlaybackInfo m_info;
    int m_index;
    bool m_commandFailed = false;
    bool m_dataEnded = false;
    bool m_opening = false;
    bool m_openCalledOff = false;
    PlaybackCommandQueue m_commands;
    int m_currentRequest = -1;
    // The data request ended and the next one waits for the replay timer.
    // The session's status may move on meanwhile (a pause or play answered);
    // this stays until the request is made or the session ends.
    bool m_dataRequestDue = false;
    // A data request of this session was made: the next one is a restart,
    // whose frames come from wherever the recorder stands by then.
    bool m_dataRequested = false;
    ExportGoBack m_goBack;
    QTimer* m_replayTimer = nullptr;
    QTimer* m_keepAliveTimer = nullptr;
    int m_idleTicks = 0;
};
