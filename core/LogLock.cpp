#include "core/LogLock.h"

#include <csignal>
#include <ctime>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

static_assert(sizeof(std::atomic<int>) == sizeof(int), "the futex word must be a plain int");

// How deep the thread is in log locks, counted from the start of lock() to
// the end of unlock(), so that a signal handler on the same thread sees every
// moment at which the thread may hold one. Initial-exec TLS: reading it in a
// signal handler needs no allocation.
__attribute__((tls_model("initial-exec"))) thread_local volatile sig_atomic_t logLockDepth = 0;

int* futexWord(std::atomic<int>& state) { return reinterpret_cast<int*>(&state); }

void futexWait(std::atomic<int>& state, int expected)
{
    syscall(SYS_futex, futexWord(state), FUTEX_WAIT_PRIVATE, expected, nullptr, nullptr, 0);
}

void futexWakeOne(std::atomic<int>& state)
{
    syscall(SYS_futex, futexWord(state), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

}

void LogLock::lock()
{
    logLockDepth = logLockDepth + 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    int expected = 0;
    if (m_state.compare_exchange_strong(expected, 1, std::memory_order_acquire))
        return;
    int seen = expected == 2 ? 2 : m_state.exchange(2, std::memory_order_acquire);
    while (seen != 0) {
        futexWait(m_state, 2);
        seen = m_state.exchange(2, std::memory_order_acquire);
    }
}

void LogLock::unlock()
{
    if (m_state.fetch_sub(1, std::memory_order_release) != 1) {
        m_state.store(0, std::memory_order_release);
        futexWakeOne(m_state);
    }
    std::atomic_signal_fence(std::memory_order_seq_cst);
    logLockDepth = logLockDepth - 1;
}

bool LogLock::tryLockFor(int timeoutMs)
{
    if (logLockDepth > 0)
        return false;
    const timespec pause{0, 1000000};  // 1 ms
    for (int waited = 0;; ++waited) {
        int expected = 0;
        if (m_state.compare_exchange_strong(expected, 1, std::memory_order_acquire)) {
            logLockDepth = logLockDepth + 1;
            return true;
        }
        if (waited >= timeoutMs)
            return false;
        nanosleep(&pause, nullptr);
    }
}
