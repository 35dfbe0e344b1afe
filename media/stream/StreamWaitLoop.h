#pragma once
// The streams' local wait: serve pending events once, sleep 1 ms, repeat
// until the condition holds, the object is being destroyed or has gone, or
// the optional limit has passed. After 10000 turns a warning goes to the
// log (and the wait goes on); a wait that went past it logs its end.

#include <QObject>
#include <functional>

struct StreamWaitSite {
    const char* file;  // source name in the log lines
    int line;
    const char* operation;
};

enum class StreamWaitResult { Done, Destroying, Gone, TimedOut };

// guard: the object whose deletion ends the wait (checked through QPointer).
// destroying: the object's destroying flag. limitMs: 0 = no limit.
StreamWaitResult streamWaitLoop(QObject* guard, const bool* destroying, const std::function<bool()>& done,
                                const StreamWaitSite& site, int limitMs = 0);
