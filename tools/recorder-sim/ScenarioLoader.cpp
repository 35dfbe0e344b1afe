// RecorderSim::loadScenario: the recorder's state from a JSON document.

#include "RecorderSim.h"
#include "SimCore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace recsim {

namespace {

// A missing key or a value that is not a string gives the fallback, so callers pass the current
// field value to leave it as it is.
QByteArray bytes(const QJsonValue& v, const QByteArray& fallback = {})
{
    return v.isString() ? v.toString().toUtf8() : fallback;
}

// Keeps the clock reading as written and labels it UTC, dropping any offset:
// 2024-05-01T10:00:30+02:00 becomes 10:00:30 UTC, not 08:00:30. Missing or unparsable text gives
// an invalid QDateTime.
QDateTime wallClock(const QJsonValue& v)
{
    QDateTime t = QDateTime::fromString(v.toString(), Qt::ISODate);
    if (!t.isValid())
        return {};
    return QDateTime(t.date(), t.time(), Qt::UTC);
}

// Exact, case-sensitive match against endpointName; on failure *out is left untouched.
bool endpointFromName(const QString& name, Endpoint* out)
{
    // Walks the enumerators by number, so they must run without gaps from 0 and Any must stay the
    // last one; a value placed after it would not be found.
    for (int i = 0; i <= int(Endpoint::Any); ++i) {
        if (name == QLatin1String(endpointName(Endpoint(i)))) {
            *out = Endpoint(i);
            return true;
        }
    }
    return false;
}

// Starts from StreamInfo's own defaults, not from a stream the channel had before. Numbers that
// are not whole count as missing, since toInt then returns its default.
StreamInfo streamFrom(const QJsonObject& o)
{
    StreamInfo s;
    s.id = o.value("id").toInt(s.id);
    s.resolution = o.value("resolution").toInt(s.resolution);
    s.fcc = bytes(o.value("fcc"), s.fcc);
    s.width = o.value("width").toInt(0);
    s.height = o.value("height").toInt(0);
    s.fps = o.value("fps").toInt(s.fps);
    s.ruboType = bytes(o.value("ruboType"), s.ruboType);
    return s;
}

// Updates the channel in place: keys that are absent keep their current value, so an empty object
// changes nothing.
void channelFrom(const QJsonObject& o, ChannelState& c)
{
    c.name = bytes(o.value("name"), c.name);
    c.umsid = bytes(o.value("umsid"), c.umsid);
    c.host1 = bytes(o.value("host1"), c.host1);
    c.host2 = bytes(o.value("host2"), c.host2);
    c.cameraUser = bytes(o.value("cameraUser"), c.cameraUser);
    c.cameraPassword = bytes(o.value("cameraPassword"), c.cameraPassword);
    c.port1 = o.value("port1").toInt(c.port1);
    c.port2 = o.value("port2").toInt(c.port2);
    c.inStatusEx = o.value("inStatusEx").toBool(c.inStatusEx);
    c.recordingStatus = o.value("recordingStatus").toInt(c.recordingStatus);
    c.connectionStatus = o.value("connectionStatus").toInt(c.connectionStatus);
    c.inCapabilities = o.value("inCapabilities").toBool(c.inCapabilities);
    c.audio = o.value("audio").toBool(c.audio);
    const QJsonArray alarms = o.value("alarms").toArray();
    // Takes at most four entries by position. A shorter array such as [1, 0] sets the first two
    // and leaves the others alone; an entry that is not a number becomes 0.
    for (int i = 0; i < 4 && i < alarms.size(); ++i)
        c.alarms[i] = alarms.at(i).toInt();
    c.inStreamInfo = o.value("inStreamInfo").toBool(c.inStreamInfo);
    // When the key is present it replaces the whole list instead of merging, so an empty array
    // leaves the channel without streams.
    if (o.contains("streams")) {
        c.streams.clear();
        for (const QJsonValue& s : o.value("streams").toArray())
            c.streams.append(streamFrom(s.toObject()));
    }
    c.ptzCapability = o.value("ptzCapability").toInt(c.ptzCapability);
    c.ptzPresets = bytes(o.value("ptzPresets"), c.ptzPresets);
}

// Absent keys give values that switch the effect off, which is why some defaults are -1 and not 0:
// sendReply cuts the reply for any truncateAt from 0 up, so 0 has to stay usable as a real
// setting.
Fault faultFrom(const QJsonObject& o)
{
    Fault f;
    f.status = o.value("status").toInt(0);
    f.noStatusLine = o.value("noStatusLine").toBool(false);
    f.bareLfStatusLine = o.value("bareLfStatusLine").toBool(false);
    f.delayMs = o.value("delayMs").toInt(0);
    f.stall = o.value("stall").toBool(false);
    f.truncateAt = o.value("truncateAt").toInt(-1);
    f.dropReturnTag = o.value("dropReturnTag").toBool(false);
    f.keepOpen = o.value("keepOpen").toBool(false);
    f.pieceSize = o.value("pieceSize").toInt(0);
    f.randomPieces = o.value("randomPieces").toBool(false);
    f.pieceDelayMs = o.value("pieceDelayMs").toInt(0);
    f.reset = o.value("reset").toBool(false);
    f.extraHeaders = bytes(o.value("extraHeaders"));
    // Set only when the key is present, because applyToBytes tells an override from none with
    // isNull, not by whether it is empty. The same goes for rawReply below.
    if (o.contains("body"))
        f.body = bytes(o.value("body"), "");
    if (o.contains("rawReply"))
        f.rawReply = bytes(o.value("rawReply"), "");
    f.channel = o.value("channel").toInt(-1);
    f.times = o.value("times").toInt(-1);
    f.verb = bytes(o.value("verb"));
    f.listingEntries = o.value("listingEntries").toInt(0);
    f.trickleMs = o.value("trickleMs").toInt(0);
    return f;
}

// Like faultFrom, it builds a fresh value in which a missing key means no effect;
// sizeChangeAfterFrames uses -1 for that because 0 is a valid frame count.
StreamFault streamFaultFrom(const QJsonObject& o)
{
    StreamFault f;
    f.stall = o.value("stall").toBool(false);
    f.closeAfterFrames = o.value("closeAfterFrames").toBool(false);
    f.afterFrames = o.value("afterFrames").toInt(0);
    f.garbageTag = bytes(o.value("garbageTag"));
    f.garbageAlone = o.value("garbageAlone").toBool(false);
    f.zeroBytes = o.value("zeroBytes").toInt(0);
    f.overrideTag = bytes(o.value("overrideTag"));
    f.startWithoutKey = o.value("startWithoutKey").toBool(false);
    f.lyingLength = o.value("lyingLength").toInt(0);
    // Given as hex text because JSON strings cannot carry arbitrary bytes. fromHex skips
    // characters that are not hex digits, so "0a 1b" gives the two bytes 0x0a and 0x1b.
    f.videoExtension = QByteArray::fromHex(bytes(o.value("videoExtensionHex")));
    f.audioWithoutExtension = o.value("audioWithoutExtension").toBool(false);
    f.sizeChangeAfterFrames = o.value("sizeChangeAfterFrames").toInt(-1);
    f.pieceSize = o.value("pieceSize").toInt(0);
    f.randomPieces = o.value("randomPieces").toBool(false);
    return f;
}

}  // namespace

// Works in two phases: everything that can fail is checked first, then the state is changed in one
// go, so a false return leaves the state as it was. Missing sections read as empty objects or
// arrays and change nothing. Single values overwrite, but recordings, events, folder entries and
// faults are added to those already present, so loading a second scenario accumulates them.
bool RecorderSim::loadScenario(const QByteArray& json, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (!doc.isObject()) {
        if (error)
            *error = QStringLiteral("scenario is not a JSON object: %1").arg(parseError.errorString());
        return false;
    }
    const QJsonObject root = doc.object();
    // Collected in a local list because an unknown endpoint must fail the load before anything is
    // applied; a bad third fault also discards the first two.
    QList<QPair<Endpoint, Fault>> faults;
    for (const QJsonValue& v : root.value("faults").toArray()) {
        const QJsonObject o = v.toObject();
        Endpoint endpoint{};
        if (!endpointFromName(o.value("endpoint").toString(), &endpoint)) {
            if (error)
                *error = QStringLiteral("unknown endpoint in fault: %1").arg(o.value("endpoint").toString());
            return false;
        }
        faults.append({endpoint, faultFrom(o)});
    }

    // One change call keeps the mutex for the whole update, so the server thread cannot see half a
    // scenario. The mutex is not recursive: calling locked, change or addDefect from in here would
    // deadlock.
    m_core->change([&](SimState& s) {
        s.serverName = bytes(root.value("serverName"), s.serverName);
        s.version = bytes(root.value("version"), s.version);
        s.build = bytes(root.value("build"), s.build);
        s.model = bytes(root.value("model"), s.model);
        s.user = bytes(root.value("user"), s.user);
        s.password = bytes(root.value("password"), s.password);
        s.strictAuth = root.value("strictAuth").toBool(s.strictAuth);
        // "channels" is a count and "channel" an array of settings. The reset has to come first,
        // or it would act on channels already filled in by the loop below.
        if (root.contains("channels"))
            s.resetChannels(root.value("channels").toInt());
        const QJsonArray channels = root.value("channel").toArray();
        // Entries match channels by position. Surplus entries are ignored, and an empty object
        // skips a channel.
        for (int i = 0; i < channels.size() && i < s.channels.size(); ++i)
            channelFrom(channels.at(i).toObject(), s.channels[i]);
        const QJsonObject runs = root.value("runs").toObject();
        const char* runNames[5] = {"recording", "manual", "installed", "trigger", "access"};
        // The position of a name in runNames is its index in s.runs, so the two orders must stay
        // in step.
        for (int r = 0; r < 5; ++r)
            s.runs[r] = bytes(runs.value(QLatin1String(runNames[r])), s.runs[r]);
        const QJsonObject rights = root.value("rights").toObject();
        s.rights.monitor = bytes(rights.value("monitor"), s.rights.monitor);
        s.rights.playback = bytes(rights.value("playback"), s.rights.playback);
        s.rights.ptz = bytes(rights.value("ptz"), s.rights.ptz);
        s.rights.audio = bytes(rights.value("audio"), s.rights.audio);
        for (const QJsonValue& v : root.value("recordings").toArray()) {
            const QJsonObject o = v.toObject();
            Recording r;
            r.channel = o.value("channel").toInt();
            r.start = wallClock(o.value("start"));
            r.end = wallClock(o.value("end"));
            r.alarm = o.value("alarm").toBool(false);
            // Read as a double because toInt covers only 32 bits: a file of 3000000000 bytes would
            // not fit. Doubles hold whole numbers exactly up to 2^53.
            r.size = qint64(o.value("size").toDouble(double(r.size)));
            s.recordings.append(r);
        }
        // Entries naming the same path add up in document order instead of replacing each other.
        for (const QJsonValue& v : root.value("folderEntries").toArray())
            s.folderExtras[bytes(v.toObject().value("path"))].append(bytes(v.toObject().value("line")));
        for (const QJsonValue& v : root.value("events").toArray()) {
            const QJsonObject o = v.toObject();
            LogEvent e;
            e.seqNum = o.value("seq").toInt();
            e.eventId = o.value("id").toInt(e.eventId);
            e.type = bytes(o.value("type"), e.type);
            e.camera = o.value("camera").toInt(e.camera);
            e.level = o.value("level").toInt(e.level);
            e.dateTime = wallClock(o.value("time"));
            e.msg = bytes(o.value("msg"), e.msg);
            s.events.append(e);
        }
        // Comes from its own key and is not derived from the events appended above; a scenario
        // that adds events without it keeps the current value.
        s.maxSeqNum = root.value("maxSeqNum").toInt(s.maxSeqNum);
        const QJsonObject media = root.value("media").toObject();
        s.media.clipSeconds = media.value("clipSeconds").toInt(s.media.clipSeconds);
        s.media.gopFrames = media.value("gopFrames").toInt(s.media.gopFrames);
        s.media.bFrames = media.value("bFrames").toInt(s.media.bFrames);
        s.media.audioRate = media.value("audioRate").toInt(s.media.audioRate);
        s.media.toneHz = media.value("toneHz").toInt(s.media.toneHz);
        s.media.audio = media.value("audio").toBool(s.media.audio);
        s.media.audioTag = bytes(media.value("audioTag"), s.media.audioTag);
        s.playbackTurbo = root.value("playbackTurbo").toBool(s.playbackTurbo);
        s.ptzDelayMs = root.value("ptzDelayMs").toInt(s.ptzDelayMs);
        s.manualRecordingReply = bytes(root.value("manualRecordingReply"), s.manualRecordingReply);
        s.recordingDaysError = root.value("recordingDaysError").toInt(s.recordingDaysError);
        s.faults += faults;
        // An entry without a channel is stored under key -1.
        for (const QJsonValue& v : root.value("streamFaults").toArray())
            s.streamFaults.insert(v.toObject().value("channel").toInt(-1), streamFaultFrom(v.toObject()));
    });
    return true;
}

}  // namespace recsim
