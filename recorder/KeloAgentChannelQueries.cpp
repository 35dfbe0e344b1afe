// The per-channel XML queries of the status agent: extended status,
// capabilities and streams.
#include "recorder/KeloAgent.h"
#include "recorder/KeloAgentAccess.h"

#include "core/DebugLog.h"
#include "recorder/AgentReplies.h"
#include "recorder/AgentRequests.h"
#include "recorder/CHttpTran.h"
#include "recorder/ProtocolTimers.h"
#include "recorder/XmlData.h"

#include <QMutexLocker>
#include <algorithm>

namespace {

// Turns the XML bodies of three per-channel queries into entries and copies them into the agent's
// channel records. Each query method gets a body through fetchAgentXml, a parse function builds
// the entries without touching the agent, and an apply function takes the data mutex and writes
// them to m_vChannels. The count used for parsing is read before that mutex is taken here, so the
// apply loops stop at the shorter of entries and records. A channel without a section in the body
// leaves its record as it was.
constexpr int kSectionSize = 1024;
constexpr int kMaxStreamsPerChannel = 64;

// The channel sections of a body; entries without a section are absent.
template <typename Entry, typename Parse>
std::vector<Entry> parseSections(const std::string& body, int channels, Parse parse)
{
    // The clamp must come before the cast: a count of -1 would become a huge size_t, while here it
    // gives no entries.
    std::vector<Entry> entries(static_cast<size_t>(std::clamp(channels, 0, ProtocolCounts::kMaxChannels)));
    char section[kSectionSize];
    for (size_t n = 0; n < entries.size(); ++n) {
        if (!xmldata_get_channel_section(body.c_str(), static_cast<int>(n), section, sizeof section))
            continue;
        // Set before the fields are parsed, so a section that exists but lacks some fields still
        // counts as present and is applied.
        entries[n].present = true;
        char name[16];
        // Sections are numbered from zero: entry 0 is looked up under ch0, entry 1 under ch1.
        snprintf(name, sizeof name, "ch%d", static_cast<int>(n));
        parse(section, name, &entries[n]);
    }
    return entries;
}

}

std::vector<CameraStatusEntry> parseCameraStatusBody(const std::string& body, int channels)
{
    return parseSections<CameraStatusEntry>(
        body, channels, [](const char* section, const char* name, CameraStatusEntry* e) {
            e->recordingStatus = xmldata_get_int(section, 0, name, nullptr, "recording_status");
            // With status 1 applyCameraStatus never looks at the connection state, so it is not
            // read.
            if (e->recordingStatus != 1)
                e->connectionStatus = xmldata_get_int(section, 0, name, nullptr, "connection_status");
        });
}

// Marks a channel only when m_bConfigured flips. The flags are set and never cleared here, so the
// caller clears them beforehand; cameraChanges needs an element for each channel that is applied,
// and either pointer may be null.
void applyCameraStatus(KeloAgent* agent, const std::vector<CameraStatusEntry>& entries, bool* cameraChanges,
                       bool* anyChange)
{
    QMutexLocker guard(&agent->m_dataMutex);
    for (size_t n = 0; n < entries.size() && n < agent->m_vChannels.size(); ++n) {
        if (!entries[n].present)
            continue;
        KeloChannelStatus* record = agent->m_vChannels[n];
        bool marked = false;
        if (entries[n].recordingStatus == 1) {
            if (record->m_bConfigured) {
                record->m_bConfigured = false;
                // State 4 is written only on the step from configured to not configured; repeated
                // replies with status 1 then change nothing.
                record->m_byCameraState = 4;
                marked = true;
            }
        } else if (!record->m_bConfigured) {
            record->m_bConfigured = true;
            record->m_byCameraState = static_cast<unsigned char>(entries[n].connectionStatus);
            marked = true;
        } else {
            // A configured channel takes its new state unmarked: going from 2 to 3 updates the
            // record but raises no flag.
            record->m_byCameraState = static_cast<unsigned char>(entries[n].connectionStatus);
        }
        if (marked) {
            if (cameraChanges != nullptr)
                cameraChanges[n] = true;
            if (anyChange != nullptr)
                *anyChange = true;
        }
    }
}

std::vector<CapabilityEntry> parseCapabilitiesBody(const std::string& body, int channels)
{
    return parseSections<CapabilityEntry>(body, channels,
                                          [](const char* section, const char* name, CapabilityEntry* e) {
                                              e->audio = xmldata_get_int(section, 0, name, nullptr, "audio") != 0;
                                              for (const char* alarm : {"alarm_1", "alarm_2", "alarm_3", "alarm_4"}) {
                                                  // Each nonzero input adds one, so alarm_1 and
                                                  // alarm_3 alone add two.
                                                  if (xmldata_get_int(section, 0, name, nullptr, alarm) != 0)
                                                      ++e->alarmInputs;
                                              }
                                          });
}

void applyCapabilities(KeloAgent* agent, const std::vector<CapabilityEntry>& entries)
{
    QMutexLocker guard(&agent->m_dataMutex);
    for (size_t n = 0; n < entries.size() && n < agent->m_vChannels.size(); ++n) {
        if (!entries[n].present)
            continue;
        KeloChannelStatus* record = agent->m_vChannels[n];
        record->m_bAudio = entries[n].audio;
        record->m_nAlarmInputCount = entries[n].alarmInputs;
        // The parser reads no PTZ value from this reply, so any value stored earlier goes back to
        // -1 each time capabilities are applied.
        record->m_nPtzCapability = -1;
    }
}

std::vector<StreamListEntry> parseStreamBody(const std::string& body, int channels)
{
    return parseSections<StreamListEntry>(
        body, channels, [](const char* section, const char* name, StreamListEntry* e) {
            // Bounds the loop whatever number the reply names: 500 is cut to 64, and zero or less
            // reads no streams.
            const int count = std::min(xmldata_get_int(section, 0, name, nullptr, "stream_no"), kMaxStreamsPerChannel);
            for (int k = 0; k < count; ++k) {
                char stream[24];
                snprintf(stream, sizeof stream, "stream%d", k);
                StreamInfo info;
                info.nStreamId = xmldata_get_int(section, 0, name, stream, "id");
                const int resolution = xmldata_get_int(section, 0, name, stream, "resolution");
                char tag[16];
                xmldata_get_string(section, "", name, stream, "fcc", tag, sizeof tag);
                info.strFcc = tag;
                // The reply counts resolutions from 1 and the record from 0, so 1 is stored as 0.
                // A 0 in the reply would give -1, but the range check below drops that stream.
                info.nResolution = resolution - 1;
                if (isKnownStreamCodecTag(info.strFcc) && resolution >= 1
                    && resolution <= KeloChannelStatus::kResolutionCount)
                    e->streams.push_back(info);
            }
            // Streams that the comparison treats as equal keep the order the reply gave them.
            if (e->streams.size() >= 2)
                std::stable_sort(e->streams.begin(), e->streams.end(), StreamResLesserThan());
        });
}

void applyStreams(KeloAgent* agent, const std::vector<StreamListEntry>& entries)
{
    QMutexLocker guard(&agent->m_dataMutex);
    for (size_t n = 0; n < entries.size() && n < agent->m_vChannels.size(); ++n) {
        // Replaces the whole list, so a present section with no accepted stream empties it.
        if (entries[n].present)
            agent->m_vChannels[n]->m_vStreams = entries[n].streams;
    }
}

bool KeloAgent::CheckCameraStatus(KeloAgent* agent, bool* cameraChanges, bool* anyChange)
{
    std::string body;
    if (!fetchAgentXml(agent, AgentRequest::ExtendedStatus, "CheckCameraStatus", &body))
        return false;
    // The result tells only that a body was fetched and handed on; whether a camera changed is
    // told through the two pointers.
    applyCameraStatus(agent, parseCameraStatusBody(body, agent->channelCount()), cameraChanges, anyChange);
    return true;
}

bool KeloAgent::GetCapabilities(KeloAgent* agent)
{
    std::string body;
    if (!fetchAgentXml(agent, AgentRequest::Capabilities, "GetCapabilities", &body))
        return false;
    applyCapabilities(agent, parseCapabilitiesBody(body, agent->channelCount()));
    return true;
}

bool KeloAgent::GetStreamInfo(KeloAgent* agent)
{
    std::string body;
    if (!fetchAgentXml(agent, AgentRequest::Streams, "GetStreamInfo", &body))
        return false;
    applyStreams(agent, parseStreamBody(body, agent->channelCount()));
    return true;
}
