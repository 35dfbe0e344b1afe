/*
 * Plays recorded data as a session over two connections: zplay.cgi commands on one, the long data
 * reply on the other. setPlaybackInfo gives the range or event, doOpen asks for a session, and the
 * id stored by acceptSessionId goes into the session's later URLs. doGet then requests the data,
 * whose frames pass through frameReady into the decode queue. Commands wait in m_commands and go
 * out one by one, while a data request is sent directly or refused. nStatus decides which calls
 * are accepted, and dataFinished arms the replay timer unless the request was aborted or the
 * session is over.
 */
#include "media/stream/QHttpPlaybackStream.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "media/decode/CodecPluginInterface.h"
#include "media/frame/MediaFrame.h"
#include "media/stream/VideoTileSink.h"
#include "recorder/ProtocolTimers.h"

#include <QMutexLocker>
#include <QPointer>
#include <QTimer>
#include <cstring>

namespace {
constexpr const char* PlaybackLogSource = "qhttpplaybackstream";
constexpr int NoCommand = -1;

}

// Every field is padded with zeros, so month 3 is written 03 and a four-digit year gives 14 digits
// in all.
QString QHttpPlaybackStream::dateText(const date_st& d)
{
    return QString::asprintf("%04d%02d%02d%02d%02d%02d", d.year, d.month, d.day, d.hour, d.minute, d.second);
}

QHttpPlaybackStream::QHttpPlaybackStream(QObject* parent, QCodecPool* pool, int index)
    : QBasePlaybackStream(parent, pool), m_reader(FrameReader::Source::Playback, *this),
      m_connections(*this, *this, m_reader, 2, CommandConnection, PlaybackLogSource, "playback"), m_index(index)
{
}

QHttpPlaybackStream::~QHttpPlaybackStream()
{
    m_connections.close();
    for (QTimer* timer : {m_replayTimer, m_keepAliveTimer}) {
        if (timer) {
            timer->stop();
            delete timer;
        }
    }
    m_replayTimer = m_keepAliveTimer = nullptr;
    stopProcess();
}

int QHttpPlaybackStream::init()
{
    if (QBaseStream::init() != 0)
        return -1;
    m_connections.open();
    m_commandFailed = false;
    m_replayTimer = new QTimer(this);
    m_keepAliveTimer = new QTimer(this);
    // Named for the tests, which find them by these names.
    m_replayTimer->setObjectName(QStringLiteral("replayTimer"));
    m_keepAliveTimer->setObjectName(QStringLiteral("keepAliveTimer"));
    for (QTimer* timer : {m_replayTimer, m_keepAliveTimer})
        timer->setTimerType(Qt::PreciseTimer);
    connect(m_replayTimer, &QTimer::timeout, this, &QHttpPlaybackStream::timeOut);
    connect(m_keepAliveTimer, &QTimer::timeout, this, &QHttpPlaybackStream::timeOut);
    return 0;
}

// A new address, port or user waits behind no open request: the requests
// are ended here, and the data request is made again once the change is in.
bool QHttpPlaybackStream::endOpenRequests()
{
    // Commands waiting their turn would go to the old address or user.
    m_commands.failWaiting();
    return m_connections.abortOpen([](const StreamConnection& connection) { return connection.busy; });
}

void QHttpPlaybackStream::resumeData(bool wasGetting)
{
    // doGet takes Getting but not Playing, so a playing session is put back first; frameReady
    // returns it to Playing if Play is still the last command. A paused or closed session is not
    // restarted here.
    if (wasGetting && (nStatus == Getting || nStatus == Playing)) {
        nStatus = Getting;
        doGet();
    }
}

void QHttpPlaybackStream::setHost(const QString& address, uint port)
{
    const bool wasGetting = endOpenRequests();
    if (m_connections.setHost(address, port))
        resumeData(wasGetting);
}

void QHttpPlaybackStream::setUser(const QString& user, const QString& password)
{
    const bool wasGetting = endOpenRequests();
    if (m_connections.setUser(user, password))
        resumeData(wasGetting);
}

void QHttpPlaybackStream::setChannelId(int channel)
{
    m_channelId = channel;
    m_reader.setChannel(channel);
}

bool QHttpPlaybackStream::setPlaybackInfo(const PlaybackInfo* info)
{
    // Taken only while no session is open, so that the range of a running one cannot change under
    // it. The cleared id keeps doGet, doPause and doSetSpeed from using an earlier session.
    if (!info || nStatus != Closed)
        return false;
    m_info = *info;
    m_sessionId[0] = '\0';
    m_dataEnded = false;
    return true;
}

bool QHttpPlaybackStream::hasPlaybackRight() const
{
    if (m_channelId < 0 || m_channelId >= ProtocolCounts::kMaxChannels)
        return false;
    // The lock covers both the null test and the read, so no other holder of it can replace the
    // list between them. Without a list there is no right.
    QMutexLocker guard(&rightsListLock());
    return playback_auth_list && playback_auth_list[m_channelId] != 0;
}

// ---- Sending ----

bool QHttpPlaybackStream::sendControlCommand(const QString& text, int connection, int number, bool wait)
{
    // Commands queue up; a data request never does and is refused while its connection is busy.
    if (connection == CommandConnection)
        return sendCommand(text, number, wait);
    const StreamConnection& target = m_connections[connection];
    if (!target.http || !target.isReady() || target.busy)
        return false;
    const int id = m_connections.get(connection, text);
    m_currentRequest = id;
    DebugOutput("sendControlCommand: %d, %d, %d, %d\n", m_currentRequest, number, connection, 0);
    DebugOutput("Http playback get request (%s) id: %d\n", qPrintable(text), id);
    return !m_commandFailed;
}

// A command given while another is under way is not dropped: it waits its
// turn, and every command reaches the recorder in the order given.
bool QHttpPlaybackStream::sendCommand(const QString& text, int number, bool wait, std::uint64_t* ticketOut)
{
    const StreamConnection& target = m_connections[CommandConnection];
    if (!target.http || !target.isReady())
        return false;
    const std::uint64_t ticket = m_commands.add(text, number, wait);
    // Handed out before anything is sent, so the caller knows its ticket even if the reply comes
    // during the wait.
    if (ticketOut)
        *ticketOut = ticket;
    sendNextCommand();
    if (!wait)
        return !m_commandFailed;
    // Waits for this ticket, not for the connection to fall idle, since commands queued earlier go
    // out first.
    const StreamWaitResult result = m_connections.waitForCommand(
        [this, ticket] { return m_commands.isSettled(ticket); }, __LINE__, "sendControlCommand");
    // The stream may no longer exist, so no member is touched.
    if (result == StreamWaitResult::Gone)
        return false;
    if (result != StreamWaitResult::Done) {
        m_commands.forget(ticket);
        if (result == StreamWaitResult::TimedOut)
            m_commandFailed = true;
        m_currentRequest = -1;
        return false;
    }
    DebugOutput("Wait sendControlCommand (%d) ok\n", number);
    m_currentRequest = -1;
    return !m_commands.takeFailed(ticket);
}

void QHttpPlaybackStream::sendNextCommand()
{
    if (!m_commands.hasWaiting() || isBusy(CommandConnection) || !isReady(CommandConnection))
        return;
    const PlaybackCommandQueue::Command next = m_commands.takeNext();
    // Set when the command goes out, not when it is queued, because frameReady and dataFinished
    // judge by the command that was sent last.
    nLastCommand = next.number;
    const int id = m_connections.get(CommandConnection, next.text);
    m_currentRequest = id;
    DebugOutput("sendControlCommand: %d, %d, %d, %d\n", id, next.number, CommandConnection, 0);
    DebugOutput("Http playback get request (%s) id: %d\n", qPrintable(next.text), id);
}

QString QHttpPlaybackStream::sessionUrl(int number) const
{
    return QString::asprintf("/cgi-bin/zplay.cgi?cmd=%s&session=%s", playControlCommand[number], m_sessionId);
}

int QHttpPlaybackStream::sessionCommand(int number, bool wait)
{
    return sendControlCommand(sessionUrl(number), CommandConnection, number, wait) ? 0 : -1;
}

// Type 2 asks for a time range and type 1 for an event with its id, sequence number and time; any
// other is refused. Only an open without wait is marked as opening, which is what callOffOpen
// needs.
int QHttpPlaybackStream::doOpen(bool wait)
{
    if (nStatus != Closed || !isReady(CommandConnection))
        return -1;
    QString url;
    if (m_info.nQueryType == 2) {
        url = QString::asprintf("/cgi-bin/zplay.cgi?cmd=%s&ch=%d&query_type=%d&start_time=%s&end_time=%s&data_type=%d",
                                playControlCommand[PlayCommand::Open], m_channelId, m_info.nQueryType,
                                qPrintable(dateText(m_info.firstTime)), qPrintable(dateText(m_info.secondTime)),
                                m_info.nDataType);
    } else if (m_info.nQueryType == 1) {
        url = QString::asprintf(
            "/cgi-bin/zplay.cgi?cmd=%s&ch=%d&query_type=%d&event_id=%d&seq_num=%d&event_time=%s&data_type=%d",
            playControlCommand[PlayCommand::Open], m_channelId, m_info.nQueryType, m_info.nEventId, m_info.nSeqNum,
            qPrintable(dateText(m_info.firstTime)), m_info.nDataType);
    } else {
        return -1;
    }
    if (!sendControlCommand(url, CommandConnection, PlayCommand::Open, wait))
        return -1;
    if (!wait) {
        m_opening = true;
        m_openCalledOff = false;
    }
    return 0;
}

// Lets the open request run on and only sets a mark; nothing is aborted here, and a repeated call
// or one with no open under way does nothing.
void QHttpPlaybackStream::callOffOpen()
{
    if (!m_opening || m_openCalledOff)
        return;
    DebugOutput("the playback session being opened is not wanted: closed unused once opened\n");
    m_openCalledOff = true;
}

// Asks the recorder to close and does not set nStatus itself, unlike giveUpSession, which closes
// on this side and sends no command.
int QHttpPlaybackStream::doClose(bool wait)
{
    if (nStatus == Closed || !commandReady())
        return -1;
    return sessionCommand(PlayCommand::Close, wait);
}

void QHttpPlaybackStream::giveUpSession(const char* reason)
{
    if (nStatus == Closed)
        return;
    DebugOutput("playback session given up: %s\n", reason);
    nStatus = Closed;
    m_sessionId[0] = '\0';
    m_dataRequestDue = false;
    m_replayTimer->stop();
    m_keepAliveTimer->stop();
    // The status is already Closed, and dataFinished arms no replay for an aborted request, so the
    // data is not asked for again.
    if (isBusy(DataConnection))
        m_connections.http(DataConnection)->abort();
}

int QHttpPlaybackStream::doNextFile(bool wait)
{
    if (nStatus == Closed || !commandReady())
        return -1;
    return sessionCommand(PlayCommand::Next, wait);
}

int QHttpPlaybackStream::doPrevFile(bool wait)
{
    if (nStatus == Closed || !commandReady())
        return -1;
    return sessionCommand(PlayCommand::Prev, wait);
}

int QHttpPlaybackStream::doLive(bool wait)
{
    if (nStatus == Closed || !commandReady())
        return -1;
    return sessionCommand(PlayCommand::Live, wait);
}

int QHttpPlaybackStream::doSeek(const date_st* date, bool wait)
{
    if (!date || nStatus == Closed || !commandReady())
        return -1;
    const QString url = sessionUrl(PlayCommand::Seek) + QStringLiteral("&seek_time=") + dateText(*date);
    // The pictures the decoder holds belong to the old position; the
    // frames of the new one may come before the answer.
    const PictureRestartAsk ask = askPictureRestart(false);
    // The stream may be deleted while the command waits.
    const QPointer<QHttpPlaybackStream> alive(this);
    if (sendControlCommand(url, CommandConnection, PlayCommand::Seek, wait))
        return 0;
    // The seek is taken as failed, so the pictures of the old position stay valid.
    if (alive)
        callOffPictureRestart(ask);
    return -1;
}

// Play is taken from Opened or Paused. The status is not set here; frameReady sets Playing with
// the first frame after the command.
int QHttpPlaybackStream::doPlay(bool wait)
{
    if ((nStatus != Opened && nStatus != Paused) || !commandReady())
        return -1;
    return sessionCommand(PlayCommand::Play, wait);
}

int QHttpPlaybackStream::doPause(bool wait)
{
    if ((nStatus != Getting && nStatus != Playing) || m_sessionId[0] == '\0') {
        DebugOutput("doPause--error -1--nStatus=%d, strlen(szSessionID)=%d\n", nStatus.load(),
                    int(strlen(m_sessionId)));
        return -1;
    }
    if (!isReady(CommandConnection)) {
        DebugOutput("doPause--error -2\n");
        return -1;
    }
    if (sessionCommand(PlayCommand::Pause, wait) != 0) {
        DebugOutput("doPause--error -3\n");
        return -1;
    }
    return 0;
}

// Returns -1 when the speed is unchanged or there is no session, -2 when the command connection is
// not ready and -3 when the command fails. Without wait, success means only that the command was
// accepted for sending.
int QHttpPlaybackStream::doSetSpeed(int newSpeed, bool wait)
{
    if (newSpeed == speed || nStatus == Closed || m_sessionId[0] == '\0')
        return -1;
    if (!isReady(CommandConnection))
        return -2;
    const QString url = sessionUrl(PlayCommand::Speed) + QStringLiteral("&speed=%1").arg(newSpeed);
    if (!sendControlCommand(url, CommandConnection, PlayCommand::Speed, wait))
        return -3;
    speed = newSpeed;
    return 0;
}

// A change of direction. At the speed that reads differently in the new
// direction the verb is sent waiting and the speed follows with the caller's
// wait; otherwise the verb alone goes with the caller's wait.
int QHttpPlaybackStream::turn(int verb, int newDirection, int turningSpeed, int newSpeed, bool wait)
{
    if (nStatus == Closed || !commandReady())
        return -1;
    if (direction == newDirection)
        return 0;
    // The frames of the other direction may come before the answer; the
    // pictures the decoder holds belong to the old one. A turn that fails
    // leaves both as they were.
    setFramesDirection(newDirection);
    const PictureRestartAsk ask = askPictureRestart(newDirection == 0);
    // The stream may be deleted while a command waits.
    const QPointer<QHttpPlaybackStream> alive(this);
    // direction keeps the old value until the end of this method, so it serves to set the frames
    // back.
    const auto failed = [&] {
        if (alive) {
            setFramesDirection(direction);
            callOffPictureRestart(ask);
        }
        return -1;
    };
    if (speed == turningSpeed) {
        if (sessionCommand(verb, true) != 0)
            return failed();
        const QString url = sessionUrl(PlayCommand::Speed) + QStringLiteral("&speed=%1").arg(newSpeed);
        // A speed command that fails does not undo the turn: the direction still changes and 0 is
        // returned, while speed keeps its old value.
        const bool sent = sendControlCommand(url, CommandConnection, PlayCommand::Speed, wait);
        if (!alive)
            return -1;
        if (sent)
            speed = newSpeed;
    } else if (sessionCommand(verb, wait) != 0) {
        return failed();
    }
    direction = newDirection;
    return 0;
}

// At speed 0 this sends Rew and then speed 1; at any other speed only Rew. doForward mirrors it:
// at speed 1, Ff is followed by speed 0, so a session at speed 0 that is turned back and forth
// ends at 0 again.
int QHttpPlaybackStream::doBackward(bool wait) { return turn(PlayCommand::Rew, 1, 0, 1, wait); }

int QHttpPlaybackStream::doForward(bool wait) { return turn(PlayCommand::Ff, 0, 1, 0, wait); }

// Makes the next data request. It returns 0 also when only the seek of an export was sent; the
// data request then goes out with a later call.
int QHttpPlaybackStream::doGet()
{
    // A paused session whose data request ended gets its next one now, so
    // that frames flow again with the next play.
    const bool getting = nStatus == Getting || (nStatus == Paused && m_dataRequestDue);
    if (!getting || m_sessionId[0] == '\0' || !isReady(DataConnection) || isBusy(CommandConnection))
        return -1;
    m_replayTimer->stop();
    m_keepAliveTimer->stop();
    if (isBusy(DataConnection)) {
        // Given up while it still ran (it stalled).
        m_connections.http(DataConnection)->abort();
        // sendControlCommand refuses a busy connection, so the new request has to wait until the
        // aborted one has ended.
        if (!m_connections.waitUntil([this] { return !isBusy(DataConnection); }, __LINE__, "doGet",
                                     streamTimers().commandWaitLimitMs))
            return -1;
    }
    m_reader.expectPlaybackPrefix();
    m_connections.clearErrorHeader();
    m_audioSeenInRequest = false;
    // The frames of a restarted request need not follow those before: the
    // last ones may have been lost, or the recorder moved on meanwhile.
    // Nothing is decoded before the next key frame.
    bool wentBack = false;
    if (m_dataRequested) {
        restartFrameState();
        // An export first has the session go back to its last picture; the
        // request follows the recorder's answer.
        wentBack = m_goBack.takeAnswered();
        // During an export the first pass sends the seek and returns. Once that is answered, the
        // next call finds takeAnswered true and goes on to request the data instead of seeking
        // again.
        if (!wentBack) {
            switch (goBackForExport()) {
            case GoBack::SeekSent:
                return 0;
            case GoBack::Failed:
                m_dataRequestDue = false;
                return -1;
            case GoBack::NotExporting:
                break;
            }
        }
    }
    if (!sendControlCommand(sessionUrl(PlayCommand::Get), DataConnection, NoCommand, false)) {
        DebugOutput("doGet failed\n");
        return -1;
    }
    // Cleared only after the request is out: a refusal above leaves a paused session still due.
    m_dataRequestDue = false;
    m_dataRequested = true;
    m_keepAliveTimer->start(streamTimers().playbackKeepAliveMs);
    return 0;
}

// ---- Frames ----

int QHttpPlaybackStream::queryKnownFCC(const char* tag)
{
    char copy[4];
    memcpy(copy, tag, 4);
    return QBaseStream::queryKnownFCC(copy);
}

void QHttpPlaybackStream::frameReady(MediaFrameData*& record)
{
    if (!CodecId::isVideo(record->codecId))
        m_audioSeenInRequest = true;
    // Frames can arrive before Play is given and go on arriving after Pause is sent. Testing the
    // last command sent keeps these from turning the status to Playing.
    if (nLastCommand == PlayCommand::Play && nStatus != Playing) {
        DebugOutput("change playback status (%d) to playing\n", int(nStatus));
        nStatus = Playing;
    }
    // A result of 0 or more, or a record that is now null, means the frame was taken and nothing
    // is left to do.
    if (queueMediaData(record) >= 0 || !record || connectionStatus() == Connected)
        return;
    // A refused frame stays here; a picture the tile cannot show still moves
    // the playback time.
    if (VideoTileSink* tile = videoWin()) {
        char name[25];
        MediaFrame::channelName(*record, name);
        tile->display(0, 0, 0, nullptr, record->header.timeStamp, name);
    }
}

void QHttpPlaybackStream::holdDataReading(bool hold)
{
    if (HttpConnection* http = m_connections.http(DataConnection))
        http->holdReading(hold);
}

void QHttpPlaybackStream::commandHeaderReceived(const HttpResponseHeader& header)
{
    const int status = header.statusCode();
    if (StreamConnections::accepted(status))
        return;
    DebugOutput("Get playback http command error response header: %d (%s), cmd %d for channel %d\n", status,
                header.reasonPhrase().toLatin1().constData(), nLastCommand, m_channelId);
}

void QHttpPlaybackStream::dataRefused(const HttpResponseHeader& header)
{
    DebugOutput("Get playback http data error response header: %d (%s), for channel %d\n", header.statusCode(),
                header.reasonPhrase().toLatin1().constData(), m_channelId);
}

// ---- Replies ----

void QHttpPlaybackStream::forgetPlayParameters()
{
    m_sessionId[0] = '\0';
    // Speed 0 and direction 0, which is forward, are the values that turn and doSetSpeed compare
    // with in the next session.
    speed = 0;
    direction = 0;
    setFramesDirection(0);
}

// An id that is too long is refused rather than cut, as a shortened one would not be the id the
// recorder gave. On refusal no session id is left.
bool QHttpPlaybackStream::acceptSessionId(const QByteArray& id)
{
    if (id.isEmpty() || id.size() > SessionIdMaximum) {
        m_sessionId[0] = '\0';
        return false;
    }
    memcpy(m_sessionId, id.constData(), size_t(id.size()));
    m_sessionId[id.size()] = '\0';
    // A new session has no earlier picture to go back to, so its first doGet skips the restart and
    // sends the request directly.
    m_dataRequested = false;
    m_goBack.reset();
    return true;
}

void QHttpPlaybackStream::dataFinished(int index, bool error)
{
    HttpConnection* http = m_connections.http(index);
    if (error) {
        DebugOutput("Playfile data finished with error %d(%s) %d %d\n", int(http->error()),
                    qPrintable(http->errorString()), m_currentRequest, m_connections[index].requestId);
        // Aborts come from this side, and the code that made them decides what follows; only other
        // errors arm the replay.
        if (http->error() != HttpConnection::Aborted && !m_replayTimer->isActive())
            m_replayTimer->start(streamTimers().playbackErrorReplayMs);
        return;
    }
    // Both values are read before the reader is restarted below, as they describe the reply that
    // has just ended.
    const bool refused = m_reader.isRefused();
    const int refusal = m_reader.refusalNumber();
    DebugOutput("Playfile closed. Reset parameters (%d)\n", int(refused));
    m_reader.restart();
    restartFrameState();
    m_audioSeenInRequest = false;
    setConnectionStatus(Connected);
    if (m_connections.errorHeader()) {
        DebugOutput("We got error header. Try again...\n");
        markDataRequestDue();
        if (!m_replayTimer->isActive())
            m_replayTimer->start(streamTimers().playbackErrorReplayMs);
    } else if (refused) {
        m_dataRequestDue = false;
        forgetPlayParameters();
        // After Close was sent this end is expected, so the status, the keep-alive timer and the
        // signal are left alone.
        if (nLastCommand != PlayCommand::Close) {
            nStatus = Closed;
            m_commandFailed = false;
            m_keepAliveTimer->stop();
            // One refusal number stands for the end of the data; any other means the session broke
            // off before its range was sent.
            m_dataEnded = refusal == DataEndedRefusal;
            if (!m_dataEnded)
                DebugOutput("Playfile session ended by the recorder before its range was sent (%d)\n", refusal);
            // Emitted after the state is set, so a receiver that calls back finds the session
            // closed.
            emit playbackClosed();
        }
    } else {
        // Ended by the recorder, as at the end of its data.
        DebugOutput("We are disconnected abnormal. Try again...\n");
        // An end with no refusal counts as a break, not as the end of the session, so the next
        // request is armed.
        markDataRequestDue();
        if (!m_replayTimer->isActive())
            m_replayTimer->start(streamTimers().playbackReplayMs);
    }
    m_reader.restart();
}

// The data reply ended: the next request is due. A paused session stays
// paused, so that the next play is still sent; its request goes all the same
// (doGet takes a paused session with a request due).
void QHttpPlaybackStream::markDataRequestDue()
{
    // Playing becomes Getting here, the state that doGet accepts.
    if (nStatus != Paused)
        nStatus = Getting;
    m_dataRequestDue = true;
}
