// The processor-load governor in a live session against the recorder
// simulator: it rests while the live view is hidden behind the playback
// screen and acts again on the live view's streams once it is back. The
// process times are made up so that the load is always far too high.
#include "LiveWindowFixture.h"

#include "core/TimeFunctions.h"
#include "live/model/CpuLoadGovernor.h"
#include "live/panels/HPanel.h"
#include "playback/window/PlaybackWin.h"

#include <QtTest>

#include <memory>

using livewindow::LiveWindowFixture;

namespace {

// Every reading adds 1000 s of processor time: any interval is overloaded.
CpuLoadGovernor alwaysOverloaded()
{
    auto readings = std::make_shared<unsigned long long>(0);
    CpuLoadGovernor::StatLineSource source = [readings]() -> std::optional<std::string> {
        *readings += 100000;
        return "4242 (pomix) S 1 4242 4242 0 -1 4194560 2000 0 0 0 " + std::to_string(*readings)
            + " 0 0 0 20 0 9 0 100 1000000 300 18446744073709551615\n";
    };
    return CpuLoadGovernor(CpuLoadGovernor::Machine{source, 100, 1});
}

int slowedStreams(const MainWin* w)
{
    int slowed = 0;
    for (const QPointer<QHttpMonitorStream>& stream : w->monitorStream)
        slowed += stream && stream->fpsLevel() > 0 ? 1 : 0;
    return slowed;
}

void barButton(int index) { emit hPanel->controlHPanelButtonReleased(index, false, false); }

}  // namespace

class TestLiveCpuGovernor : public QObject {
    Q_OBJECT
private slots:
    void restsWhileTheLiveViewIsHidden()
    {
        LiveWindowFixture f(4, true, 1);
        QVERIFY(f.login());
        MainWin* w = f.window;
        QVERIFY(f.everyTileShowsPictures(4));
        w->cpuGovernor = alwaysOverloaded();
        w->cpuGovernor.restart(GetTimerMS());

        barButton(1);  // the playback screen
        QVERIFY(playbackWin && playbackWin->isVisible());
        QVERIFY(w->isHidden());
        for (int tick = 0; tick < 3; ++tick) {
            QTest::qWait(20);
            w->cpuTimeout();
        }
        QCOMPARE(slowedStreams(w), 0);
        QVERIFY(w->cpuTimer->isActive());

        barButton(0);  // back to the live view
        QVERIFY(w->isVisible());
        QTest::qWait(20);
        w->cpuTimeout();
        QCOMPARE(slowedStreams(w), 1);
    }
};

QTEST_MAIN(TestLiveCpuGovernor)
#include "test_live_cpu_governor.moc"
