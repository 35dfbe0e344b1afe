#pragma once
// Keeps a flood of log lines from rotating the log's past away. Lines are
// grouped into kinds by their format: one call site gives one format,
// whatever its arguments, so a stream that logs the same complaint with new
// numbers thousands of times a second is one kind. Each kind may write a
// burst of kBurstLines lines, then one more line for every second that
// passes; the lines beyond that are left out and counted. A kind's count is
// handed back to be written just before the kind's next written line, when
// the kind gives up its place in the table to another one, or when the log
// asks for what is left (at its end).
//
// Not thread-safe: the debug log calls it under its lock. No allocation, no
// system calls; the caller passes the time.

class LogFloodGuard {
public:
    static constexpr int kBurstLines = 4096;
    static constexpr long long kRefillMs = 1000;
    // Kinds followed at a time; the least recently logged one makes room.
    static constexpr int kKinds = 32;

    struct LeftOut {
        const char* format = nullptr;  // null: nothing left out
        long long count = 0;
    };

    // Whether a line of this format may be written at nowMs (a monotonic
    // clock). leftOut receives a count that is due now (of this kind or of
    // the kind that made room for it); the caller writes it first.
    bool admit(const char* format, long long nowMs, LeftOut& leftOut);
    // Takes the count of one kind that still has lines left out; false when
    // there is none.
    bool takeLeftOut(LeftOut& leftOut);
    // Forgets every kind and count.
    void reset();

private:
    struct Kind {
        const char* format;
        long long tokens;
        long long refilledAt;
        long long leftOut;
        unsigned long long lastUse;
    };

    Kind& kindFor(const char* format, long long nowMs, LeftOut& leftOut);
    static void refill(Kind& kind, long long nowMs);
    static void take(Kind& kind, LeftOut& leftOut);

    Kind m_kinds[kKinds] = {};
    int m_count = 0;
    unsigned long long m_uses = 0;
};
