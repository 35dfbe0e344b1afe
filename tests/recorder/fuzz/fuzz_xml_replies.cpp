// The XML field look-up and the per-channel XML replies.
#include "FuzzAgent.h"
#include "recorder/AgentReplies.h"
#include "recorder/XmlData.h"

#include <QMutexLocker>
#include <string>

// Looks up single fields in the input, then parses it as four kinds of reply and applies each to
// an agent kept between inputs. At the end the channel records work out their streams from
// whatever the replies left in them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static KeloAgent* agent = makeFuzzAgent(8);
    const std::string body(reinterpret_cast<const char*>(data), size);
    char out[64];
    xmldata_get_string(body.c_str(), "d", "nvr", nullptr, "model_name", out, sizeof out);
    xmldata_get_int(body.c_str(), 0, "ch0", "stream0", "id");
    xmldata_get_session_position(body.c_str(), static_cast<int>(body.size()), "ch1");
    bool changes[128] = {};
    bool any = false;
    applyCameraStatus(agent, parseCameraStatusBody(body, 8), changes, &any);
    applyCapabilities(agent, parseCapabilitiesBody(body, 8));
    applyStreams(agent, parseStreamBody(body, 8));
    applyRights(8, parseRightsBody(body));
    // Guards the walk over the records; taken only once the apply calls have returned.
    QMutexLocker guard(&agent->m_dataMutex);
    for (KeloChannelStatus* record : agent->m_vChannels) {
        record->EvaluateStream(640, 480, 0, 0);
        record->EvaluateStream(1920, 1080, 2, 1);
    }
    return 0;
}
