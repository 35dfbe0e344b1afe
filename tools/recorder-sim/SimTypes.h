#pragma once

// Value types of the recorder simulator's test interface.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QtGlobal>

namespace recsim {

// One offered stream of a channel (getmultistreaminfo.cgi).
struct StreamInfo {
    int id = 0;
    int resolution = 4;       // 1 176x144, 2 352x288, 3 640x480, 4 1280x960, 5 larger
    QByteArray fcc = "Z264";  // codec tag of the frames
    int width = 0;            // 0 = from resolution (5 -> 1920x1080)
    int height = 0;
    int fps = 30;
    QByteArray ruboType = "mp4v";  // ZM6K only: chunk type ("jpeg", "mp4v" or e.g. "h264")
};

struct ChannelState {
    QByteArray name;  // z_status name line and frame header name
    // get_init_info channel lines
    QByteArray umsid = "UID0000000000001";
    QByteArray host1 = "127.0.0.2";
    QByteArray host2 = "0.0.0.0";
    QByteArray cameraUser = "admin";
    QByteArray cameraPassword = "1234";
    int port1 = 80;
    int port2 = 554;
    // zstatusex.cgi
    bool inStatusEx = true;   // false: no <chN> section
    int recordingStatus = 0;  // 1 = no camera
    int connectionStatus = 2;
    // zcapabilities.cgi
    bool inCapabilities = true;  // false: no <chN> section
    bool audio = true;
    int alarms[4] = {1, 1, 0, 0};
    // getmultistreaminfo.cgi and getstream.cgi
    bool inStreamInfo = true;
    QList<StreamInfo> streams;
    // ptz.cgi
    int ptzCapability = 0;          // reply to command 16
    QByteArray ptzPresets = "000";  // reply body to command 15
};

// The five digit runs of the z_status.cgi digit line.
enum class StatusRun { Recording = 0, Manual = 1, Installed = 2, Trigger = 3, Access = 4 };

struct Rights {
    QByteArray monitor;  // live view
    QByteArray playback;
    QByteArray ptz;
    QByteArray audio;
};

enum class CloseMode {
    Fin,        // orderly close
    Reset,      // RST (linger 0)
    HalfClose,  // shutdown(write) only, keep reading
};

struct Recording {
    int channel = 0;
    QDateTime start;     // local wall-clock as UTC
    QDateTime end;       // inclusive last second
    bool alarm = false;  // /record_nvr_alarm tree
    qint64 size = 52428800;
};

struct LogEvent {
    int seqNum = 0;
    int eventId = 1;
    QByteArray type = "Motion";
    int camera = 1;
    int level = 2;
    QDateTime dateTime;  // local wall-clock as UTC
    QByteArray msg = "Motion detected";
};

enum class Endpoint {
    ZStatus,
    GetInitInfo,
    ParamSystem,
    ParamAuthentication,
    ZStatusEx,
    ZCapabilities,
    MultiStreamInfo,
    Notify,
    RecFileList,  // rec_file.cgi func=0
    RecFileDays,  // rec_file.cgi func=2
    NvrLog,
    ManualRecording,
    GetStream,
    Ptz,
    ZPlay,
    Unknown,
    Any,  // faults only: every endpoint
};

const char* endpointName(Endpoint endpoint);

// A misbehaviour of the replies of one endpoint.
struct Fault {
    int status = 0;                 // status override (401, 404, 500, 506 ...); 0 = normal
    bool noStatusLine = false;      // close without writing anything
    bool bareLfStatusLine = false;  // "HTTP/1.1 200 OK\n"
    int delayMs = 0;                // wait before the reply
    bool holdReply = false;         // wait until RecorderSim::releaseHeldReplies()
    bool stall = false;             // never answer, keep the connection open
    int truncateAt = -1;            // write only this many bytes, then close
    bool dropReturnTag = false;     // remove "<return>...</return>" from XML bodies
    bool keepOpen = false;          // do not close after the reply
    int pieceSize = 0;              // write in pieces of this many bytes (1 = byte by byte)
    bool randomPieces = false;      // write in random pieces
    int pieceDelayMs = 0;           // pause between pieces
    bool reset = false;             // answer with RST
    QByteArray extraHeaders;        // header lines inserted after the status line (each with its end)
    QByteArray body;                // replaces the body (null = normal body)
    QByteArray rawReply;            // replaces the whole reply (null = normal reply)
    int channel = -1;               // only requests for this channel (ch= / channel N); -1 = all
    int times = -1;                 // number of requests it applies to; -1 = unlimited
    QByteArray verb;                // zplay.cgi only: only this cmd= (empty = every verb)
    // rec_file.cgi only (both listings):
    int listingEntries = 0;  // announce this many entries and send them all, made up on the way
    int trickleMs = 0;       // send the listing's body one byte every this many ms (a million
                             // entries unless listingEntries says otherwise)
};

// A misbehaviour of live (and playback) frame streams.
struct StreamFault {
    bool stall = false;             // stop sending frames, keep the connection
    bool closeAfterFrames = false;  // end the reply after `afterFrames` frames
    int afterFrames = 0;            // frames sent before the fault takes effect
    QByteArray garbageTag;          // 56 bytes with this tag (e.g. "QQQQ")
    bool garbageAlone = false;      // write the garbage in its own write
    int zeroBytes = 0;              // insert this many zero bytes
    QByteArray overrideTag;         // send video frames with this tag (e.g. "ZKL3"); live and playback
    bool startWithoutKey = false;   // start with dependent frames
    int lyingLength = 0;            // one video frame after `afterFrames` (live and playback): 1 payload <
                                    // extension, 2 huge payload, 3 width 0, 4 height 0, 5 width 8193
    QByteArray videoExtension;      // video extension bytes on every video frame
    bool audioWithoutExtension = false;
    int sizeChangeAfterFrames = -1;  // switch to the other stream's picture size after N frames
    int pieceSize = 0;               // write frames in pieces of this many bytes
    bool randomPieces = false;
    // Playback only, in ms from the start of the recording: no sound from
    // soundGapFromMs up to soundGapToMs; the sound's sample rate becomes
    // soundRateThen from soundRateChangeAtMs on.
    qint64 soundGapFromMs = -1;
    qint64 soundGapToMs = -1;
    qint64 soundRateChangeAtMs = -1;
    int soundRateThen = 0;
    // Playback only: the recorder's clock jumped while it recorded. From
    // clockJumpAtMs (ms from the start of the recording) on, the frames'
    // time stamps (pictures and sound) are clockJumpByMs later (earlier
    // when negative) than their place in the recording.
    qint64 clockJumpAtMs = -1;
    qint64 clockJumpByMs = 0;
    // Playback only, forward play, for sessions opened after it is set: the
    // camera's pictures are stamped this many percent more (fewer, when
    // negative) a second than its nominal rate, each on its exact time (1:
    // 30.3 a second at 30 fps).
    int pictureRatePercent = 0;
    // Playback only: the data connection stops reaching the client at
    // lostAtMs (ms from the start of the recording) while the session lives
    // on; so do the first lostTimes connections of the channel (until a
    // stream fault is set again) that reach that place, in this session or
    // later ones, and, with lostEveryMs, the first lostTimes that reach each
    // place lostEveryMs further on. The recorder goes on sending at its pace
    // into the lost connection, so the session's place moves on: the
    // connection hangs (stays open, nothing arrives) until the client drops
    // it, or, with lostBreaks, breaks (RST; with lostCloses an orderly
    // close, as at the end of the data) once lostForMs of the recording went
    // into it.
    qint64 lostAtMs = -1;
    int lostTimes = 1;
    qint64 lostEveryMs = 0;
    bool lostBreaks = false;
    bool lostCloses = false;
    qint64 lostForMs = 1000;
    // Playback only: when the session changes direction, this many frames
    // of the old direction were sent before the command reached the
    // recorder; they come at once, before the first of the new direction.
    int framesOnTheWayAtTurn = 0;
};

struct MediaOptions {
    int clipSeconds = 2;  // length of the cached clip per stream
    int gopFrames = 0;    // key frame interval, 1..600 pictures (live and playback); 0: one a second
    int bFrames = 0;      // MPEG-4 and H.264: B-frames in a row (0-3), closed groups
    int audioRate = 16000;
    int toneHz = 1000;
    bool audio = true;             // interleave audio where the channel has audio
    QByteArray audioTag = "ZAAC";  // "ZAAC", "FAAC" (in an "aac " chunk), "FAAC-raw" or "PCM"
};

struct PlaybackSessionInfo {
    QByteArray id;
    int channel = 0;
    QByteArray state;  // "opened", "playing", "paused", "ended", "closed"
    QDateTime position;
    int speed = 0;
    bool backward = false;
};

struct LoggedRequest {
    quint64 connectionId = 0;
    qint64 msecs = 0;  // milliseconds since the simulator started
    QByteArray raw;    // request bytes up to and including the empty line
    QByteArray method;
    QByteArray target;  // path with query
    QByteArray path;    // path without query
    Endpoint endpoint = Endpoint::Unknown;
    bool authorized = false;  // credentials matched
    bool hadAuthorization = false;
};

}  // namespace recsim
