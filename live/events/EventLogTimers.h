#pragma once
// The event log's timers and clock. The program always runs with the values
// below; tests may change them through EventLogTimersTestHook.h only.

struct EventLogTimers {
    // The poller thread's pause between two polls: this many slices of
    // pollSliceMs, the stop flag tested after each.
    int pollSlices = 20;
    int pollSliceMs = 1000;
    // One request: connect, send and status line together.
    unsigned long requestBudgetMs = 30000;
    // Each header line of the reply.
    unsigned long headerLineBudgetMs = 3000;
    // Each wait for more of the reply's body.
    unsigned long bodyBudgetMs = 30000;
    // Wall-clock bound of a whole reply, from the connect to the last body
    // byte, so that a recorder that trickles bytes cannot hold a poll: the
    // request budget and one body budget.
    unsigned long replyLimitMs = 60000;

    static const EventLogTimers& current();
    // Seconds since 1970 by the system clock (a test may set another clock).
    static long long now();
};

namespace EventLogCounts {
// Most seconds the GUI thread's poll asks for (the poller thread asks for
// every second since its last successful poll).
constexpr int kGuiPollMaximumSeconds = 1800;
}  // namespace EventLogCounts
