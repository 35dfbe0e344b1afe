#pragma once
// What the tests that check real timer lengths allow a timer.

#include <QtGlobal>

// The bound of lateness the slow tests allow a timer: on a machine running
// twice its cores' worth of work beside the test, the test's thread waits
// for a core behind two others, and behind the events queued before the
// timer's. A timer due at t has fired by t + kLoadedLatenessMs. Early is
// never allowed, beyond what Qt grants a coarse timer (5% of its length).
constexpr qint64 kLoadedLatenessMs = 3000;

// A request's time budget is counted in waits of 250 ms, each charged its
// full length however late it ended: on a loaded machine every wait may end
// late, so a budget of n waits may be late by n times this, besides
// kLoadedLatenessMs.
constexpr qint64 kLoadedLatenessPerSliceMs = 100;

// The earliest a coarse timer of lengthMs may fire after its start. Qt
// reckons the start and the due time in whole milliseconds, so a timer
// started late in one millisecond may be seen 1 ms sooner than 5%.
constexpr qint64 coarseTimerEarliestMs(qint64 lengthMs) { return lengthMs - lengthMs * 5 / 100 - 1; }
