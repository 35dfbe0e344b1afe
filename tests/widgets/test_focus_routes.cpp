// Where keys that cross between groups of controls lead: the control a
// group gives the focus to, the control a panel's ring hands the focus
// back to, and how many of the pointer's placements by keys are told from
// moves by hand.
#include "WidgetTestRoot.h"

#include "widgets/focus/CKbMsFilter.h"
#include "widgets/focus/ControlRing.h"
#include "widgets/focus/KeyPlacedPointer.h"
#include "widgets/focus/ScreenGroups.h"
#include "widgets/panel/QPanelButton.h"

#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>
#include <vector>

class TestFocusRoutes : public QObject {
    Q_OBJECT

private slots:
    void groupFocusTarget_data();
    void groupFocusTarget();
    void ringHandsTheFocusToAShownControl();
    void placementsByKeysAreKeptBounded();
};

namespace {

// A panel of three buttons at the top of a stack page, as the side panels
// are built: the panel's focus proxy is the stack.
struct Panel {
    explicit Panel(QWidget* parent) : group(parent), stack(&group), page(&stack)
    {
        group.setGeometry(0, 0, 300, 300);
        stack.setGeometry(0, 0, 300, 300);
        stack.addWidget(&page);
        for (int i = 0; i < 3; ++i) {
            buttons.push_back(std::make_unique<QPushButton>(QStringLiteral("b%1").arg(i), &page));
            buttons.back()->setObjectName(QStringLiteral("b%1").arg(i));
            buttons.back()->setGeometry(0, 40 * i, 80, 30);
        }
        stack.setFocusPolicy(Qt::NoFocus);
        group.setFocusProxy(&stack);
    }
    QWidget group;
    QStackedWidget stack;
    QWidget page;
    std::vector<std::unique_ptr<QPushButton>> buttons;
};

}  // namespace

void TestFocusRoutes::groupFocusTarget_data()
{
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QList<int>>("disabled");
    QTest::addColumn<bool>("proxyToLast");  // the stack's proxy is the last button
    QTest::addColumn<QString>("expected");  // "" for none

    QTest::newRow("proxies end on a control") << QList<int>{} << QList<int>{} << true << "b2";
    QTest::newRow("proxies end on the stack: its first control") << QList<int>{} << QList<int>{} << false << "b0";
    QTest::newRow("hidden and disabled controls are passed over") << QList<int>{0} << QList<int>{1} << false << "b2";
    QTest::newRow("the proxies' end disabled: the first that takes it")
        << QList<int>{} << QList<int>{2} << true << "b0";
    QTest::newRow("nothing takes the focus") << QList<int>{0, 1} << QList<int>{2} << false << "";
    QTest::newRow("nothing, the proxies' end hidden") << QList<int>{0, 1, 2} << QList<int>{} << true << "";
}

// A group gives the focus to a shown, enabled control that takes it, or
// says it has none: Tab from the tiles is then not used up on a frame that
// handles no key, and the focus stays where it was.
void TestFocusRoutes::groupFocusTarget()
{
    QFETCH(QList<int>, hidden);
    QFETCH(QList<int>, disabled);
    QFETCH(bool, proxyToLast);
    QFETCH(QString, expected);

    WidgetTestRoot root;
    QPushButton tiles(root.widget());
    tiles.setObjectName(QStringLiteral("tiles"));
    tiles.setGeometry(500, 500, 80, 30);
    Panel panel(root.widget());
    if (proxyToLast)
        panel.stack.setFocusProxy(panel.buttons[2].get());
    for (int i : hidden)
        panel.buttons[size_t(i)]->hide();
    for (int i : disabled)
        panel.buttons[size_t(i)]->setEnabled(false);
    tiles.show();
    panel.group.show();
    QVERIFY(root.activate());
    tiles.setFocus();
    QTRY_VERIFY(tiles.hasFocus());

    QWidget* target = ScreenGroups::focusTarget(&panel.group);
    QCOMPARE(target ? target->objectName() : QString(), expected);
    ScreenGroups::setShown(&tiles, nullptr, &panel.group, nullptr);
    QCOMPARE(ScreenGroups::focus(ScreenGroups::Group::SidePanel), !expected.isEmpty());
    QCOMPARE(QApplication::focusWidget()->objectName(), expected.isEmpty() ? tiles.objectName() : expected);
    ScreenGroups::setShown(nullptr, nullptr, nullptr, nullptr);
}

// A blinking button that goes away with the focus hands it back to the
// control before it in the ring; one that is not hidden itself but lies in
// a hidden part of the panel is passed over.
void TestFocusRoutes::ringHandsTheFocusToAShownControl()
{
    WidgetTestRoot root;
    QWidget hiddenPart(root.widget());
    hiddenPart.setGeometry(0, 100, 200, 50);
    QPushButton first(QStringLiteral("first"), root.widget());
    QPushButton inHiddenPart(QStringLiteral("inHiddenPart"), &hiddenPart);
    QPushButton blinking(QStringLiteral("blinking"), root.widget());
    first.setGeometry(0, 0, 80, 30);
    blinking.setGeometry(100, 0, 80, 30);
    first.show();
    blinking.show();
    hiddenPart.hide();
    QVERIFY(!inHiddenPart.isHidden() && !inHiddenPart.isVisible());
    QVERIFY(root.activate());
    std::vector<std::unique_ptr<CKbMsFilter>> owned;
    std::vector<CKbMsFilter*> ring;
    QWidget* const order[] = {&first, &inHiddenPart, &blinking};
    for (size_t i = 0; i < 3; ++i) {
        owned.push_back(ControlRing::makeFilter(order[i], order[(i + 1) % 3], 1));
        ring.push_back(owned.back().get());
    }
    blinking.setFocus();
    QTRY_VERIFY(blinking.hasFocus());
    ControlRing::passFocusBack(ring, &blinking);
    QCOMPARE(QApplication::focusWidget(), &first);
}

// A kiosk runs by keys for months without a move by hand: the program's
// placements of the pointer are kept to the last few. A move to where the
// pointer was put long ago counts as a move by hand again (the control
// under it lights up), while a move to the last placement does not.
void TestFocusRoutes::placementsByKeysAreKeptBounded()
{
    WidgetTestRoot root;
    QPanelButton oldest(root.widget(), nullptr);
    QPanelButton latest(root.widget(), nullptr);
    oldest.setGeometry(100, 100, 40, 40);
    latest.setGeometry(300, 100, 40, 40);
    oldest.show();
    latest.show();
    QVERIFY(root.activate());
    root.moveTo(QPoint(1800, 1000));

    const QPoint onOldest = oldest.mapToGlobal(QPoint(20, 20));
    const QPoint onLatest = latest.mapToGlobal(QPoint(20, 20));
    KeyPlacedPointer::placedOn(&oldest, onOldest);
    for (int i = 0; i < 1000; ++i)
        KeyPlacedPointer::placedOn(root.widget(), QPoint(1000 + i % 500, 600 + i / 500));
    KeyPlacedPointer::placedOn(&latest, onLatest);

    root.moveTo(onLatest);
    QCoreApplication::processEvents();
    QVERIFY2(!latest.isHovered(), "the last placement taken for a move by hand");
    root.moveTo(onOldest);
    QCoreApplication::processEvents();
    QVERIFY2(oldest.isHovered(), "a placement long past still taken for the program's own");
}

QTEST_MAIN(TestFocusRoutes)
#include "test_focus_routes.moc"
