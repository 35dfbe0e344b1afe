#pragma once

// Everything the simulated recorder knows. Guarded by SimCore's mutex.

#include "SimTypes.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>

namespace recsim {

struct SimState {
    QByteArray serverName = "NVR-A";
    QByteArray version = "2.1.0";
    QByteArray build = "20240501";
    QByteArray model = "NX-1600";

    QByteArray user = "admin";
    QByteArray password = "1234";
    bool strictAuth = false;
    QList<QByteArray> defects;

    QList<ChannelState> channels;
    QByteArray runs[5];
    int statusCountOverride = -1;
    // z_status replies the override is still used for (-1: every one).
    int statusCountOverrideReplies = -1;
    Rights rights;

    QList<Recording> recordings;
    QMap<QByteArray, QList<QByteArray>> folderExtras;
    int recordingDaysError = 0;

    QList<LogEvent> events;
    int maxSeqNum = -1;
    QByteArray eventLogBody;
    bool eventLogKeepAlive = false;

    int ptzDelayMs = 0;
    QByteArray manualRecordingReply = "OK";
    bool manualRecordingUpdates = true;

    MediaOptions media;
    QHash<int, StreamFault> streamFaults;  // key -1 = every channel
    // Per channel, per place of StreamFault::lostAtMs (ms from the start of
    // the recording), the connections lost there (cleared when a stream
    // fault is set again).
    QHash<int, QHash<qint64, int>> connectionsLost;
    bool playbackTurbo = false;
    bool playbackPicturesOnRate = false;

    QList<QPair<Endpoint, Fault>> faults;

    // Makes `count` channels with default values.
    void resetChannels(int count);
    // The Basic token the credentials give ("YWRtaW46MTIzNA==").
    QByteArray basicToken() const;
    // Takes the first fault matching the request (counting down `times`).
    bool takeFault(Endpoint endpoint, int channel, const QByteArray& verb, Fault* out);
    const StreamFault* streamFault(int channel) const;
};

// Whether a fault on a streaming endpoint replaces the frames (the reply
// then ends after what the fault writes). A delay only holds them back.
bool replacesStream(const Fault& fault);

// The recorder's clock: the local wall-clock time now, as a UTC date-time
// holding the local values (the form recordings and events are kept in).
QDateTime recorderWallClock();

// Picture size a getmultistreaminfo resolution code stands for.
void resolutionSize(const StreamInfo& stream, int* width, int* height);

}  // namespace recsim
