// The live view on a disk that takes 600 ms a sync, as a busy disk does:
// the layout, page and tile the window keeps, and the login it remembers,
// are saved beside the GUI thread, which keeps ticking; the settings file
// has the last values once the saves are done.
#include "LiveWindowFixture.h"

#include "core/AtomicFileTestHook.h"
#include "core/GuiThreadGapProbe.h"
#include "core/SettingsFileSaves.h"
#include "live/panels/HPanel.h"
#include "live/panels/HPanelButtons.h"
#include "live/panels/Ui_QMonitorHPanelClass.h"
#include "tests/support/TimerBounds.h"
#include "widgets/panel/QPanelButton_V2.h"

#include <QTest>

#include <unistd.h>

using livewindow::LiveWindowFixture;

namespace {

constexpr int kChannels = 16;
constexpr qint64 kGapBoundMs = kLoadedGuiGapMs;

// A save made on the GUI thread (two syncs) would hold it past the bound
// of a loaded machine.
void slowSync() { usleep(600 * 1000); }

struct SlowDisk {
    SlowDisk() { setBeforeFileSyncForTest(slowSync); }
    ~SlowDisk()
    {
        finishSettingsSaves();
        setBeforeFileSyncForTest(nullptr);
    }
};

void clickBar(int button) { QTest::mouseClick(hPanel->form()->button(button), Qt::LeftButton); }

}  // namespace

class TestLiveSlowDisk : public QObject {
    Q_OBJECT
private slots:
    void layoutChangesWaitForNoDisk_data();
    void layoutChangesWaitForNoDisk();
    void loginWaitsForNoDisk();
};

void TestLiveSlowDisk::layoutChangesWaitForNoDisk_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("tiles");
    QTest::addColumn<QByteArray>("storedLayout");
    QTest::newRow("16 to 1 tile") << int(OneChannelButton) << 1 << QByteArray("0");
    QTest::newRow("16 to 4 tiles") << int(OneChannelButton + 1) << 4 << QByteArray("1");
}

// The first change after the login (the soak's 1 -> 4 tiles is its
// second), then the change back: every save of each made beside the GUI
// thread.
void TestLiveSlowDisk::layoutChangesWaitForNoDisk()
{
    QFETCH(int, button);
    QFETCH(int, tiles);
    QFETCH(QByteArray, storedLayout);
    LiveWindowFixture f(kChannels);
    QVERIFY(f.login());
    QVERIFY(f.everyTileShowsPictures(kChannels));
    SlowDisk disk;
    for (int step = 0; step < 2; ++step) {
        const int pressed = step == 0 ? button : int(SixteenChannelsButton);
        const int shown = step == 0 ? tiles : kChannels;
        GuiThreadGapProbe probe;
        probe.start();
        clickBar(pressed);
        QVERIFY(QTest::qWaitFor([&] { return f.window->currentLayoutTiles() == shown; }, 5000));
        QVERIFY(f.everyTileShowsPictures(shown));
        probe.stop();
        QVERIFY2(probe.longestGapMs() < kGapBoundMs, qPrintable(QString::number(probe.longestGapMs())));
        if (step == 0) {
            QCOMPARE(LiveWindowFixture::setting(nullptr, "video_window_layout"), storedLayout);
            finishSettingsSaves();
            QCOMPARE(LiveWindowFixture::setting(nullptr, "video_window_layout"), storedLayout);
        }
    }
}

// A second login (the secret key for the password exists by then) saves
// the login it remembers beside the GUI thread; the page offers it again
// after a logout.
void TestLiveSlowDisk::loginWaitsForNoDisk()
{
    LiveWindowFixture f(kChannels);
    QVERIFY(f.login());
    clickBar(LogoutButton);
    QVERIFY(QTest::qWaitFor([&] { return f.page.page->isVisible(); }, 10000));
    SlowDisk disk;
    GuiThreadGapProbe probe;
    probe.start();
    QVERIFY(f.login());
    probe.stop();
    QVERIFY2(probe.longestGapMs() < kGapBoundMs, qPrintable(QString::number(probe.longestGapMs())));
    finishSettingsSaves();
    QCOMPARE(LiveWindowFixture::setting(nullptr, "port"), QByteArray::number(f.sim.port()));
}

QTEST_MAIN(TestLiveSlowDisk)
#include "test_live_slow_disk.moc"
