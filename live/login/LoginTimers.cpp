/*
 * Keeps one shared set of timers, so a value replaced by a test is seen at the next loginTimers()
 * call.
 */
#include "live/login/LoginTimers.h"
#include "live/login/LoginTimersTestHook.h"

namespace {
LoginTimers& timersInForce()
{
    static LoginTimers timers;
    return timers;
}
}  // namespace

const LoginTimers& loginTimers() { return timersInForce(); }
void setLoginTimersForTest(const LoginTimers& timers) { timersInForce() = timers; }
void resetLoginTimersForTest() { timersInForce() = LoginTimers(); }
