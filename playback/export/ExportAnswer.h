#pragma once
// The answer to a request that a worker thread waits for: given once by the
// GUI thread (later answers change nothing), or false when the request is
// dropped unanswered. Any thread.

#include <atomic>
#include <condition_variable>
#include <mutex>

class ExportAnswer {
public:
    void give(bool result);
    // Waits until the answer is given, until stop is set or until waitMs
    // have passed; true only for an answer of true.
    bool waitFor(const std::atomic<bool>& stop, int waitMs);

private:
    std::mutex m_mutex;
    std::condition_variable m_given;
    bool m_answered = false;
    bool m_result = false;
};
