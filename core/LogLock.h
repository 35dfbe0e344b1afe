#pragma once
// The debug log's process-wide lock. Built on one atomic word and the futex
// call, so that a fatal-signal handler can make a bounded try of it; the try
// gives up at once when the interrupted thread itself is taking, holding or
// releasing a log lock.

#include <atomic>

class LogLock {
public:
    void lock();
    void unlock();
    // Async-signal-safe: tries for about timeoutMs milliseconds; false at once
    // when the calling thread is between lock() and the end of unlock().
    bool tryLockFor(int timeoutMs);

private:
    // 0 free, 1 held, 2 held with waiters.
    std::atomic<int> m_state{0};
};

class LogLockGuard {
public:
    explicit LogLockGuard(LogLock& lock) : m_lock(lock) { m_lock.lock(); }
    ~LogLockGuard() { m_lock.unlock(); }
    LogLockGuard(const LogLockGuard&) = delete;
    LogLockGuard& operator=(const LogLockGuard&) = delete;

private:
    LogLock& m_lock;
};
