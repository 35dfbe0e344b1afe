// Event-log polls against the recorder simulator: the span each poll asks
// for, a table of replies as recorders send them (and fail to), which
// events become rows and how the table keeps them, the disk-error pop-out
// fields, the dialog's buttons and keys, and the poller thread.
#include "EventLogFixture.h"

#include "core/SessionGlobals.h"
#include "live/events/EventLogParser.h"
#include "live/events/QEventSequenceNum.h"
#include "recorder/CHttpTran.h"
#include "tests/support/TimerBounds.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

#include <cstring>

using eventlog::EventLogFixture;
using eventlog::simEvent;
using eventlog::spansAsked;

namespace {

constexpr char kCrLfHead[] = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n";

QByteArray eventXml(int seq, const QByteArray& date, const QByteArray& msg, int level = 2, const QByteArray& eol = "\n")
{
    return "<info>" + eol + "<event_ID>1</event_ID><type>Motion</type>" + eol + "<camera>2</camera><level>"
        + QByteArray::number(level) + "</level>" + eol + "<date_time>" + date + "</date_time>" + eol + "<msg>" + msg
        + "</msg>" + eol + "<seq_num>" + QByteArray::number(seq) + "</seq_num>" + eol + "</info>" + eol;
}

QByteArray twoEvents(const QByteArray& between = "")
{
    return "<max_seq_num>2</max_seq_num>\n" + eventXml(1, "2026/12/14 10:00:01", "first") + between
        + eventXml(2, "2026/12/14 10:00:02", "second");
}

recsim::Fault rawReply(const QByteArray& bytes, bool keepOpen = false)
{
    recsim::Fault fault;
    fault.rawReply = bytes;
    fault.keepOpen = keepOpen;
    fault.times = 1;
    return fault;
}

// The poller thread's period shortened to two slices of 50 ms.
void pollEveryTenthOfASecond()
{
    EventLogTimers timers;
    timers.pollSlices = 2;
    timers.pollSliceMs = 50;
    setEventLogTimersForTest(timers);
}

}  // namespace

class TestEventLogPoll : public QObject {
    Q_OBJECT
private slots:
    void spanAskedByEachPoll();
    void replies_data();
    void replies();
    void onlyEventsAboveTheLastMaximumAreAdded();
    void rowsColouredKeptAndSorted();
    void diskErrorFieldsFollowEvenWithoutARow();
    void buttonsAndKeys();
    void pollerThreadPostsItsRows();
    void stoppingThePollerAbortsAStalledPoll();
    void logoutWipesTheLoginDuringAPollersRequest();
};

// 30 s until a poll succeeds, then the seconds since the last success; the
// poller thread asks for the whole outage, the GUI thread for 1800 s at most.
void TestEventLogPoll::spanAskedByEachPoll()
{
    EventLogFixture f;
    QVERIFY(f.simStarted);
    recsim::Fault refused = rawReply("HTTP/1.1 500 Internal Server Error\r\n\r\n");
    refused.times = 2;
    f.sim.addFault(recsim::Endpoint::NvrLog, refused);
    f.pollNow();
    f.clock += 10;
    f.pollNow();  // nothing succeeded yet: 30 again
    QCOMPARE(f.dialog->pollState().lastPollTime(), 0LL);
    f.clock += 45;
    f.pollNow();  // first success: 30
    const long long success = f.clock;
    f.clock += 45;
    f.pollNow();
    // Two hours of outage (a poll in between fails), then the poller thread.
    f.clock += 3600;
    f.sim.addFault(recsim::Endpoint::NvrLog, rawReply("HTTP/1.1 503 Service Unavailable\r\n\r\n"));
    f.pollNow();
    QCOMPARE(f.dialog->pollState().lastPollTime(), success + 45);
    f.clock += 3600;
    int abort = 0;
    QCOMPARE(f.dialog->pollFromPoller(RecorderLogin(), &abort), 0);
    // The same outage seen by the GUI thread's poll.
    f.clock += 7200;
    f.pollNow();
    // An explicit span, capped, and the last poll time stays.
    const long long last = f.dialog->pollState().lastPollTime();
    f.clock += 100;
    f.pollNow(5000);
    QCOMPARE(f.dialog->pollState().lastPollTime(), last);
    QCOMPARE(spansAsked(f.sim), (QList<int>{30, 30, 30, 45, 1800, 7200, 1800, 1800}));
}

void TestEventLogPoll::replies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("keepOpen");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("logs");  // column Log, top row first

    const QByteArray body = twoEvents();
    const QStringList both{"second", "first"};
    QTest::newRow("CR LF header") << QByteArray(kCrLfHead + body) << false << true << both;
    QByteArray lf = QByteArray(kCrLfHead + body).replace("\r\n", "\n");
    QTest::newRow("LF header") << lf << false << true << both;
    QTest::newRow("fields out of order, several to a line") << QByteArray(kCrLfHead)
            + "<max_seq_num>3</max_seq_num><info><seq_num>3</seq_num><msg>odd</msg><level>1</level>"
              "<date_time>2026/12/14 10:00:03</date_time>\n<camera>4</camera><type>Alarm</type><event_ID>2"
              "</event_ID></info>" << false << true << QStringList{"odd"};
    QByteArray missing = body;
    missing.replace("<camera>2</camera>", "");
    QTest::newRow("a missing field drops the event")
        << QByteArray(kCrLfHead + missing + eventXml(3, "2026/12/14 10:00:03", "third")) << false << true
        << QStringList{"third"};
    const QByteArray longMsg(600, 'm');
    QTest::newRow("over-long msg cut") << QByteArray(kCrLfHead + eventXml(1, "2026/12/14 10:00:01", longMsg)) << false
                                       << true << QStringList{QString(511, QLatin1Char('m'))};
    QTest::newRow("HTML in msg shown literally")
        << QByteArray(kCrLfHead + eventXml(1, "2026/12/14 10:00:01", "<b>HDD</b> &lt;1&gt;")) << false << true
        << QStringList{"<b>HDD</b> &lt;1&gt;"};
    QTest::newRow("blank line between events")
        << QByteArray(kCrLfHead + twoEvents("\r\n\r\n")) << false << true << both;
    QTest::newRow("status 404") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n") << false << false
                                << QStringList{};
    QTest::newRow("status 401") << QByteArray("HTTP/1.1 401 Unauthorized\r\n\r\n" + body) << false << false
                                << QStringList{};
    QTest::newRow("no status line") << QByteArray("<max_seq_num>1</max_seq_num>\n") << false << false << QStringList{};
    QTest::newRow("nothing at all") << QByteArray("") << false << false << QStringList{};
    QTest::newRow("keep-alive with Content-Length")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size())
                      + "\r\n\r\n" + body + "trailing bytes of a next reply")
        << true << true << both;
    QTest::newRow("body longer than its Content-Length") << QByteArray(
        "HTTP/1.1 200 OK\r\ncontent-length:" + QByteArray::number(body.indexOf("<info>", 40)) + "\r\n\r\n" + body)
                                                         << true << true << QStringList{"first"};
}

// Each reply once: none of them holds the poll. The header line's budget is
// raised from its real 3 s to the request's 30 s, so that a poll held by any
// budget takes ten times what a loaded machine adds to one that waited for
// none.
void TestEventLogPoll::replies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, keepOpen);
    QFETCH(bool, ok);
    EventLogTimers timers;
    timers.headerLineBudgetMs = timers.requestBudgetMs;
    setEventLogTimersForTest(timers);
    EventLogFixture f;
    QVERIFY(f.simStarted);
    if (reply.isEmpty()) {
        recsim::Fault fault;
        fault.noStatusLine = true;
        f.sim.addFault(recsim::Endpoint::NvrLog, fault);
    } else {
        f.sim.addFault(recsim::Endpoint::NvrLog, rawReply(reply, keepOpen));
    }
    QElapsedTimer elapsed;
    elapsed.start();
    f.pollNow();
    QVERIFY2(elapsed.elapsed() < kLoadedLatenessMs, qPrintable(QString::number(elapsed.elapsed())));
    QCOMPARE(f.sim.requests(eventlog::nvrlogPath()).size(), 1);
    QCOMPARE(f.dialog->pollState().lastPollTime(), ok ? eventlog::kStartTime : 0LL);
    QTEST(f.column(3), "logs");
    for (int r = 0; r < f.table()->rowCount(); ++r) {
        QTableWidgetItem* log = f.table()->item(r, 3);
        // The tool tip shows the same text, markup as text.
        QTextDocument tip;
        tip.setHtml(log->toolTip());
        QCOMPARE(Qt::mightBeRichText(log->toolTip()) ? tip.toPlainText() : log->toolTip(), log->text());
    }
}

void TestEventLogPoll::onlyEventsAboveTheLastMaximumAreAdded()
{
    EventLogFixture f;
    QVERIFY(f.simStarted);
    f.sim.addEvent(simEvent(55, 20));
    f.sim.addEvent(simEvent(56, 10));
    QCOMPARE(f.pollNow(), 2);
    f.sim.addEvent(simEvent(57, 5));
    f.clock += 20;
    QCOMPARE(f.pollNow(30), 1);
    QCOMPARE(f.column(3), (QStringList{"event 57", "event 56", "event 55"}));
    // After reset every event of the next reply counts again.
    f.dialog->reset();
    QCOMPARE(f.pollNow(), 3);
}

// Level colours; the 257th row pushes out the oldest; newest date first
// whatever order the rows came in.
void TestEventLogPoll::rowsColouredKeptAndSorted()
{
    EventLogFixture f;
    QVERIFY(f.simStarted);
    QByteArray body = "<max_seq_num>300</max_seq_num>\n";
    for (int k = 0; k < 257; ++k) {
        // Dates in a shuffled order: k * 7 mod 257 seconds after 10:00.
        const int second = (k * 7) % 257;
        const QByteArray date = QTime(10, 0).addSecs(second).toString("HH:mm:ss").toLatin1();
        body += eventXml(k + 1, "2026/12/14 " + date, "at " + QByteArray::number(second), k % 4);
    }
    f.sim.setEventLogBody(body);
    QCOMPARE(f.pollNow(), 256);
    QCOMPARE(f.table()->rowCount(), 256);
    const QStringList dates = f.column(2);
    QStringList sorted = dates;
    std::sort(sorted.begin(), sorted.end(), std::greater<QString>());
    QCOMPARE(dates, sorted);
    QCOMPARE(dates.first(), QStringLiteral("2026/12/14 10:04:16"));
    // The oldest of the 257 (10:00:00) is gone, the next oldest is last.
    QCOMPARE(dates.last(), QStringLiteral("2026/12/14 10:00:01"));
    const QColor expected[] = {Qt::black, QColor(255, 0, 0), QColor(0, 0, 255), Qt::black};
    for (int r = 0; r < f.table()->rowCount(); ++r) {
        const int second = f.table()->item(r, 3)->text().mid(3).toInt();
        const int k = [&] {
            for (int i = 0; i < 257; ++i)
                if ((i * 7) % 257 == second)
                    return i;
            return -1;
        }();
        for (int c = 0; c < 4; ++c)
            QCOMPARE(f.table()->item(r, c)->foreground().color(), expected[k % 4]);
    }
    QCOMPARE(f.table()->item(0, 0)->font().family(), QStringLiteral("Arial"));
    QCOMPARE(f.table()->item(0, 0)->font().pointSize(), 14);
}

// Disk error 8193 with seq 12 after 8192 with seq 10: the pop-out fields
// follow it though its row is not added (12 is not above the maximum 20).
void TestEventLogPoll::diskErrorFieldsFollowEvenWithoutARow()
{
    EventLogFixture f;
    QVERIFY(f.simStarted);
    f.sim.setMaxSeqNum(20);
    f.sim.addEvent(simEvent(10, 20, 1, 8192, "write failed"));
    f.pollNow();
    QCOMPARE(f.dialog->getRealPopoutSeq(), 10);
    f.sim.addEvent(simEvent(12, 5, 1, 8193, "storage\x01 full"));
    f.clock += 20;
    QCOMPARE(f.pollNow(), 0);
    QCOMPARE(f.dialog->getRealPopoutSeq(), 12);
    QCOMPARE(f.dialog->getDiskErrorEventID(), 8193);
    QCOMPARE(f.dialog->getDiskErrorMsg(), QStringLiteral("storage\x01 full"));
    QCOMPARE(f.table()->rowCount(), 1);
}

// Clear All empties the table and disables itself until a poll finds rows;
// Escape and Close report false and true; the keys go round the controls.
void TestEventLogPoll::buttonsAndKeys()
{
    EventLogFixture f;
    QVERIFY(f.simStarted);
    QVERIFY(f.root.activate());
    f.sim.addEvent(simEvent(1));
    QSignalSpy closed(f.dialog, &QFramedBox::dialogClosed);
    QSignalSpy cleared(f.dialog, &QEventNotificationDialog::clearAllEventLog);
    f.dialog->show();
    f.pollNow();
    Ui_QEventNotificationDialog* ui = f.form();
    QVERIFY(ui->pushButton_2->isEnabled() && ui->pushButton->isHidden());
    QTest::mouseClick(ui->pushButton_2, Qt::LeftButton);
    QCOMPARE(f.table()->rowCount(), 0);
    QVERIFY(!ui->pushButton_2->isEnabled());
    QCOMPARE(cleared.count(), 1);
    f.clock += 20;
    f.pollNow();  // nothing new: stays disabled
    QVERIFY(!ui->pushButton_2->isEnabled());
    // Left from Close skips the disabled Clear All.
    ui->pushButton_3->setFocus();
    sendKey(ui->pushButton_3, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), ui->buzzerCheckbox);
    sendKey(ui->buzzerCheckbox, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui->pushButton_3);

    f.sim.addEvent(simEvent(2));
    f.clock += 20;
    f.pollNow();
    QVERIFY(ui->pushButton_2->isEnabled());
    QList<QWidget*> visited;
    ui->buzzerCheckbox->setFocus();
    for (int k = 0; k < 4; ++k) {
        sendKey(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited, (QList<QWidget*>{ui->pushButton_2, ui->pushButton_3, f.table(), ui->buzzerCheckbox}));
    sendKey(ui->buzzerCheckbox, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.table());
    sendKey(ui->pushButton_3, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), ui->pushButton_2);
    // Enter presses the focused button like Space.
    ui->buzzerCheckbox->setFocus();
    const bool buzzer = f.dialog->isEventBuzzserEnabled();
    sendKey(ui->buzzerCheckbox, Qt::Key_Return);
    QCOMPARE(f.dialog->isEventBuzzserEnabled(), !buzzer);

    sendKey(f.table(), Qt::Key_A);
    QCOMPARE(closed.count(), 0);
    sendKey(f.table(), Qt::Key_Escape);
    ui->pushButton_3->click();
    QCOMPARE(closed.count(), 2);
    QCOMPARE(closed.at(0).at(0).toBool(), false);
    QCOMPARE(closed.at(1).at(0).toBool(), true);
}

// The thread polls at once and then every period while the dialog is
// hidden; its rows are added in the GUI thread and each poll that added
// rows counts once.
void TestEventLogPoll::pollerThreadPostsItsRows()
{
    pollEveryTenthOfASecond();
    EventLogFixture f;
    QVERIFY(f.simStarted);
    f.sim.addEvent(simEvent(1));
    f.sim.addEvent(simEvent(2));
    QEventSequenceNum poller;
    poller.setEventDialog(f.dialog);
    poller.startProcess();
    QTRY_COMPARE_WITH_TIMEOUT(f.table()->rowCount(), 2, kReadinessWaitMs);
    QCOMPARE(poller.newEventCount(), 1);
    QVERIFY(spansAsked(f.sim).first() == 30);
    // Shown: the thread leaves the polls to the GUI thread.
    f.dialog->show();
    QTest::qWait(150);
    const int polls = poller.pollCount();
    QTest::qWait(300);
    QCOMPARE(poller.pollCount(), polls);
    f.clock += 10;
    f.dialog->hide();
    f.sim.addEvent(simEvent(3));
    QTRY_COMPARE_WITH_TIMEOUT(f.table()->rowCount(), 3, kReadinessWaitMs);
    QCOMPARE(poller.takeNewEventCount(), 2);
    poller.stopProcess();
    QVERIFY(!poller.isRunning());
}

// A recorder that never answers: stopping the poller (logout, exit) ends
// the poll under way at once instead of after its budgets.
void TestEventLogPoll::stoppingThePollerAbortsAStalledPoll()
{
    EventLogFixture f;
    QVERIFY(f.simStarted);
    recsim::Fault stall;
    stall.stall = true;
    f.sim.addFault(recsim::Endpoint::NvrLog, stall);
    auto* poller = new QEventSequenceNum;
    poller->setEventDialog(f.dialog);
    poller->startProcess();
    QVERIFY(f.sim.waitForRequests(eventlog::nvrlogPath(), 1, kReadinessWaitMs));
    QElapsedTimer elapsed;
    elapsed.start();
    delete poller;
    // The end of the poll slice that sees the stop; the request's budget
    // alone would hold the poll 30 s.
    QVERIFY2(elapsed.elapsed() < CHttpTran::kSliceMs + kLoadedLatenessMs,
             qPrintable(QString::number(elapsed.elapsed())));
}

// Logout wipes the session's login values just as the poller's first poll
// starts: the poller was given the session's values when it started, so
// the wipe races with nothing (the thread checker's build runs this) and
// the request goes out with the credentials of its session. Ending the
// session aborts the poll under way at the end of its slice, not after its
// 30 s budget, and no other poll follows (it could only go out without
// credentials).
void TestEventLogPoll::logoutWipesTheLoginDuringAPollersRequest()
{
    pollEveryTenthOfASecond();
    EventLogFixture f;
    QVERIFY(f.simStarted);
    recsim::Fault stall;
    stall.stall = true;
    stall.times = 1;
    f.sim.addFault(recsim::Endpoint::NvrLog, stall);
    QEventSequenceNum poller;
    poller.setEventDialog(f.dialog);
    poller.startProcess();
    std::memset(szLoginUser, 0, sizeof szLoginUser);
    std::memset(szLoginPass, 0, sizeof szLoginPass);
    QVERIFY(f.sim.waitForRequests(eventlog::nvrlogPath(), 1, kReadinessWaitMs));
    QVERIFY(f.sim.requests(eventlog::nvrlogPath()).first().authorized);
    QElapsedTimer ended;
    ended.start();
    poller.endSession();
    QTRY_COMPARE_WITH_TIMEOUT(poller.pollCount(), 1, kReadinessWaitMs);
    QVERIFY2(ended.elapsed() < CHttpTran::kSliceMs + kLoadedLatenessMs, qPrintable(QString::number(ended.elapsed())));
    // Several poll periods later, still the one request.
    QTest::qWait(400);
    QCOMPARE(f.sim.requests(eventlog::nvrlogPath()).size(), 1);
    QCOMPARE(poller.pollCount(), 1);
    poller.stopProcess();
}

QTEST_MAIN(TestEventLogPoll)
#include "test_event_log_poll.moc"
