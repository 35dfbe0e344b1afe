#include "recorder/NotifyService.h"

#include "core/BoundedText.h"
#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "recorder/AgentRequests.h"
#include "recorder/CHttpTran.h"
#include "recorder/ProtocolTimers.h"

#include <cstdio>
#include <cstring>
#include <sys/socket.h>

int connectAndRequest(CHttpTran* tran, const char* host, unsigned port, const char* request, int length,
                      unsigned long budgetMs, char* statusLine, int lineMaximum)
{
    char line[4096];
    char* buffer = statusLine != nullptr ? statusLine : line;
    if (statusLine == nullptr || lineMaximum <= 0)
        lineMaximum = sizeof line - 1;
    buffer[0] = '\0';
    unsigned long budget = budgetMs;
    tran->SpeedClose(10000);
    if (!tran->Create(SOCK_STREAM, 0, nullptr, 0, AF_INET, true))
        return NotifyCreateFailed;
    int keepAlive = 1;
    timeval timeout{1, 0};
    tran->SetRecvTimeout(&keepAlive, &timeout);
    if (!tran->Connect(host, port, &budget))
        return NotifyConnectFailed;
    if (!tran->Send(request, length, &budget))
        return NotifySendFailed;
    if (tran->ReadLine(buffer, lineMaximum, &budget, nullptr) == 0)
        return NotifyNoStatusLine;
    int status = tran->ParserHTTPData(buffer);
    if (status == 200)
        return NotifyOk;
    return status == 401 ? NotifyUnauthorized : NotifyOtherStatus;
}

int xConnectNotifyService(CHttpTran* tran, char* request, int length, char* statusLine)
{
    char host[128];
    copyBounded(host, sizeof host, szNvrIpAddr);
    return connectAndRequest(tran, host, static_cast<unsigned>(szNvrPort.load()), request, length,
                             protocolTimers().notifyRequestBudgetMs, statusLine);
}

namespace {

// Nothing came back, or what came holds no status line: the reply says
// nothing about the credentials either way.
bool replyUnreadable(CHttpTran& tran, int result, char* statusLine)
{
    return result == NotifyNoStatusLine || (result == NotifyOtherStatus && tran.ParserHTTPData(statusLine) == 0);
}

}  // namespace

bool isUserInfoChanged(int* abortFlag)
{
    if (bNoLogin)
        return false;
    int localAbort = 0;
    int* abort = abortFlag != nullptr ? abortFlag : &localAbort;
    RecorderLogin login;
    char authData[256];
    CHttpTran::EncodeBase64AuthData(login.user, login.password, authData, sizeof authData);
    memset(login.password, 0, sizeof login.password);

    char request[1024];
    char statusLine[kNotifyStatusLineMaximum + 1] = {};
    int result = NotifyCreateFailed;
    CHttpTran tran(abort);
    if (formatAgentRequest(AgentRequest::StatusLine, login.user, login.address, login.port, authData, request,
                           sizeof request)
        > 0)
        result = xConnectNotifyService(&tran, request, static_cast<int>(strlen(request)), statusLine);
    memset(authData, 0, sizeof authData);
    memset(request, 0, sizeof request);
    if (result != 0)
        DebugOutput("isUserInfoChanged--xConnectNotifyService failed--[%d] [%d]\n", result, loadSharedFlag(abort));
    // A garbled or missing reply is a fault of the line or the recorder, not
    // a sign that the user changed: the session goes on and the next cycle
    // asks again. Refused requests and every status but 200 still end it.
    const bool changed = result != 0 && !replyUnreadable(tran, result, statusLine);
    tran.SpeedClose(10000);
    return changed;
}
