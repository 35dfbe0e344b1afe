// Key navigation of the login form: the Tab cycle and its reverse, the
// arrows between fields and Set buttons, blocked arrows, Tab of the
// address-remember box following its state, Return as Space on buttons and
// the input gate while a keyboard or box of another focus group is open.
#include "LoginFormFixture.h"
#include "live/login/LoginPageNavigation.h"
#include "tests/support/TimerBounds.h"
#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/inputs/CComboBox.h"
#include "widgets/inputs/CLineEdit_v2.h"
#include "widgets/inputs/CQSTextEdit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// Ends on the name it starts with, so a walk of size() - 1 = 8 presses from the first entry goes
// once round and back to the start. The four Set buttons are not in it: Tab passes them by, and
// only Right reaches them from their fields.
const QStringList kTabCycle{"lineEdit_Ip",        "lineEdit_Port", "textEdit", "lineEdit_Pwd", "checkBox_SaveIpPort",
                            "checkBox_SaveIdPwd", "pushBtn_Ok",    "comboBox", "lineEdit_Ip"};

// Gives a readable placeholder when nothing has the focus, so a comparison fails with "(none)" in
// its output instead of dereferencing null.
QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// The form on a shown, active root window with its navigation installed,
// the page's answer to the address-remember box wired as the page wires it.
class NavigationFixture {
public:
    NavigationFixture() : form(root.widget())
    {
        form.page.show();
        navigation.install(form.form);
        QCheckBox* other = form.form.checkBox_SaveIdPwd;
        // Connected before the boxes are checked below, so a change made there already passes
        // through this handler, which keeps the second box's enabled state and the Tab target in
        // step. State 0 is Qt::Unchecked.
        QObject::connect(form.form.checkBox_SaveIpPort, &QCheckBox::stateChanged, &form.page, [this, other](int state) {
            other->setEnabled(state != 0);
            navigation.repointRememberTab(state);
        });
        form.form.checkBox_SaveIpPort->setChecked(true);
        form.form.checkBox_SaveIdPwd->setChecked(true);
        // Four entries with the last one current: Up has an entry to move to (index 2) and Down
        // can bring it back to 3, which fieldsKeepTheirArrows relies on.
        form.form.comboBox->addItems({"Cestina", "Dansk", "Deutsch", "English"});
        form.form.comboBox->setCurrentIndex(3);
    }

    // Returns false both for an unknown object name and for a widget that did not take the focus,
    // for example a disabled one. The root window has to be activated first, because
    // QApplication::focusWidget() only reports a widget of the active window.
    bool focus(const QString& name)
    {
        QWidget* widget = form.page.findChild<QWidget*>(name);
        if (!widget)
            return false;
        widget->setFocus(Qt::OtherFocusReason);
        return QApplication::focusWidget() == widget;
    }
    // Presses key on the focus widget and names where the focus is then.
    QString press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to whatever has the focus now, so the caller must have placed it with
        // focus() or an earlier press. The name is read only after the key was handled, which lets
        // presses be chained into a walk.
        sendKey(QApplication::focusWidget(), key, modifiers);
        return focusName();
    }

    // Members are built in this order and destroyed in reverse. The form is constructed on
    // root.widget(), so root must stay declared before it.
    WidgetTestRoot root;
    LoginFormOnFrame form;
    LoginPageNavigation navigation;
};

}  // namespace

class TestLoginNavigation : public QObject {
    Q_OBJECT
private slots:
    // The current group is a static that outlives each fixture, and inputGate leaves it at the
    // row's value. -1 lets the form's input through. It is also reset in cleanup, which runs even
    // when a failed check has left the test early.
    void init() { CKbMsFilter::m_nCurrentGroupID = -1; }
    void cleanup() { CKbMsFilter::m_nCurrentGroupID = -1; }

    void oneFilterPerFocusableWidget()
    {
        NavigationFixture f;
        int filters = 0;
        for (QWidget* widget : f.form.form.allWidgets()) {
            CKbMsFilter* filter = f.navigation.filterOf(widget);
            // Compares two conditions, so it fails both for a focusable widget without a filter
            // and for a filter on a widget that cannot take the focus.
            QCOMPARE(filter != nullptr, widget->focusPolicy() != Qt::NoFocus);
            if (!filter)
                continue;
            ++filters;
            QCOMPARE(filter->owner(), widget);
            QCOMPARE(filter->groupId(), 0);
        }
        // The eight distinct widgets of kTabCycle plus the four Set buttons. The fixed number also
        // keeps the loop from passing on an empty or shortened widget list.
        QCOMPARE(filters, 12);
        f.navigation.install(f.form.form);  // a second install changes nothing
        QCOMPARE(f.navigation.filterOf(f.form.form.lineEdit_Ip)->owner(), f.form.form.lineEdit_Ip);
    }

    void keys_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("to");
        // Held as int because the modifiers column is int; keys() turns the value back into
        // Qt::KeyboardModifiers.
        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        auto row = [&](const char* from, const char* keyName, int key, int modifiers, const char* to) {
            QTest::addRow("%s %s", from, keyName) << QString(from) << key << modifiers << QString(to);
        };
        // Tab of the Set buttons and Shift+Tab back to their fields.
        row("pushBtn_SetUserName", "Tab", Qt::Key_Tab, none, "lineEdit_Pwd");
        // Tab from a Set button need not go where Tab from its field goes: the password field
        // leads to checkBox_SaveIpPort in kTabCycle, its button to the address field.
        row("pushBtn_SetPassword", "Tab", Qt::Key_Tab, none, "lineEdit_Ip");
        row("pushBtn_SetIp", "Tab", Qt::Key_Tab, none, "lineEdit_Port");
        row("pushBtn_SetPort", "Tab", Qt::Key_Tab, none, "pushBtn_Ok");
        row("pushBtn_SetUserName", "Shift+Tab", Qt::Key_Backtab, shift, "textEdit");
        row("pushBtn_SetPassword", "Shift+Tab", Qt::Key_Backtab, shift, "lineEdit_Pwd");
        row("pushBtn_SetIp", "Shift+Tab", Qt::Key_Backtab, shift, "lineEdit_Ip");
        row("pushBtn_SetPort", "Shift+Tab (as Tab with Shift)", Qt::Key_Tab, shift, "lineEdit_Port");
        // Right onto the Set button, Left back.
        row("lineEdit_Ip", "Right", Qt::Key_Right, none, "pushBtn_SetIp");
        row("lineEdit_Port", "Right", Qt::Key_Right, none, "pushBtn_SetPort");
        row("textEdit", "Right", Qt::Key_Right, none, "pushBtn_SetUserName");
        row("lineEdit_Pwd", "Right", Qt::Key_Right, none, "pushBtn_SetPassword");
        row("pushBtn_SetIp", "Left", Qt::Key_Left, none, "lineEdit_Ip");
        row("pushBtn_SetPort", "Left", Qt::Key_Left, none, "lineEdit_Port");
        row("pushBtn_SetUserName", "Left", Qt::Key_Left, none, "textEdit");
        row("pushBtn_SetPassword", "Left", Qt::Key_Left, none, "lineEdit_Pwd");
        // Blocked and swallowed: the buttons keep the focus.
        for (const char* button : {"pushBtn_SetIp", "pushBtn_SetPort", "pushBtn_SetUserName", "pushBtn_SetPassword"}) {
            // Target and origin are the same name, which is how a row states that the focus stays.
            // Left is not among these rows because it leads back to the field.
            row(button, "Up", Qt::Key_Up, none, button);
            row(button, "Down", Qt::Key_Down, none, button);
            row(button, "Right", Qt::Key_Right, none, button);
        }
        // The casts to int give the pairs one common type, without which the braced list could not
        // be deduced for the loop.
        for (const auto& [keyName, key] :
             {std::pair{"Up", int(Qt::Key_Up)}, std::pair{"Down", int(Qt::Key_Down)},
              std::pair{"Left", int(Qt::Key_Left)}, std::pair{"Right", int(Qt::Key_Right)}})
            row("pushBtn_Ok", keyName, key, none, "pushBtn_Ok");
        // Blocked, not swallowed: the fields handle the arrows themselves.
        for (const char* field : {"lineEdit_Ip", "lineEdit_Port", "textEdit", "lineEdit_Pwd"}) {
            // These rows only show that the focus stays; fieldsKeepTheirArrows checks that the
            // arrow has its effect. Right is left out because it moves to the Set button.
            row(field, "Up", Qt::Key_Up, none, field);
            row(field, "Down", Qt::Key_Down, none, field);
            row(field, "Left", Qt::Key_Left, none, field);
        }
    }
    void keys()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, to);
        // A new fixture for each row, so no focus or box state carries over from the row before.
        NavigationFixture f;
        QVERIFY(f.root.activate());
        QVERIFY(f.focus(from));
        QCOMPARE(f.press(key, Qt::KeyboardModifiers(modifiers)), to);
    }

    void tabCycles()
    {
        NavigationFixture f;
        QVERIFY(f.root.activate());
        QVERIFY(f.focus(kTabCycle.first()));
        QStringList forward{focusName()};
        // Starts at 1 because the starting widget is already in the list: eight presses give nine
        // names, the ninth being lineEdit_Ip again. The second remember box is on the path only
        // because the fixture leaves both boxes checked.
        for (int i = 1; i < kTabCycle.size(); ++i)
            forward << f.press(Qt::Key_Tab);
        QCOMPARE(forward, kTabCycle);

        // Goes on from where the forward walk ended. That is lineEdit_Ip, also the first name of
        // the reversed list, so the two can be compared whole, and the walk ends there again for
        // the single press that follows.
        QStringList backward{focusName()};
        for (int i = 1; i < kTabCycle.size(); ++i)
            backward << f.press(Qt::Key_Backtab, Qt::ShiftModifier);
        QStringList reversed(kTabCycle.rbegin(), kTabCycle.rend());
        QCOMPARE(backward, reversed);
        // Shift+Tab as Tab with the Shift modifier runs the same way.
        QCOMPARE(f.press(Qt::Key_Tab, Qt::ShiftModifier), QStringLiteral("comboBox"));
        // Shift+Tab never leaves the page, from any widget.
        QCOMPARE(shiftTabEscapes(&f.form.page), QStringList());
    }

    void fieldsKeepTheirArrows()
    {
        NavigationFixture f;
        QVERIFY(f.root.activate());
        f.form.form.lineEdit_Ip->setText("10.0.0.1");
        QVERIFY(f.focus("lineEdit_Ip"));
        f.form.form.lineEdit_Ip->setCursorPosition(8);
        QCOMPARE(f.press(Qt::Key_Left), QStringLiteral("lineEdit_Ip"));
        QCOMPARE(f.form.form.lineEdit_Ip->cursorPosition(), 7);

        // The language box changes its entry on Up and Down.
        QVERIFY(f.focus("comboBox"));
        QCOMPARE(f.press(Qt::Key_Up), QStringLiteral("comboBox"));
        QCOMPARE(f.form.form.comboBox->currentIndex(), 2);
        QCOMPARE(f.press(Qt::Key_Down), QStringLiteral("comboBox"));
        QCOMPARE(f.form.form.comboBox->currentIndex(), 3);
    }

    void rememberBoxTabFollowsItsState()
    {
        NavigationFixture f;
        QVERIFY(f.root.activate());
        QCheckBox* addressBox = f.form.form.checkBox_SaveIpPort;
        QVERIFY(f.focus("checkBox_SaveIpPort"));
        // Space unchecks the box, and the fixture's handler then runs with state 0: it disables
        // the second box and repoints Tab past it to the Login button.
        f.press(Qt::Key_Space);
        QVERIFY(!addressBox->isChecked());
        QVERIFY(!f.form.form.checkBox_SaveIdPwd->isEnabled());
        QCOMPARE(f.press(Qt::Key_Tab), QStringLiteral("pushBtn_Ok"));
        QCOMPARE(f.press(Qt::Key_Backtab, Qt::ShiftModifier), QStringLiteral("checkBox_SaveIpPort"));
        // The arrows of the box stay blocked and reach the box.
        QCOMPARE(f.navigation.filterOf(addressBox)->findRegisteredWidgetByKey(Qt::Key_Down), nullptr);

        // The Shift+Tab above brought the focus back to the address box, so this Space checks it
        // again and the second box returns to the path in both directions.
        f.press(Qt::Key_Space);
        QVERIFY(addressBox->isChecked());
        QCOMPARE(f.press(Qt::Key_Tab), QStringLiteral("checkBox_SaveIdPwd"));
        QCOMPARE(f.press(Qt::Key_Tab), QStringLiteral("pushBtn_Ok"));
        QCOMPARE(f.press(Qt::Key_Backtab, Qt::ShiftModifier), QStringLiteral("checkBox_SaveIdPwd"));
    }

    void returnActsAsSpace_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        for (const char* name :
             {"pushBtn_Ok", "pushBtn_SetIp", "pushBtn_SetPort", "pushBtn_SetUserName", "pushBtn_SetPassword"}) {
            // Return is the main key and Enter the one on the keypad; Qt reports them as different
            // key codes, so each needs its own row.
            QTest::addRow("%s Return", name) << QString(name) << int(Qt::Key_Return);
            QTest::addRow("%s Enter", name) << QString(name) << int(Qt::Key_Enter);
        }
    }
    void returnActsAsSpace()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        NavigationFixture f;
        QVERIFY(f.root.activate());
        auto* pushButton = f.form.page.findChild<QPushButton*>(button);
        QSignalSpy clicked(pushButton, &QPushButton::clicked);
        QVERIFY(f.focus(button));
        f.press(key);
        // Exactly one click: 0 would mean the key was ignored, 2 that it was handled twice.
        QCOMPARE(clicked.count(), 1);
    }

    void returnOpensTheLanguageList()
    {
        NavigationFixture f;
        QVERIFY(f.root.activate());
        QVERIFY(f.focus("comboBox"));
        f.press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(f.form.form.comboBox->view()->isVisible(), kReadinessWaitMs);
        // Closes the list again so that no popup is open while the fixture is taken down.
        f.form.form.comboBox->hidePopup();
    }

    // While another focus group has the input (a keyboard or a box is up),
    // keys and clicks on the form do nothing.
    void inputGate_data()
    {
        // The form's filters belong to group 0, as oneFilterPerFocusableWidget checks. Input
        // therefore passes while the current group is -1 or 0 and is dropped for 1 and 2.
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("deaf");
        QTest::newRow("every group") << -1 << false;
        QTest::newRow("the page's group") << 0 << false;
        QTest::newRow("panel layouts") << 1 << true;
        QTest::newRow("keyboard or box") << 2 << true;
    }
    void inputGate()
    {
        QFETCH(int, group);
        QFETCH(bool, deaf);
        NavigationFixture f;
        QVERIFY(f.root.activate());
        QSignalSpy clicked(f.form.form.pushBtn_Ok, &QPushButton::clicked);
        QVERIFY(f.focus("lineEdit_Ip"));
        // Set only once the field has the focus, so that the keys below are the first input to
        // meet the gate.
        CKbMsFilter::m_nCurrentGroupID = group;

        f.press(Qt::Key_X);
        QCOMPARE(f.form.form.lineEdit_Ip->text(), deaf ? QString() : QStringLiteral("x"));
        QCOMPARE(f.press(Qt::Key_Tab), deaf ? QStringLiteral("lineEdit_Ip") : QStringLiteral("lineEdit_Port"));

        // Focus set by the program is neither key nor click, so this works in the deaf rows too
        // and the presses below really reach for the button.
        QVERIFY(f.focus("pushBtn_Ok"));
        f.press(Qt::Key_Return);
        QTest::mouseClick(f.form.form.pushBtn_Ok, Qt::LeftButton);
        // One click from Return and one from the mouse make 2 with the gate open; a deaf form must
        // count neither.
        QCOMPARE(clicked.count(), deaf ? 0 : 2);
    }
};

QTEST_MAIN(TestLoginNavigation)
#include "test_login_navigation.moc"
