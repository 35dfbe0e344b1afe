#pragma once
// The long timers of the live and playback streams, in one place. The
// program always runs with the values below; tests may change them through
// media/StreamTimersTestHook.h only.

struct StreamTimers {
    // Live: reconnect after the recorder ended the stream or a data error.
    int liveReplayMs = 300;
    // Live: reconnect after a refused response header.
    int liveErrorHeaderReplayMs = 5000;
    // Live: retry while the channel is not configured or live view is denied.
    int liveRetryMs = 3000;
    // Live: no completed frame for this long reopens the stream.
    int liveWatchdogMs = 20000;
    // PTZ preset or capability query answered with 506, 504 or 408.
    int commandRetryMs = 5000;
    // Playback: get again after a transport error or a refused header.
    int playbackErrorReplayMs = 5000;
    // Playback: get again after the recorder ended a data reply.
    int playbackReplayMs = 3000;
    // Playback: keep-alive tick (live every fourth tick, stall check).
    int playbackKeepAliveMs = 10000;
    // Longest wait for the reply of a waiting command.
    int commandWaitLimitMs = 30000;
};

// The timers in force.
const StreamTimers& streamTimers();
