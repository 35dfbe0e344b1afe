/*
 * Keeps one process-wide instance of each timer set; the getters return a reference to it and the
 * test setters overwrite it in place, so a kept reference sees the new values.
 */
#include "recorder/ProtocolTimers.h"
#include "recorder/ProtocolTimersTestHook.h"

namespace {
template <typename Timers>
Timers& timersInForce()
{
    // Each Timers type gets its own static, built with the header's defaults on first use.
    static Timers timers;
    return timers;
}
}

const ProtocolTimers& protocolTimers() { return timersInForce<ProtocolTimers>(); }
void setProtocolTimersForTest(const ProtocolTimers& timers) { timersInForce<ProtocolTimers>() = timers; }
void resetProtocolTimersForTest() { timersInForce<ProtocolTimers>() = ProtocolTimers(); }

const StreamTimers& streamTimers() { return timersInForce<StreamTimers>(); }
void setStreamTimersForTest(const StreamTimers& timers) { timersInForce<StreamTimers>() = timers; }
void resetStreamTimersForTest() { timersInForce<StreamTimers>() = StreamTimers(); }
