// Reading the XML bodies of the status replies.
#include "recorder/AgentReplies.h"

#include "core/DebugLog.h"
#include "recorder/AgentRequests.h"
#include "recorder/CHttpTran.h"
#include "recorder/KeloAgentAccess.h"
#include "recorder/ProtocolTimers.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <unistd.h>

namespace {

constexpr int kReceiveTries = 3;

// Gives -1 for another field, a missing number or a negative one. The name is compared without
// regard to case, and strtol skips the blank after the colon, so a field with the value 120 gives
// 120.
long contentLengthOf(const char* line)
{
    static const char kField[] = "content-length:";
    if (strncasecmp(line, kField, sizeof kField - 1) != 0)
        return -1;
    char* end = nullptr;
    long value = strtol(line + sizeof kField - 1, &end, 10);
    return end != line + sizeof kField - 1 && value >= 0 ? value : -1;
}

// The closing tag of the body's root element ("</name>"), empty when the
// root is not yet known.
std::string closingRootTag(const std::string& body)
{
    size_t at = 0;
    while ((at = body.find('<', at)) != std::string::npos) {
        // Declarations and comments are stepped over up to their '>', so that the first real
        // element counts as the root.
        if (at + 1 < body.size() && (body[at + 1] == '?' || body[at + 1] == '!')) {
            at = body.find('>', at);
            if (at == std::string::npos)
                return std::string();
            continue;
        }
        // The name ends at a blank, '/' or '>', which leaves attributes out. When none of these
        // has come yet the name may be cut in the middle, so the root counts as unknown until more
        // bytes arrive.
        size_t end = body.find_first_of("> \t\r\n/", at + 1);
        if (end == std::string::npos || end == at + 1)
            return std::string();
        return "</" + body.substr(at + 1, end - at - 1) + ">";
    }
    return std::string();
}

bool stopRaised(const int* stop) { return stop != nullptr && loadSharedFlag(stop) == 1; }

// Sleeps in steps of 10 ms so that a stop is noticed early; 25 ms become three steps, 30 ms in
// all.
void pauseUnlessStopped(const int* stop, unsigned long ms)
{
    for (unsigned long waited = 0; waited < ms && !stopRaised(stop); waited += 10)
        usleep(10000);
}

// One receive try: the body from its first '<', read until Content-Length
// bytes of body have come, the root element is closed, the capacity is
// reached, the peer closes or the budget runs out.
std::string receiveBody(CHttpTran& tran, long contentLength, int capacity)
{
    std::string raw;
    std::string body;
    unsigned long budget = protocolTimers().xmlBodyBudgetMs;
    char chunk[4096];
    while (static_cast<int>(raw.size()) < capacity) {
        unsigned long want = static_cast<unsigned long>(capacity) - raw.size();
        unsigned long got = tran.ReceiveSome(chunk, want < sizeof chunk ? want : sizeof chunk, &budget);
        if (got == 0)
            break;
        raw.append(chunk, got);
        // The length counts from the first byte after the header, so it is compared with raw,
        // including whatever precedes the first '<'.
        if (contentLength >= 0 && static_cast<long>(raw.size()) >= contentLength)
            break;
        size_t first = raw.find('<');
        if (first != std::string::npos && contentLength < 0) {
            // Searched from the first '<' again after each receive, because the closing tag may
            // arrive split over two chunks.
            std::string tag = closingRootTag(raw.substr(first));
            if (!tag.empty() && raw.find(tag, first) != std::string::npos)
                break;
        }
    }
    size_t first = raw.find('<');
    if (first == std::string::npos)
        return std::string();
    body = raw.substr(first);
    // Leaves room for a terminator in a buffer of capacity bytes.
    if (static_cast<int>(body.size()) > capacity - 1)
        body.resize(static_cast<size_t>(capacity - 1));
    return body;
}

}

bool readXmlReply(CHttpTran& tran, const int* stop, int lineMaximum, int bodyCapacity, const char* retryLogName,
                  const char* failLogName, std::string* body)
{
    body->clear();
    // ReadLine puts a NUL behind up to lineMaximum characters, hence the extra byte.
    std::string line(static_cast<size_t>(lineMaximum) + 1, '\0');
    long contentLength = -1;
    for (;;) {
        unsigned long budget = protocolTimers().xmlHeaderLineBudgetMs;
        int count = tran.ReadLine(line.data(), lineMaximum, &budget, nullptr);
        // A count of 0 (close, error, abort or no budget left) ends the header like the blank line
        // does; the body is still tried.
        if (count == 0 || line[0] == '\r' || line[0] == '\n')
            break;
        long length = contentLengthOf(line.c_str());
        if (length >= 0)
            contentLength = length;
    }

    // Each try reads on from the same connection with a new budget. Bytes that an earlier try
    // received without finding a '<' are not kept.
    for (int attempt = 0; attempt < kReceiveTries && !stopRaised(stop); ++attempt) {
        *body = receiveBody(tran, contentLength, bodyCapacity);
        if (!body->empty())
            break;
        if (retryLogName != nullptr)
            DebugOutput("%s-Receive=%d, sleep-100ms\n", retryLogName, 0);
        pauseUnlessStopped(stop, protocolTimers().xmlRetryPauseMs);
    }
    // Closing here with a pause of 10 ms leaves the destructor nothing to close; its own Close
    // would pause for a full second.
    tran.SpeedClose(10000);
    if (body->empty()) {
        DebugOutput("%s: recieve xml failed \n", failLogName);
        return false;
    }
    return body->find("<return>") != std::string::npos;
}

bool fetchAgentXml(KeloAgent* agent, AgentRequest kind, const char* name, std::string* body)
{
    CHttpTran tran(KeloAgentAccess::stopFlag(agent));
    if (!KeloAgentAccess::openQuery(agent, tran, kind)) {
        DebugOutput("%s--xConnectNotifyService failed\n", name);
        tran.SpeedClose(10000);
        return false;
    }
    return readXmlReply(tran, KeloAgentAccess::stopFlag(agent), KeloAgent::kReplyBufferSize - 1,
                        KeloAgent::kReplyBufferSize, name, name, body);
}
