// IP-address keypad: the reported address, the 0..255 fields and the move to
// the next field, the dot key, selection and backspace, hardware typing,
// Cancel, key navigation, and the fitting of the design.
#include "KeyboardTestKit.h"
#include "tests/widgets/DebugLogCapture.h"
#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/focus/PointerLanding.h"
#include "widgets/keyboards/CIpLineEdit.h"
#include "widgets/keyboards/FrameIpAddrInput.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace KeyboardTestKit;

// Works the IP-address keypad the way a user does, with real clicks on its keys and typed
// characters sent to the focused field, then reads back the field texts, the focus and the emitted
// signals. Every test gets a new hidden keypad from init(), over a page that stands for the window
// beneath. Texts are set before showKeypad() where a test needs them, because showing is what
// focuses the first field and selects its text. A click moves the focus to the key, so the keypad
// has to remember which field was in use and return to it.
class TestIpKeypad : public QObject {
    Q_OBJECT
private:
    // Made once in initTestCase() and shared by the tests. The page and the keypad are its
    // children, so it is declared first and goes last.
    std::unique_ptr<WidgetTestRoot> m_root;
    // A page under the keypad, first in the window's focus chain.
    std::unique_ptr<PageBeneath> m_page;
    // Owned by this class between init() and cleanup(). Deleting it there also takes it out of its
    // parent, so the root does not delete it again.
    FrameIpAddrInput* m_kb = nullptr;

    // The numbers run against the reading order: field 4 holds the first part of the address and
    // field 1 the last.
    CIpLineEdit* field(int n)
    {
        return m_kb->findChild<CIpLineEdit*>(QStringLiteral("lineEdit_AddressField%1").arg(n));
    }
    QWidget* named(const QString& name) { return m_kb->findChild<QWidget*>(name); }
    // A real click: the key takes the focus from the field the user was in.
    void press(const QString& names)
    {
        // Takes key names separated by spaces, without their prefix. "Dot" finds pushBtn_Dot at
        // once, while "Three" finds nothing under pushBtn_Three and is looked up again as
        // pushBtn_NoThree. A failed check ends this helper and marks the test as failed, but the
        // calling test runs on.
        for (const QString& name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QWidget* w = named(QStringLiteral("pushBtn_") + name);
            if (!w)
                w = named(QStringLiteral("pushBtn_No") + name);  // the digit keys
            QVERIFY2(w, qPrintable(name));
            m_root->clickAt(w->mapToGlobal(w->rect().center()));
        }
    }
    // Listed in reading order, so a comparison reads like the address from left to right.
    QStringList texts() { return {field(4)->text(), field(3)->text(), field(2)->text(), field(1)->text()}; }
    void showKeypad()
    {
        m_kb->show();
        // Lets the events posted by showing arrive, so that the focus and the selection are in
        // place before the first click.
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        m_root = std::make_unique<WidgetTestRoot>();
        // Focus checks need an active window. If activation fails here, Qt Test skips the tests
        // instead of letting them fail one after another on focus.
        QVERIFY(m_root->activate());
    }
    void init()
    {
        // The page comes before the keypad because Qt appends new widgets to the window's focus
        // chain. A Tab step that leaves the keypad then has a widget to land on and can be
        // detected.
        m_page = std::make_unique<PageBeneath>(m_root->widget());
        m_kb = new FrameIpAddrInput(m_root->widget());
        QVERIFY(m_kb->isHidden());
        // Static, hence shared by all filters and carried over from test to test; cleanup() sets
        // it to -1 again.
        CKbMsFilter::m_nCurrentGroupID = 2;
    }
    void cleanup()
    {
        delete m_kb;
        m_kb = nullptr;
        m_page.reset();
        CKbMsFilter::m_nCurrentGroupID = -1;
    }

    void theFormAndItsTexts()
    {
        QCOMPARE(m_kb->objectName(), QStringLiteral("FrameIpAddrInput"));
        QCOMPARE(m_kb->geometry(), QRect(0, 0, 1920, 1080));
        // findChildren() searches all levels, so widgets nested in the panel count too.
        QCOMPARE(m_kb->findChildren<QWidget*>().size(), 25);
        QCOMPARE(m_kb->findChild<QLabel*>(QStringLiteral("label_PageTitle"))->text(), QStringLiteral("IP Address"));
        QCOMPARE(button(m_kb, "pushBtn_Ok")->text(), QStringLiteral("Done"));
        QCOMPARE(button(m_kb, "pushBtn_Cancel")->text(), QStringLiteral("Cancel"));
        QCOMPARE(button(m_kb, "pushBtn_Dot")->text(), QStringLiteral("."));
        QCOMPARE(m_kb->findChild<QLabel*>(QStringLiteral("label_2"))->text(), QStringLiteral("."));
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(field(n)->maxLength(), 3);
        for (QPushButton* key : m_kb->findChildren<QPushButton*>()) {
            QCOMPARE(missingPictures(key->styleSheet()), QStringList());
            QVERIFY2(!drawsFocusRect(key), qPrintable(key->objectName()));
        }
        // The fields lie left to right in address order.
        showKeypad();
        QVERIFY(field(4)->x() < field(3)->x() && field(3)->x() < field(2)->x() && field(2)->x() < field(1)->x());
    }

    // An empty field is reported as "000", while other texts go out as they stand: "1" is not
    // padded and "010" keeps its leading zero. "12345" arrives as "123" because a field holds
    // three characters.
    void doneReportsTheAddressWithEmptyFieldsAsZeros()
    {
        QSignalSpy ready(m_kb, &FrameIpAddrInput::inputDataReady);
        m_kb->setAddressFields(QStringLiteral("192"), QStringLiteral("168"), QString(), QStringLiteral("1"));
        showKeypad();
        press("Ok");
        QCOMPARE(ready.count(), 1);
        // The id is -1 until setPageTitle() supplies one, and it is then sent along with the
        // address, as the 7 below shows.
        QCOMPARE(ready.at(0).at(0).toInt(), -1);
        QCOMPARE(ready.at(0).at(1).toString(), QStringLiteral("192.168.000.1"));
        QVERIFY(m_kb->isHidden());

        m_kb->setPageTitle(QStringLiteral("Gateway"), 7);
        m_kb->setAddressFields(QStringLiteral("010"), QStringLiteral("0"), QStringLiteral("12345"), QString());
        showKeypad();
        press("Ok");
        QCOMPARE(ready.at(1).at(0).toInt(), 7);
        QCOMPARE(ready.at(1).at(1).toString(), QStringLiteral("010.0.123.000"));
    }

    void cancelKeepsTheTextsAndTheNextShowingSelectsAgain()
    {
        QSignalSpy cancelled(m_kb, &FrameIpAddrInput::InputEditCancel);
        QSignalSpy ready(m_kb, &FrameIpAddrInput::inputDataReady);
        m_kb->setPageTitle(QStringLiteral("Address"), 3);
        m_kb->setAddressFields(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
        showKeypad();
        // The 5 is added to "10" although showing the keypad had selected that text, because a
        // digit key on the screen does not replace the selection.
        press("Five");
        press("Cancel");
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(cancelled.at(0).at(0).toInt(), 3);
        QCOMPARE(ready.count(), 0);
        QVERIFY(m_kb->isHidden());
        // Cancel reports the id and hides the keypad but does not take back what was typed, so the
        // owner has to set the fields again if it wants the old address.
        QCOMPARE(texts(), QStringList({"105", "1", "2", "3"}));
        showKeypad();
        QCOMPARE(focusName(), QStringLiteral("lineEdit_AddressField4"));
        QCOMPARE(field(4)->selectedText(), QStringLiteral("105"));
    }

    // A digit that would take the number past 255 is dropped and the focus stays. The third
    // accepted digit fills the field and moves the focus on: 2, 5, 6 leaves "25", and the next 5
    // makes "255" and leads to field 3.
    void numbersStayWithinAByteAndAFullFieldMovesOn()
    {
        showKeypad();
        press("Two Five Six");
        QCOMPARE(field(4)->text(), QStringLiteral("25"));  // 256 refused
        QCOMPARE(focusName(), QStringLiteral("lineEdit_AddressField4"));
        press("Five");
        QCOMPARE(field(4)->text(), QStringLiteral("255"));
        QCOMPARE(focusName(), QStringLiteral("lineEdit_AddressField3"));
        // Two digits do not fill a field, so "10" stays current until Dot leads to field 2. There
        // 3, 0, 0 would make 300, and the last 0 is refused.
        press("One Zero");
        QCOMPARE(texts(), QStringList({"255", "10", "", ""}));
        press("Dot Three Zero Zero");
        QCOMPARE(texts(), QStringList({"255", "10", "30", ""}));
    }

    // The digit that meets a full field is lost: it is not carried into field 3, which stays
    // empty. On the last field there is nowhere to go, so the focus stays there too.
    void aDigitOnAFullFieldOnlyMovesTheFocus()
    {
        m_kb->setAddressFields(QStringLiteral("123"), QString(), QString(), QStringLiteral("444"));
        showKeypad();
        press("Seven");
        QCOMPARE(texts(), QStringList({"123", "", "", "444"}));
        QCOMPARE(focusName(), QStringLiteral("lineEdit_AddressField3"));
        // Clicks the field itself, since the keypad sends digits to the field the user was last
        // in.
        m_root->clickAt(field(1)->mapToGlobal(field(1)->rect().center()));
        press("Seven");
        QCOMPARE(field(1)->text(), QStringLiteral("444"));
        QCOMPARE(focusName(), QStringLiteral("lineEdit_AddressField1"));
    }

    void dotKeyWalksTheFieldsAndWarnsPastTheLast()
    {
        showKeypad();
        press("Dot");
        QCOMPARE(focusName(), QStringLiteral("lineEdit_AddressField3"));
        press("Dot Dot");
        QCOMPARE(focusName(), QStringLiteral("lineEdit_AddressField1"));
        // Has to be announced before the click that causes it. Qt Test also fails the test if the
        // message does not come, so this line checks the warning as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg,
                             "FrameIpAddrInput::on_pushBtn_Dot_clicked(): unable to find matched input target");
        press("Dot");
        // The Dot without a target must leave the last field current, so the 4 still lands there.
        press("Four");
        QCOMPARE(texts(), QStringList({"", "", "", "4"}));
    }

    // The click on Backspace takes the focus from the field, yet the selection made on show is
    // still honoured: the whole "192" goes at once. With nothing selected the same key removes one
    // character, so "12" becomes "1".
    void backspaceDeletesTheSelectionMadeOnShow()
    {
        m_kb->setAddressFields(QStringLiteral("192"), QString(), QString(), QString());
        showKeypad();
        QCOMPARE(field(4)->selectedText(), QStringLiteral("192"));
        press("Backspace");
        QCOMPARE(field(4)->text(), QString());
        QCOMPARE(focusName(), QStringLiteral("lineEdit_AddressField4"));
        press("One Two Backspace");
        QCOMPARE(field(4)->text(), QStringLiteral("1"));
    }

    // Had the selection been kept, Backspace would have treated the "1" as still marked and
    // removed more than the digit just typed.
    void aSelectionIsForgottenOnceTheTextChanges()
    {
        m_kb->setAddressFields(QStringLiteral("1"), QString(), QString(), QString());
        showKeypad();
        press("Two Backspace");  // types after the old "1", then deletes the "2" only
        QCOMPARE(field(4)->text(), QStringLiteral("1"));
    }

    void hardwareTyping()
    {
        showKeypad();
        // With a null widget Qt Test looks up the focus widget for each character, so the typing
        // follows the focus from field to field. The cast picks the widget overload. The dots are
        // refused by the fields and do not move the focus: 1, 0, 0 fills field 4, and 0, 1 goes to
        // field 3.
        QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("10.0.0.1"));
        QCOMPARE(texts(), QStringList({"100", "01", "", ""}));
        QCOMPARE(focusName(), QStringLiteral("lineEdit_AddressField3"));
    }

    // Typed characters obey the same limit as the keys on the screen, but they do replace a
    // selection: the 1 takes the place of "99" instead of making "991".
    void hardwareTypingMovesOnWithTheNextTextSelected()
    {
        m_kb->setAddressFields(QString(), QStringLiteral("99"), QString(), QString());
        showKeypad();
        QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("2567"));
        // 256 and 257 are refused.
        QCOMPARE(field(4)->text(), QStringLiteral("25"));
        QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("0"));
        QCOMPARE(field(4)->text(), QStringLiteral("250"));
        QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("1"));
        QCOMPARE(focusName(), QStringLiteral("lineEdit_AddressField3"));
        QCOMPARE(field(3)->text(), QStringLiteral("1"));  // the selected old text was overwritten
    }

    void navigation_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("to");
        // Up, Down, Left, Right, Tab, Shift+Tab; "-" is blocked. Shift+Tab
        // goes back the way Tab came along the form's focus chain.
        const char* table[] = {
            "pushBtn_Backspace pushBtn_NoNine - pushBtn_Dot - pushBtn_Ok pushBtn_Dot",
            "pushBtn_Ok - pushBtn_Cancel - - pushBtn_Cancel pushBtn_NoOne",
            "pushBtn_Cancel pushBtn_Ok - - - lineEdit_AddressField4 pushBtn_Ok",
        };
        // The order of both arrays must match the columns of the table, because word i + 1 of a
        // line is the target for key i. A new key needs an entry in each of them, a new column and
        // a higher loop limit.
        const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Backtab};
        const char* keyNames[] = {"Up", "Down", "Left", "Right", "Tab", "Shift+Tab"};
        for (const char* line : table) {
            const QStringList words = QString::fromLatin1(line).split(QLatin1Char(' '));
            for (int i = 0; i < 6; ++i) {
                // A blocked key is expected to leave the focus where it was, so "-" becomes the
                // starting widget: "pushBtn_Ok Up" expects pushBtn_Ok.
                const QString to = words[i + 1] == QLatin1String("-") ? words[0] : words[i + 1];
                const QByteArray tag = (words[0] + QLatin1Char(' ') + QLatin1String(keyNames[i])).toLatin1();
                QTest::newRow(tag.constData()) << words[0] << keys[i] << to;
            }
        }
    }
    void navigation()
    {
        QFETCH(QString, from);
        QFETCH(int, qtKey);
        QFETCH(QString, to);
        showKeypad();
        QWidget* start = named(from);
        start->setFocus(Qt::OtherFocusReason);
        sendKey(start, qtKey);
        QCOMPARE(focusName(), to);
        // A move by key also carries the mouse pointer to the new widget. For a blocked key the
        // pointer is not checked, since setFocus() above put it nowhere in particular.
        if (to != from)
            QCOMPARE(QCursor::pos(), PointerLanding::landingPoint(named(to)));
    }

    // The panel, the fields and most keys have no filter: Shift+Tab follows
    // the form's focus chain backwards and wraps around inside the keypad.
    void shiftTabNeverLeavesTheKeypad()
    {
        // The helper returns the widgets from which the focus got out, so an empty list is the
        // pass.
        showKeypad();
        QCOMPARE(shiftTabEscapes(m_kb), QStringList());
    }

    // The panel shrinks with a smaller parent and is centred in a larger one: 540 becomes 360 at
    // 1280 wide, and 540 + 640/2 = 860 at 2560 wide. At 1920x1200 just the top moves, from 320 to
    // 380.
    void scaling_data()
    {
        addFittingColumns();
        addFittingRow(QSize(1920, 1080), "widget", QRect(540, 320, 491, 501), 12);
        addFittingRow(QSize(1920, 1080), "pushBtn_NoOne", QRect(10, 10, 60, 60), 25);
        addFittingRow(QSize(1920, 1080), "pushBtn_Ok", QRect(270, 330, 193, 60), 18);
        addFittingRow(QSize(1280, 720), "widget", QRect(360, 213, 327, 334), 8);
        addFittingRow(QSize(1280, 720), "pushBtn_NoOne", QRect(7, 7, 40, 40), 17);
        addFittingRow(QSize(1280, 720), "pushBtn_Cancel", QRect(180, 267, 129, 40), 12);
        addFittingRow(QSize(1280, 720), "label_PageTitle", QRect(20, 7, 301, 47), 19);
        addFittingRow(QSize(2560, 1440), "widget", QRect(860, 500, 491, 501), 12);
        addFittingRow(QSize(1920, 1200), "widget", QRect(540, 380, 491, 501), 12);
    }
    void scaling() { verifyFittingRow<FrameIpAddrInput>(); }

    void refittingStartsFromTheDesignAndIsLogged()
    {
        verifyRefitAndLog<FrameIpAddrInput>(
            m_root->widget(), "FrameIpAddrInput, width: 1280 , height 720 , fWScale 0.666667 , fHScale 0.666667\n");
    }

    // A language change resets the title to the translated default, so "Gateway" is lost and an
    // owner with a title of its own has to set it again afterwards.
    void languageChangePutsTheTitleBack()
    {
        m_kb->setPageTitle(QStringLiteral("Gateway"), 1);
        TableTranslator translator;
        translator.add("FrameIpAddrInput", "IP Address", QStringLiteral("IP-Adresse"));
        QCoreApplication::installTranslator(&translator);
        // Qt posts the language change to the windows, so it reaches the keypad when events are
        // processed.
        QCoreApplication::processEvents();
        QCOMPARE(m_kb->findChild<QLabel*>(QStringLiteral("label_PageTitle"))->text(), QStringLiteral("IP-Adresse"));
        // Keeps the German title from reaching the tests that follow.
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(TestIpKeypad)
#include "test_ip_keypad.moc"
