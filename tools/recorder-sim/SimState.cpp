/*
 * Fills the simulated recorder's state with defaults and looks up which configured fault applies
 * to a request or stream. The SimState methods take no lock themselves, so callers reach them
 * through SimCore. takeFault also changes the state, while streamFault only reads it.
 */
#include "SimState.h"

namespace recsim {

const char* endpointName(Endpoint endpoint)
{
    switch (endpoint) {
    case Endpoint::ZStatus:
        return "z_status";
    case Endpoint::GetInitInfo:
        return "get_init_info";
    case Endpoint::ParamSystem:
        return "param System";
    case Endpoint::ParamAuthentication:
        return "param User.Authentication";
    case Endpoint::ZStatusEx:
        return "zstatusex";
    case Endpoint::ZCapabilities:
        return "zcapabilities";
    case Endpoint::MultiStreamInfo:
        return "getmultistreaminfo";
    case Endpoint::Notify:
        return "notify";
    case Endpoint::RecFileList:
        return "rec_file func=0";
    case Endpoint::RecFileDays:
        return "rec_file func=2";
    case Endpoint::NvrLog:
        return "nvrlog_xml";
    case Endpoint::ManualRecording:
        return "mrec";
    case Endpoint::GetStream:
        return "getstream";
    case Endpoint::Ptz:
        return "ptz";
    case Endpoint::ZPlay:
        return "zplay";
    case Endpoint::Unknown:
        return "unknown";
    case Endpoint::Any:
        return "any";
    }
    return "unknown";
}

bool replacesStream(const Fault& fault)
{
    // Null is tested rather than empty, so an empty but non-null body still replaces the frames.
    // Likewise a truncateAt of 0 counts, as only negative values mean off.
    return fault.stall || fault.reset || fault.noStatusLine || fault.status > 0 || !fault.rawReply.isNull()
        || fault.truncateAt >= 0 || !fault.body.isNull();
}

QDateTime recorderWallClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Relabels the local time instead of converting it: 14:00 at two hours ahead of UTC becomes
    // 14:00 UTC, not 12:00.
    return QDateTime(now.date(), now.time(), Qt::UTC);
}

void resolutionSize(const StreamInfo& stream, int* width, int* height)
{
    // An explicit size needs both values; with width 800 and height 0 the resolution code decides.
    if (stream.width > 0 && stream.height > 0) {
        *width = stream.width;
        *height = stream.height;
        return;
    }
    switch (stream.resolution) {
    case 1:
        *width = 176;
        *height = 144;
        break;
    case 2:
        *width = 352;
        *height = 288;
        break;
    case 3:
        *width = 640;
        *height = 480;
        break;
    case 4:
        *width = 1280;
        *height = 960;
        break;
    default:
        *width = 1920;
        *height = 1080;
        break;
    }
}

void SimState::resetChannels(int count)
{
    count = qBound(0, count, 999);
    channels.clear();
    for (int i = 0; i < count; ++i) {
        ChannelState ch;
        ch.name = "Camera " + QByteArray::number(i + 1);
        // Padded to 13 digits, so channel 1 gets UID0000000000001 and each id is 16 characters
        // long.
        ch.umsid = QByteArray("UID") + QByteArray::number(i + 1).rightJustified(13, '0');
        StreamInfo main;
        main.id = 0;
        main.resolution = 4;
        StreamInfo sub;
        sub.id = 1;
        sub.resolution = 2;
        ch.streams = {main, sub};
        channels.append(ch);
    }
    const char defaults[5] = {'4', '2', '0', '0', '1'};
    // One character per channel, so three channels make the first run 444. The order of the
    // defaults follows the values of StatusRun.
    for (int r = 0; r < 5; ++r)
        runs[r] = QByteArray(count, defaults[r]);
    statusCountOverride = -1;
    statusCountOverrideReplies = -1;
    rights.monitor = rights.playback = rights.ptz = rights.audio = QByteArray(count, '1');
}

QByteArray SimState::basicToken() const { return QByteArray(user + ':' + password).toBase64(); }

// The first entry in list order that fits wins, so an earlier fault for any endpoint hides a later
// specific one. Without a match, out is left untouched.
bool SimState::takeFault(Endpoint endpoint, int channel, const QByteArray& verb, Fault* out)
{
    for (int i = 0; i < faults.size(); ++i) {
        auto& [ep, fault] = faults[i];
        if (ep != endpoint && ep != Endpoint::Any)
            continue;
        if (fault.channel >= 0 && fault.channel != channel)
            continue;
        if (!fault.verb.isEmpty() && fault.verb != verb)
            continue;
        *out = fault;
        // Counted down after the copy. With times 2 the first match leaves 1 and the second
        // removes the entry; -1 is never counted.
        if (fault.times > 0 && --fault.times == 0)
            faults.removeAt(i);
        return true;
    }
    return false;
}

// A channel's own entry takes precedence over the one under -1. The pointer leads into the hash,
// so it is valid only until streamFaults changes.
const StreamFault* SimState::streamFault(int channel) const
{
    auto it = streamFaults.constFind(channel);
    if (it != streamFaults.constEnd())
        return &it.value();
    it = streamFaults.constFind(-1);
    return it != streamFaults.constEnd() ? &it.value() : nullptr;
}

}  // namespace recsim
