#pragma once
// Marks for the thread checker (ThreadSanitizer) where work passes from one
// thread to another through Qt's own queues and waits: posted events and the
// end of a QThread seen through QThread::wait(). Qt is not built with the
// checker, so it cannot see these hand-overs and would take everything on
// the receiving side for a race. release(token) where the work is handed
// over, acquire(token) where it is taken up, with the same token (the event,
// the thread object). The marks compile to nothing outside the checker's
// build. Work is taken up where our code first reads it: for a posted event
// that is an event filter of ours on the receiver, where it has one, before
// the receiver's own handler.
//
// Waits on a QMutex use std::condition_variable_any, never QWaitCondition:
// QMutex locks and unlocks inline, in our code, where the checker sees it,
// but QWaitCondition lets go of the mutex and takes it again inside Qt,
// unseen; the checker then takes the waiting thread for the mutex's holder
// and reports the next lock by another thread as a double lock.

#if defined(__SANITIZE_THREAD__)
#define POMIX_THREAD_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define POMIX_THREAD_CHECKER 1
#endif
#endif

#ifdef POMIX_THREAD_CHECKER
#include <sanitizer/tsan_interface.h>
#endif

namespace ThreadHandOver {

// Everything this thread did so far is seen by whoever acquires the token.
inline void release(const void* token)
{
#ifdef POMIX_THREAD_CHECKER
    __tsan_release(const_cast<void*>(token));
#else
    (void)token;
#endif
}

// This thread sees everything done before the token's release.
inline void acquire(const void* token)
{
#ifdef POMIX_THREAD_CHECKER
    __tsan_acquire(const_cast<void*>(token));
#else
    (void)token;
#endif
}

// The first thing in a QThread's run(): when run() returns, the thread's
// work is released on the thread object, for the thread that acquires it
// after QThread::wait().
class ThreadEnd {
public:
    explicit ThreadEnd(const void* thread) : m_thread(thread) {}
    ~ThreadEnd() { release(m_thread); }
    ThreadEnd(const ThreadEnd&) = delete;
    ThreadEnd& operator=(const ThreadEnd&) = delete;

private:
    const void* m_thread;
};

}  // namespace ThreadHandOver
