#pragma once
// One event-log request (nvrlog_xml.cgi) to the logged-in recorder, with the
// address, port and credentials the caller read from the session.
//
// The reply's header is read up to its empty line (CR LF or LF alone; a
// header that stops before it ends the reply with an empty body); the
// body is read up to its Content-Length when the header gives one, else
// until the recorder closes the connection or stays quiet for the body
// budget; never more than EventLogLimits::kBodyMaximum bytes. The
// connection is closed after the body, so a recorder that keeps it alive
// does not hold the poll. The caller's abort flag ends any wait early.

#include <string>

struct RecorderLogin;

// Results: 0, or the codes of the status request (recorder/NotifyService.h:
// no socket -1, no connection -2, send failed -3, no status line -11,
// status other than 200 -12 or -13), or -4 when the request could not be
// built from the session's values.
constexpr int kEventLogRequestUnfit = -4;

int fetchEventLog(const RecorderLogin& login, int seconds, int* abortFlag, std::string& body);

// The request text for sec=seconds; empty when a value is unfit for a
// request (control characters, blanks).
std::string formatEventLogRequest(int seconds, const char* host, unsigned port, const char* authData);

// The length a Content-Length header line gives (any case, blanks around
// the number); -1 for any other line or a number that does not fit.
long long contentLengthOfHeaderLine(const char* line);
