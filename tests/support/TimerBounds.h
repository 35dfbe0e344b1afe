#pragma once
// What the tests that check real timer lengths allow a timer.

#include <QtGlobal>

// The bound of lateness the slow tests allow a timer: on a machine running
// twice its cores' worth of work beside the test, the test's thread waits
// for a core behind two others, and behind the events queued before the
// timer's. A timer due at t has fired by t + kLoadedLatenessMs. Where the
// thread's own waits for a core are counted (TimerExpiries), they are left
// out first: the bound then holds however loaded the machine is, and covers
// the thread's own work ahead of the timer. Early is never allowed, beyond
// what Qt grants a coarse timer (5% of its length).
constexpr qint64 kLoadedLatenessMs = 3000;

// A request's time budget is counted in waits of 250 ms, each charged its
// full length however late it ended: on a loaded machine every wait may end
// late, so a budget of n waits may be late by n times this, besides
// kLoadedLatenessMs.
constexpr qint64 kLoadedLatenessPerSliceMs = 100;
// The waits of 250 ms a budget is counted in.
constexpr qint64 kBudgetSliceMs = 250;
// What a loaded machine may add to a budget of budgetMs counted in such
// waits, besides kLoadedLatenessMs.
constexpr qint64 slicedBudgetLatenessMs(qint64 budgetMs)
{
    return budgetMs / kBudgetSliceMs * kLoadedLatenessPerSliceMs;
}

// The earliest a coarse timer of lengthMs may fire after its start. Qt
// reckons the start and the due time in whole milliseconds, so a timer
// started late in one millisecond may be seen 1 ms sooner than 5%.
constexpr qint64 coarseTimerEarliestMs(qint64 lengthMs) { return lengthMs - lengthMs * 5 / 100 - 1; }

// How long a test waits for readiness: for another thread, the simulator, a
// process or the window system (a window mapped, drawn, resized, focused) to
// get somewhere. The wait ends as soon as its condition holds, so the length
// costs nothing when all is well; it is long enough that a machine running
// twice its cores' worth of work beside the test does not fail it. It is no
// bound on how long the step may take.
constexpr int kReadinessWaitMs = 60000;

// The longest the program's GUI thread may be held, in a check that runs on
// a machine with twice its cores' worth of work beside it; the strict
// target on a quiet machine is 250 ms. The program's gap log and
// GuiThreadGapProbe::longestGapMs leave out the GUI thread's own waits for
// a core, not its waits on what itself waits for a core: the X server, a
// thread of the program holding a lock the GUI thread needs. With two
// other threads ready on each core each of those gets a third of a core,
// and what held the GUI thread for 250 ms holds it for about 750 ms. A
// freeze (a wait on the network, a dead lock, a lock held through a long
// walk) lasts seconds.
constexpr int kLoadedGuiGapMs = 1000;
