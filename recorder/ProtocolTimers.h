#pragma once
// Every long protocol timer of the recorder client, in one place. The
// program always runs with the values below; tests may shorten them through
// recorder/ProtocolTimersTestHook.h only.

struct ProtocolTimers {
    // Budget of one status request: connect, send and status line.
    unsigned long notifyRequestBudgetMs = 60000;
    // Budget of a recording listing: connect, send and status line.
    unsigned long listingRequestBudgetMs = 30000;
    // Budget shared by every body line of a recording listing.
    unsigned long listingBodyBudgetMs = 10000;
    // Wall-clock bound of a whole recording listing, from the connect to the
    // last body line: the two budgets above together. The budgets alone do
    // not end a reply that trickles in or never ends, since each byte that
    // arrives within a slice is still read.
    unsigned long listingTotalLimitMs = 40000;
    // Per header line of an XML status reply.
    unsigned long xmlHeaderLineBudgetMs = 3000;
    // Per receive try of an XML status reply body.
    unsigned long xmlBodyBudgetMs = 10000;
    // Pause between two receive tries of an XML body.
    unsigned long xmlRetryPauseMs = 100;
    // Whole reply of the status digit line (four header lines and the line).
    unsigned long statusLineBudgetMs = 10000;
    // Each channel-name line after the status digit line.
    unsigned long statusNameLineBudgetMs = 1000;
    // Whole initial-information reply, and the single line of its re-read.
    unsigned long initInfoBudgetMs = 500;
    // Each notification line of one agent cycle.
    unsigned long notifyLineBudgetMs = 500;
    // Agent wait between two cycles on the notification connection.
    unsigned long agentCycleWaitMs = 2000;
    // Agent wait after a failed notification connection.
    unsigned long agentRetryWaitMs = 3000;
};

// The timers in force.
const ProtocolTimers& protocolTimers();

namespace ProtocolCounts {
// Failed notification connections in a row before the recorder counts as
// unreachable.
constexpr int kUnreachableFailures = 11;
// Idle cycles (closed, timed out or over-long lines) before a keep-alive LF.
constexpr int kIdleCyclesBeforeKeepAlive = 10;
// Quiet cycles (no line) after which the session's web port is compared.
constexpr int kQuietCyclesBeforePortCheck = 4;
// Most channels a recorder may announce.
constexpr int kMaxChannels = 128;
// Most entries (or days) one recording listing reads; the rest is dropped.
constexpr int kMaxListingEntries = 100000;
// Readings of the initial information at the start of an agent thread
// before it goes on without it.
constexpr int kInitInfoAttempts = 3;
// Status cycles between two asks for details that were read whole but named
// no channel count (details never read whole are asked for every cycle).
constexpr int kCountlessDetailsCycles = 5;
}

// The long timers of the live and playback streams. The program always runs
// with the values below; tests may change them through
// recorder/ProtocolTimersTestHook.h only.

struct StreamTimers {
    // Live: reconnect after the recorder ended the stream or a data error.
    int liveReplayMs = 300;
    // Live: reconnect after a refused response header.
    int liveErrorHeaderReplayMs = 5000;
    // Live: retry while the channel is not configured or live view is denied.
    int liveRetryMs = 3000;
    // Live: no completed frame for this long reopens the stream.
    int liveWatchdogMs = 20000;
    // PTZ preset or capability query answered with 506, 504 or 408, ended
    // by a connection error or left unanswered: asked again after this.
    int commandRetryMs = 5000;
    // Playback: get again after a transport error or a refused header.
    int playbackErrorReplayMs = 5000;
    // Playback: get again after the recorder ended a data reply.
    int playbackReplayMs = 3000;
    // Playback: keep-alive tick (live every fourth tick, stall check).
    int playbackKeepAliveMs = 10000;
    // Longest wait for the reply of a waiting command.
    int commandWaitLimitMs = 30000;
    // Live: a PTZ command sent without waiting and still unanswered after
    // this is given up, so the command connection takes the next one.
    int commandReplyLimitMs = 30000;
};

// The timers in force.
const StreamTimers& streamTimers();
