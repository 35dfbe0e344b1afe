/*
 * Holds the timers and the clock source the live window uses, each in a function-local static
 * built on first use. The test setters assign in place, so a reference obtained earlier from
 * mainWinTimers() shows the new values.
 */
#include "live/window/MainWinTimers.h"
#include "live/window/MainWinTimersTestHook.h"

#include "core/TimeFunctions.h"

namespace {
MainWinTimers& timersInForce()
{
    static MainWinTimers timers;
    return timers;
}

DateTimeDigitsSource& sourceInForce()
{
    static DateTimeDigitsSource source = &Get_Current_Date_Time;
    return source;
}
}  // namespace

const MainWinTimers& mainWinTimers() { return timersInForce(); }
void setMainWinTimersForTest(const MainWinTimers& timers) { timersInForce() = timers; }
void resetMainWinTimersForTest() { timersInForce() = MainWinTimers(); }

DateTimeDigitsSource mainWinDateTimeSource() { return sourceInForce(); }
void setMainWinDateTimeSourceForTest(DateTimeDigitsSource source)
{
    sourceInForce() = source ? source : &Get_Current_Date_Time;
}
