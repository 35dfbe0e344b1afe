#pragma once

// The simulator's server thread: a plain thread running its own Qt event
// loop. Start, stop and every call from another thread hand over through a
// standard mutex, a future and the thread's join, never through Qt's
// blocking queued calls or QThread::wait, whose waits happen inside Qt where
// the thread checker cannot see them.

#include <QString>

#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

class QEventLoop;
class QObject;

namespace recsim {

class SimThread {
public:
    SimThread() = default;
    ~SimThread();
    SimThread(const SimThread&) = delete;
    SimThread& operator=(const SimThread&) = delete;

    // Starts the thread and runs setUp on it, inside the thread's event
    // loop. When setUp returns false the thread ends again. Returns setUp's
    // answer once it is known.
    bool start(const QString& name, const std::function<bool()>& setUp);
    // Runs tearDown on the thread, ends its event loop and joins it.
    void stop(const std::function<void()>& tearDown);
    bool isRunning() const { return m_thread.joinable(); }
    bool isCurrentThread() const { return std::this_thread::get_id() == m_id; }

    // Runs task on the thread and waits for it (at once when called on the
    // thread). A task that finds the thread gone is not run.
    void call(const std::function<void()>& task) const;

private:
    struct Call {
        const std::function<void()>* task;
        std::promise<void>* done;
    };

    void run(const QString& name, const std::function<bool()>& setUp, std::promise<bool>& started);
    // The calls queued so far, run (or, with run false, only answered) in order.
    void takeCalls(bool run) const;

    friend class SimThreadWaker;

    std::thread m_thread;
    std::thread::id m_id;
    mutable std::mutex m_mutex;
    mutable std::deque<Call> m_calls;  // under m_mutex
    QObject* m_waker = nullptr;        // under m_mutex; lives on the thread
    QEventLoop* m_loop = nullptr;      // the thread's own
};

}  // namespace recsim
