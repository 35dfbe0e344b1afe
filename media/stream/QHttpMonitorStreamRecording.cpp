// Manual recording of the live stream's channel: one raw mrec.cgi request.

#include "media/stream/QHttpMonitorStream.h"

#include "core/BoundedText.h"
#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "recorder/CHttpTran.h"
#include "recorder/NotifyService.h"

#include <cstring>

namespace {
constexpr unsigned long ManualRecordingBudgetMs = 30000;
// One variable handed by address to all four reads, not a fresh amount for each line.
constexpr unsigned long ManualRecordingReplyBudgetMs = 500;
constexpr int ReplyLineMaximum = 1024;
}

int QHttpMonitorStream::xConnectNotifyService(CHttpTran* tran, char* request, int length)
{
    char host[128];
    copyBounded(host, sizeof host, szNvrIpAddr);
    // The last byte of m_statusLine is left out of the length passed on, which keeps room for a
    // terminating zero.
    return connectAndRequest(tran, host, unsigned(szNvrPort.load()), request, length, ManualRecordingBudgetMs,
                             m_statusLine, int(sizeof m_statusLine) - 1);
}

// Returns 0 only when the fourth line read starts with OK; a request that does not fit, a failed
// connection or a failed last read gives -1.
int QHttpMonitorStream::setManualRecording(bool on)
{
    RecorderLogin login;
    m_nUserAbort = 0;

    char authorization[512];
    if (!CHttpTran::EncodeBase64AuthData(login.user, login.password, authorization, sizeof authorization))
        return -1;
    memset(login.password, 0, sizeof login.password);
    char request[1024];
    const int length = snprintf(request, sizeof request,
                                "GET /cgi-bin/mrec.cgi?ch=%d&act=%d HTTP/1.1\r\nUser-Agent: Monitor\r\nHost: "
                                "%s:%u\r\nConnection: Keep-Alive\r\nAuthorization: Basic %s\r\n\r\n",
                                m_channelId, on ? 1 : 0, login.address, login.port, authorization);
    memset(authorization, 0, sizeof authorization);
    // snprintf reports the full length even when it cuts, so 1023 characters still fit and 1024
    // are refused: a cut request would lack its closing empty line.
    if (length <= 0 || length >= int(sizeof request)) {
        memset(request, 0, sizeof request);
        return -1;
    }
    CHttpTran tran(&m_nUserAbort);
    const int result = xConnectNotifyService(&tran, request, length);
    memset(request, 0, sizeof request);
    if (result != 0) {
        DebugOutput("setManualRecording--xConnectNotifyService failed--[%d], m_nUserAbort=[%d]\n", result,
                    m_nUserAbort);
        tran.SpeedClose(10000);
        return -1;
    }
    unsigned long budget = ManualRecordingReplyBudgetMs;
    char line[ReplyLineMaximum + 1];
    int got = 0;
    for (int i = 0; i < 4; ++i) {
        // Emptied before each read, so that a read that stores nothing cannot leave the previous
        // line to be compared below. Only the last line and the last result count.
        line[0] = '\0';
        got = tran.ReadLine(line, ReplyLineMaximum, &budget, nullptr);
    }
    tran.SpeedClose(10000);
    if (got <= 0) {
        DebugOutput("setManualRecording: recieve data failed \n");
        return -1;
    }
    return strncmp(line, "OK", 2) == 0 ? 0 : -1;
}
