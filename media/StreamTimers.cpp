/*
 * Holds one set of stream timers for the process, which tests can replace.
 */
#include "media/StreamTimers.h"
#include "media/StreamTimersTestHook.h"

namespace {
StreamTimers& current()
{
    static StreamTimers timers;
    return timers;
}
}

const StreamTimers& streamTimers()
{
    return current();
}

void setStreamTimersForTest(const StreamTimers& timers)
{
    // Nothing locks here, so no other thread may be reading meanwhile.
    current() = timers;
}

void resetStreamTimersForTest()
{
    current() = StreamTimers();
}
