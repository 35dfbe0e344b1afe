// The rights query of the status agent: the user's live, playback, PTZ and
// audio rights per channel.
#include "recorder/KeloAgent.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "recorder/AgentReplies.h"
#include "recorder/AgentRequests.h"
#include "recorder/ProtocolTimers.h"
#include "recorder/XmlData.h"

#include <QMutexLocker>
#include <cstdlib>

namespace {

// Rights arrays are always this long, so any channel index below the
// channel limit can be read; entries past the recorder's list are 0.
constexpr int kRightsArraySize = ProtocolCounts::kMaxChannels;
// Length of the monitor text the lists were last made for. It can be smaller than the arrays,
// which always have kRightsArraySize entries.
int g_rightsLength = 0;  // under rightsListLock()

std::string rightsField(const std::string& body, const char* field)
{
    char value[ProtocolCounts::kMaxChannels + 1];
    xmldata_get_text(body.c_str(), "", "nvr", nullptr, field, value, sizeof value, ProtocolCounts::kMaxChannels);
    return value;
}

// Only the digit 1 grants a right: "1021" gives 1, 0, 0, 1. Filling stops at a newline or the end
// of the text, and entries after that point keep what they held.
void fillRights(unsigned char* list, const std::string& text, int limit)
{
    for (int k = 0; k < limit && k < static_cast<int>(text.size()) && text[static_cast<size_t>(k)] != '\n'; ++k) {
        // strtol would take the following digits as well, so each is put into a string of its own.
        char digit[2] = {text[static_cast<size_t>(k)], '\0'};
        list[k] = strtol(digit, nullptr, 16) == 1 ? 1 : 0;
    }
}

}

RightsReply parseRightsBody(const std::string& body)
{
    RightsReply rights;
    rights.monitor = rightsField(body, "monitor_auth");
    rights.playback = rightsField(body, "playback_auth");
    rights.ptz = rightsField(body, "ptz_auth");
    rights.audio = rightsField(body, "audio_auth");
    return rights;
}

int rightsListLength()
{
    QMutexLocker guard(&rightsListLock());
    return g_rightsLength;
}

// The monitor text sets the length for all four lists. If it is empty, the function returns before
// any list is changed.
bool applyRights(int channelCount, const RightsReply& rights)
{
    QMutexLocker guard(&rightsListLock());
    const int length = static_cast<int>(rights.monitor.size());
    if (length == 0) {
        DebugOutput("GetControlAuth: get monitor_auth failed \n");
        return false;
    }
    unsigned char** lists[4] = {&monitor_auth_list, &playback_auth_list, &ptz_auth_list, &audio_auth_list};
    bool missing = false;
    for (unsigned char** list : lists)
        missing = missing || *list == nullptr;
    // A text length that differs from channelCount remakes the lists on each call, even if it
    // equals the last length: 8 digits for 16 channels do so every time. Pointers read from the
    // globals earlier are then invalid, so readers need rightsListLock().
    if (length != channelCount || length != g_rightsLength || missing) {
        for (unsigned char** list : lists) {
            free(*list);
            *list = static_cast<unsigned char*>(calloc(kRightsArraySize, 1));
        }
        g_rightsLength = length;
    }
    fillRights(monitor_auth_list, rights.monitor, length);
    struct Other {
        const std::string* text;
        unsigned char* list;
        const char* failure;
    };
    // Copies the list pointers, so it must come after the lists may have been replaced.
    const Other others[3] = {
        {&rights.playback, playback_auth_list, "GetControlAuth: get playback_auth failed \n"},
        {&rights.ptz, ptz_auth_list, "GetControlAuth: get ptz_auth failed \n"},
        {&rights.audio, audio_auth_list, "GetControlAuth: get audio_auth failed \n"},
    };
    for (const Other& other : others) {
        if (other.text->empty()) {
            DebugOutput("%s", other.failure);
            // Lists filled before this point keep their new rights; the empty one and those after
            // it are not filled.
            return false;
        }
        fillRights(other.list, *other.text, length);
    }
    for (int k = 0; k < static_cast<int>(rights.audio.size()) && k < kRightsArraySize; ++k) {
        DebugOutput("GetControlAuth[%d]-[%d] [%d] [%d] [%d] \n", k, monitor_auth_list[k], playback_auth_list[k],
                    ptz_auth_list[k], audio_auth_list[k]);
    }
    return true;
}

bool KeloAgent::GetControlAuth(KeloAgent* agent)
{
    std::string body;
    if (!fetchAgentXml(agent, AgentRequest::Rights, "GetControlAuth", &body))
        return false;
    // The fetch is finished before applyRights takes the list lock, so readers of the rights do
    // not wait on the network.
    return applyRights(agent->channelCount(), parseRightsBody(body));
}
