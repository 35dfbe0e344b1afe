/*
 * Passes one yes or no from the thread that calls give() to the one blocked in waitFor().
 */
#include "playback/export/ExportAnswer.h"

#include <algorithm>
#include <chrono>

namespace {
// The stop flag has no way to wake the wait: it is looked at this often.
constexpr std::chrono::milliseconds kExportStopLookMs(10);
}

void ExportAnswer::give(bool result)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // The first answer stands: the false from a request event's destructor does not undo an
        // earlier true.
        if (m_answered)
            return;
        m_answered = true;
        m_result = result;
    }
    m_given.notify_all();
}

bool ExportAnswer::waitFor(const std::atomic<bool>& stop, int waitMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    std::unique_lock<std::mutex> guard(m_mutex);
    while (!m_answered && !stop) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        // Sleeps to the nearer time: with 4 ms left, 4 ms and not 10.
        m_given.wait_until(guard, std::min(deadline, now + kExportStopLookMs));
    }
    return m_answered && m_result;
}
