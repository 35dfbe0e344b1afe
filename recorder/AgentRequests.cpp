/*
 * Builds the text of one GET request by looking up the query's kind in a constant table and
 * filling in user name, host, port and credentials. The values are checked before the text is put
 * together, so a refused one leaves the output as the empty string set at the start. The finished
 * text is copied out only when it fits together with its terminator.
 */
#include "recorder/AgentRequests.h"

#include "recorder/RequestSafety.h"

#include <cstring>
#include <string>

namespace {

struct RequestShape {
    AgentRequest kind;
    const char* target;  // the user name follows it when userFollows
    bool userFollows;
    const char* userAgent;
    const char* connection;  // header line with its CR LF, or ""
};

// A kind without a row here makes formatAgentRequest return 0.
const RequestShape kShapes[] = {
    {AgentRequest::InitInfo, "/cgi-bin/get_init_info.cgi", false, "Monitor", "Connection: Keep-Alive\r\n"},
    {AgentRequest::Model, "/cgi-bin/param.cgi?action=list&group=System", false, "Monitor", ""},
    {AgentRequest::StatusLine, "/cgi-bin/z_status.cgi?user=", true, "Monitor", "Connection:Keep-Alive\r\n"},
    {AgentRequest::ExtendedStatus, "/cgi-bin/zstatusex.cgi?group=Channel", false, "Master", ""},
    {AgentRequest::Capabilities, "/cgi-bin/zcapabilities.cgi?group=Camera", false, "Master", ""},
    {AgentRequest::Streams, "/cgi-bin/getmultistreaminfo.cgi", false, "Monitor", ""},
    {AgentRequest::Rights, "/cgi-bin/param.cgi?action=list&group=User.Authentication&username=", true, "Monitor",
     "Connection:Keep-Alive\r\n"},
    {AgentRequest::Notify, "/cgi-bin/notify.cgi", false, "Master", "Connection: Keep-Alive\r\n"},
};

}

int formatAgentRequest(AgentRequest kind, const char* user, const char* host, unsigned port, const char* authData,
                       char* out, int size)
{
    if (out == nullptr || size <= 0)
        return 0;
    out[0] = '\0';
    const RequestShape* shape = nullptr;
    for (const RequestShape& candidate : kShapes) {
        if (candidate.kind == kind)
            shape = &candidate;
    }
    // The user name is checked only for rows that put it in the target; the other rows do not read
    // it.
    if (shape == nullptr || !requestTokensAreSafe({host, authData})
        || (shape->userFollows && !requestTokenIsSafe(user)))
        return 0;
    std::string request = std::string("GET ") + shape->target + (shape->userFollows ? user : "")
        + " HTTP/1.1\r\nUser-Agent: " + shape->userAgent + "\r\nHost: " + host + ":" + std::to_string(port) + "\r\n"
        + shape->connection + "Authorization: Basic " + authData + "\r\n\r\n";
    // Equality is refused too, since the NUL needs a byte: 300 characters need a size of at least
    // 301.
    if (static_cast<int>(request.size()) >= size)
        return 0;
    memcpy(out, request.c_str(), request.size() + 1);
    // The text holds the credentials, so the working copy is zeroed before its memory is released.
    // The fill keeps the string's size, which is still the result.
    std::fill(request.begin(), request.end(), '\0');
    return static_cast<int>(request.size());
}
