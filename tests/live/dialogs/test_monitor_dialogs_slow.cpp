// The monitor dialogs' F5 window and the processor-load governor's ticks at
// their real lengths: 2 s for five F5 presses; the governor's first tick
// 10 s after the login, 5 s after a tick that changed a stream, 10 s after
// one that changed nothing.
#include "MonitorDialogsFixture.h"
#include "tests/live/window/LiveWindowFixture.h"

#include "core/TimeFunctions.h"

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

// The next timeout of timer; the time waited, -1 when none came in limitMs.
qint64 waitForTick(QTimer* timer, int limitMs)
{
    QSignalSpy tick(timer, &QTimer::timeout);
    QElapsedTimer clock;
    clock.start();
    return tick.wait(limitMs) ? clock.elapsed() : -1;
}

}  // namespace

class TestMonitorDialogsSlow : public QObject {
    Q_OBJECT
private slots:
    void profileKeysWithinTwoSeconds();
    void governorTicksAtTheirRealIntervals();
};

// Presses spread over 1.6 s count; four and a pause of more than 2 s from
// the first start afresh.
void TestMonitorDialogsSlow::profileKeysWithinTwoSeconds()
{
    MonitorDialogsFixture f;
    QVERIFY(f.open(f.options));
    QSignalSpy profile(f.options, &QMonitorSettingsDialog::showProfileSignal);
    QWidget* ok = f.optUi()->okButton;
    for (int k = 0; k < 5; ++k) {
        if (k > 0)
            QTest::qWait(400);
        pressF5(ok, 1);
    }
    QCOMPARE(profile.count(), 1);
    pressF5(ok, 4);
    QTest::qWait(2200);
    pressF5(ok, 1);
    QCOMPARE(profile.count(), 1);
    pressF5(ok, 4);
    QCOMPARE(profile.count(), 2);
}

void TestMonitorDialogsSlow::governorTicksAtTheirRealIntervals()
{
    LiveWindowFixture f(4, true, 1);
    QVERIFY(f.login());
    MainWin* w = f.window;
    QVERIFY(w->cpuTimer->isActive());
    QCOMPARE(w->cpuTimer->interval(), 10000);
    // Armed at the end of the live view's part of the login.
    const int firstIn = w->cpuTimer->remainingTime();
    QVERIFY2(firstIn > 8000, qPrintable(QString::number(firstIn)));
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

    // The first tick, 10 s after the login, slows one stream: 5 s to the next.
    qint64 waited = waitForTick(w->cpuTimer, 12000);
    QVERIFY2(waited >= firstIn - 100, qPrintable(QString::number(waited)));
    QCOMPARE(w->cpuTimer->interval(), 5000);
    busy->store(false);
    // Idle: the slowed stream speeds up (5 s again), then nothing is left.
    waited = waitForTick(w->cpuTimer, 7000);
    QVERIFY2(waited >= 4900, qPrintable(QString::number(waited)));
    QCOMPARE(w->cpuTimer->interval(), 5000);
    waited = waitForTick(w->cpuTimer, 7000);
    QVERIFY2(waited >= 4900, qPrintable(QString::number(waited)));
    QCOMPARE(w->cpuTimer->interval(), 10000);
}

QTEST_MAIN(TestMonitorDialogsSlow)
#include "test_monitor_dialogs_slow.moc"
