// The event log's timers at their real values against the recorder
// simulator: the poll period, the request, header-line and body budgets,
// and the bar's blink over a real poller.
#include "EventBarFixture.h"
#include "tests/support/TimerBounds.h"

#include <QElapsedTimer>
#include <QTableWidget>
#include <QtTest>

using eventlog::EventBarFixture;
using eventlog::EventLogFixture;
using eventlog::simEvent;
using eventlog::spansAsked;

namespace {

recsim::Fault heldReply(const QByteArray& bytes)
{
    recsim::Fault fault;
    fault.rawReply = bytes;
    fault.keepOpen = true;
    fault.times = 1;
    return fault;
}

// A GUI poll's length in milliseconds.
qint64 timedPoll(EventLogFixture& f)
{
    QElapsedTimer elapsed;
    elapsed.start();
    f.pollNow();
    return elapsed.elapsed();
}

// A wait of its real length: never shorter than earliest, and at most
// kLoadedLatenessMs later than the latest a quiet machine takes.
bool within(qint64 ms, qint64 earliest, qint64 quietLatest)
{
    return ms >= earliest && ms < quietLatest + kLoadedLatenessMs;
}

// A request's budget of budgetMs counted in 250 ms waits: never shorter
// than earliest; each of its waits may end late on a loaded machine.
bool withinBudget(qint64 ms, qint64 earliest, qint64 quietLatest, qint64 budgetMs)
{
    return within(ms, earliest, quietLatest + slicedBudgetLatenessMs(budgetMs));
}

}  // namespace

class TestEventLogSlow : public QObject {
    Q_OBJECT
private slots:
    void pollPeriod();
    void requestBudget();
    void headerLineBudget();
    void bodyBudget();
    void replyLimit();
    void barBlinksOverTheRealPoller();
};

// The first poll at once with 30 s, the next about 20 s after it with the
// seconds between them.
void TestEventLogSlow::pollPeriod()
{
    EventLogFixture f;
    QVERIFY(f.simStarted);
    setEventLogClockForTest(nullptr);
    QEventSequenceNum poller;
    poller.setEventDialog(f.dialog);
    poller.startProcess();
    QVERIFY(f.sim.waitForRequests(eventlog::nvrlogPath(), 2, 30000));
    poller.stopProcess();
    const QList<recsim::LoggedRequest> requests = f.sim.requests(eventlog::nvrlogPath());
    const qint64 gap = requests.at(1).msecs - requests.at(0).msecs;
    QVERIFY2(within(gap, 19900, 22000), qPrintable(QString::number(gap)));
    const QList<int> spans = spansAsked(f.sim);
    QCOMPARE(spans.first(), 30);
    QVERIFY2(spans.at(1) == 20 || spans.at(1) == 21, qPrintable(QString::number(spans.at(1))));
}

// A recorder that takes the request and never answers: 30 s.
void TestEventLogSlow::requestBudget()
{
    EventLogFixture f;
    QVERIFY(f.simStarted);
    recsim::Fault stall;
    stall.stall = true;
    f.sim.addFault(recsim::Endpoint::NvrLog, stall);
    const qint64 ms = timedPoll(f);
    QVERIFY2(withinBudget(ms, 29000, 33000, 30000), qPrintable(QString::number(ms)));
    QCOMPARE(f.dialog->pollState().lastPollTime(), 0LL);
}

// A header that stops: 3 s, and no body is waited for.
void TestEventLogSlow::headerLineBudget()
{
    EventLogFixture f;
    QVERIFY(f.simStarted);
    f.sim.addFault(recsim::Endpoint::NvrLog, heldReply("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n"));
    const qint64 ms = timedPoll(f);
    QVERIFY2(withinBudget(ms, 2750, 4500, 3000), qPrintable(QString::number(ms)));
    QCOMPARE(f.table()->rowCount(), 0);
}

// A kept-alive reply without Content-Length: the body is read until the
// recorder stays quiet for 30 s; the complete event counts.
void TestEventLogSlow::bodyBudget()
{
    EventLogFixture f;
    QVERIFY(f.simStarted);
    f.sim.addFault(recsim::Endpoint::NvrLog,
                   heldReply("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n\r\n<max_seq_num>2</max_seq_num>\n"
                             "<info><event_ID>1</event_ID><type>Motion</type><camera>1</camera><level>2</level>"
                             "<date_time>2026/12/14 10:00:00</date_time><msg>whole</msg><seq_num>1</seq_num></info>\n"
                             "<info><event_ID>1</event_ID><type>Mo"));
    const qint64 ms = timedPoll(f);
    QVERIFY2(withinBudget(ms, 29000, 33000, 30000), qPrintable(QString::number(ms)));
    QCOMPARE(f.column(3), QStringList{"whole"});
}

// A recorder that trickles its body a byte at a time, never quiet for long:
// the whole reply is cut at 60 s; what came whole by then counts.
void TestEventLogSlow::replyLimit()
{
    EventLogFixture f;
    QVERIFY(f.simStarted);
    QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n\r\n<info><event_ID>1</event_ID><type>T</type>"
                       "<camera>1</camera><level>2</level><date_time>2026/12/14 10:00:00</date_time><msg>early</msg>"
                       "<seq_num>1</seq_num></info>\n";
    reply += QByteArray(4000, ' ');
    recsim::Fault trickle = heldReply(reply);
    trickle.pieceSize = 1;
    trickle.pieceDelayMs = 20;
    f.sim.addFault(recsim::Endpoint::NvrLog, trickle);
    const qint64 ms = timedPoll(f);
    QVERIFY2(within(ms, 59500, 62000), qPrintable(QString::number(ms)));
    QCOMPARE(f.column(3), QStringList{"early"});
}

// After a new event the button is shown 2 s and hidden 1 s in turn, with a
// beep at each hide (measured on the event timer's expiries).
void TestEventLogSlow::barBlinksOverTheRealPoller()
{
    EventBarFixture f(false);
    QVERIFY(f.simStarted);
    f.sim.addEvent(simEvent(1, 1));
    QVERIFY(f.pollerPolled(1));
    QTRY_COMPARE_WITH_TIMEOUT(eventSeq->newEventCount(), 1, kReadinessWaitMs);
    const QString faults = controlbar::realBlinkFaults(*f.bar);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

QTEST_MAIN(TestEventLogSlow)
#include "test_event_log_slow.moc"
