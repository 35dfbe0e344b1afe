/*
 * A thread loop polls the event log through the dialog while holding the dialog lock, then pauses
 * in short slices, each of which a stop can cut short. The other methods steer it from outside:
 * they swap the login copy, raise the shared abort flag to cut a request short, and only then wait
 * for the lock or the thread.
 */
#include "live/events/QEventSequenceNum.h"

#include "core/SessionGlobals.h"
#include "core/ThreadHandOver.h"
#include "live/events/EventLogTimers.h"
#include "live/events/QEventNotificationDialog.h"
#include "recorder/RequestWait.h"

#include <chrono>

QEventSequenceNum::QEventSequenceNum(QObject* parent) : QThread(parent) {}

QEventSequenceNum::~QEventSequenceNum()
{
    stopProcess();
    setEventDialog(nullptr);
}

int QEventSequenceNum::init() { return 0; }

void QEventSequenceNum::startProcess()
{
    {
        std::lock_guard<std::mutex> lock(m_loginMutex);
        m_login = std::make_shared<const RecorderLogin>();
    }
    if (isRunning())
        return;
    m_stop.store(false);
    storeSharedFlag(&m_abort, 0);
    start(QThread::InheritPriority);
}

void QEventSequenceNum::endSession()
{
    {
        std::lock_guard<std::mutex> lock(m_loginMutex);
        m_login.reset();
    }
    storeSharedFlag(&m_abort, 1);
}

std::shared_ptr<const RecorderLogin> QEventSequenceNum::sessionLogin()
{
    std::lock_guard<std::mutex> lock(m_loginMutex);
    return m_login;
}

void QEventSequenceNum::stopProcess()
{
    if (!isRunning())
        return;
    {
        // The flag is raised under the mutex that the pause waits with. Otherwise the thread could
        // find it down, miss the notification and sleep out its slice.
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_stop.store(true);
        storeSharedFlag(&m_abort, 1);
    }
    m_stopCondition.notify_one();
    wait();
    ThreadHandOver::acquire(this);
}

void QEventSequenceNum::setEventDialog(QEventNotificationDialog* dialog)
{
    // Raised before taking the lock, because the thread holds that lock for a whole poll and the
    // caller would otherwise wait for the request to run its course.
    storeSharedFlag(&m_abort, 1);
    {
        std::lock_guard<std::mutex> lock(m_dialogMutex);
        if (m_eventDialog)
            disconnect(m_eventDialog, nullptr, this, nullptr);
        m_eventDialog = dialog;
        // One more for each poll that added rows.
        if (dialog)
            connect(dialog, &QEventNotificationDialog::rowsAddedByPoller, this, [this] { addNewEvents(1); });
        if (!m_stop.load())
            storeSharedFlag(&m_abort, 0);
    }
}

bool QEventSequenceNum::pauseSlice(int ms)
{
    std::unique_lock<std::mutex> lock(m_stopMutex);
    return m_stopCondition.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stop.load(); });
}

void QEventSequenceNum::run()
{
    ThreadHandOver::ThreadEnd end(this);
    while (!m_stop.load()) {
        {
            std::lock_guard<std::mutex> lock(m_dialogMutex);
            // This reference keeps the login values alive for the poll even if endSession drops
            // the member meanwhile.
            const std::shared_ptr<const RecorderLogin> login = sessionLogin();
            if (login && m_eventDialog && !m_eventDialog->isShownForPoller() && !m_stop.load()) {
                m_eventDialog->pollFromPoller(*login, &m_abort);
                m_polls.fetch_add(1);
            }
        }
        const EventLogTimers& timers = EventLogTimers::current();
        for (int slice = 0; slice < timers.pollSlices; ++slice) {
            if (pauseSlice(timers.pollSliceMs))
                return;
        }
    }
}
