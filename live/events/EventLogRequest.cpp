/*
 * Sends one event-log request and collects the body of its reply. fetchEventLog builds the request
 * text, connects, and accepts the status line; skipHeader then reads up to the empty line and
 * passes the content length to readBody, which gathers the body in chunks. The order is fixed,
 * since all three read from the same connection one after the other. The overall time limit set on
 * the connection comes on top of the budgets of the single waits.
 */
#include "live/events/EventLogRequest.h"

#include "core/SessionGlobals.h"
#include "live/events/EventLogParser.h"
#include "live/events/EventLogTimers.h"
#include "recorder/CHttpTran.h"
#include "recorder/NotifyService.h"
#include "recorder/RequestSafety.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// The line limits leave out the ending null, so the buffers are one byte larger: 4096 and 10240.
constexpr int kEventLogStatusLineMaximum = 4095;
constexpr int kEventLogHeaderLineMaximum = 10239;
constexpr unsigned long kEventLogReceiveChunk = 16384;
constexpr int kEventLogClosePauseUs = 10000;

// connectAndRequest wants CR LF after the status; a recorder that ends its
// lines with LF alone still answers 200 here.
int requestResult(int result, const char* statusLine)
{
    if ((result == NotifyOtherStatus || result == NotifyUnauthorized)
        && CHttpTran::GetHTTPResponseCode(statusLine, true) == 200)
        return NotifyOk;
    return result;
}

// Reads the header up to its empty line: false when no line came before it;
// contentLength becomes the length the header gives, or -1.
bool skipHeader(CHttpTran& tran, long long& contentLength)
{
    contentLength = -1;
    std::vector<char> buffer(kEventLogHeaderLineMaximum + 1);
    char* line = buffer.data();
    for (;;) {
        // Set afresh for each line, because ReadLine gets it by pointer; each line thus starts
        // with the full budget.
        unsigned long budget = EventLogTimers::current().headerLineBudgetMs;
        if (tran.ReadLine(line, kEventLogHeaderLineMaximum, &budget, nullptr) == 0)
            return false;
        if (line[0] == '\r' || line[0] == '\n')
            return true;
        // Other lines give -1 and leave an earlier length in place; if several lines give a
        // length, the last one counts.
        const long long given = contentLengthOfHeaderLine(line);
        if (given >= 0)
            contentLength = given;
    }
}

void readBody(CHttpTran& tran, long long contentLength, std::string& body)
{
    // The recorder's figure is only an upper bound within the limit: 5000000 is cut to 1048576,
    // and a length of 0 reads nothing.
    const size_t wanted = contentLength >= 0
        ? static_cast<size_t>(std::min<long long>(contentLength, EventLogLimits::kBodyMaximum))
        : EventLogLimits::kBodyMaximum;
    while (body.size() < wanted) {
        const size_t at = body.size();
        // Never asks beyond the wanted length. For 20000 bytes, a first full chunk of 16384 leaves
        // 3616 for the second.
        const size_t chunk = std::min<size_t>(kEventLogReceiveChunk, wanted - at);
        // The string is grown first so that the bytes land directly in it, then cut back to what
        // came; without the cut, a short read would leave null bytes in the body.
        body.resize(at + chunk);
        unsigned long budget = EventLogTimers::current().bodyBudgetMs;
        const unsigned long got = tran.ReceiveSome(body.data() + at, chunk, &budget);
        body.resize(at + got);
        // No more bytes came; what has arrived so far is kept as the body.
        if (got == 0)
            break;
    }
}

}  // namespace

// Compares the name without regard to case, trims the blanks and line end, and wants the whole
// rest to be one number: "Content-Length: 512" gives 512, "512a" gives -1.
long long contentLengthOfHeaderLine(const char* line)
{
    static constexpr std::string_view kName = "content-length:";
    std::string_view text(line);
    if (text.size() < kName.size())
        return -1;
    for (size_t i = 0; i < kName.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != kName[i])
            return -1;
    }
    text.remove_prefix(kName.size());
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    long long value = -1;
    // from_chars stops at the first character that is no digit, hence the test of end; a number
    // too large for long long sets error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        return -1;
    return value;
}

std::string formatEventLogRequest(int seconds, const char* host, unsigned port, const char* authData)
{
    // A line break inside a value would start a header line of its own. The empty text makes
    // fetchEventLog return kEventLogRequestUnfit before it connects.
    if (!requestTokensAreSafe({host, authData}))
        return std::string();
    return "GET /cgi-bin/nvrlog_xml.cgi?sec=" + std::to_string(seconds) + " HTTP/1.1\r\nUser-Agent: Monitor\r\nHost: "
        + host + ":" + std::to_string(port) + "\r\nAuthorization: Basic " + authData + "\r\n\r\n";
}

int fetchEventLog(const RecorderLogin& login, int seconds, int* abortFlag, std::string& body)
{
    body.clear();
    std::string request;
    {
        char authData[256];
        CHttpTran::EncodeBase64AuthData(login.user, login.password, authData, sizeof authData);
        request = formatEventLogRequest(seconds, login.address, login.port, authData);
        memset(authData, 0, sizeof authData);
    }
    if (request.empty())
        return kEventLogRequestUnfit;
    const EventLogTimers& timers = EventLogTimers::current();
    CHttpTran tran(abortFlag);
    // Set before connecting, so that the limit covers the connect as well as the reading.
    tran.SetTimeLimit(timers.replyLimitMs);
    char statusLine[kEventLogStatusLineMaximum + 1] = {};
    int result = connectAndRequest(&tran, login.address, login.port, request.data(), static_cast<int>(request.size()),
                                   timers.requestBudgetMs, statusLine, kEventLogStatusLineMaximum);
    std::fill(request.begin(), request.end(), '\0');
    result = requestResult(result, statusLine);
    long long contentLength = -1;
    // A header cut short: the recorder went quiet or closed; nothing follows.
    if (result == NotifyOk && skipHeader(tran, contentLength))
        readBody(tran, contentLength, body);
    tran.SpeedClose(kEventLogClosePauseUs);
    // Stays 0 when the header or body was cut short after a good status; the body then holds what
    // arrived, possibly nothing.
    return result;
}
