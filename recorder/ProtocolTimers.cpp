#include "recorder/ProtocolTimers.h"
#include "recorder/ProtocolTimersTestHook.h"

namespace {
ProtocolTimers& timersInForce()
{
    static ProtocolTimers timers;
    return timers;
}
}

const ProtocolTimers& protocolTimers()
{
    return timersInForce();
}

void setProtocolTimersForTest(const ProtocolTimers& timers)
{
    timersInForce() = timers;
}

void resetProtocolTimersForTest()
{
    timersInForce() = ProtocolTimers();
}
