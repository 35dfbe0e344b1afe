// The control bar on a screen 1024 pixels wide, in a process of its own: the
// 16-tile button is left out, the page list follows the 12-tile button, the
// right group moves closer, and every later bar of the process keeps the
// 16-tile button out whatever its width.
#include "ControlBarFixture.h"

#include <QtTest>

using controlbar::ControlBarFixture;

class TestControlBarNarrow : public QObject {
    Q_OBJECT
private slots:
    void narrowScreenLeavesSixteenOut();
};

void TestControlBarNarrow::narrowScreenLeavesSixteenOut()
{
    QVERIFY(HPanelButtons::isLaidOut(SixteenChannelsButton));
    {
        ControlBarFixture f(1024);
        QCOMPARE(f.result, 0);
        QCOMPARE(f.button(SixteenChannelsButton - 1)->x(), 654);
        QVERIFY(f.button(SixteenChannelsButton)->isHidden());
        QCOMPARE(f.button(SixteenChannelsButton)->size(), QSize(0, 0));
        // The 16-tile button keeps its computed place but is not shown.
        QCOMPARE(f.placedXs(),
                 (QList<int>{12, 67, 242, 311, 372, 701, 361, 704, 715, 777, 805, 828, 836, 836, 882, 926, 934, 979}));
        // updatePanel leaves it out too.
        hPanel->updatePanel();
        QVERIFY(f.button(SixteenChannelsButton)->isHidden());
    }
    QVERIFY(!HPanelButtons::isLaidOut(SixteenChannelsButton));
    ControlBarFixture wide(1920);
    QVERIFY(wide.button(SixteenChannelsButton)->isHidden());
    QCOMPARE(wide.ui()->line(1)->x(), 704);
    QCOMPARE(wide.button(LogoutButton)->x(), 1867);
}

QTEST_MAIN(TestControlBarNarrow)
#include "test_control_bar_narrow.moc"
