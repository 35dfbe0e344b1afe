// The control bar's event signals over the session's real event poller and
// the recorder simulator: a new event makes the event button blink and
// beep, not while the event dialog is open, which the bar's checks refresh
// from the GUI thread; a newer disk error pops the warning box up once and
// only replaces its text while it is open; its ticked box opens the dialog.
#include "EventBarFixture.h"

#include "tests/support/TimerBounds.h"
#include "widgets/boxes/QMyMessageBox2.h"
#include "widgets/boxes/QMyMessageBox2Ui.h"

#include <QLabel>
#include <QTableWidget>
#include <QtTest>

using controlbar::blinkStates;
using eventlog::EventBarFixture;
using eventlog::simEvent;

class TestEventBar : public QObject {
    Q_OBJECT
private slots:
    void newEventBlinksAndBeeps();
    void diskErrorPopsUpOnce();
};

void TestEventBar::newEventBlinksAndBeeps()
{
    controlbar::barTimersExpireOnlyByTheTest();
    EventBarFixture f;
    QVERIFY(f.simStarted);
    controlbar::ControlBarFixture& bar = *f.bar;
    f.sim.addEvent(simEvent(1));
    QVERIFY(f.pollerPolled(1));
    QTRY_COMPARE_WITH_TIMEOUT(eventSeq->newEventCount(), 1, kReadinessWaitMs);
    QCOMPARE(f.dialog()->form()->tableWidget->rowCount(), 1);
    hPanel->checkEventLog();
    QCOMPARE(blinkStates(bar, 4), (QList<bool>{true, false, true, false, true}));
    QCOMPARE(bar.beeps, 2);

    // Open: the bar's checks poll from the GUI thread; blinking goes on,
    // beeping does not.
    bar.click(AlarmButton);
    QVERIFY(f.dialog()->isVisible());
    const int asked = f.sim.requests(eventlog::nvrlogPath()).size();
    f.sim.addEvent(simEvent(2, 1));
    // (A poll of the thread that began before the dialog opened answers for
    // the GUI thread's while it runs.)
    QTRY_VERIFY_WITH_TIMEOUT((hPanel->checkEventLog(), f.sim.requests(eventlog::nvrlogPath()).size() > asked),
                             kReadinessWaitMs);
    // The request runs beside the GUI thread; its rows come with its end.
    QTRY_COMPARE_WITH_TIMEOUT(f.dialog()->form()->tableWidget->rowCount(), 2, kReadinessWaitMs);
    const int beeps = bar.beeps;
    QCOMPARE(blinkStates(bar, 3).size(), 4);
    QCOMPARE(bar.beeps, beeps);
    emit f.dialog()->dialogClosed(true);
    QVERIFY(!hPanel->hasNewEvent() && !hPanel->isEventTimerActive() && bar.shown(AlarmButton));
}

void TestEventBar::diskErrorPopsUpOnce()
{
    EventBarFixture f;
    QVERIFY(f.simStarted);
    mainWin->monitorSetting.bPopOutDialog = true;
    QMyMessageBox2* box = hPanel->diskErrorBox();
    f.sim.addEvent(simEvent(12, 5, 1, 8193, "HDD 1 full"));
    QVERIFY(f.pollerPolled(1));
    QTRY_COMPARE_WITH_TIMEOUT(eventSeq->newEventCount(), 1, kReadinessWaitMs);
    QCOMPARE(f.dialog()->getRealPopoutSeq(), 12);
    hPanel->checkEventLog();
    QVERIFY(box->isVisible());
    QCOMPARE(box->form()->textLabel_1->text(), QStringLiteral("Recording stopped due to storage full."));
    QCOMPARE(f.dialog()->getLastPopoutSeq(), 12);
    // Seen once: the next check does not pop it up again.
    hPanel->checkEventLog();
    QCOMPARE(f.dialog()->getLastPopoutSeq(), 12);

    // A second error while the box is open: only its text changes.
    f.sim.addEvent(simEvent(13, 1, 1, 8192, "write failed"));
    QTRY_COMPARE_WITH_TIMEOUT(f.dialog()->getRealPopoutSeq(), 13, kReadinessWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(eventSeq->newEventCount() > 0, kReadinessWaitMs);
    hPanel->checkEventLog();
    QVERIFY(box->isVisible());
    QCOMPARE(box->form()->textLabel_1->text(), QStringLiteral("Failed to write recording data on the disk."));

    // Closed with its box ticked: the event dialog opens with both rows.
    box->setShowCheckBoxEnabled(true);
    emit box->dialogClosed(true);
    QVERIFY(box->isHidden());
    QVERIFY(f.dialog()->isVisible());
    QCOMPARE(f.dialog()->form()->tableWidget->rowCount(), 2);
}

QTEST_MAIN(TestEventBar)
#include "test_event_bar.moc"
