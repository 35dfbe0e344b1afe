/*
 * Ties one QTcpServer to the list of open connections and to the state shared through SimCore.
 * listenOn has to come first: without a listener, setRefuse and setNeverAccept do nothing, and
 * they reopen it with the address and port remembered here.
 */
#pragma once

// The listening side, living on the simulator's thread: accepts
// connections, routes requests and keeps the notify connections.

#include "HttpRequest.h"
#include "Reply.h"
#include "SimTypes.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <memory>

namespace recsim {

class SimCore;
class SimConnection;
class PlaybackSessions;

class SimServer : public QObject {
    Q_OBJECT
public:
    explicit SimServer(SimCore& core);
    // Defined in the source file, where PlaybackSessions is a complete type, as the unique_ptr
    // needs for deletion.
    ~SimServer() override;

    bool listenOn(const QHostAddress& address, quint16 port);
    quint16 listeningPort() const { return m_port; }
    void shutDown();

    void route(const HttpRequest& request, bool authorized, SimConnection& connection);

    void pushNotify(const QByteArray& line);
    int notifyConnectionCount() const;
    void closeNotify(CloseMode mode);
    void noteNotifyBytes(const QByteArray& bytes);
    QByteArray notifyReceived() const { return m_notifyReceived; }

    void dropAll(CloseMode mode);
    int heldReplyCount() const;
    void releaseHeldReplies();
    int connectionCount() const { return int(m_connections.size()); }
    void setRefuse(bool refuse);
    void setNeverAccept(bool on);

    PlaybackSessions& playback() { return *m_playback; }

private:
    void onNewConnection();
    void answer(const HttpRequest& request, SimConnection& connection, const Fault* fault);
    Reply manualRecording(const HttpRequest& request);
    Reply ptz(const HttpRequest& request, const Fault** fault);
    void liveStream(const HttpRequest& request, SimConnection& connection, const Fault* fault);

    SimCore& m_core;
    QTcpServer* m_listener = nullptr;
    QHostAddress m_address;
    quint16 m_port = 0;
    QList<SimConnection*> m_connections;
    // Only ever appended to, so it holds all bytes noted since construction.
    QByteArray m_notifyReceived;
    quint64 m_nextId = 1;
    bool m_neverAccept = false;
    // Both descriptors are -1 while unused and are owned by setNeverAccept.
    int m_blockerFd = -1;
    int m_blockerClientFd = -1;
    // Backs the pointer that ptz hands to answer; the next delayed PTZ request overwrites it.
    Fault m_ptzDelay;
    std::unique_ptr<PlaybackSessions> m_playback;
};

}  // namespace recsim
