/*
 * Holds the timer values and the beep function in function-local statics, created with their
 * defaults at first use, so callers need no set-up and tests can swap them at run time.
 */
#include "live/panels/HPanelTimers.h"

#include "live/panels/HPanelBeep.h"
#include "live/panels/HPanelTimersTestHook.h"

#include <QApplication>

namespace {
HPanelTimers& hPanelTimersInForce()
{
    static HPanelTimers timers;
    return timers;
}

std::function<void()>& hPanelBeepInForce()
{
    static std::function<void()> beep;
    return beep;
}
}  // namespace

const HPanelTimers& HPanelTimers::current() { return hPanelTimersInForce(); }
void setHPanelTimersForTest(const HPanelTimers& timers) { hPanelTimersInForce() = timers; }
void resetHPanelTimersForTest() { hPanelTimersInForce() = HPanelTimers(); }
void setHPanelBeepForTest(std::function<void()> beep) { hPanelBeepInForce() = std::move(beep); }

void HPanelBeep::sound()
{
    // An empty function means no test hook is set.
    if (hPanelBeepInForce())
        hPanelBeepInForce()();
    else
        QApplication::beep();
}
