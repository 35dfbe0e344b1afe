// The initial-information and model queries of the status agent.
#include "recorder/KeloAgent.h"
#include "recorder/KeloAgentAccess.h"

#include "core/BoundedText.h"
#include "core/CharacterCut.h"
#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "recorder/AgentReplies.h"
#include "recorder/AgentRequests.h"
#include "recorder/CHttpTran.h"
#include "recorder/ProtocolTimers.h"
#include "recorder/XmlData.h"

#include <QMutexLocker>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

// Reads the recorder's details with one query and its model name with a second, and stores both in
// the agent and the session globals. readInitInfoReply gathers the first answer into an
// InitInfoReply without taking the data mutex, and applyInitInfoReply then copies it into the
// agent under that mutex. The answer is read strictly in order: four key lines, a separator, then
// two scrambled lines for each camera, which LoginDecodeStr turns back into fixed columns.
// GetInitInfo runs these steps and goes on to the model only when the details were applied.
constexpr int kLineMaximum = 1023;
constexpr int kFieldMaximum = 63;
constexpr int kDecodedSize = 256;

bool stopRaised(const int* stop) { return stop != nullptr && loadSharedFlag(stop) == 1; }

// Reads one camera line: 0 when read and decoded, else the error number
// (1: read failed, 2: end marker, 3: refused by the descrambler).
int readCameraLine(CHttpTran& tran, unsigned long* budget, char* decoded)
{
    char line[kLineMaximum + 1];
    int length = kLineMaximum;
    if (tran.AdvReadLine(line, &length, budget) != CHttpTran::LineOk)
        return 1;
    // The end marker has its dashes before the slashes, the separator ahead of the cameras has
    // them after. It is tested before descrambling, because it is plain text.
    if (strstr(line, "----------//") != nullptr)
        return 2;
    if (KeloAgent::LoginDecodeStr(line, decoded, kDecodedSize) != 0)
        return 3;
    return 0;
}

}

// Splits at the first '=', so later ones belong to the value: "version=1.2" followed by a newline
// gives "version" and "1.2". Zero bytes are dropped and both parts are held to 63 bytes. Without a
// '=' the text goes to the key and the value stays empty.
void splitInitInfoLine(const char* line, int length, std::string* key, std::string* value)
{
    key->clear();
    value->clear();
    int i = 0;
    for (; i < length && line[i] != '='; ++i) {
        if (line[i] != '\0' && static_cast<int>(key->size()) < kFieldMaximum)
            key->push_back(line[i]);
    }
    if (i >= length)
        return;
    // The value may be the recorder's name: it is cut between characters.
    for (++i; i < length && line[i] != '\n'; ++i) {
        if (line[i] != '\0')
            value->push_back(line[i]);
    }
    value->resize(characterCutLength(value->data(), value->size(), kFieldMaximum));
}

// Both buffers must hold 64 bytes. The result is true even for a line without '=', which shows
// only as an empty value.
bool KeloAgent::getParseStringData(const char* line, int length, char* key, char* value)
{
    std::string k, v;
    splitInitInfoLine(line, length, &k, &v);
    copyBounded(key, kFieldMaximum + 1, k.c_str());
    copyBounded(value, kFieldMaximum + 1, v.c_str());
    return true;
}

// Takes the text as groups of eight hex digits. The first group is a mask; each later one is XORed
// with it and its low byte becomes one character: mask 0000000F and group 0000004E give 0x41, 'A'.
// Returns 0 on success and -1 when the arguments or the length are refused.
int KeloAgent::LoginDecodeStr(const char* text, char* out, int size)
{
    if (out == nullptr || text == nullptr || size < 0)
        return -1;
    const int length = static_cast<int>(strlen(text));
    // The mask group is counted here but yields no character, which leaves room for the
    // terminator: with size 256, 256 groups pass and give 255 characters.
    if (length / 8 > size)
        return -1;
    // The blanks beyond the text matter to decodeCameraFields, which tests fixed columns for a
    // blank and would otherwise see leftover bytes.
    memset(out, ' ', static_cast<size_t>(size));
    auto hexGroup = [](const char* group) {
        char copy[9];
        // strtoul reads on as long as it finds hex digits, so each group needs its own terminated
        // copy.
        memcpy(copy, group, 8);
        copy[8] = '\0';
        return static_cast<unsigned>(strtoul(copy, nullptr, 16));
    };
    // Text without a full mask group is no error: it decodes to an empty string.
    if (length < 8) {
        if (size > 0)
            out[0] = '\0';
        return 0;
    }
    const unsigned mask = hexGroup(text);
    int count = 0;
    // A last group of fewer than eight digits is ignored.
    for (int at = 8; at + 8 <= length; at += 8)
        out[count++] = static_cast<char>((mask ^ hexGroup(text + at)) & 0xFF);
    if (count < size)
        out[count] = '\0';
    return 0;
}

int KeloAgent::xDecodeKelomarkHashedString(const char* text, char* out, int size)
{
    return LoginDecodeStr(text, out, size);
}

namespace {

// The fields of a camera from its two descrambled lines (each kDecodedSize
// bytes, blank-filled beyond the text).
void decodeCameraFields(const char* decodedA, const char* decodedB, InitInfoCamera* camera)
{
    // The starting values stand for fields that are missing, since sscanf leaves a variable
    // untouched when its conversion is not reached.
    int channel = 0;
    char umsid[17] = "", host1[65] = "", host2[65] = "";
    // The channel number is read only to step over it: applyInitInfoReply matches cameras to
    // records by their position in the reply.
    sscanf(decodedA, "%03d%16s%64s%64s", &channel, umsid, host1, host2);
    char user[33] = "", password[33] = "";
    // Column 31 is the last of the user field. %32s skips leading blanks, so on a blank field it
    // would run on and take the password as the user; column 63 guards the password in the same
    // way.
    if (decodedB[31] != ' ')
        sscanf(decodedB, "%32s", user);
    if (decodedB[63] != ' ')
        sscanf(decodedB + 32, "%32s", password);
    int port1 = 0, port2 = 0;
    sscanf(decodedB + 64, "%6d%6d", &port1, &port2);
    camera->umsid = umsid;
    camera->host1 = host1;
    camera->host2 = host2;
    camera->user = user;
    camera->password = password;
    camera->port1 = port1;
    camera->port2 = port2;
    memset(password, 0, sizeof password);
}

}

// Both lines are decoded before the camera is written, so a refused line leaves it unchanged.
bool decodeCameraLines(const char* lineA, const char* lineB, InitInfoCamera* camera)
{
    char decodedA[kDecodedSize + 1];
    char decodedB[kDecodedSize + 1];
    decodedA[kDecodedSize] = decodedB[kDecodedSize] = '\0';
    if (KeloAgent::LoginDecodeStr(lineA, decodedA, kDecodedSize) != 0
        || KeloAgent::LoginDecodeStr(lineB, decodedB, kDecodedSize) != 0)
        return false;
    decodeCameraFields(decodedA, decodedB, camera);
    memset(decodedB, 0, sizeof decodedB);
    return true;
}

void readInitInfoReply(CHttpTran& tran, const int* stop, InitInfoReply* reply)
{
    static const char* const kKeys[4] = {"server name", "version", "build", "channel number"};
    unsigned long budget = protocolTimers().initInfoBudgetMs;
    char line[kLineMaximum + 1];
    for (int i = 0; i < 4; ++i) {
        int length = kLineMaximum;
        // A failed read uses up this key's turn and the loop goes on with the next key.
        if (tran.AdvReadLine(line, &length, &budget) != CHttpTran::LineOk)
            continue;
        std::string key, value;
        splitInitInfoLine(line, length + 1, &key, &value);
        // Keys count only in their own place: a "build" line arriving second is skipped, not
        // stored. Case does not matter.
        if (strcasecmp(key.c_str(), kKeys[i]) != 0)
            continue;
        switch (i) {
        case 0:
            reply->hasName = true;
            reply->name = value;
            break;
        case 1:
            reply->hasVersion = true;
            reply->version = value;
            break;
        case 2:
            reply->hasBuild = true;
            reply->build = value;
            break;
        default: {
            const unsigned char first = value.empty() ? 0 : static_cast<unsigned char>(value[0]);
            // atoi gives 0 for text that is no number, so the first character tells a named 0 from
            // no count at all. "-3" counts as named and is then raised to 0.
            reply->hasChannelCount = isdigit(first) != 0 || first == '-';
            int count = atoi(value.c_str());
            reply->channelCount = count < 0            ? 0
                : count > ProtocolCounts::kMaxChannels ? ProtocolCounts::kMaxChannels
                                                       : count;
        }
        }
    }
    DebugOutput_NoTime("nCameraCount=[%d]\n", reply->channelCount);

    int length = kLineMaximum;
    // The buffer may still hold a key line. Once cleared, a read that stores nothing leaves it
    // empty, and an empty line is accepted as a separator.
    line[0] = '\0';
    tran.AdvReadLine(line, &length, &budget);
    reply->separatorOk = line[0] == '\0' || strstr(line, "//----------") != nullptr;
    if (!reply->separatorOk)
        return;
    char decodedA[kDecodedSize + 1];
    char decodedB[kDecodedSize + 1];
    // A stop or a bad line ends the list, but cameras already read stay in the reply; one is added
    // only after both its lines decode.
    for (int i = 0; i < reply->channelCount && !stopRaised(stop); ++i) {
        int error = readCameraLine(tran, &budget, decodedA);
        if (error != 0) {
            DebugOutput("get chanel info error---%d\n", error);
            break;
        }
        error = readCameraLine(tran, &budget, decodedB);
        if (error != 0) {
            DebugOutput("get chanel info error---%d\n", error + 3);
            break;
        }
        // LoginDecodeStr writes at most kDecodedSize bytes and ends the text before the blanks.
        // This extra zero bounds the reads that start at later columns.
        decodedA[kDecodedSize] = decodedB[kDecodedSize] = '\0';
        InitInfoCamera camera;
        decodeCameraFields(decodedA, decodedB, &camera);
        memset(decodedB, 0, sizeof decodedB);
        reply->cameras.push_back(camera);
    }
}

// Name, version, build and count are applied even when the separator is wrong; only then does it
// return false, before the details are marked as read or a camera's fields are touched.
bool applyInitInfoReply(KeloAgent* agent, const InitInfoReply& reply)
{
    QMutexLocker guard(&agent->m_dataMutex);
    KeloAgentAccess::applyIdentity(agent, reply);
    // Details that name no count (a recorder still bringing its cameras
    // up) leave the count, and the records, to the status line: the
    // cameras it names keep their records, with their names and states.
    if (reply.hasChannelCount) {
        // Records are remade when either the records held or the published count differs. With
        // both at 16 and a reply of 16 the existing records stay.
        if (reply.channelCount != static_cast<int>(agent->m_vChannels.size())
            || reply.channelCount != agent->channelCount())
            KeloAgentAccess::remakeChannels(agent, reply.channelCount);
        KeloAgentAccess::publishCount(agent, reply.channelCount, true);
    }
    if (!reply.separatorOk)
        return false;
    KeloAgentAccess::setDetailsRead(agent, reply);
    // Records beyond the cameras that were read keep their former fields, as after a reply cut
    // short.
    for (size_t i = 0; i < reply.cameras.size() && i < agent->m_vChannels.size(); ++i) {
        KeloChannelStatus* record = agent->m_vChannels[i];
        const InitInfoCamera& camera = reply.cameras[i];
        record->m_strUmsid = camera.umsid;
        record->m_strCameraUser = camera.user;
        record->m_strCameraPassword = camera.password;
        record->m_strHost1 = camera.host1;
        record->m_nPort1 = camera.port1;
        record->m_strHost2 = camera.host2;
        record->m_nPort2 = camera.port2;
    }
    return true;
}

// False does not mean that nothing changed: the details may already be applied when the model
// query fails.
bool KeloAgent::GetInitInfo(KeloAgent* agent)
{
    CHttpTran tran(&agent->m_nStop);
    if (!agent->openQuery(tran, AgentRequest::InitInfo)) {
        DebugOutput("GetInitInfo--xConnectNotifyService failed\n");
        tran.SpeedClose(10000);
        return false;
    }
    InitInfoReply reply;
    readInitInfoReply(tran, &agent->m_nStop, &reply);
    tran.SpeedClose(10000);
    if (!applyInitInfoReply(agent, reply))
        return false;

    if (!agent->openQuery(tran, AgentRequest::Model)) {
        DebugOutput("GetInitInfo--xConnectNotifyService failed\n");
        tran.SpeedClose(10000);
        return false;
    }
    std::string body;
    if (!readXmlReply(tran, &agent->m_nStop, 1023, 1024, nullptr, "GetInitInfo", &body))
        return false;
    char model[32];
    xmldata_get_string(body.c_str(), "", "nvr", nullptr, "model_name", model, sizeof model);
    // An empty model name ends here, so the one stored earlier is kept.
    if (model[0] == '\0')
        return false;
    QMutexLocker guard(&agent->m_dataMutex);
    agent->m_strModel = model;
    Set_Model_Name(model);
    return true;
}
