#pragma once
// The event notification dialog of a session: the recorder's events in a
// table of at most 256 rows (type, camera, date and time, message), newest
// date first, coloured by level, with Alert sound, Clear All and Close.
//
// It also holds the poll state that both polls share (EventLogPollState):
// the GUI thread polls through updateEventLog while the dialog is shown,
// the poller thread (QEventSequenceNum) through pollFromPoller while it is
// hidden; a poller's rows are posted to the GUI thread and added there,
// which then reports them with rowsAddedByPoller. Only one poll runs at a
// time. The latest disk-error event is kept for the control bar's pop-out.
//
// Close reports dialogClosed(true), Escape dialogClosed(false); Clear All
// reports clearAllEventLog().

#include "live/events/EventLogPollState.h"
#include "widgets/boxes/QFramedBox.h"

#include <QMutex>
#include <QString>
#include <atomic>
#include <memory>

class Ui_QEventNotificationDialog;

class QEventNotificationDialog : public QFramedBox {
    Q_OBJECT
public:
    static constexpr int kMaximumRows = 256;

    explicit QEventNotificationDialog(QWidget* parent);
    ~QEventNotificationDialog() override;

    // Builds or places the form centred on a screen of that size; the table
    // becomes the focus proxy. 0, or -1 when a widget could not be made.
    int adjustSize(int width, int height);
    // The next poll asks for the first-poll span and takes every event.
    void reset();

    // A poll from the GUI thread: seconds -1 asks for the span since the
    // last successful poll, any other value for that span; at most 1800.
    // Clear All follows the table. The rows added.
    int updateEventLog(int seconds, bool unused);
    // A poll from the poller thread, ended early by abortFlag: the events
    // found are posted to the GUI thread. -1 when the request failed or
    // another poll was under way, else the number of events posted.
    int pollFromPoller(int* abortFlag);
    // Adds one row (GUI thread): at 256 rows the last row (the oldest date)
    // gives way.
    void addEventLog(const EventLogEntry& event);
    // Rows added by the current or last GUI poll, or by the last batch of
    // the poller's rows.
    int rowsAdded() const { return m_rowsAdded; }

    int getRealPopoutSeq() const { return m_pollState.realPopoutSeq(); }
    int getLastPopoutSeq() const { return m_pollState.lastPopoutSeq(); }
    void setLastPopoutSeq(int seq) { m_pollState.setLastPopoutSeq(seq); }
    QString getDiskErrorMsg() const;
    int getDiskErrorEventID() const { return m_pollState.diskErrorEventId(); }
    const EventLogPollState& pollState() const { return m_pollState; }
    EventLogPollState& pollState() { return m_pollState; }

    bool isEventBuzzserEnabled() const;
    void setEventBuzzserEnabled(bool on);
    // Whether the dialog is shown, for the poller thread.
    bool isShownForPoller() const { return m_shown.load(); }
    void setVisible(bool visible) override;

    Ui_QEventNotificationDialog* form() const { return m_ui.get(); }

public slots:
    void clear();
    void clearall();
    void close();

signals:
    void clearAllEventLog();
    // Rows of a poller's poll were added (GUI thread).
    void rowsAddedByPoller(int count);

protected:
    QList<QWidget*> pointerZoneControls() const override;
    void retranslate() override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void addPolledRows(const std::vector<EventLogEntry>& events);
    void updateClearAll(bool rowsAddedNow);

    std::unique_ptr<Ui_QEventNotificationDialog> m_ui;
    EventLogPollState m_pollState;
    // Held for the whole of a poll, so that polls never overlap.
    QMutex m_pollMutex;
    std::atomic<bool> m_shown{false};
    bool m_buzzerBeforeForm = true;
    int m_rowsAdded = 0;
};
