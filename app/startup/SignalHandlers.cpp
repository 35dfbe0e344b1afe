#include "app/startup/SignalHandlers.h"

#include "app/startup/InterruptWatch.h"
#include "core/DebugLog.h"
#include "core/SignalSafeText.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <unistd.h>

std::atomic<bool> sigabort{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the fatal-signal flag must be usable in a handler");

namespace {

// Set by the first fatal signal's handler once its export copy is written.
std::atomic<bool> exportWritten{false};
// How long a fatal signal on another thread waits for that copy before it
// ends the process anyway.
constexpr int kExportWaitMs = 10000;
constexpr int kExportPollMs = 10;

const int fatalSignals[] = {SIGABRT, SIGBUS, SIGFPE,  SIGILL, SIGSEGV, SIGQUIT, SIGXCPU,
                            SIGTRAP, SIGSYS, SIGALRM, SIGHUP, SIGUSR1, SIGUSR2, SIGPROF};

InterruptWatch* interruptWatch = nullptr;

void setHandler(int sig, void (*handler)(int), const sigset_t& blocked)
{
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_mask = blocked;
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, nullptr);
}

void ignoreSignal(int sig)
{
    sigset_t none;
    sigemptyset(&none);
    setHandler(sig, SIG_IGN, none);
}

// While the fatal-signal handler runs, no other fatal signal interrupts it on
// the same thread.
sigset_t fatalSignalMask()
{
    sigset_t mask;
    sigemptyset(&mask);
    for (int sig : fatalSignals)
        sigaddset(&mask, sig);
    return mask;
}

void sleepFromSignalHandler(time_t seconds, long nanoseconds = 0)
{
    struct timespec rest = {seconds, nanoseconds};
    while (nanosleep(&rest, &rest) == -1 && errno == EINTR) {}
}

// A fatal signal that arrives on another thread while the first one's
// handler is still copying the log waits for the copy, so that the kill
// does not cut the export file short.
void waitForExportCopy()
{
    for (int waited = 0; waited < kExportWaitMs && !exportWritten.load(); waited += kExportPollMs)
        sleepFromSignalHandler(0, kExportPollMs * 1000000L);
}

}

void sigabort_command(int sig)
{
    const int savedErrno = errno;
    if (!sigabort.exchange(true)) {
        char line[64];
        SignalSafeText text(line, sizeof line);
        text.add("receive abort signal: ").addInt(sig).add("\n");
        DebugOutput_SignalSafe(text.text());
        DebugOutput_Export();
        exportWritten.store(true);
        sleepFromSignalHandler(2);
    } else {
        waitForExportCopy();
    }

    // The process ends itself directly; the text keeps the form of the
    // command line this replaces, so the log reads the same.
    const pid_t self = getpid();
    char command[64];
    SignalSafeText commandText(command, sizeof command);
    commandText.add("kill -9 ").addInt(self).add(" 2>/dev/null 1>/dev/null");
    char line[128];
    SignalSafeText text(line, sizeof line);
    text.add("kill command=[").add(commandText.text()).add("]\n");
    DebugOutput_SignalSafe(text.text());
    kill(self, SIGKILL);

    // Reached only when the kill did not take effect.
    setHandler(sig, sigabort_command, fatalSignalMask());
    errno = savedErrno;
}

void sigint_command(int)
{
    sigset_t none;
    sigemptyset(&none);
    setHandler(SIGTERM, SIG_IGN, none);
    setHandler(SIGINT, SIG_IGN, none);
    InterruptWatch::notifyFromSignalHandler();
}

void installSignalHandlers()
{
    // Without the pipe nothing could end the event loop: SIGINT and SIGTERM
    // then keep their default action and end the process at once, rather
    // than being caught and leaving it running with both ignored.
    const bool interruptPipe = InterruptWatch::openPipe();
    if (interruptPipe) {
        InterruptWatch::drainPipe();
        if (interruptWatch == nullptr)
            interruptWatch = new InterruptWatch();
    } else {
        DebugOutput(
            "installSignalHandlers--interrupt pipe failed, errno=%d; SIGINT and SIGTERM keep their default action\n",
            errno);
    }

    const sigset_t fatalMask = fatalSignalMask();
    for (int sig : fatalSignals)
        setHandler(sig, sigabort_command, fatalMask);
    ignoreSignal(SIGXFSZ);
    ignoreSignal(SIGPIPE);

    sigset_t interruptMask;
    sigemptyset(&interruptMask);
    sigaddset(&interruptMask, SIGINT);
    sigaddset(&interruptMask, SIGTERM);
    void (*interruptHandler)(int) = interruptPipe ? sigint_command : SIG_DFL;
    setHandler(SIGINT, interruptHandler, interruptMask);
    setHandler(SIGTERM, interruptHandler, interruptMask);
}

void removeInterruptWatch()
{
    delete interruptWatch;
    interruptWatch = nullptr;
}
