#pragma once
// One status request to the logged-in recorder, and the credential re-check.
class CHttpTran;

// Result codes of a status request.
enum NotifyServiceResult {
    NotifyOk = 0,
    NotifyCreateFailed = -1,
    NotifyConnectFailed = -2,
    NotifySendFailed = -3,
    NotifyNoStatusLine = -11,
    NotifyUnauthorized = -12,
    NotifyOtherStatus = -13,
};

// Longest status line kept by the status requests.
constexpr int kNotifyStatusLineMaximum = 4095;

// Opens a connection to host:port, sends the request and reads the status
// line within budgetMs; the connection stays open for the caller. The
// status line read (at most lineMaximum bytes) is left in statusLine when
// given, which holds lineMaximum + 1 bytes.
int connectAndRequest(CHttpTran* tran, const char* host, unsigned port, const char* request, int length,
                      unsigned long budgetMs, char* statusLine = nullptr, int lineMaximum = kNotifyStatusLineMaximum);

// As connectAndRequest towards szNvrIpAddr:szNvrPort with the status-request
// budget (60 s); statusLine (kNotifyStatusLineMaximum + 1 bytes) receives the
// status line when given.
int xConnectNotifyService(CHttpTran* tran, char* request, int length, char* statusLine = nullptr);

// True when the session's credentials no longer pass the recorder's status
// query: a refused or failed connection, or any status but 200. A reply
// that cannot be read (nothing came, or no status line) does not count.
// abortFlag (may be null) ends the check early.
bool isUserInfoChanged(int* abortFlag = nullptr);
