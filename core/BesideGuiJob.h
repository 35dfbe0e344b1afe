#pragma once
// One blocking piece of work at a time (a request to the recorder) run on a
// thread of its own beside the GUI thread, its result handed back to the
// GUI thread. The work gets an abort flag of its own (an int, read with
// atomic loads: loadSharedFlag) and returns what the GUI thread is to do
// with its result; that runs on the GUI thread from a posted event, unless
// the job was abandoned meanwhile: then its flag is raised, its result is
// dropped, and its thread ends on its own while a next job may start. The
// destructor abandons the job under way and waits for every thread, which
// ends within a wait slice of its abort.
//
// Made and used on the GUI thread only.

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class BesideGuiJob : public QObject {
public:
    using Finish = std::function<void()>;
    using Work = std::function<Finish(int* abortFlag)>;

    explicit BesideGuiJob(QObject* parent = nullptr);
    ~BesideGuiJob() override;

    // Starts work; false (nothing started) while a job is under way.
    bool start(Work work);
    // Raises the job's abort flag and drops its result. Nothing when no job
    // is under way.
    void abandon();
    // From start until the result was handed over or the job abandoned.
    bool underWay() const { return m_underWay; }
    // Test hook: whether every thread started so far has ended.
    bool threadsEnded() const;

protected:
    bool event(QEvent* event) override;

private:
    struct Run {
        std::thread thread;
        std::shared_ptr<int> abortFlag;
        std::shared_ptr<std::atomic<bool>> ended;
    };
    void joinEnded();

    std::vector<Run> m_runs;
    int m_number = 0;
    bool m_underWay = false;
};
