// The control bar of a session logged in to the recorder simulator: its
// buttons and page list drive the live window, and the bar follows the
// window's layout, pages, sequential mode and the switch to playback.
#include "tests/live/window/LiveWindowFixture.h"

#include "core/SessionGlobals.h"
#include "live/panels/Ui_QMonitorHPanelClass.h"
#include "widgets/panel/QPanelButton_V2.h"
#include "widgets/panel/QPanelComboBox.h"

#include <QtTest>

using livewindow::LiveWindowFixture;
using livewindow::tileChannels;

namespace {

QPanelButton_V2* barButton(int index) { return hPanel->form()->button(index); }
void clickBar(int index) { QTest::mouseClick(barButton(index), Qt::LeftButton); }

QStringList pageItems()
{
    QStringList items;
    const QPanelComboBox* combo = hPanel->form()->pageComboBox();
    for (int k = 0; k < combo->count(); ++k)
        items << combo->itemText(k);
    return items;
}

}  // namespace

class TestControlBarLive : public QObject {
    Q_OBJECT
private slots:
    void barDrivesTheLiveWindow();
};

void TestControlBarLive::barDrivesTheLiveWindow()
{
    LiveWindowFixture f(16, true, 6);
    QVERIFY(f.login());
    MainWin* w = f.window;
    QVERIFY(hPanel->isVisible());
    QVERIFY(barButton(OneChannelButton + 6)->isChecked());
    QCOMPARE(pageItems(), (QStringList{"1", "2"}));

    // The 4-tile layout from its button: four pages, the first shown.
    clickBar(OneChannelButton + 1);
    QCOMPARE(w->monitorSetting.nVideoWinLayout, 1);
    QVERIFY(barButton(OneChannelButton + 1)->isChecked() && !barButton(OneChannelButton + 6)->isChecked());
    QCOMPARE(pageItems(), (QStringList{"1", "2", "3", "4"}));

    // The third page from the list: channels 8 to 11, decoding.
    emit hPanel->form()->pageComboBox()->activated(2);
    QCOMPARE(w->monitorSetting.nSelectedPage[1], 2);
    QCOMPARE(tileChannels(w), (QList<int>{8, 9, 10, 11}));
    QVERIFY(f.everyTileShowsPictures(4));
    QVERIFY(livewindow::streamChannels(f.sim).contains(11));
    QCOMPARE(hPanel->form()->pageComboBox()->currentIndex(), 2);

    clickBar(SequentialModeButton);
    QVERIFY(w->monitorSetting.bAutoSwitch);
    QVERIFY(barButton(SequentialModeButton)->isChecked());
    clickBar(SequentialModeButton);
    QVERIFY(!w->monitorSetting.bAutoSwitch);

    // To playback and back: the bar changes its look with the screen.
    clickBar(PlaybackModeButton);
    QCOMPARE(nCurrentMode.load(), 1);
    QVERIFY(!w->isVisible());
    QVERIFY(barButton(PlaybackModeButton)->isChecked());
    clickBar(MonitorButton);
    QCOMPARE(nCurrentMode.load(), 0);
    QVERIFY(w->isVisible());
    hPanel->updatePanel();
    QVERIFY(barButton(MonitorButton)->isChecked() && !barButton(PlaybackModeButton)->isChecked());
    QVERIFY(barButton(OneChannelButton + 1)->isChecked() && barButton(SysSettingButton)->isVisible());
}

QTEST_MAIN(TestControlBarLive)
#include "test_control_bar_live.moc"
