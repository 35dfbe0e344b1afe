#pragma once
// The replies of the status queries, read from a connection positioned after
// the status line, and applied to an agent. Reading never holds the agent's
// data mutex; applying takes it. Split so that each reply can be checked
// from recorded bytes.
#include "recorder/StreamInfo.h"

#include <string>
#include <vector>

class CHttpTran;
class KeloAgent;
enum class AgentRequest;

// Initial information: identity lines, channel count and camera lines.
struct InitInfoCamera {
    std::string umsid, host1, host2, user, password;
    int port1 = 0, port2 = 0;
    bool operator==(const InitInfoCamera&) const = default;
};
struct InitInfoReply {
    bool hasName = false, hasVersion = false, hasBuild = false;
    std::string name, version, build;
    int channelCount = 0;  // clamped to 0..128
    // The reply named the count (its line came with a number); a reply cut
    // short before it leaves channelCount 0 without saying so.
    bool hasChannelCount = false;
    bool separatorOk = false;
    std::vector<InitInfoCamera> cameras;  // as many as were read before a stop
    bool operator==(const InitInfoReply&) const = default;
};
void readInitInfoReply(CHttpTran& tran, const int* stop, InitInfoReply* reply);
// Applies identity, the channel count when the reply named one (remaking
// the records when it changed) and, when the separator was right, the
// cameras. Returns the separator check.
bool applyInitInfoReply(KeloAgent* agent, const InitInfoReply& reply);
// One key=value line of the initial information: key and value cut to 63
// bytes (the value between two characters), NUL bytes dropped.
void splitInitInfoLine(const char* line, int length, std::string* key, std::string* value);
// Decodes the two scrambled lines of a camera; false when either is refused.
bool decodeCameraLines(const char* lineA, const char* lineB, InitInfoCamera* camera);

// The status digit line: count, then five runs of one hex digit per channel.
struct StatusDigits {
    bool countOk = false;
    int count = 0;       // as announced, clamped to 0..128
    int failedRun = -1;  // 0..4: the run that ended short
    std::vector<unsigned char> runs[5];
};
void parseStatusDigitLine(const char* line, StatusDigits* digits);
// Stores the digits of the records (marking changes), after adding a record
// for each channel named beyond them while no details named a count; false
// on an error of the line.
bool applyStatusDigits(KeloAgent* agent, const StatusDigits& digits);
// Names of the channels (one per line; a failed or empty read leaves "").
void applyChannelNames(KeloAgent* agent, const std::vector<std::string>& names);

// XML status replies, after the status line: header, then the body from its
// first '<'. Reads until Content-Length, the closing root tag, the close of
// the peer or the budget. False without a "<return>" tag.
bool readXmlReply(CHttpTran& tran, const int* stop, int lineMaximum, int bodyCapacity, const char* retryLogName,
                  const char* failLogName, std::string* body);

// Opens the query of kind on a fresh connection of the agent and reads its
// XML body; logs the query's failure lines under name.
bool fetchAgentXml(KeloAgent* agent, AgentRequest kind, const char* name, std::string* body);

struct CameraStatusEntry {
    bool present = false;
    int recordingStatus = 0;
    int connectionStatus = 0;
};
std::vector<CameraStatusEntry> parseCameraStatusBody(const std::string& body, int channels);
void applyCameraStatus(KeloAgent* agent, const std::vector<CameraStatusEntry>& entries, bool* cameraChanges,
                       bool* anyChange);

struct CapabilityEntry {
    bool present = false;
    bool audio = false;
    int alarmInputs = 0;
};
std::vector<CapabilityEntry> parseCapabilitiesBody(const std::string& body, int channels);
void applyCapabilities(KeloAgent* agent, const std::vector<CapabilityEntry>& entries);

struct StreamListEntry {
    bool present = false;
    std::vector<StreamInfo> streams;
};
// Streams with unknown tags or a resolution outside 1..5 are dropped; lists
// of two or more are sorted.
std::vector<StreamListEntry> parseStreamBody(const std::string& body, int channels);
void applyStreams(KeloAgent* agent, const std::vector<StreamListEntry>& entries);

struct RightsReply {
    std::string monitor, playback, ptz, audio;
};
RightsReply parseRightsBody(const std::string& body);
// Rebuilds the four rights arrays under their lock; false when a list is
// missing (the lists filled before stay).
bool applyRights(int channelCount, const RightsReply& rights);
// Length of the rights arrays as last built (each array holds at least 128
// bytes; entries past this length are 0).
int rightsListLength();
