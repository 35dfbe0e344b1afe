#pragma once
#include <QObject>
#include <atomic>

class QEventNotificationDialog;

// The event-log poller of a session. This minimal object holds its place in
// the login's order (made, init, started at the end of a login) and the
// count of new events the control bar turns into its event button, until
// the poller itself is built.
class QEventSequenceNum : public QObject {
    Q_OBJECT
public:
    explicit QEventSequenceNum(QObject* parent = nullptr);
    ~QEventSequenceNum() override;

    // 0 when ready.
    int init();
    // Starts polling; until the poller is built, nothing to start.
    void startProcess();
    bool isStarted() const { return m_started; }

    // The dialog whose list the poller fills (the bar's; null when gone).
    void setEventDialog(QEventNotificationDialog* dialog) { m_eventDialog = dialog; }
    QEventNotificationDialog* eventDialog() const { return m_eventDialog; }
    // New events found since the count was last taken; any thread.
    void addNewEvents(int count) { m_newEventCount.fetch_add(count); }
    int newEventCount() const { return m_newEventCount.load(); }
    // The count, set to 0 in the same step so that none is lost.
    int takeNewEventCount() { return m_newEventCount.exchange(0); }

private:
    bool m_started = false;
    QEventNotificationDialog* m_eventDialog = nullptr;
    std::atomic<int> m_newEventCount{0};
};
