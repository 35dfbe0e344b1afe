// Full on-screen keyboard: typing with Shift and symbol mode, limits, Done
// and Cancel, key navigation in both modes, Return, pointer and hover focus,
// state kept between showings, re-translation.
#include "KeyboardTestKit.h"
#include "tests/support/TimerBounds.h"
#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/focus/PointerLanding.h"
#include "widgets/keyboards/FrameInputKb_v2.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace KeyboardTestKit;

// Each test gets a fresh keyboard over a fresh page, both inside one window that lives for the
// whole run. init parks the pointer, builds page and keyboard and shows it; cleanup takes them
// down again. The tests press keys in three ways, by click(), by key events to a widget and by
// pointing, and read the result from the edit field, the focus widget and the signals.
class TestFullKeyboard : public QObject {
    Q_OBJECT
private:
    // Made in initTestCase, when the application exists, and kept until the test object goes. It
    // is declared before m_page, so the page is destroyed first.
    std::unique_ptr<WidgetTestRoot> m_root;
    // The login page under the keyboard, first in the window's focus chain.
    std::unique_ptr<PageBeneath> m_page;
    // Owned by the test: init creates it and cleanup deletes it, so it is valid inside a test and
    // null between tests.
    FrameInputKb_v2* m_kb = nullptr;

    // Takes the name without its prefix, "a" for pushBtn_a. The result is null for an unknown
    // name, and the callers use it unchecked.
    QPushButton* key(const char* name) { return button(m_kb, QStringLiteral("pushBtn_") + QLatin1String(name)); }
    QLineEdit* edit() { return m_kb->findChild<QLineEdit*>(QStringLiteral("lineEdit")); }
    QWidget* named(const QString& name) { return m_kb->findChild<QWidget*>(name); }
    // Puts the pointer on the widget; hovering gives it the focus.
    void pointAt(QWidget* widget)
    {
        // A failure here is recorded but returns from this helper alone; the calling test runs on.
        QVERIFY2(KeyboardTestKit::pointAt(*m_root, widget), qPrintable(widget->objectName()));
    }
    // Shows the keyboard the way its owner does.
    void showLikeOwner()
    {
        // Group 2 is the one this keyboard's keys answer to; with another number they ignore key
        // presses, as otherFocusGroupsAreDeaf shows. It is shared by the whole program, so it is
        // set again at each showing.
        CKbMsFilter::m_nCurrentGroupID = 2;
        m_kb->show();
        // Lets the show and focus events arrive before the test looks at the keyboard.
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        m_root = std::make_unique<WidgetTestRoot>();
        QVERIFY(m_root->activate());
    }
    void init()
    {
        // Parks the pointer in the corner before the keyboard appears. Left where the last test
        // had it, it could hover over a key and take the focus from the field.
        m_root->moveTo(QPoint(5, 5));
        // Created before the keyboard, which puts it ahead in the window's focus chain: a Tab step
        // that left the keyboard would have somewhere to go.
        m_page = std::make_unique<PageBeneath>(m_root->widget());
        m_kb = new FrameInputKb_v2(m_root->widget());
        // Far above the longest text typed by clicks, 32 symbols, so no row is cut;
        // maximumLengthAndDefaultText sets its own limit.
        m_kb->setMaxWordCounts(127);
        showLikeOwner();
    }
    void cleanup()
    {
        // The keyboard goes before the page, the reverse of init.
        delete m_kb;
        m_kb = nullptr;
        m_page.reset();
        // Leaves no group current, so the number does not carry over from one test to the next.
        CKbMsFilter::m_nCurrentGroupID = -1;
    }

    void startsHiddenCoversParentAndFocusesTheFieldWhenShown()
    {
        // A second keyboard, because m_kb has already been shown by init. The focus group set
        // there still holds for this one.
        FrameInputKb_v2 fresh(m_root->widget());
        QVERIFY(fresh.isHidden());
        QCOMPARE(fresh.geometry(), QRect(0, 0, 1920, 1080));
        fresh.show();
        QCoreApplication::processEvents();
        QCOMPARE(focusName(), QStringLiteral("lineEdit"));
        // isHidden tells that the button itself was hidden, where isVisible would also be false
        // because of a hidden parent.
        QVERIFY(button(&fresh, "pushBtn_left")->isHidden());
        QVERIFY(button(&fresh, "pushBtn_right")->isHidden());
        QVERIFY(!button(&fresh, "pushBtn_none")->isEnabled());
        QVERIFY(!fresh.isShiftOn());
        QVERIFY(!fresh.isSymbolMode());
    }

    void clicksEnterText_data()
    {
        // Keys are names without prefix, clicked in order by clickAll on an empty field.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "h e l l o space w o r l d"
                               << "hello world";
        // Shift stays on over a and b, giving "AB", until the second press lets c come out small.
        QTest::newRow("shift is a caps lock") << "upper a b upper c"
                                              << "ABc";
        QTest::newRow("shift leaves digits, dot, slash, blank") << "upper 1 dot space slash 0"
                                                                << "1. /0";
        QTest::newRow("symbols") << "symbol a 7 space"
                                 << "[& ";
        // The letters a to v give 22 symbols and the digits ten more: a is "[", v is "~", 1 is "!"
        // and 0 is ")".
        QTest::newRow("all symbols in key order")
            << "symbol a b c d e f g h i j k l m n o p q r s t u v 1 2 3 4 5 6 7 8 9 0"
            << "[]{}-_=+;:'\",.<>/?\\|`~!@#$%^&*()";
        QTest::newRow("shift does nothing in symbol mode") << "symbol upper b"
                                                           << "]";
        // The first a gives "[". After leaving symbol mode the second gives a small "a", not "A":
        // entering the mode dropped Shift and leaving it does not bring it back.
        QTest::newRow("symbol mode turns shift off") << "upper symbol a symbol a"
                                                     << "[a";
        // These six keys are disabled in symbol mode, and click() on a disabled button does
        // nothing.
        QTest::newRow("keys without symbol enter nothing") << "symbol w x y z dot slash"
                                                           << "";
        // "ab" loses b, c makes it "ac", two more presses empty it and the last one meets an empty
        // field.
        QTest::newRow("backspace") << "a b backspace c backspace backspace backspace"
                                   << "";
        QTest::newRow("backspace in symbol mode") << "symbol a b backspace"
                                                  << "[";
        QTest::newRow("blank key enters nothing") << "a none b"
                                                  << "ab";
    }
    void clicksEnterText()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        clickAll(m_kb, keys);
        QCOMPARE(edit()->text(), text);
    }

    void keyCapsAndEnablingFollowTheModes()
    {
        // Shift changes the caps of letters; digits and the dot keep theirs.
        key("upper")->click();
        QCOMPARE(key("a")->text(), QStringLiteral("A"));
        QCOMPARE(key("7")->text(), QStringLiteral("7"));
        QCOMPARE(key("dot")->text(), QStringLiteral("."));

        key("symbol")->click();
        QVERIFY(!m_kb->isShiftOn());
        QCOMPARE(key("a")->text(), QStringLiteral("["));
        QCOMPARE(key("7")->text(), QStringLiteral("&&"));  // one ampersand, no shortcut mark
        QCOMPARE(key("v")->text(), QStringLiteral("~"));
        for (const char* name : {"w", "x", "y", "z", "dot", "slash"}) {
            QVERIFY2(!key(name)->isEnabled(), name);
            QVERIFY2(key(name)->text().isEmpty(), name);  // empty, not a NUL character
        }
        QVERIFY(key("space")->isEnabled());
        QVERIFY(key("a")->isEnabled());

        // Back in normal mode the caps are small although Shift was on before, and the emptied
        // keys have their letters and work again.
        key("symbol")->click();
        QCOMPARE(key("a")->text(), QStringLiteral("a"));
        QCOMPARE(key("w")->text(), QStringLiteral("w"));
        for (const char* name : {"w", "x", "y", "z", "dot", "slash"})
            QVERIFY2(key(name)->isEnabled(), name);
    }

    void maximumLengthAndDefaultText()
    {
        m_kb->setMaxWordCounts(16);
        // 21 characters against a limit of 16: the text is cut after p.
        m_kb->setDefaultEditText(QStringLiteral("abcdefghijklmnopqrstu"));
        QCOMPARE(edit()->text(), QStringLiteral("abcdefghijklmnop"));
        // The field is full, so the key adds nothing and pushes nothing out.
        key("x")->click();
        QCOMPARE(edit()->text(), QStringLiteral("abcdefghijklmnop"));
        // A default text replaces the whole content, which leaves room for one more key.
        m_kb->setDefaultEditText(QStringLiteral("new"));
        QCOMPARE(edit()->text(), QStringLiteral("new"));
        key("s")->click();
        QCOMPARE(edit()->text(), QStringLiteral("news"));
    }

    void passwordEchoShowsStars()
    {
        m_kb->setEchoType(QLineEdit::Password);
        clickAll(m_kb, "p w");
        // text() keeps what was typed; displayText() is what the field paints, one mask character
        // for each letter.
        QCOMPARE(edit()->text(), QStringLiteral("pw"));
        QCOMPARE(edit()->displayText(), QStringLiteral("**"));
    }

    void doneReportsTheTextAndHides()
    {
        QSignalSpy done(m_kb, &FrameInputKb_v2::InputEditDone);
        QSignalSpy cancel(m_kb, &FrameInputKb_v2::InputEditCancel);
        // The slot runs during the emission, so the flag holds whether the keyboard was still
        // showing when its owner heard of the text. It is a local taken by reference; cleanup
        // deletes the sender before another test can emit.
        bool visibleInSlot = false;
        connect(m_kb, &FrameInputKb_v2::InputEditDone, this, [&] { visibleInSlot = m_kb->isVisible(); });
        key("done")->click();
        QCOMPARE(done.count(), 1);
        // An untouched field still reports, with an empty text.
        QCOMPARE(done.at(0).at(0).toString(), QString());
        QVERIFY(visibleInSlot);
        QVERIFY(m_kb->isHidden());

        // The same keyboard is shown again, so the spies go on counting and the second report is
        // at index 1.
        showLikeOwner();
        clickAll(m_kb, "o k");
        key("done")->click();
        QCOMPARE(done.count(), 2);
        QCOMPARE(done.at(1).at(0).toString(), QStringLiteral("ok"));
        QCOMPARE(edit()->text(), QStringLiteral("ok"));  // kept until the next default text
        QCOMPARE(cancel.count(), 0);
    }

    void cancelEmptiesTheFieldFirstAndHides()
    {
        QSignalSpy done(m_kb, &FrameInputKb_v2::InputEditDone);
        // Starts with a text the field never holds, so a slot that did not run cannot pass for an
        // emptied field.
        QString textInSlot = QStringLiteral("unset");
        connect(m_kb, &FrameInputKb_v2::InputEditCancel, this, [&] { textInSlot = edit()->text(); });
        clickAll(m_kb, "a b");
        key("cancel")->click();
        // The field was already empty when the signal came, so an owner reading it there does not
        // get the dropped "ab".
        QCOMPARE(textInSlot, QString());
        QVERIFY(m_kb->isHidden());
        QCOMPARE(done.count(), 0);
    }

    void symbolModeSurvivesAShowing()
    {
        key("symbol")->click();
        key("done")->click();
        QVERIFY(m_kb->isHidden());
        // Hiding and showing leave the mode alone: it belongs to the keyboard object, not to one
        // showing.
        showLikeOwner();
        QVERIFY(m_kb->isSymbolMode());
        QCOMPARE(key("a")->text(), QStringLiteral("["));
        m_kb->setDefaultEditText(QString());
        key("b")->click();
        QCOMPARE(edit()->text(), QStringLiteral("]"));
    }

    void navigation_data()
    {
        QTest::addColumn<int>("mode");  // 0 normal, 1 symbol mode, 2 after leaving symbol mode
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("to");  // the same as from: blocked
        struct Row {
            int mode;
            const char* from;
            int key;
            const char* to;
        };
        // Qt reports Shift+Tab as a key of its own, Key_Backtab.
        const int L = Qt::Key_Left, R = Qt::Key_Right, U = Qt::Key_Up, D = Qt::Key_Down, T = Qt::Key_Tab,
                  B = Qt::Key_Backtab;
        // The rows follow the layout: letters in lines of nine (a to i, j to r, s to z) with the
        // digits in threes to their right, so Down from a is j and Right from i is 1. The last
        // letter line is one short, so r goes down to z, like q. In symbol mode w to z, dot and
        // slash are disabled and get skipped: q goes down to v, and 8 down to 0. Mode 2 checks
        // that the normal ways come back.
        const Row rows[] = {
            {0, "a", L, "a"},
            {0, "a", R, "b"},
            {0, "a", U, "lineEdit"},
            {0, "a", D, "j"},
            {0, "a", T, "done"},
            {0, "i", R, "1"},
            {0, "1", L, "i"},
            {0, "3", R, "3"},
            {0, "3", U, "lineEdit"},
            {0, "3", D, "6"},
            {0, "r", D, "z"},
            {0, "r", R, "4"},
            {0, "4", L, "r"},
            {0, "6", R, "6"},
            {0, "z", R, "7"},
            {0, "7", L, "z"},
            {0, "z", D, "backspace"},
            {0, "y", D, "backspace"},
            {0, "x", D, "backspace"},
            {0, "w", D, "space"},
            {0, "u", D, "space"},
            {0, "t", D, "symbol"},
            {0, "s", D, "upper"},
            {0, "7", D, "0"},
            {0, "8", D, "dot"},
            {0, "9", D, "slash"},
            {0, "j", U, "a"},
            {0, "upper", U, "s"},
            {0, "upper", L, "upper"},
            {0, "upper", R, "symbol"},
            {0, "upper", D, "done"},
            {0, "symbol", U, "t"},
            {0, "space", U, "u"},
            {0, "space", L, "symbol"},
            {0, "space", R, "backspace"},
            {0, "backspace", U, "x"},
            {0, "backspace", L, "space"},
            {0, "backspace", R, "backspace"},
            {0, "backspace", T, "done"},
            {0, "0", L, "0"},
            {0, "0", R, "dot"},
            {0, "0", U, "7"},
            {0, "dot", U, "8"},
            {0, "slash", U, "9"},
            {0, "slash", R, "slash"},
            {0, "slash", D, "done"},
            {0, "done", U, "0"},
            {0, "done", D, "done"},
            {0, "done", L, "cancel"},
            {0, "done", R, "done"},
            {0, "done", T, "lineEdit"},
            {0, "cancel", U, "0"},
            {0, "cancel", L, "cancel"},
            {0, "cancel", R, "done"},
            {0, "cancel", T, "lineEdit"},
            {0, "lineEdit", D, "a"},
            {0, "lineEdit", T, "a"},
            {0, "lineEdit", U, "lineEdit"},
            {1, "q", D, "v"},
            {1, "n", D, "v"},
            {1, "r", D, "v"},
            {1, "v", R, "7"},
            {1, "7", L, "v"},
            {1, "8", D, "0"},
            {1, "9", D, "0"},
            {1, "0", R, "0"},
            {1, "backspace", U, "v"},
            {1, "i", R, "1"},
            {1, "m", D, "v"},
            {1, "a", T, "done"},
            {2, "q", D, "z"},
            {2, "v", R, "w"},
            {2, "7", L, "z"},
            {2, "8", D, "dot"},
            {2, "0", R, "dot"},
            {2, "backspace", U, "x"},
            // Shift+Tab runs the Tab cycle (edit field, keys, Done or Cancel)
            // backwards and never leaves the keyboard.
            {0, "a", B, "lineEdit"},
            {0, "q", B, "lineEdit"},
            {0, "slash", B, "lineEdit"},
            {0, "upper", B, "lineEdit"},
            {0, "space", B, "lineEdit"},
            {0, "backspace", B, "lineEdit"},
            {0, "done", B, "a"},
            {0, "cancel", B, "a"},
            {0, "lineEdit", B, "done"},
            {1, "a", B, "lineEdit"},
            {1, "v", B, "lineEdit"},
            {1, "done", B, "a"},
        };
        const char* modes[] = {"normal", "symbol", "after symbol"};
        for (const Row& row : rows) {
            // The edit field is the one name in the table without the button prefix.
            auto full = [](const char* name) {
                return qstrcmp(name, "lineEdit") == 0 ? QString::fromLatin1(name)
                                                      : QStringLiteral("pushBtn_") + QLatin1String(name);
            };
            // The key is written in hex, so the first row reads "normal: a key 1000012 -> a".
            const QByteArray tag = QByteArray(modes[row.mode]) + ": " + row.from + " key "
                + QByteArray::number(row.key, 16) + " -> " + row.to;
            QTest::newRow(tag.constData()) << row.mode << full(row.from) << row.key << full(row.to);
        }
    }
    void navigation()
    {
        QFETCH(int, mode);
        QFETCH(QString, from);
        QFETCH(int, qtKey);
        QFETCH(QString, to);
        // Mode 1 presses symbol once, mode 2 twice. This comes before pointing, since the mode
        // decides which keys are enabled and can take the focus.
        if (mode >= 1)
            key("symbol")->click();
        if (mode == 2)
            key("symbol")->click();
        QWidget* start = named(from);
        pointAt(start);
        sendKey(start, qtKey);
        QTRY_COMPARE_WITH_TIMEOUT(focusName(), to, kReadinessWaitMs);
        // The pointer follows the focus, so hovering agrees with it.
        QWidget* target = named(to);
        // A blocked key has no new place for the pointer, so this is checked for real moves.
        if (target != start)
            QCOMPARE(QCursor::pos(), PointerLanding::landingPoint(target));
    }

    // Its owner gives the focus to the keyboard as a whole, as a key on the
    // page's Set button does: the edit field takes it, where typed keys go
    // and Tab leads on to the keys.
    void focusGivenToTheKeyboardGoesToItsField()
    {
        // The helper returns the step that failed in words, which become the test's message.
        const QString fault = focusToTheKeyboardFault(m_kb, QStringLiteral("pushBtn_a"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void shiftTabNeverLeavesTheKeyboard()
    {
        // Done in both modes, because symbol mode disables six keys and so changes the chain.
        // Comparing with an empty list makes a failure print the entries.
        QCOMPARE(shiftTabEscapes(m_kb), QStringList());
        key("symbol")->click();
        QCOMPARE(shiftTabEscapes(m_kb), QStringList());
    }

    void returnPressesTheFocusedKey()
    {
        pointAt(key("k"));
        sendKey(key("k"), Qt::Key_Return);
        QCOMPARE(edit()->text(), QStringLiteral("k"));
        // Key_Enter is the one on the number pad; it acts like Return, and the focus stays on the
        // key for repeated presses.
        sendKey(key("k"), Qt::Key_Enter);
        QCOMPARE(edit()->text(), QStringLiteral("kk"));
        QCOMPARE(focusName(), QStringLiteral("pushBtn_k"));
    }

    void keysInTheFieldTypeAndMoveTheCursor()
    {
        pointAt(edit());
        sendKey(edit(), Qt::Key_Return);
        // In the field Return enters a blank and does not finish the input.
        QCOMPARE(edit()->text(), QStringLiteral(" "));
        QTest::keyClicks(edit(), QStringLiteral("ab"));
        QCOMPARE(edit()->text(), QStringLiteral(" ab"));
        sendKey(edit(), Qt::Key_Left);
        // The cursor stood at 3, behind " ab". Left takes it to 2; the next Left and Right go to 1
        // and back to 2. The arrows move inside the text and leave the focus alone.
        QCOMPARE(edit()->cursorPosition(), 2);
        sendKey(edit(), Qt::Key_Left);
        sendKey(edit(), Qt::Key_Right);
        QCOMPARE(edit()->cursorPosition(), 2);
        QCOMPARE(focusName(), QStringLiteral("lineEdit"));
    }

    void hoverGivesAndTakesTheFocus()
    {
        pointAt(key("g"));
        // pointAt waits for the focus, so this passes when hovering has taken it from g and given
        // it to Done.
        pointAt(key("done"));
        // Off every key, onto the bare panel: nothing keeps the focus.
        QWidget* panel = named(QStringLiteral("widget"));
        m_root->moveTo(panel->mapToGlobal(QPoint(5, 5)));
        QTRY_COMPARE_WITH_TIMEOUT(focusName(), QStringLiteral("(none)"), kReadinessWaitMs);
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }

    void otherFocusGroupsAreDeaf()
    {
        pointAt(key("a"));
        // Changed after pointing, so the key already has the focus and the group number is the one
        // thing that differs from the other tests.
        CKbMsFilter::m_nCurrentGroupID = 1;
        sendKey(key("a"), Qt::Key_Down);
        QCOMPARE(focusName(), QStringLiteral("pushBtn_a"));
        sendKey(key("a"), Qt::Key_Return);
        // Neither key did anything: the focus stayed on a, and Return entered no letter.
        QCOMPARE(edit()->text(), QString());
    }

    void languageChangePutsTheDefaultTitleBack()
    {
        auto* label = m_kb->findChild<QLabel*>(QStringLiteral("label"));
        m_kb->setPageTitle(QStringLiteral("User name"));
        QCOMPARE(label->text(), QStringLiteral("User name"));
        TableTranslator translator;
        translator.add("FrameInputKb_v2", "Enter value:", QStringLiteral("Wert:"));
        translator.add("FrameInputKb_v2", "Done", QStringLiteral("Fertig"));
        QCoreApplication::installTranslator(&translator);
        // Installing a translator posts a language change event; the keyboard sets its texts anew
        // when that is delivered here.
        QCoreApplication::processEvents();
        // The owner's "User name" is gone: the title falls back to the translated default, so an
        // owner has to set its own again after a language change.
        QCOMPARE(label->text(), QStringLiteral("Wert:"));
        QCOMPARE(key("done")->text(), QStringLiteral("Fertig"));
        // Removing it posts the event once more, and the source texts return.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
        QCOMPARE(label->text(), QStringLiteral("Enter value:"));
    }
};

// Widgets need the QApplication this makes. The test object, and with it m_root, is destroyed
// before the application.
QTEST_MAIN(TestFullKeyboard)
#include "test_full_keyboard.moc"
