#pragma once
// An event dialog on a shown root window whose session points at the
// recorder simulator, with the event log's clock under the test's hand.

#include "RecorderSim.h"
#include "live/events/EventDialogForm.h"
#include "live/events/EventLogTimersTestHook.h"
#include "live/events/QEventNotificationDialog.h"
#include "tests/recorder/SimFixture.h"
#include "tests/support/TestAppTree.h"
#include "tests/widgets/WidgetTestRoot.h"

#include <QSignalSpy>
#include <QTableWidget>
#include <atomic>

namespace eventlog {

constexpr long long kStartTime = 1800000000;  // seconds since 1970

inline QByteArray nvrlogPath() { return "/cgi-bin/nvrlog_xml.cgi"; }

// The sec= of every event-log request the simulator received, in order.
inline QList<int> spansAsked(const recsim::RecorderSim& sim)
{
    QList<int> spans;
    for (const recsim::LoggedRequest& request : sim.requests(nvrlogPath())) {
        const int at = request.target.indexOf("sec=");
        spans << (at < 0 ? -1 : request.target.mid(at + 4).toInt());
    }
    return spans;
}

// A simulator event dated `secondsAgo` before the recorder's clock.
inline recsim::LogEvent simEvent(int seq, int secondsAgo = 5, int level = 2, int eventId = 1, QByteArray msg = {})
{
    recsim::LogEvent e;
    e.seqNum = seq;
    e.eventId = eventId;
    e.level = level;
    e.camera = seq % 16 + 1;
    e.dateTime = QDateTime(QDateTime::currentDateTime().date(), QDateTime::currentDateTime().time(), Qt::UTC)
                     .addSecs(-secondsAgo);
    e.msg = msg.isEmpty() ? "event " + QByteArray::number(seq) : msg;
    return e;
}

struct EventLogFixture {
    EventLogFixture()
    {
        simStarted = simfixture::startSim(sim, 4);
        setEventLogClockForTest([this] { return clock.load(); });
        dialog = new QEventNotificationDialog(root.widget());
        dialog->adjustSize(1920, 1080);
    }
    ~EventLogFixture()
    {
        delete dialog;
        setEventLogClockForTest(nullptr);
        resetEventLogTimersForTest();
    }

    // One GUI poll to its end: the rows it added, or -1 when none could be
    // started or it did not end in time (the longest reply's limit and
    // room for a loaded machine).
    int pollNow(int seconds = -1)
    {
        QSignalSpy finished(dialog, &QEventNotificationDialog::guiPollFinished);
        if (!dialog->updateEventLog(seconds, false))
            return -1;
        if (finished.isEmpty() && !finished.wait(75000))
            return -1;
        return finished.takeFirst().at(0).toInt();
    }

    Ui_QEventNotificationDialog* form() const { return dialog->form(); }
    QTableWidget* table() const { return form()->tableWidget; }
    // The texts of one column, top row first.
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 0; r < table()->rowCount(); ++r)
            texts << table()->item(r, c)->text();
        return texts;
    }

    TestAppTree tree;
    WidgetTestRoot root;
    recsim::RecorderSim sim;
    bool simStarted = false;
    std::atomic<long long> clock{kStartTime};
    QEventNotificationDialog* dialog = nullptr;
};

}  // namespace eventlog
