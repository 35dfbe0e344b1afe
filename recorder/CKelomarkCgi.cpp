// The two rec_file.cgi requests.
#include "recorder/CKelomarkCgi.h"

#include "core/BoundedText.h"
#include "core/DebugLog.h"
#include "recorder/CHttpTran.h"
#include "recorder/ProtocolTimers.h"
#include "recorder/RequestSafety.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>

namespace {

// Line buffers are declared one byte larger than this, which leaves room for a closing null.
constexpr int kCgiLineMaximum = 4095;

// Sends the request and checks its status line; logs the failing step
// under name. The connection stays open on success. From here on the whole
// listing runs under the listing's wall-clock limit.
bool openListing(CHttpTran& tran, const char* name, const char* host, unsigned port, const char* request)
{
    tran.SetTimeLimit(protocolTimers().listingTotalLimitMs);
    // Connecting, sending and reading the status line all work on this one budget variable, not on
    // one each.
    unsigned long budget = protocolTimers().listingRequestBudgetMs;
    if (!tran.Create(SOCK_STREAM, 0, nullptr, 0, AF_INET, true)) {
        DebugOutput("%s--create http failed\n", name);
        return false;
    }
    int keepAlive = 1;
    timeval timeout{1, 0};
    tran.SetRecvTimeout(&keepAlive, &timeout);
    if (!tran.Connect(host, port, &budget)) {
        DebugOutput("%s--http connect failed\n", name);
        return false;
    }
    // An empty request is how the callers signal that the tokens were refused or the text did not
    // fit. It ends here, reported as a failed send.
    if (request[0] == '\0' || !tran.Send(request, static_cast<int>(strlen(request)), &budget)) {
        DebugOutput("%s--http send cmd failed\n", name);
        return false;
    }
    char line[kCgiLineMaximum + 1];
    if (tran.ReadLine(line, kCgiLineMaximum, &budget, nullptr) == 0) {
        DebugOutput("%s--http check http header failed\n", name);
        return false;
    }
    // This overload gives 0 unless the line still holds its line end, so a status line without one
    // fails here too.
    if (tran.ParserHTTPData(line) != 200) {
        DebugOutput("%s--http parser http data failed\n", name);
        return false;
    }
    return true;
}

// Logs a listing that ran into its time limit, then closes the connection.
void closeListing(CHttpTran& tran, const char* name)
{
    // The callers come here after a failed openListing as well, so every started listing is closed
    // and a timeout is logged whichever step it hit.
    if (tran.TimeLimitReached())
        DebugOutput("%s--listing cut off after %lu ms\n", name, protocolTimers().listingTotalLimitMs);
    tran.SpeedClose(10000);
}

// Reads one body line into the cleared buffer: its length, or 0 when nothing
// was read or the time limit cut the line short (a cut line is dropped).
int readBodyLine(CHttpTran& tran, char* line, unsigned long* budget)
{
    // Clearing the whole buffer keeps the rest of a longer earlier line from showing up behind a
    // shorter one.
    memset(line, 0, kCgiLineMaximum + 1);
    const int count = tran.ReadLine(line, kCgiLineMaximum, budget, nullptr);
    return tran.TimeLimitReached() ? 0 : count;
}

// A listing reads at most kMaxListingEntries of the entries it announces.
int entriesToRead(int announced) { return std::min(announced, ProtocolCounts::kMaxListingEntries); }

// Logs only when the maximum was really reached; a listing that stopped early because a line was
// missing is not reported as capped.
void logEntryCap(const char* name, int announced, int read)
{
    if (read == ProtocolCounts::kMaxListingEntries && announced > read)
        DebugOutput("%s--listing cut off at %d of %d entries\n", name, read, announced);
}

// Basic-authorisation text of the credentials.
std::string authorisation(const char* user, const char* password)
{
    char auth[256];
    CHttpTran::EncodeBase64AuthData(user, password, auth, sizeof auth);
    return auth;
}

}

// Expects a result line, a count line and then one line per entry. Entries read before a failure
// stay in the list, so false does not mean that the list is empty.
bool readFileListBody(CHttpTran& tran, int* resultCode, CKelomarkFindFileData* list)
{
    unsigned long budget = protocolTimers().listingBodyBudgetMs;
    char line[kCgiLineMaximum + 1];
    // The first line does not go through readBodyLine, so the clearing and the time limit test are
    // done here by hand.
    memset(line, 0, sizeof line);
    if (tran.ReadFirstDataLine(line, kCgiLineMaximum, &budget, nullptr) == 0 || tran.TimeLimitReached())
        return false;
    std::string text = line;
    trim(text);
    const int result = atoi(text.c_str());
    if (resultCode != nullptr)
        *resultCode = result;
    // Only a negative result ends the listing; zero and positive values go on to the count line.
    // The result has already been handed to the caller by then.
    if (result < 0) {
        DebugOutput("GetFileList--check result code--iRet=[%d], s=[%s], t=[%s]\n", result, line, text.c_str());
        return false;
    }
    if (readBodyLine(tran, line, &budget) == 0)
        return false;
    std::string countText = line;
    trimright(countText);
    const int count = atoi(countText.c_str());
    DebugOutput("GetFileList--file list count--nCount=[%d], s=[%s], t=[%s]\n", count, line, countText.c_str());
    // A count of 0 skips the loop and counts as complete. A negative count skips it too, but then
    // read (0) differs from count and the function returns false.
    const int wanted = entriesToRead(count);
    int read = 0;
    for (; read < wanted; ++read) {
        if (readBodyLine(tran, line, &budget) == 0)
            break;
        std::string entryText = line;
        trimright(entryText);
        auto* entry = new KELOMARK_FIND_DATA;
        // A rejected entry is not in the list yet, so it must be deleted here. Once appended, its
        // pointer belongs to the caller's list.
        if (!parseFindDataLine(entryText.c_str(), entry)) {
            delete entry;
            break;
        }
        list->m_list.append(entry);
    }
    logEntryCap("GetFileList", count, read);
    // Sorts the whole list, including entries that were in it before the call and those of an
    // incomplete listing. Entries with equal names keep their order of arrival.
    if (list->m_list.size() >= 2)
        std::stable_sort(list->m_list.begin(), list->m_list.end(), findDataCaseInsensitiveLessThan);
    // Compared with the announced count, not with wanted, so a capped listing returns false
    // although its entries are usable. With 5 announced and the third line unreadable, 2 entries
    // stay and the result is false.
    return read == count;
}

// Skips the remaining header lines, then expects a count or error line and one line per day. The
// days stay in the order of the reply.
bool readRecordingDaysBody(CHttpTran& tran, int* errorCode, CKelomarkFindRecordingDay* list)
{
    unsigned long budget = protocolTimers().listingRequestBudgetMs;
    char line[kCgiLineMaximum + 1];
    bool previousLf = false;
    // The header ends at two lines in a row that start with a line feed; a line starting with
    // anything else resets the test. The loop also ends when nothing more can be read, and the
    // read of the count line then decides.
    while (readBodyLine(tran, line, &budget) != 0) {
        const bool lf = line[0] == '\n';
        if (lf && previousLf)
            break;
        previousLf = lf;
    }
    // The body gets a fresh budget, so slow headers do not use it up. The time limit set in
    // openListing still runs on.
    budget = protocolTimers().listingBodyBudgetMs;
    if (readBodyLine(tran, line, &budget) == 0)
        return false;
    // A leading minus marks an error line instead of a count. The sign is put back after the
    // digits are read: "-5" stores -5. In the other cases errorCode is left alone.
    if (line[0] == '-') {
        if (errorCode != nullptr)
            *errorCode = -atoi(line + 1);
        return false;
    }
    const int count = atoi(line);
    DebugOutput("GetRecordingDate--list count--nCount=[%d]\n", count);
    const int wanted = entriesToRead(count);
    int read = 0;
    for (; read < wanted; ++read) {
        if (readBodyLine(tran, line, &budget) == 0)
            break;
        std::string day = line;
        trim(day);
        auto* entry = new KELOMARK_FIND_DAY_DATA;
        // The field has a fixed size, so the copy is given that size as its bound.
        copyBounded(entry->day, sizeof entry->day, day.c_str());
        list->m_list.append(entry);
    }
    logEntryCap("GetRecordingDate", count, read);
    return read == count;
}

// Builds the request first, then opens, reads and closes one connection. Returns true only when
// all announced entries arrived; after false the list may still hold some of them.
bool CKelomarkCgi::GetFileList(const char* host, unsigned port, const char* user, const char* password,
                               const char* path, int* resultCode, CKelomarkFindFileData* list, int* abortFlag)
{
    if (list == nullptr)
        return false;
    const std::string auth = authorisation(user, password);
    char request[1024] = "";
    // The texts go into the request as they are, without escaping, so they must pass this test
    // before they are formatted.
    if (requestTokensAreSafe({path, host, auth.c_str()})) {
        int n = snprintf(
            request, sizeof request,
            "GET /cgi-bin/rec_file.cgi?func=0&path=%s HTTP/1.1\r\nHost: %s:%u\r\nAuthorization: Basic %s\r\n\r\n", path,
            host, port, auth.c_str());
        // snprintf returns the length it would have needed, so 1024 or more means the text was
        // cut. Emptying it keeps half a request from being sent.
        if (n <= 0 || n >= static_cast<int>(sizeof request))
            request[0] = '\0';
    }
    CHttpTran tran(abortFlag);
    // The body is read only if opening succeeded, since readFileListBody relies on the status line
    // having been consumed.
    const bool complete =
        openListing(tran, "GetFileList", host, port, request) && readFileListBody(tran, resultCode, list);
    closeListing(tran, "GetFileList");
    return complete;
}

// Same course as GetFileList, with the channel and the two dates in the request. A false result
// may likewise leave some days in the list.
bool CKelomarkCgi::GetRecordingDate(const char* host, unsigned port, const char* user, const char* password,
                                    int channel, const char* start, const char* end, CKelomarkFindRecordingDay* list,
                                    int* errorCode, int* abortFlag)
{
    if (list == nullptr)
        return false;
    const std::string auth = authorisation(user, password);
    char request[1024] = "";
    // Both dates are pasted into the request line unescaped, so they are tested along with the
    // host and the authorisation text.
    if (requestTokensAreSafe({start, end, host, auth.c_str()})) {
        int n = snprintf(request, sizeof request,
                         "GET /cgi-bin/rec_file.cgi?func=2&channel=%d&start=%s&end=%s HTTP/1.1\r\nHost: %s:%u\r\n"
                         "Authorization: Basic %s\r\n\r\n",
                         channel, start, end, host, port, auth.c_str());
        if (n <= 0 || n >= static_cast<int>(sizeof request))
            request[0] = '\0';
    }
    CHttpTran tran(abortFlag);
    const bool complete =
        openListing(tran, "GetRecordingDate", host, port, request) && readRecordingDaysBody(tran, errorCode, list);
    closeListing(tran, "GetRecordingDate");
    return complete;
}
