#pragma once
// One poll of the recorder's event log for a poll state: the request, its
// reply read and parsed, and the reply taken into the state. It touches no
// widget, so either thread may run it; the caller adds the rows.

#include "live/events/EventLogParser.h"

#include <vector>

class EventLogPollState;

struct EventLogPollResult {
    bool failed = true;
    // Events above the last maximum, in reply order.
    std::vector<EventLogEntry> fresh;
};

// seconds < 0: asks for the span since the last successful poll (at most
// maximumSeconds; 0 no limit), and a poll that does not fail becomes the
// last one. seconds >= 0: asks for that span (at most maximumSeconds) and
// the last poll time stays. A failed request is logged and changes nothing.
EventLogPollResult pollEventLog(EventLogPollState& state, int seconds, int maximumSeconds, int* abortFlag);
