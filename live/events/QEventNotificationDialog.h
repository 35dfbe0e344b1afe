#pragma once
#include "live/dialogs/BarDialogStandIn.h"

// The event notification dialog of a session. Until the event log is built
// this dialog lists nothing: it holds the buzzer option shown in it and the
// pop-out state of the latest disk-error event, which the event poller (or
// a test) sets through setDiskErrorEvent.
class QEventNotificationDialog : public BarDialogStandIn {
    Q_OBJECT
public:
    explicit QEventNotificationDialog(QWidget* parent);

    void reset();
    void setEventBuzzserEnabled(bool on) { m_buzzer = on; }
    bool isEventBuzzserEnabled() const { return m_buzzer; }
    // Sequence number of the latest disk-error event, and of the last one
    // that popped up (or counted as seen).
    int getRealPopoutSeq() const { return m_realPopoutSeq; }
    int getLastPopoutSeq() const { return m_lastPopoutSeq; }
    void setLastPopoutSeq(int seq) { m_lastPopoutSeq = seq; }
    int getDiskErrorEventID() const { return m_diskErrorEventId; }
    QString getDiskErrorMsg() const { return m_diskErrorMsg; }
    void setDiskErrorEvent(int seq, int eventId, const QString& message);
    // Refreshes the list (nothing to list yet); counted.
    void updateEventLog(int from, bool scroll);
    int updateCount() const { return m_updates; }
    // "Clear All".
    void clearAll() { emit clearAllEventLog(); }

signals:
    void clearAllEventLog();

private:
    bool m_buzzer = true;
    int m_realPopoutSeq = 0;
    int m_lastPopoutSeq = 0;
    int m_diskErrorEventId = 0;
    QString m_diskErrorMsg;
    int m_updates = 0;
};
