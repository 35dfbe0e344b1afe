// The monitor dialogs' F5 window and the processor-load governor's ticks at
// their real lengths: 2 s for five F5 presses; the governor's first tick
// 10 s after the login, 5 s after a tick that changed a stream, 10 s after
// one that changed nothing.
#include "MonitorDialogsFixture.h"
#include "tests/live/window/LiveWindowFixture.h"

#include "core/TimeFunctions.h"
#include "tests/support/TimerBounds.h"
#include "tests/support/TimerExpiries.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

using livewindow::LiveWindowFixture;
using monitordialogs::MonitorDialogsFixture;

namespace {

void pressF5(QWidget* on, int times)
{
    for (int k = 0; k < times; ++k)
        sendKey(on, Qt::Key_F5);
}

}  // namespace

class TestMonitorDialogsSlow : public QObject {
    Q_OBJECT
private slots:
    void profileKeysWithinTwoSeconds();
    void governorTicksAtTheirRealIntervals();
};

// Presses spread over a fraction of the window count; four, then the
// window's end (2 s after the first, never sooner, late only by what a
// loaded machine makes it), and the next press counts as the first.
void TestMonitorDialogsSlow::profileKeysWithinTwoSeconds()
{
    MonitorDialogsFixture f;
    QVERIFY(f.open(f.options));
    QSignalSpy profile(f.options, &QMonitorSettingsDialog::showProfileSignal);
    QWidget* ok = f.optUi()->okButton;
    for (int k = 0; k < 5; ++k) {
        if (k > 0)
            QTest::qWait(100);
        pressF5(ok, 1);
    }
    QCOMPARE(profile.count(), 1);

    // The window's timer: the dialog's only one.
    const QList<QTimer*> timers = f.options->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(timers.size(), 1);
    QElapsedTimer clock;
    clock.start();
    TimerExpiries window(timers.first(), clock);
    const qint64 startedAfter = clock.elapsed();
    pressF5(ok, 1);
    const qint64 startedBefore = clock.elapsed();
    pressF5(ok, 3);
    QTRY_VERIFY_WITH_TIMEOUT(!window.expiries().isEmpty(), kReadinessWaitMs);
    const QString faults = window.lengthFaults(2000, startedAfter, startedBefore);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    pressF5(ok, 1);
    QCOMPARE(profile.count(), 1);
    pressF5(ok, 4);
    QCOMPARE(profile.count(), 2);
}

// Each tick of the governor restarts its timer with the next interval: the
// first tick when the login armed it, 5 s after a tick that changed a
// stream, 10 s after one that changed nothing. Each no sooner than its
// interval after the one before, late only by what a loaded machine makes
// it.
void TestMonitorDialogsSlow::governorTicksAtTheirRealIntervals()
{
    LiveWindowFixture f(4, true, 1);
    QVERIFY(f.login());
    MainWin* w = f.window;
    QVERIFY(w->cpuTimer->isActive());
    QCOMPARE(w->cpuTimer->interval(), 10000);
    QElapsedTimer clock;
    clock.start();
    TimerExpiries ticks(w->cpuTimer, clock);
    // Armed at the end of the live view's part of the login (what is left
    // of the login after it may take long on a loaded machine): the first
    // tick is due firstIn from here.
    const qint64 armedAfter = clock.elapsed();
    const int firstIn = w->cpuTimer->remainingTime();
    const qint64 armedBefore = clock.elapsed();
    QVERIFY2(firstIn > 10000 - kLoadedLatenessMs, qPrintable(QString::number(firstIn)));
    // Process times that grow fast until told otherwise.
    auto busy = std::make_shared<std::atomic<bool>>(true);
    auto total = std::make_shared<std::atomic<unsigned long long>>(0);
    w->cpuGovernor = CpuLoadGovernor(
        CpuLoadGovernor::Machine{[busy, total]() -> std::optional<std::string> {
                                     const unsigned long long now = *total += busy->load() ? 1000000 : 0;
                                     return "1 (pomix) S 1 1 1 0 -1 0 0 0 0 0 " + std::to_string(now) + " 0 0\n";
                                 },
                                 100, 1});
    w->cpuGovernor.restart(GetTimerMS());

    // The first tick slows one stream: 5 s to the next.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.expiries().size() >= 1, kReadinessWaitMs);
    QCOMPARE(w->cpuTimer->interval(), 5000);
    busy->store(false);
    // Idle: the slowed stream speeds up (5 s again), then nothing is left.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.expiries().size() >= 2, kReadinessWaitMs);
    QCOMPARE(w->cpuTimer->interval(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.expiries().size() >= 3, kReadinessWaitMs);
    QCOMPARE(w->cpuTimer->interval(), 10000);
    const QString faults = ticks.restartedLengthFaults({firstIn, 5000, 5000}, armedAfter, armedBefore);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

QTEST_MAIN(TestMonitorDialogsSlow)
#include "test_monitor_dialogs_slow.moc"
