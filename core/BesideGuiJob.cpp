#include "core/BesideGuiJob.h"

#include "core/ThreadHandOver.h"

#include <QCoreApplication>
#include <QEvent>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A job's thread runs below the GUI thread: reading and parsing what a
// recorder floods it with takes a core, and on a busy machine the GUI
// thread must still get its turn to draw and answer input.
constexpr int kJobNiceness = 10;

void runBelowTheGuiThread()
{
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kJobNiceness);
}

class JobDoneEvent : public QEvent {
public:
    JobDoneEvent(int jobNumber, BesideGuiJob::Finish then) : QEvent(type()), number(jobNumber), finish(std::move(then))
    {
    }
    static QEvent::Type type()
    {
        static const auto registered = QEvent::Type(QEvent::registerEventType());
        return registered;
    }
    int number;
    BesideGuiJob::Finish finish;
};

}  // namespace

BesideGuiJob::BesideGuiJob(QObject* parent) : QObject(parent) {}

BesideGuiJob::~BesideGuiJob()
{
    abandon();
    for (Run& run : m_runs)
        run.thread.join();
}

bool BesideGuiJob::start(Work work)
{
    if (m_underWay)
        return false;
    joinEnded();
    m_underWay = true;
    const int number = ++m_number;
    Run run;
    run.abortFlag = std::make_shared<int>(0);
    run.ended = std::make_shared<std::atomic<bool>>(false);
    run.thread = std::thread([this, number, work = std::move(work), flag = run.abortFlag, ended = run.ended] {
        runBelowTheGuiThread();
        Finish finish = work(flag.get());
        auto* done = new JobDoneEvent(number, std::move(finish));
        ThreadHandOver::release(done);
        QCoreApplication::postEvent(this, done);
        ended->store(true);
    });
    m_runs.push_back(std::move(run));
    return true;
}

void BesideGuiJob::abandon()
{
    if (!m_underWay)
        return;
    std::atomic_ref<int>(*m_runs.back().abortFlag).store(1);
    ++m_number;
    m_underWay = false;
}

bool BesideGuiJob::threadsEnded() const
{
    for (const Run& run : m_runs) {
        if (!run.ended->load())
            return false;
    }
    return true;
}

void BesideGuiJob::joinEnded()
{
    for (auto it = m_runs.begin(); it != m_runs.end();) {
        if (it->ended->load()) {
            it->thread.join();
            it = m_runs.erase(it);
        } else {
            ++it;
        }
    }
}

bool BesideGuiJob::event(QEvent* event)
{
    // Taken up before its type is read: the job's thread made it.
    ThreadHandOver::acquire(event);
    if (event->type() != JobDoneEvent::type())
        return QObject::event(event);
    auto* done = static_cast<JobDoneEvent*>(event);
    if (m_underWay && done->number == m_number) {
        m_underWay = false;
        if (done->finish)
            done->finish();
    }
    return true;
}
