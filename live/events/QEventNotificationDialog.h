#pragma once
// The event notification dialog of a session: the recorder's events in a
// table of at most 256 rows (type, camera, date and time, message), newest
// date first, coloured by level, with Alert sound, Clear All and Close.
//
// It also holds the poll state that both polls share (EventLogPollState):
// the GUI thread starts polls through updateEventLog while the dialog is
// shown, the poller thread (QEventSequenceNum) polls through pollFromPoller
// while it is hidden. Either way the request is made beside the GUI thread
// and the rows are posted to it and added there: a GUI poll's reply is
// taken in and its rows added when it arrives (guiPollFinished), a
// poller's rows are reported with rowsAddedByPoller. Only one request runs
// at a time. Hiding, reset and destruction abandon a GUI poll under way:
// its request is aborted and a reply that still arrives is dropped, the
// state unchanged, so the next poll asks for the same span again. The
// latest disk-error event is kept for the control bar's pop-out.
//
// Close reports dialogClosed(true), Escape dialogClosed(false); Clear All
// reports clearAllEventLog().

#include "core/BesideGuiJob.h"
#include "live/events/EventLogPoll.h"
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

    // Starts a poll for the GUI thread: seconds -1 asks for the span since
    // the last successful poll, any other value for that span; at most
    // 1800. It returns at once: the request runs on a worker thread, and
    // when its reply arrives the rows are added, Clear All follows the
    // table and guiPollFinished reports the rows added. Nothing is started
    // (false) while an earlier GUI poll is under way or ending.
    bool updateEventLog(int seconds, bool unused);
    bool guiPollUnderWay() const { return m_guiPoll.underWay(); }
    // Test hook: whether the last GUI poll's thread has ended.
    bool guiPollThreadEnded() const { return m_guiPoll.threadsEnded(); }
    // A poll from the poller thread with the session's login values, ended
    // early by abortFlag: the events found are posted to the GUI thread. -1
    // when the request failed or another poll was under way, else the number
    // of events posted.
    int pollFromPoller(const RecorderLogin& login, int* abortFlag);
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
    // A GUI poll ended: the rows it added (0 when it failed).
    void guiPollFinished(int rowsAdded);

protected:
    QList<QWidget*> pointerZoneControls() const override;
    void retranslate() override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void addPolledRows(const std::vector<EventLogEntry>& events);
    void addRows(const std::vector<EventLogEntry>& events);
    void takeGuiPollReply(const EventLogFetch& fetched, int seconds);
    void abandonGuiPoll();
    void updateClearAll(bool rowsAddedNow);

    std::unique_ptr<Ui_QEventNotificationDialog> m_ui;
    EventLogPollState m_pollState;
    // Held for the whole of a request, so that requests never overlap.
    QMutex m_pollMutex;
    // The GUI poll's request, beside the GUI thread.
    BesideGuiJob m_guiPoll;
    std::atomic<bool> m_shown{false};
    bool m_buzzerBeforeForm = true;
    int m_rowsAdded = 0;
};
