#pragma once
// The HTTP connections of one stream and the handling they share: creating
// and closing them, setHost/setUser on each, the stream's get requests,
// reading the bodies (frames of the active data connection go to the frame
// reader, a command reply is gathered, anything on another data connection
// is read out and dropped), response headers and request ends, and the
// stream's local waits. The stream decides what a header or an ended
// request means through StreamConnectionClient.

#include "media/http/HttpConnection.h"
#include "media/stream/StreamConnection.h"
#include "media/stream/StreamWaitLoop.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class FrameReader;
class QBaseStream;
class StreamConnectionClient;

class StreamConnections : public QObject {
    Q_OBJECT
public:
    // sourceName: the stream's name in the wait loop's log lines;
    // kind: "monitor" or "playback" in the log lines.
    StreamConnections(QBaseStream& owner, StreamConnectionClient& client, FrameReader& reader, int count,
                      int commandIndex, const char* sourceName, const char* kind);
    ~StreamConnections() override;

    static bool accepted(int status);
    static bool transferring(HttpConnection::State state);

    // Creates the connections (children of the owner).
    void open();
    // The owner is being destroyed: no handling from here on; the
    // connections are aborted and deleted.
    void close();

    StreamConnection& operator[](int index) { return m_connections[size_t(index)]; }
    const StreamConnection& operator[](int index) const { return m_connections[size_t(index)]; }
    HttpConnection* http(int index) const { return m_connections[size_t(index)].http; }
    int indexOf(QObject* object) const;

    // The data connection whose body goes to the frame reader.
    int activeIndex() const { return m_active; }
    void setActive(int index) { m_active = index; }
    // A data request was refused: its body is not fed to the reader.
    bool errorHeader() const { return m_errorHeader; }
    void clearErrorHeader() { m_errorHeader = false; }

    // On each connection in turn, waiting for each; false when a wait was
    // cut short (the owner may be gone then).
    bool setHost(const QString& address, uint port);
    bool setUser(const QString& user, const QString& password);
    // Aborts the requests of the connections for which open() holds; tells
    // whether it held for the active one.
    bool abortOpen(const std::function<bool(const StreamConnection&)>& open);
    // Sends a get on connection index as the stream's request there.
    int get(int index, const QString& path);

    StreamWaitResult wait(const std::function<bool()>& done, int line, const char* operation, int limitMs = 0);
    bool waitUntil(const std::function<bool()>& done, int line, const char* operation, int limitMs = 0);
    // Waits up to the command wait limit; a command the recorder leaves
    // unanswered is given up (aborted) so the next one can go.
    StreamWaitResult waitForCommand(const std::function<bool()>& done, int line, const char* operation);

private slots:
    void readProgress(int done, int total);
    void readHeader(const HttpResponseHeader& header);
    void requestFinished(int id, bool error);

private:
    bool settleEach(bool StreamConnection::*set, int StreamConnection::*id, const char* operation,
                    const std::function<int(HttpConnection&)>& request);
    QByteArray takeBody(StreamConnection& connection);
    void drainUnneeded(HttpConnection* http, int total);

    QBaseStream& m_owner;
    StreamConnectionClient& m_client;
    FrameReader& m_reader;
    const int m_commandIndex;
    const char* const m_sourceName;
    const char* const m_kind;
    std::vector<StreamConnection> m_connections;
    int m_active = 0;
    bool m_errorHeader = false;
    bool m_destroying = false;
    // The storage the active data connection's bytes are handed over in,
    // kept from pass to pass.
    QByteArray m_frameBytes;
};
