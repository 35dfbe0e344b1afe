#pragma once
// The event-log poller of a session: a thread that, while the event dialog
// is hidden, polls the recorder's event log at once and then about every
// 20 seconds after the end of the previous poll, and counts the polls whose
// rows were added (in the GUI thread). The control bar takes that count.
//
// Stopping (destructor, stopProcess) raises the stop flag and the abort
// flag of the poll under way, so it ends within a wait slice; binding
// another dialog waits for the poll under way the same way.
//
// The polls use the login values of the session that started the thread,
// copied on the GUI thread at the start: logout wipes the session's values
// on the GUI thread while a poll may be starting. endSession (logout, before
// the wipe) drops that copy and aborts the poll under way; no poll is made
// until the next start, as none could be authorised.

#include <QThread>
#include <atomic>
#include <memory>
#include <condition_variable>
#include <mutex>

class QEventNotificationDialog;
struct RecorderLogin;

class QEventSequenceNum : public QThread {
    Q_OBJECT
public:
    explicit QEventSequenceNum(QObject* parent = nullptr);
    ~QEventSequenceNum() override;

    // 0 when ready.
    int init();
    // Takes the session's login values (GUI thread) and starts the thread
    // unless it runs.
    void startProcess();
    // The session ends (GUI thread, before its login values are wiped): the
    // poll under way is aborted and no more are made until the next start.
    void endSession();
    // Stops the thread and waits for it.
    void stopProcess();
    bool isStarted() const { return isRunning(); }

    // The dialog whose log is polled (null: none). GUI thread.
    void setEventDialog(QEventNotificationDialog* dialog);
    QEventNotificationDialog* eventDialog() const { return m_eventDialog; }
    // New events found since the count was last taken; any thread.
    void addNewEvents(int count) { m_newEventCount.fetch_add(count); }
    int newEventCount() const { return m_newEventCount.load(); }
    // The count, set to 0 in the same step so that none is lost.
    int takeNewEventCount() { return m_newEventCount.exchange(0); }
    // Polls made by the thread so far (failed ones included).
    int pollCount() const { return m_polls.load(); }

protected:
    void run() override;

private:
    // Waits one slice of the pause; true when stopped.
    bool pauseSlice(int ms);
    std::shared_ptr<const RecorderLogin> sessionLogin();

    std::mutex m_stopMutex;
    std::condition_variable m_stopCondition;
    std::atomic<bool> m_stop{false};
    // The abort flag of the poll under way (an int, as the HTTP client takes).
    int m_abort = 0;
    // Held by the thread for a poll and by setEventDialog to change the dialog.
    std::mutex m_dialogMutex;
    QEventNotificationDialog* m_eventDialog = nullptr;
    // The session's login values; null once the session ended.
    std::mutex m_loginMutex;
    std::shared_ptr<const RecorderLogin> m_login;
    std::atomic<int> m_newEventCount{0};
    std::atomic<int> m_polls{0};
};
