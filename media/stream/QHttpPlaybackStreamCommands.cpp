// The answers on the playback session's command connection: each reply is
// read and logged, and the command it settles moves the session's state on
// (opened, playing, paused, closed) or answers the export's seek back.
#include "media/stream/QHttpPlaybackStream.h"

#include "core/DebugLog.h"
#include "media/stream/PlaybackCommandReply.h"

#include <QTimer>

#include <utility>

void QHttpPlaybackStream::readCommandReply()
{
    const StreamConnection& command = m_connections[CommandConnection];
    if (command.reply.tooLong()) {
        m_commandFailed = true;
        command.reply.logDiscarded("playback");
        return;
    }
    const QByteArray& reply = command.reply.bytes();
    DebugOutput("get playback control response:\n");
    for (char c : reply)
        DebugOutput_NoTime(" %c", (c >= 0x20 && c < 0x7f) ? c : '.');
    DebugOutput_NoTime("\n\n");
    if (command.replyStatus < 200 || command.replyStatus >= 300) {
        // Not a command result: an error page of the web server.
        DebugOutput("playfile command (%d) failed\n", nLastCommand);
        m_commandFailed = true;
        return;
    }
    const PlaybackCommandReply parsed = PlaybackCommandReply::parse(reply, SessionIdMaximum);
    if (parsed.succeeded) {
        m_commandFailed = false;
        if (nLastCommand == PlayCommand::Open && !acceptSessionId(parsed.sessionId)) {
            DebugOutput("playfile command (%d) failed: bad session id\n", nLastCommand);
            m_commandFailed = true;
        } else if (nLastCommand == PlayCommand::Open) {
            // A new session plays forward at the normal speed.
            speed = 0;
            direction = 0;
            setFramesDirection(0);
        }
        return;
    }
    DebugOutput("playfile command (%d) failed: -%d\n", nLastCommand, parsed.errorNumber);
    m_commandFailed = true;
}

void QHttpPlaybackStream::commandFinished(int id, bool error)
{
    if (settleCommand(id, error, m_commands.inFlight()))
        m_commands.settleInFlight(m_commandFailed);
    sendNextCommand();
}

// False when the handling ended without settling the waiting command.
bool QHttpPlaybackStream::settleCommand(int id, bool error, std::uint64_t ticket)
{
    HttpConnection* http = m_connections.http(CommandConnection);
    if (error) {
        // Cut short or aborted: whoever waits for it must not see success.
        if (http->error() != HttpConnection::Aborted)
            DebugOutput("playfile command (%d) failed\n", nLastCommand);
        m_commandFailed = true;
    } else {
        readCommandReply();
    }
    if (error) {
        DebugOutput("Playfile command %d finished with error %d(%s) %d %d\n", nLastCommand, int(http->error()),
                    qPrintable(http->errorString()), m_currentRequest, id);
        if (m_goBack.isSeekBack(ticket))
            wentBackForExport(false);
        if (nLastCommand == PlayCommand::Open)
            settleOpen(true);
        return true;
    }
    // The export's seek back: its answer makes the data request (or ends
    // the export), whatever a user's seek would do.
    if (m_goBack.isSeekBack(ticket)) {
        DebugOutput("seek back for the export answered: %d, %d, %d\n", int(m_commandFailed), m_currentRequest, id);
        wentBackForExport(!m_commandFailed);
        return true;
    }
    DebugOutput("self->nLastCommand = %d, self->nStatus=%d \n", nLastCommand, nStatus.load());
    switch (nLastCommand) {
    case PlayCommand::Close:
        DebugOutput("change playback status to closed: %d, %d, %d\n", int(m_commandFailed), m_currentRequest, id);
        nStatus = Closed;
        m_keepAliveTimer->stop();
        m_replayTimer->stop();
        m_dataRequestDue = false;
        // The data reply is aborted below, so its end does not clear the
        // session's speed and direction: a closed session has none.
        forgetPlayParameters();
        // The data reply of a closed session carries nothing more.
        if (isBusy(DataConnection))
            m_connections.http(DataConnection)->abort();
        break;
    case PlayCommand::Pause:
        DebugOutput("change playback status to pause: %d, %d, %d\n", int(m_commandFailed), m_currentRequest, id);
        if (!m_commandFailed)
            nStatus = Paused;
        break;
    case PlayCommand::Play:
        if (m_commandFailed)
            break;
        if (nStatus == Paused) {
            nStatus = Playing;
        } else if (nStatus == Opened) {
            DebugOutput("playfile continue get command: %d, %d, %d\n", int(m_commandFailed), m_currentRequest, id);
            nStatus = Getting;
            // The data request goes before any command waiting its turn.
            doGet();
        }
        break;
    case PlayCommand::Open:
        DebugOutput("change playback status to opened: %d, %d, %d\n", int(m_commandFailed), m_currentRequest, id);
        return settleOpen(m_commandFailed);
    default:
        DebugOutput("other command(%d): %d, %d, %d\n", nLastCommand, int(m_commandFailed), m_currentRequest, id);
        break;
    }
    return true;
}

bool QHttpPlaybackStream::settleOpen(bool failed)
{
    const bool answering = std::exchange(m_opening, false);
    const bool calledOff = std::exchange(m_openCalledOff, false);
    if (failed) {
        if (answering)
            emit openAnswered(false);
        return true;
    }
    nStatus = Opened;
    if (calledOff) {
        // Closed at once: no play, no data request.
        sessionCommand(PlayCommand::Close, false);
        emit openAnswered(false);
        return true;
    }
    if (m_sessionId[0] == '\0' || !isReady(CommandConnection)) {
        if (answering)
            emit openAnswered(false);
        return true;
    }
    // The play goes first, and its reply settles the open.
    m_commands.addFirst(sessionUrl(PlayCommand::Play), PlayCommand::Play, m_commands.inFlight());
    m_commands.handOverInFlight();
    sendNextCommand();
    if (answering)
        emit openAnswered(true);
    return false;
}
