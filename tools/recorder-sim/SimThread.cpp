#include "SimThread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>

#include <pthread.h>

namespace recsim {

// Lives on the server thread; each event it gets wakes it to run the queued
// calls. The event is posted with the queue's mutex held and the handler
// takes that mutex first, so everything the caller did before (the event's
// allocation included) comes before the handler and the event's deletion.
class SimThreadWaker : public QObject {
public:
    explicit SimThreadWaker(const SimThread& thread) : m_thread(thread) {}

protected:
    void customEvent(QEvent*) override { m_thread.takeCalls(true); }

private:
    const SimThread& m_thread;
};

SimThread::~SimThread()
{
    stop([] {});
}

bool SimThread::start(const QString& name, const std::function<bool()>& setUp)
{
    if (isRunning())
        return true;
    std::promise<bool> started;
    std::future<bool> answer = started.get_future();
    m_thread = std::thread([this, name, &setUp, &started] { run(name, setUp, started); });
    if (answer.get())
        return true;
    m_thread.join();
    m_id = {};
    return false;
}

void SimThread::run(const QString& name, const std::function<bool()>& setUp, std::promise<bool>& started)
{
    m_id = std::this_thread::get_id();  // read by others only after `started`
    pthread_setname_np(pthread_self(), name.left(15).toLocal8Bit().constData());
    QEventLoop loop;  // gives this thread its event dispatcher
    SimThreadWaker waker(*this);
    if (!setUp()) {
        started.set_value(false);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_waker = &waker;
        m_loop = &loop;
    }
    started.set_value(true);
    loop.exec();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_waker = nullptr;
        m_loop = nullptr;
    }
    takeCalls(false);
}

void SimThread::stop(const std::function<void()>& tearDown)
{
    if (!isRunning())
        return;
    call([this, &tearDown] {
        tearDown();
        m_loop->quit();
    });
    m_thread.join();
    m_id = {};
}

void SimThread::call(const std::function<void()>& task) const
{
    if (isCurrentThread()) {
        task();
        return;
    }
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_waker)
            return;
        m_calls.push_back({&task, &done});
        QCoreApplication::postEvent(m_waker, new QEvent(QEvent::User));
    }
    finished.wait();
}

void SimThread::takeCalls(bool run) const
{
    for (;;) {
        Call next;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_calls.empty())
                return;
            next = m_calls.front();
            m_calls.pop_front();
        }
        if (run)
            (*next.task)();
        next.done->set_value();
    }
}

}  // namespace recsim
