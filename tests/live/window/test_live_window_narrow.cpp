// The live window on a screen 1024 pixels wide, in a process of its own (the
// bar leaves the 16-tile button out for the rest of the process), with the
// 16-tile layout stored: wherever the bar is given the keyboard focus, it
// lands on a shown control, the current layout's button once the user picks
// a layout with a button of its own, and the keys go on from there.
#include "LiveWindowFixture.h"
#include "live/panels/HPanelButtons.h"
#include "live/panels/Ui_QMonitorHPanelClass.h"
#include "widgets/boxes/QAboutDialog.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/panel/QPanelButton_V2.h"

#include <QApplication>
#include <QtTest>

namespace {

constexpr int kChannels = 4;
constexpr int kNarrowWidth = 1024;
constexpr int kNarrowHeight = 768;

QPanelButton_V2* barButton(int index) { return hPanel->form()->button(index); }

// The focus goes to the live view, then the bar takes it the way its owner
// gives it: the focus widget that results, which must be shown for the keys
// to go anywhere.
QWidget* focusGivenToTheBar()
{
    mainWin->setFocus(Qt::OtherFocusReason);
    hPanel->setFocus(Qt::OtherFocusReason);
    return QApplication::focusWidget();
}

}  // namespace

class TestLiveWindowNarrow : public QObject {
    Q_OBJECT
private slots:
    void barFocusFollowsTheLayout();
};

void TestLiveWindowNarrow::barFocusFollowsTheLayout()
{
    livewindow::LiveWindowFixture f(kChannels, true, kSixteenTileLayout);
    rootWidget->setGeometry(0, 0, kNarrowWidth, kNarrowHeight);
    f.page.page->adjustSize(kNarrowWidth, kNarrowHeight);
    QVERIFY(f.login());
    QCOMPARE(hPanel->width(), kNarrowWidth);
    QCOMPARE(f.window->currentLayoutTiles(), 16);
    QVERIFY(barButton(SixteenChannelsButton)->isHidden());

    // The 16-tile layout has no shown button: the focus lands on a shown one.
    QVERIFY(hPanel->focusProxy() && hPanel->focusProxy()->isVisible());
    QWidget* focus = focusGivenToTheBar();
    QVERIFY(focus && focus->isVisible() && focus->isEnabled());

    // The user picks four tiles: the focus lands on their button, and the
    // right arrow goes on to the next layout.
    QTest::mouseClick(barButton(OneChannelButton + 1), Qt::LeftButton);
    QCOMPARE(f.window->currentLayoutTiles(), 4);
    QCOMPARE(hPanel->focusProxy(), barButton(OneChannelButton + 1));
    QCOMPARE(focusGivenToTheBar(), barButton(OneChannelButton + 1));
    sendKey(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), barButton(OneChannelButton + 2));

    // A dialog opened and closed from there gives the keys back to the bar.
    sendKey(QApplication::focusWidget(), Qt::Key_Left);
    QTest::mouseClick(barButton(AboutButton), Qt::LeftButton);
    QVERIFY(hPanel->aboutDialog()->isVisible());
    emit hPanel->aboutDialog()->dialogClosed(true);
    QCOMPARE(CKbMsFilter::m_nCurrentGroupID, -1);
    focus = QApplication::focusWidget();
    QVERIFY(focus && focus->isVisible() && focus->isEnabled());
    sendKey(focus, Qt::Key_Right);
    QVERIFY(QApplication::focusWidget() != focus);
    QVERIFY(QApplication::focusWidget()->isVisible());
}

QTEST_MAIN(TestLiveWindowNarrow)
#include "test_live_window_narrow.moc"
