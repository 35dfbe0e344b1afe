#pragma once
// The process's signal handling.
//  - Fatal signals (SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV, SIGQUIT, SIGXCPU,
//    SIGTRAP, SIGSYS, SIGALRM, SIGHUP, SIGUSR1, SIGUSR2, SIGPROF) go to
//    sigabort_command: the first one logs itself and copies the log to an
//    export file; every one then ends the process with SIGKILL. One that
//    arrives on another thread while the first handler copies the log waits
//    (10 s at most) for the copy to be written whole. The handler makes only
//    async-signal-safe calls.
//  - SIGINT and SIGTERM go to sigint_command, which ignores both from then on
//    and wakes the GUI thread's event loop through a pipe; the loop exits
//    with 0 and the normal shutdown follows. When the pipe cannot be made,
//    both keep their default action (the process ends at once).
//  - SIGPIPE and SIGXFSZ are ignored: a send to a closed peer fails with
//    EPIPE and a write past the file-size limit fails with EFBIG, and the
//    writer handles the error.

#include <atomic>

// Set by the first fatal signal.
extern std::atomic<bool> sigabort;

void sigabort_command(int sig);
void sigint_command(int sig);

// Installs every handler. Needs the application object: the interrupt pipe
// is watched by the GUI thread's event loop.
void installSignalHandlers();
// Stops watching the interrupt pipe; called before the application object
// is deleted.
void removeInterruptWatch();
