#pragma once
// One manual-recording request (mrec.cgi) for a channel, made with login
// values the caller read from the session. It touches no stream or widget,
// so a worker thread may make it; the abort flag ends its waits early.

struct RecorderLogin;

// 0 when the recorder answered OK; -1 for anything else (no connection, no
// reply, another answer, an abort).
int requestManualRecording(const RecorderLogin& login, int channelId, bool on, int* abortFlag);
