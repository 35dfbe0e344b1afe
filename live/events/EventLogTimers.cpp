/*
 * Keeps the timers and the clock that the event log's code runs by. Each lives in a function-local
 * static, built at its first use, so code in other files can call in during static initialisation.
 * The test hooks replace these same objects.
 */
#include "live/events/EventLogTimers.h"

#include "live/events/EventLogTimersTestHook.h"

#include <ctime>
#include <mutex>

namespace {

std::mutex& eventLogTimersLock()
{
    static std::mutex lock;
    return lock;
}

EventLogTimers& eventLogTimersInForce()
{
    static EventLogTimers timers;
    return timers;
}

std::function<long long()>& eventLogClockInForce()
{
    static std::function<long long()> clock;
    return clock;
}

}  // namespace

const EventLogTimers& EventLogTimers::current() { return eventLogTimersInForce(); }

long long EventLogTimers::now()
{
    // The clock is called with the lock held, so a clock set by a test must not itself call now()
    // or set another clock.
    std::lock_guard<std::mutex> lock(eventLogTimersLock());
    if (eventLogClockInForce())
        return eventLogClockInForce()();
    return static_cast<long long>(time(nullptr));
}

void setEventLogTimersForTest(const EventLogTimers& timers) { eventLogTimersInForce() = timers; }

void resetEventLogTimersForTest() { eventLogTimersInForce() = EventLogTimers(); }

void setEventLogClockForTest(std::function<long long()> clock)
{
    std::lock_guard<std::mutex> lock(eventLogTimersLock());
    eventLogClockInForce() = std::move(clock);
}
