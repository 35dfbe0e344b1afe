// The shown event dialog's poll made beside the GUI thread, against a
// recorder simulator that stalls, trickles or floods: the GUI thread keeps
// ticking and answering keys while the request runs, the rows that come are
// those the reply holds, and closing the dialog abandons the request.
#include "EventLogFixture.h"
#include "core/ThreadHandOver.h"

#include "core/GuiThreadGapProbe.h"
#include "live/events/EventLogTimersTestHook.h"
#include "tests/support/HeldAnswer.h"
#include "tests/support/SimRequestWait.h"
#include "tests/support/TimerBounds.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

using eventlog::EventLogFixture;

namespace {

constexpr char kHead[] = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n";
QByteArray eventXml(int seq, const QByteArray& msg)
{
    return "<info>\n<event_ID>1</event_ID><type>Motion</type>\n<camera>2</camera><level>2</level>\n"
           "<date_time>2026/12/14 10:00:"
        + QByteArray::number(seq % 60).rightJustified(2, '0') + "</date_time>\n<msg>" + msg + "</msg>\n<seq_num>"
        + QByteArray::number(seq) + "</seq_num>\n</info>\n";
}

// The budgets shortened, so that a stalled request fails in a second or two.
EventLogTimers shortBudgets()
{
    EventLogTimers timers;
    timers.requestBudgetMs = 1500;
    timers.headerLineBudgetMs = 1500;
    timers.bodyBudgetMs = 1500;
    timers.replyLimitMs = 8000;
    return timers;
}

// The recorder never answers the next event-log request.
recsim::Fault stallOnce()
{
    recsim::Fault stall;
    stall.stall = true;
    stall.times = 1;
    return stall;
}

// Posts Tab to the focused control, as a key typed during the poll would
// come, and waits for the focus to move on (at most the wait of a check
// made while an answer is held).
bool keyAnswered(QWidget* from)
{
    from->setFocus();
    QCoreApplication::postEvent(from, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    QCoreApplication::postEvent(from, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier));
    QElapsedTimer waited;
    waited.start();
    while (QApplication::focusWidget() == from && waited.elapsed() < kDuringHoldWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return QApplication::focusWidget() != from;
}

}  // namespace

class TestEventLogGuiPoll : public QObject {
    Q_OBJECT
private slots:
    void requestRunsBesideTheGuiThread_data();
    void requestRunsBesideTheGuiThread();
    void closingAbandonsTheRequest();
    void logoutWipesTheLoginDuringARequest();
};

void TestEventLogGuiPoll::requestRunsBesideTheGuiThread_data()
{
    QTest::addColumn<QByteArray>("reply");  // empty: the recorder never answers
    QTest::addColumn<int>("pieceDelayMs");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("topLog");
    QTest::addColumn<bool>("succeeds");

    QTest::newRow("stall") << QByteArray() << 0 << 0 << QString() << false;
    QTest::newRow("trickle") << QByteArray(kHead + eventXml(1, "first") + eventXml(2, "second")) << 15 << 2
                             << QString("second") << true;
    QTest::newRow("a megabyte of junk") << QByteArray(kHead) + QByteArray("<max_seq_num>").repeated(80000)
            + QByteArray("<info>").repeated(5000)
                                        << 0 << 0 << QString() << true;
    QByteArray many = "<max_seq_num>99999</max_seq_num>\n";
    int seq = 0;
    while (many.size() < (1 << 20) - 300) {
        ++seq;
        many += eventXml(seq, "event " + QByteArray::number(seq));
    }
    // Every event with the same few dates: the table keeps 256 of them.
    QTest::newRow("a megabyte of events") << QByteArray(kHead + many) << 0 << 256 << QString() << true;
}

void TestEventLogGuiPoll::requestRunsBesideTheGuiThread()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, pieceDelayMs);
    EventLogFixture f;
    QVERIFY(f.simStarted);
    QVERIFY(f.root.activate());
    EventLogTimers timers = shortBudgets();
    recsim::Fault fault;
    fault.times = 1;
    if (reply.isEmpty()) {
        // The stall lasts the request's budget: the hold, so that the key
        // below is answered while it runs.
        fault.stall = true;
        timers.requestBudgetMs = kHeldAnswerMs;
        timers.replyLimitMs = timers.requestBudgetMs + timers.bodyBudgetMs;
    } else {
        fault.rawReply = reply;
        fault.pieceSize = pieceDelayMs > 0 ? 8 : 0;
        fault.pieceDelayMs = pieceDelayMs;
    }
    setEventLogTimersForTest(timers);
    f.sim.addFault(recsim::Endpoint::NvrLog, fault);
    f.dialog->show();
    GuiThreadGapProbe probe;
    probe.start();
    QSignalSpy finished(f.dialog, &QEventNotificationDialog::guiPollFinished);
    QVERIFY(f.dialog->updateEventLog(-1, false));
    QVERIFY(f.dialog->guiPollUnderWay());
    // A second start while one runs is ignored.
    QVERIFY(!f.dialog->updateEventLog(-1, false));
    QVERIFY(requestsArrive(f.sim, eventlog::nvrlogPath(), 1, kReadinessWaitMs));
    if (reply.isEmpty() || pieceDelayMs > 0) {
        QVERIFY(f.dialog->guiPollUnderWay());
        QVERIFY(keyAnswered(f.form()->buzzerCheckbox));
        if (reply.isEmpty())
            QVERIFY(f.dialog->guiPollUnderWay());
    }
    QVERIFY(finished.wait(kReadinessWaitMs) || !finished.isEmpty());
    probe.stop();
    // The thread checker slows the GUI thread's own work many times over:
    // the gap is held to its bound in the plain builds, the checker's build
    // looks for races.
#ifndef POMIX_THREAD_CHECKER
    // Longest the GUI thread may go without a tick.
    constexpr qint64 kLongestGapMs = kLoadedGuiGapMs;
    QVERIFY2(probe.longestGapMs() < kLongestGapMs, qPrintable(QString::number(probe.longestGapMs())));
#endif
    QTEST(finished.first().at(0).toInt(), "rows");
    QTEST(f.table()->rowCount(), "rows");
    QFETCH(QString, topLog);
    if (!topLog.isEmpty())
        QCOMPARE(f.column(3).first(), topLog);
    QTEST(f.dialog->pollState().lastPollTime() != 0, "succeeds");
    QCOMPARE(f.sim.requests(eventlog::nvrlogPath()).size(), 1);
}

// Closing the dialog during a stalled request: at once nothing is under
// way, the request ends within a second, and its reply changes nothing, so
// the next poll asks for the same span and shows the events.
void TestEventLogGuiPoll::closingAbandonsTheRequest()
{
    EventLogFixture f;
    QVERIFY(f.simStarted);
    f.sim.addFault(recsim::Endpoint::NvrLog, stallOnce());
    f.sim.addEvent(eventlog::simEvent(1));
    f.dialog->show();
    QVERIFY(f.dialog->updateEventLog(-1, false));
    QVERIFY(f.sim.waitForRequests(eventlog::nvrlogPath(), 1, 5000));
    QSignalSpy finished(f.dialog, &QEventNotificationDialog::guiPollFinished);
    f.dialog->hide();  // as the control bar closes it
    QVERIFY(!f.dialog->guiPollUnderWay());
    QCOMPARE(finished.count(), 1);
    // The request ends within a second of its abort flag; the machine may
    // hold the thread up by the loaded-machine lateness on top.
    QElapsedTimer ended;
    ended.start();
    while (!f.dialog->guiPollThreadEnded() && ended.elapsed() < kReadinessWaitMs)
        QTest::qWait(20);
    QVERIFY2(f.dialog->guiPollThreadEnded() && ended.elapsed() < 1000 + kLoadedLatenessMs,
             qPrintable(QString::number(ended.elapsed())));
    QCOMPARE(f.table()->rowCount(), 0);
    f.dialog->show();
    QCOMPARE(f.pollNow(), 1);
    QCOMPARE(eventlog::spansAsked(f.sim), (QList<int>{30, 30}));
}

// Logout wipes the session's login values just after a poll started, then
// closes the dialog: the request was given its own copy, so the wipe races
// with nothing (the thread checker's build runs this), and it went out with
// the credentials of the session that started it.
void TestEventLogGuiPoll::logoutWipesTheLoginDuringARequest()
{
    EventLogFixture f;
    QVERIFY(f.simStarted);
    f.sim.addFault(recsim::Endpoint::NvrLog, stallOnce());
    f.dialog->show();
    QVERIFY(f.dialog->updateEventLog(-1, false));
    std::memset(szLoginUser, 0, sizeof szLoginUser);
    std::memset(szLoginPass, 0, sizeof szLoginPass);
    QVERIFY(f.sim.waitForRequests(eventlog::nvrlogPath(), 1, 5000));
    f.dialog->hide();
    QTRY_VERIFY_WITH_TIMEOUT(f.dialog->guiPollThreadEnded(), kReadinessWaitMs);
    const QList<recsim::LoggedRequest> asked = f.sim.requests(eventlog::nvrlogPath());
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().authorized);
}

QTEST_MAIN(TestEventLogGuiPoll)
#include "test_event_log_gui_poll.moc"
