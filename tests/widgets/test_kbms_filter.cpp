// Focus navigation filter: group gate, key table, moves of focus and
// pointer, blocked keys, Return taken as Space.
#include "DebugLogCapture.h"
#include "WidgetTestRoot.h"
#include "widgets/focus/CKbMsFilter.h"

#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QWheelEvent>
#include <QtTest>
#include <memory>

namespace {

// Records every key event it receives.
class KeyRecorder : public QWidget {
public:
    using QWidget::QWidget;
    // A copy of the event's fields, because the event itself is gone once its delivery ends.
    struct Seen {
        int type;
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        int count;
    };
    QList<Seen> seen;

protected:
    // Press and release share one list, so their order can be checked. Neither is passed to the
    // base class.
    void keyPressEvent(QKeyEvent* e) override { record(e); }
    void keyReleaseEvent(QKeyEvent* e) override { record(e); }

private:
    void record(QKeyEvent* e)
    {
        seen.append({int(e->type()), e->key(), e->text(), e->modifiers(), e->isAutoRepeat(), int(e->count())});
    }
};

// Counts the mouse moves it receives.
class MoveCounter : public QPushButton {
public:
    using QPushButton::QPushButton;
    // Lets a test see that moves still arrive while clicks are being eaten.
    int moves = 0;

protected:
    void mouseMoveEvent(QMouseEvent* e) override
    {
        ++moves;
        QPushButton::mouseMoveEvent(e);
    }
};

}  // namespace

class TestKbMsFilter : public QObject {
    Q_OBJECT
private slots:
    // The current group is static and outlives each filter. At -1 no group is shut out, so every
    // test starts with the gate open, whatever ran before.
    void init() { CKbMsFilter::m_nCurrentGroupID = -1; }
    void cleanup() { CKbMsFilter::m_nCurrentGroupID = -1; }

    void groupGate_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("eventType");
        QTest::addColumn<bool>("eaten");
        // Mouse buttons and keys are gated. The four rows after the loop show that moves, wheel,
        // focus and enter events pass even with another group in charge.
        const int gated[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                             QEvent::KeyPress, QEvent::KeyRelease};
        // Four rows for each of the five types. With -1 the filter's group does not matter; with
        // 2, groups 1 and 0 are shut out and group 2 is let through. The type number keeps the row
        // names distinct.
        for (int type : gated) {
            const QByteArray name = QByteArray::number(type);
            QTest::newRow(("all groups, type " + name).constData()) << -1 << 1 << type << false;
            QTest::newRow(("dialog open, panel, type " + name).constData()) << 2 << 1 << type << true;
            QTest::newRow(("dialog open, screen, type " + name).constData()) << 2 << 0 << type << true;
            QTest::newRow(("dialog open, dialog, type " + name).constData()) << 2 << 2 << type << false;
        }
        QTest::newRow("mouse move passes") << 2 << 1 << int(QEvent::MouseMove) << false;
        QTest::newRow("wheel passes") << 2 << 1 << int(QEvent::Wheel) << false;
        QTest::newRow("focus in passes") << 2 << 1 << int(QEvent::FocusIn) << false;
        QTest::newRow("enter passes") << 2 << 1 << int(QEvent::Enter) << false;
    }
    void groupGate()
    {
        QFETCH(int, current);
        QFETCH(int, group);
        QFETCH(int, eventType);
        QFETCH(bool, eaten);
        QWidget widget;
        // The arguments are the key table's size, whether keys bound to no target are swallowed,
        // the filter's group, its owner, and whether Return counts as Space. No key is bound and
        // Return is left alone, so the result depends on the group gate.
        CKbMsFilter filter(104, false, group, &widget, false);
        CKbMsFilter::m_nCurrentGroupID = current;
        // The event must be of the C++ class that belongs to its type, because a filter may cast
        // it by type.
        std::unique_ptr<QEvent> event;
        const QPointF at(5, 5);
        switch (eventType) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            event = std::make_unique<QMouseEvent>(QEvent::Type(eventType), at, at, at, Qt::LeftButton, Qt::LeftButton,
                                                  Qt::NoModifier);
            break;
        case QEvent::MouseMove:
            event = std::make_unique<QMouseEvent>(QEvent::MouseMove, at, at, at, Qt::NoButton, Qt::NoButton,
                                                  Qt::NoModifier);
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            event = std::make_unique<QKeyEvent>(QEvent::Type(eventType), Qt::Key_A, Qt::NoModifier, "a");
            break;
        case QEvent::Wheel:
            event = std::make_unique<QWheelEvent>(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                                  Qt::NoScrollPhase, false);
            break;
        case QEvent::FocusIn:
            event = std::make_unique<QFocusEvent>(QEvent::FocusIn);
            break;
        default:
            event = std::make_unique<QEvent>(QEvent::Type(eventType));
        }
        // The filter is not installed but called directly, so the answer is its own and not that
        // of the widget.
        QCOMPARE(filter.eventFilter(&widget, event.get()), eaten);
    }

    // Through the window: a panel button is deaf to clicks while a dialog
    // has the input, but still sees the pointer move.
    void openDialogShutsPanelButtonOff()
    {
        WidgetTestRoot root;
        auto* button = new MoveCounter(root.widget());
        // Without tracking, a widget gets mouse moves only while a button is held down, and the
        // counter would stay at 0.
        button->setMouseTracking(true);
        button->setGeometry(100, 100, 120, 40);
        button->show();
        CKbMsFilter filter(104, false, 1, button, true);
        button->installEventFilter(&filter);
        QSignalSpy clicked(button, &QPushButton::clicked);

        CKbMsFilter::m_nCurrentGroupID = 2;
        root.moveTo(QPoint(150, 120));
        root.moveTo(QPoint(160, 125));
        QVERIFY(button->moves > 0);
        root.clickAt(QPoint(160, 125));
        QCOMPARE(clicked.count(), 0);

        // The very same click now counts, so nothing but the group had blocked it.
        CKbMsFilter::m_nCurrentGroupID = -1;
        root.clickAt(QPoint(160, 125));
        QCOMPARE(clicked.count(), 1);
    }

    // The pointer goes to width / 2 and height / 4 * 3 in whole numbers, dividing first. A height
    // of 30 gives 7 * 3 = 21, where 30 * 3 / 4 would give 22; a height of 7 gives 1 * 3 = 3. A
    // target of 1 by 1 gets its own corner.
    void pointerLandsOnTarget_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("120x40") << QSize(120, 40) << QPoint(60, 30);
        QTest::newRow("height 30 gives 21, not 22") << QSize(120, 30) << QPoint(60, 21);
        QTest::newRow("odd sizes") << QSize(51, 7) << QPoint(25, 3);
        QTest::newRow("1x1") << QSize(1, 1) << QPoint(0, 0);
    }
    void pointerLandsOnTarget()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, offset);
        WidgetTestRoot root;
        QVERIFY(root.activate());
        auto* panel = new QWidget(root.widget());
        // The panel's offset makes the target's position in its parent differ from its place on
        // screen. A filter that forgot to map through the parent would miss by (10, 20).
        panel->setGeometry(10, 20, 800, 600);
        auto* source = new QPushButton(panel);
        source->setGeometry(0, 0, 50, 50);
        auto* target = new QPushButton(panel);
        target->setGeometry(QRect(QPoint(100, 200), size));
        panel->show();
        CKbMsFilter filter(104, true, 0, source, true);
        filter.RegisterKbAction(Qt::Key_Right, target);
        source->installEventFilter(&filter);
        source->setFocus();

        sendKey(source, Qt::Key_Right);
        QVERIFY(target->hasFocus());
        // The target's corner is (10 + 100, 20 + 200) = (110, 220), so the first row expects the
        // pointer at (170, 250).
        QCOMPARE(QCursor::pos(), QPoint(110, 220) + offset);
    }

    void targetWithoutParentIsMappedToItsOwnPlace()
    {
        WidgetTestRoot root;
        QVERIFY(root.activate());
        auto* source = new QPushButton(root.widget());
        source->setGeometry(0, 0, 50, 50);
        source->show();
        // A window of its own, with no parent whose coordinates could be used for mapping.
        QPushButton loneTarget;
        loneTarget.setGeometry(300, 400, 120, 40);
        loneTarget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&loneTarget));
        CKbMsFilter filter(104, true, 0, source, true);
        filter.RegisterKbAction(Qt::Key_Down, &loneTarget);
        source->installEventFilter(&filter);
        source->setFocus();

        sendKey(source, Qt::Key_Down);
        // The expected point is asked from the window, since the window system need not place it
        // exactly at (300, 400).
        QCOMPARE(QCursor::pos(), loneTarget.mapToGlobal(QPoint(60, 30)));
    }

    // A key bound to a null target is blocked for navigation. The swallow flag decides whether the
    // widget still sees it: passed on, the spin box goes from 5 to 6; swallowed, it stays at 5.
    void blockedArrows_data()
    {
        QTest::addColumn<bool>("swallow");
        QTest::addColumn<int>("valueAfterUp");
        QTest::newRow("passed on: the spin box steps") << false << 6;
        QTest::newRow("swallowed: nothing happens") << true << 5;
    }
    void blockedArrows()
    {
        QFETCH(bool, swallow);
        QFETCH(int, valueAfterUp);
        WidgetTestRoot root;
        QVERIFY(root.activate());
        auto* spin = new QSpinBox(root.widget());
        spin->setRange(0, 10);
        spin->setValue(5);
        spin->show();
        CKbMsFilter filter(104, swallow, 2, spin, true);
        // The null target is a real entry in the key table and differs from a key that was not
        // registered, such as Down below.
        filter.RegisterKbAction(Qt::Key_Up, nullptr);
        spin->installEventFilter(&filter);
        spin->setFocus();
        const QPoint before = QCursor::pos();

        sendKey(spin, Qt::Key_Up);
        QCOMPARE(spin->value(), valueAfterUp);
        QCOMPARE(QCursor::pos(), before);
        // A key that is not registered always reaches the widget.
        sendKey(spin, Qt::Key_Down);
        // Down steps back by one in both rows, from 6 to 5 or from 5 to 4, so the swallow flag
        // does not touch unregistered keys.
        QCOMPARE(spin->value(), valueAfterUp - 1);
    }

    // Shift+Tab arrives as Backtab or as Tab with Shift; both take the
    // Backtab binding, never Tab's.
    void tabKeysWithNullTargetFollowTheFocusChain_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("boundKey");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << int(Qt::Key_Tab);
        QTest::newRow("Shift+Tab as Backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << int(Qt::Key_Backtab);
        QTest::newRow("Shift+Tab as Tab with Shift")
            << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << int(Qt::Key_Backtab);
    }
    void tabKeysWithNullTargetFollowTheFocusChain()
    {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(int, boundKey);
        WidgetTestRoot root;
        QVERIFY(root.activate());
        QLineEdit* line[5];
        // Widgets join the focus chain in the order they are created, so the line edits before and
        // after the middle one are its neighbours for Shift+Tab and Tab.
        for (QLineEdit*& edit : line) {
            edit = new QLineEdit(root.widget());
            edit->show();
        }
        QLineEdit* const before = line[0];
        QLineEdit* const middle = line[1];
        QLineEdit* const after = line[2];
        QLineEdit* const otherKeysTarget = line[3];
        QLineEdit* const target = line[4];
        CKbMsFilter filter(104, true, 0, middle, true);
        filter.RegisterKbAction(boundKey, nullptr);
        // Binds the opposite key to a decoy. If the filter took Shift+Tab for Tab, or the reverse,
        // the focus would land there and the check would fail.
        filter.RegisterKbAction(boundKey == Qt::Key_Tab ? Qt::Key_Backtab : Qt::Key_Tab, otherKeysTarget);
        middle->installEventFilter(&filter);
        middle->setFocus();

        sendKey(middle, qtKey, Qt::KeyboardModifiers(modifiers));
        // A null target on a Tab key does not block it as it does an arrow: the focus moves to the
        // neighbour even though the filter swallows blocked keys.
        QVERIFY((boundKey == Qt::Key_Tab ? after : before)->hasFocus());

        // With a target, the key goes to the target instead of the chain.
        filter.UnRegisterKbAction(boundKey, nullptr);
        // Registering after unregistering puts the new target into the slot the key already has,
        // as registration() checks.
        filter.RegisterKbAction(boundKey, target);
        middle->setFocus();
        sendKey(middle, qtKey, Qt::KeyboardModifiers(modifiers));
        QVERIFY(target->hasFocus());
    }

    // One click, not two: the button must react to the Space made from Return, and not to Return
    // as well. With the conversion off, the row expects no click.
    void returnPressesTheFocusedButtonOnce_data()
    {
        QTest::addColumn<bool>("enterAsSpace");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Return as Space") << true << int(Qt::Key_Return) << 1;
        QTest::newRow("Enter as Space") << true << int(Qt::Key_Enter) << 1;
        QTest::newRow("Return left alone") << false << int(Qt::Key_Return) << 0;
    }
    void returnPressesTheFocusedButtonOnce()
    {
        QFETCH(bool, enterAsSpace);
        QFETCH(int, key);
        QFETCH(int, clicks);
        WidgetTestRoot root;
        QVERIFY(root.activate());
        auto* button = new QPushButton(root.widget());
        button->show();
        CKbMsFilter filter(104, true, 2, button, enterAsSpace);
        button->installEventFilter(&filter);
        button->setFocus();
        QSignalSpy clicked(button, &QPushButton::clicked);

        sendKey(button, key);
        QCOMPARE(clicked.count(), clicks);
    }

    // The Space that stands in for Return has to carry over everything but the key and its text,
    // for the press and the release alike.
    void spaceKeepsModifiersRepeatAndCount()
    {
        KeyRecorder recorder;
        CKbMsFilter filter(104, false, 0, &recorder, true);
        recorder.installEventFilter(&filter);
        for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // Each value differs from the default, so a field that is not carried over shows up:
            // Shift held, auto-repeat on and a count of 3.
            QKeyEvent enter(type, Qt::Key_Return, Qt::ShiftModifier, "\r", true, 3);
            // Set to accepted beforehand, so that the check below proves the filter itself marks
            // the event as ignored.
            enter.setAccepted(true);
            QVERIFY(filter.eventFilter(&recorder, &enter));
            QVERIFY(!enter.isAccepted());
        }
        // One Space for each Return event. The recorder does not see Return itself, because the
        // filter is called directly here.
        QCOMPARE(recorder.seen.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const auto& seen = recorder.seen.at(i);
            QCOMPARE(seen.type, i == 0 ? int(QEvent::KeyPress) : int(QEvent::KeyRelease));
            QCOMPARE(seen.key, int(Qt::Key_Space));
            QCOMPARE(seen.text, QString(" "));
            QCOMPARE(seen.modifiers, Qt::KeyboardModifiers(Qt::ShiftModifier));
            QVERIFY(seen.autoRepeat);
            QCOMPARE(seen.count, 3);
        }
    }

    void registration()
    {
        QObject a, b;
        CKbMsFilter filter(104, false, 0, nullptr, false);
        // Negative keys are refused. GenKey() reports them as -1, which differs from the -2 it
        // gives for a full table.
        QVERIFY(!filter.RegisterKbAction(-1, &a));
        QCOMPARE(filter.GenKey(-7), -1);
        // Unregistering a key that was not registered fails instead of adding an entry.
        QVERIFY(!filter.UnRegisterKbAction(Qt::Key_Up, nullptr));

        // The keys in use never share a home slot.
        const int keys[] = {Qt::Key_Escape, Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Left,
                            Qt::Key_Up,     Qt::Key_Right, Qt::Key_Down};
        // The home slot is the key modulo the table size. Qt::Key_Escape is 16777216, which leaves
        // 40 when divided by 104; Tab and Backtab follow with 41 and 42, and Left, being 18 above
        // Escape, gets 58.
        const int homes[] = {40, 41, 42, 58, 59, 60, 61};
        for (int i = 0; i < 7; ++i) {
            QVERIFY(filter.RegisterKbAction(keys[i], &a));
            QCOMPARE(filter.ReturnKey(keys[i]), homes[i]);
        }

        // Unregistering keeps the key in its slot; registering again puts the
        // new target there.
        QVERIFY(filter.UnRegisterKbAction(Qt::Key_Up, &b));
        // The target is cleared although the call named b while the key was bound to a.
        QCOMPARE(filter.findRegisteredWidgetByKey(Qt::Key_Up), nullptr);
        QCOMPARE(filter.ReturnKey(Qt::Key_Up), 59);
        QVERIFY(filter.RegisterKbAction(Qt::Key_Up, &b));
        QCOMPARE(filter.ReturnKey(Qt::Key_Up), 59);
        QCOMPARE(filter.findRegisteredWidgetByKey(Qt::Key_Up), &b);

        // A key that still has a live target is not replaced: the new binding
        // takes a later slot and lookups keep finding the first.
        QVERIFY(filter.RegisterKbAction(Qt::Key_Left, &b));
        // Slots 58 to 61 are all taken by now, so the search that starts at Left's home reaches a
        // first and the entry for b stays behind it.
        QCOMPARE(filter.findRegisteredWidgetByKey(Qt::Key_Left), &a);
        QCOMPARE(filter.setArrowIndicator(true, true, true, true), true);
    }

    void collidingHomeSlotsAndFullTable()
    {
        QObject t;
        // A table of four slots makes the keys collide: 1 and 5 both leave 1, and 7 and 11 both
        // leave 3. A key whose home is taken moves to the next slot, going round from the last to
        // the first.
        CKbMsFilter filter(4, false, 0, nullptr, false);
        QVERIFY(filter.RegisterKbAction(1, &t));  // home 1
        QVERIFY(filter.RegisterKbAction(5, &t));  // home 1 -> 2
        QVERIFY(filter.RegisterKbAction(7, &t));  // home 3
        // GenKey() tells which slot a key would get without claiming it. The registration that
        // follows ends up in the same slot.
        QCOMPARE(filter.GenKey(11), 0);           // home 3 wraps to 0
        QVERIFY(filter.RegisterKbAction(11, &t));
        QCOMPARE(filter.ReturnKey(1), 1);
        QCOMPARE(filter.ReturnKey(5), 2);
        QCOMPARE(filter.ReturnKey(7), 3);
        QCOMPARE(filter.ReturnKey(11), 0);
        // Key 3 has slot 3 as its home, but 7 sits there. A lookup compares the stored keys, so it
        // reports -1 instead of another key's slot.
        QCOMPARE(filter.ReturnKey(3), -1);

        // All four slots hold live targets, so there is no place left and the new key is refused.
        // The bindings already there stay as they are.
        QCOMPARE(filter.GenKey(2), -2);
        QVERIFY(!filter.RegisterKbAction(2, &t));
        QCOMPARE(filter.ReturnKey(2), -1);
        QCOMPARE(filter.findRegisteredWidgetByKey(7), &t);
    }

    void tableSizeOutOfRangeRefusesEverything_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("0") << 0;
        QTest::newRow("256") << 256;
        QTest::newRow("-3") << -3;
    }
    void tableSizeOutOfRangeRefusesEverything()
    {
        QFETCH(int, size);
        QObject t;
        // A size out of range still gives a usable object, but one without room for a key. Each
        // call below has to cope with that.
        CKbMsFilter filter(size, true, 0, nullptr, true);
        QVERIFY(!filter.RegisterKbAction(Qt::Key_Up, &t));
        QCOMPARE(filter.ReturnKey(Qt::Key_Up), -1);
        QCOMPARE(filter.findRegisteredWidgetByKey(Qt::Key_Up), nullptr);
        QVERIFY(!filter.UnRegisterKbAction(Qt::Key_Up, nullptr));
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        // With nothing registered, the key goes on to the widget even though the swallow flag is
        // set.
        QVERIFY(!filter.eventFilter(&t, &up));
    }

    void deletedTargetIsIgnored()
    {
        WidgetTestRoot root;
        QVERIFY(root.activate());
        auto* source = new QSpinBox(root.widget());
        source->setRange(0, 10);
        source->setValue(5);
        source->show();
        auto* target = new QPushButton(root.widget());
        target->show();
        // Swallowing is off, so a key whose target has gone can still reach the spin box.
        CKbMsFilter filter(104, false, 0, source, true);
        filter.RegisterKbAction(Qt::Key_Up, target);
        filter.RegisterKbAction(Qt::Key_Tab, target);
        source->installEventFilter(&filter);
        source->setFocus();
        // Deletes the target while two keys are bound to it. The filter has to notice this by
        // itself, as nobody unregisters them.
        delete target;

        QCOMPARE(filter.findRegisteredWidgetByKey(Qt::Key_Up), nullptr);
        sendKey(source, Qt::Key_Up);
        // Up now acts like a key without a target and steps the spin box from 5 to 6. The focus
        // stays where it is.
        QCOMPARE(source->value(), 6);
        QVERIFY(source->hasFocus());
        // The dead binding's slot is free again.
        QCOMPARE(filter.GenKey(Qt::Key_Up), filter.ReturnKey(Qt::Key_Up));
    }

    void refusalsAreLogged()
    {
        // Set up before the filter, so that each refusal below is caught.
        DebugLogCapture log;
        QObject t;
        // A single slot: Up fills it, and Down is then refused because the table is full.
        CKbMsFilter filter(1, false, 0, nullptr, false);
        QVERIFY(!filter.RegisterKbAction(-5, &t));
        QVERIFY(filter.RegisterKbAction(Qt::Key_Up, &t));
        QVERIFY(!filter.RegisterKbAction(Qt::Key_Down, &t));  // full
        QVERIFY(!filter.UnRegisterKbAction(Qt::Key_Left, nullptr));
        const QByteArray text = log.text();
        QVERIFY(text.contains("RegisterKbAction() :Unable to get hash key index, key val is : -5"));
        // 16777237 is Qt::Key_Down as a decimal number, and 16777234 in the next check is
        // Qt::Key_Left. The key that was accepted, Up, is 16777235.
        QVERIFY(text.contains("RegisterKbAction() :Unable to get hash key index, key val is : 16777237"));
        QVERIFY(text.contains("Unable to find hash Key with given QtKeyval 16777234\n"));
    }

    void ownerAndGroupReadBack()
    {
        QWidget owner;
        CKbMsFilter filter(104, false, 1, &owner, true);
        QCOMPARE(filter.owner(), &owner);
        QCOMPARE(filter.groupId(), 1);
        // The owner is remembered but is not the filter's QObject parent, so it does not delete
        // the filter. Whoever creates a filter has to manage its lifetime.
        QVERIFY(!filter.parent());
    }
};

QTEST_MAIN(TestKbMsFilter)
#include "test_kbms_filter.moc"
