// Manual recording of a channel: one raw mrec.cgi request.
#include "media/stream/ManualRecordingRequest.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "recorder/CHttpTran.h"
#include "recorder/NotifyService.h"
#include "recorder/RequestWait.h"

#include <cstdio>
#include <cstring>

namespace {
// The first budget covers connecting and sending, the second the reply lines. Both line maximums
// leave out the terminator, so the buffers are declared one byte larger.
constexpr unsigned long ManualRecordingBudgetMs = 30000;
constexpr unsigned long ManualRecordingReplyBudgetMs = 500;
constexpr int ReplyLineMaximum = 1024;
constexpr int StatusLineMaximum = 4095;
}

// Builds one authenticated GET, sends it on a connection of its own and judges the recorder's
// answer by the fourth line read after the request. The call blocks until the answer, a failure or
// a spent budget, and the connection is closed on both the failing and the answered path.
int requestManualRecording(const RecorderLogin& login, int channelId, bool on, int* abortFlag)
{
    char authorization[512];
    if (!CHttpTran::EncodeBase64AuthData(login.user, login.password, authorization, sizeof authorization))
        return -1;
    char request[1024];
    const int length = snprintf(request, sizeof request,
                                "GET /cgi-bin/mrec.cgi?ch=%d&act=%d HTTP/1.1\r\nUser-Agent: Monitor\r\nHost: "
                                "%s:%u\r\nConnection: Keep-Alive\r\nAuthorization: Basic %s\r\n\r\n",
                                channelId, on ? 1 : 0, login.address, login.port, authorization);
    // The credentials now sit inside request, so this copy is wiped at once; request is wiped in
    // turn after sending, or when it did not fit.
    memset(authorization, 0, sizeof authorization);
    // snprintf returns the length it wanted, so 1024 or more means the text was cut and must not
    // be sent.
    if (length <= 0 || length >= int(sizeof request)) {
        memset(request, 0, sizeof request);
        return -1;
    }
    CHttpTran tran(abortFlag);
    char statusLine[StatusLineMaximum + 1] = {};
    const int result = connectAndRequest(&tran, login.address, login.port, request, length, ManualRecordingBudgetMs,
                                         statusLine, StatusLineMaximum);
    memset(request, 0, sizeof request);
    if (result != 0) {
        DebugOutput("setManualRecording--xConnectNotifyService failed--[%d], m_nUserAbort=[%d]\n", result,
                    loadSharedFlag(abortFlag));
        tran.SpeedClose(10000);
        return -1;
    }
    // One budget variable serves all four reads; it is not set back between lines.
    unsigned long budget = ManualRecordingReplyBudgetMs;
    char line[ReplyLineMaximum + 1];
    int got = 0;
    // Each pass overwrites line and got, so only the fourth read decides. Clearing line first
    // keeps an earlier line from being taken for the answer.
    for (int i = 0; i < 4; ++i) {
        line[0] = '\0';
        got = tran.ReadLine(line, ReplyLineMaximum, &budget, nullptr);
    }
    tran.SpeedClose(10000);
    if (got <= 0) {
        DebugOutput("setManualRecording: recieve data failed \n");
        return -1;
    }
    // Only the first two characters count, so a line ending after OK does no harm.
    return strncmp(line, "OK", 2) == 0 ? 0 : -1;
}
