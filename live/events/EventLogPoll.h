#pragma once
// One poll of the recorder's event log for a poll state: the request, its
// reply read and parsed, and the reply taken into the state. It touches no
// widget, so either thread may run it; the caller adds the rows.

#include "live/events/EventLogParser.h"

#include <vector>

class EventLogPollState;
struct RecorderLogin;

struct EventLogPollResult {
    bool failed = true;
    // Events above the last maximum, in reply order.
    std::vector<EventLogEntry> fresh;
};

// seconds < 0: asks for the span since the last successful poll (at most
// maximumSeconds; 0 no limit), and a poll that does not fail becomes the
// last one. seconds >= 0: asks for that span (at most maximumSeconds) and
// the last poll time stays. A failed request is logged and changes nothing;
// so does a poll ended by its abort flag, reading included.
EventLogPollResult pollEventLog(EventLogPollState& state, const RecorderLogin& login, int seconds, int maximumSeconds, int* abortFlag);

// The two halves of a poll, for a poll whose request runs on a worker
// thread and whose reply is taken in by the thread that shows its rows.
struct EventLogFetch {
    bool failed = true;
    // When the request was made (the event log's clock).
    long long now = 0;
    EventLogReply reply;
};
// The request and the reading of its reply; the state is only read.
EventLogFetch fetchEventLogReply(EventLogPollState& state, const RecorderLogin& login, int seconds,
                                 int maximumSeconds, int* abortFlag);
// Takes a fetched reply into the state (nothing when it failed).
EventLogPollResult takeEventLogReply(EventLogPollState& state, const EventLogFetch& fetched, int seconds);
