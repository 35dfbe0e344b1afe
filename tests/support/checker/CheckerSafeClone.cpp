// Built into the test programs of the thread-checker run only.
//
// Qt's QProcess starts its child with clone(CLONE_VM | CLONE_VFORK): the
// child runs in the parent's memory until it executes the tool. The thread
// checker's clone hook (GCC 12 and clang 14 runtimes) then does its after-fork
// bookkeeping in that shared memory: from there on it no longer checks the
// thread that started the process (races go unreported, hand-overs unseen)
// and stops the test at the next thread start ("starting new threads after
// multi-threaded fork"). Here such a clone becomes a plain fork-like clone,
// the form Qt itself falls back to where vfork is not available, which the
// checker follows correctly. Every other clone goes to the checker's hook
// unchanged. (The checker's option die_after_fork=0 would only keep the test
// running: the thread that started the process would still go unchecked,
// and a race between it and another thread would pass unreported.)

#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

namespace {

using CloneFunction = int (*)(int (*)(void*), void*, int, void*, ...);

// The checker's own hook: exported under this name by its runtime, whether
// that is linked in (clang) or a library of its own (GCC).
CloneFunction checkerClone()
{
    static const CloneFunction hook = [] {
        void* found = dlsym(RTLD_DEFAULT, "__interceptor_clone");
        return reinterpret_cast<CloneFunction>(found ? found : dlsym(RTLD_NEXT, "clone"));
    }();
    return hook;
}

}  // namespace

extern "C" int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...)
{
    // The optional arguments are passed on as they came; clone reads them
    // only where the flags ask for them.
    va_list rest;
    va_start(rest, arg);
    pid_t* parentTid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    pid_t* childTid = va_arg(rest, pid_t*);
    va_end(rest);
    constexpr int SharedUntilExec = CLONE_VM | CLONE_VFORK;
    if ((flags & SharedUntilExec) == SharedUntilExec)
        flags &= ~SharedUntilExec;
    return checkerClone()(fn, stack, flags, arg, parentTid, tls, childTid);
}
