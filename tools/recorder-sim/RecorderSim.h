#pragma once

// A recorder of our own on loopback, for end-to-end tests and the demo.
//
// The server runs on its own thread with its own event loop; every method
// here may be called from any thread. State changes take effect for the
// next request (running streams pick them up at their next frame).
//
// Channels are numbered from 0 everywhere in this interface.

#include "SimTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace recsim {

class SimCore;

class RecorderSim {
public:
    RecorderSim();
    ~RecorderSim();
    RecorderSim(const RecorderSim&) = delete;
    RecorderSim& operator=(const RecorderSim&) = delete;

    // ---- life cycle -------------------------------------------------------
    // Listens on address:port (port 0 = any free port). Only loopback
    // addresses are accepted. Returns false when the port cannot be bound.
    bool start(quint16 port = 0, const QString& address = QStringLiteral("127.0.0.1"));
    void stop();
    bool isRunning() const;
    // A recorder that restarted: every connection dropped and every
    // playback session forgotten, then listening again on the same port.
    // False when the port cannot be bound again.
    bool restart();
    quint16 port() const;
    QString address() const;

    // ---- recorder identity ------------------------------------------------
    void setServerName(const QByteArray& name);  // get_init_info "server name"
    void setVersion(const QByteArray& version);  // get_init_info "version"
    void setBuild(const QByteArray& build);      // get_init_info "build"
    void setModel(const QByteArray& model);      // param.cgi System model_name

    // ---- credentials --------------------------------------------------------
    // Requests whose Basic authorisation does not match get 401.
    void setCredentials(const QByteArray& user, const QByteArray& password);
    // Strict mode: library requests (getstream, ptz, zplay) without an
    // Authorization header are recorded as defects (see defects()).
    void setStrictAuth(bool strict);
    QList<QByteArray> defects() const;

    // ---- channels -----------------------------------------------------------
    // Resets every channel to the defaults: name "Camera <n>" (n from 1),
    // digits 4/2/0/0/1, configured and connected, two Z264 streams
    // (id 0 resolution 4 = 1280x960, id 1 resolution 2 = 352x288), audio on,
    // PTZ capability 0, rights all "1".
    void setChannelCount(int count);
    int channelCount() const;
    ChannelState channel(int ch) const;
    void setChannel(int ch, const ChannelState& state);
    void updateChannel(int ch, const std::function<void(ChannelState&)>& change);
    void setChannelName(int ch, const QByteArray& name);

    // The five z_status digit runs, one hexadecimal digit per channel.
    // A run may be set directly (any length, sent as given: for error cases).
    void setStatusRun(StatusRun run, const QByteArray& digits);
    void setStatusDigit(StatusRun run, int ch, int value);
    QByteArray statusRun(StatusRun run) const;
    // Overrides the three-digit channel count of the digit line (-1 = real
    // count), for the next `replies` z_status replies (-1 = all of them);
    // then the real count is sent again.
    void setStatusCountOverride(int count, int replies = -1);

    void setStreams(int ch, const QList<StreamInfo>& streams);

    // ---- rights (param.cgi User.Authentication) ----------------------------
    // One character per channel, '1' grants. Sent as given.
    void setRights(const Rights& rights);
    Rights rights() const;

    // ---- notify.cgi ---------------------------------------------------------
    // Writes bytes (normally "1\n" or "2\n") to every open notify connection.
    void pushNotify(const QByteArray& line);
    int notifyConnectionCount() const;
    // Waits until at least `count` notify connections are open.
    bool waitForNotifyConnections(int count, int timeoutMs);
    // Ends every open notify connection the given way.
    void closeNotify(CloseMode mode);
    // Bytes the client sent on notify connections after its request.
    QByteArray notifyReceived() const;

    // ---- recordings (rec_file.cgi, zplay.cgi) ------------------------------
    // Times are the recorder's local wall-clock, given as UTC QDateTimes.
    void addRecording(const Recording& recording);
    void clearRecordings();
    QList<Recording> recordings() const;
    // Extra lines in an hour folder listing (e.g. "F 10 index.dat 2024-05-01").
    void addFolderEntry(const QByteArray& folderPath, const QByteArray& entryLine);
    // func=2 answer override: an empty list means "use the recordings".
    void setRecordingDaysError(int errorCode);  // 0 = none; else "-n"

    // ---- event log (nvrlog_xml.cgi) ----------------------------------------
    // A request with sec=N gets the events dated from N seconds before the
    // recorder's clock (the local wall-clock time) on.
    void addEvent(const LogEvent& event);
    void clearEvents();
    void setMaxSeqNum(int max);  // -1 = highest seq_num of the events
    // Raw body override (for malformed logs); empty = built from events.
    void setEventLogBody(const QByteArray& body);
    // Replies with a Content-Length and keeps the connection open for the
    // next request, as a keep-alive web server does (default: closes).
    void setEventLogKeepAlive(bool on);

    // ---- PTZ and manual recording --------------------------------------------
    void setPtzDelay(int ms);
    // mrec.cgi: the fourth line of the reply ("OK" or e.g. "ERROR"). A channel
    // the recorder does not have or an act other than 0 or 1 gets "ERROR".
    void setManualRecordingReply(const QByteArray& line);
    // mrec.cgi: update run 2 bit 0 and push "1\n" on notify (default on).
    void setManualRecordingUpdates(bool on);

    // ---- media ----------------------------------------------------------------
    void setMediaOptions(const MediaOptions& options);
    // Encodes the clips every channel's streams (and the audio) need now
    // instead of at the first request; false when not done within the time.
    bool prepareMedia(int timeoutMs = 60000);
    MediaOptions mediaOptions() const;
    // Live-stream faults for one channel (-1 = all channels).
    void setStreamFault(int ch, const StreamFault& fault);
    void clearStreamFaults();

    // ---- playback ---------------------------------------------------------------
    // Pace frames as fast as the socket takes them (speeds up tests).
    void setPlaybackTurbo(bool on);
    // Playback pictures on their camera's exact rate (30 fps: 0, 33, 67,
    // 100 ms ...) instead of every whole picture time (0, 33, 66 ms ...,
    // 30.3 a second), for sessions opened from now on.
    void setPlaybackPicturesOnRate(bool on);
    QList<PlaybackSessionInfo> playbackSessions() const;
    // Forgets every playback session, as a recorder that dropped them: the
    // session's data reply ends, and a request for it gets the answer for a
    // session the recorder does not know ("-3").
    void dropPlaybackSessions();

    // ---- faults -------------------------------------------------------------------
    // Faults per endpoint; several may be active. A fault with `times` > 0
    // is used for that many matching requests and then removed.
    void addFault(Endpoint endpoint, const Fault& fault);
    void clearFaults(Endpoint endpoint);
    void clearAllFaults();
    // Whole-listener faults.
    void setRefuseConnections(bool refuse);  // closes the listening port
    void setNeverAccept(bool on);            // listens, never accepts
    // Closes every open connection (FIN, or RST with CloseMode::Reset).
    void dropAllConnections(CloseMode mode = CloseMode::Fin);
    int openConnectionCount() const;
    // Replies held by a fault with holdReply: how many wait, and
    // sends them all.
    int heldReplyCount() const;
    void releaseHeldReplies();

    // ---- request log -------------------------------------------------------------
    QList<LoggedRequest> requestLog() const;
    void clearRequestLog();
    // Requests whose path starts with `pathPrefix` (e.g. "/cgi-bin/z_status.cgi").
    QList<LoggedRequest> requests(const QByteArray& pathPrefix) const;
    // Waits until `count` requests with the prefix were logged in total.
    bool waitForRequests(const QByteArray& pathPrefix, int count, int timeoutMs);

    // ---- scenario ---------------------------------------------------------------
    // Loads a JSON scenario (see recorder-sim --help); false with a message on error.
    bool loadScenario(const QByteArray& json, QString* error = nullptr);
    // A 16-channel (or `channels`) recorder with recordings and events.
    void setUpDemo(int channels);
    // One more motion event dated now, for a demo that keeps producing events.
    void addDemoEvent();

    // For the simulator's own parts.
    SimCore& core();

private:
    std::unique_ptr<SimCore> m_core;
};

}  // namespace recsim
