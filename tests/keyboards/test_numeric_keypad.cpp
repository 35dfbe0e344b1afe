// Numeric keypad: typing under the validator and the maximum length, default
// texts, Done and Cancel, key navigation, Return, and the fitting of the
// design to the parent.
#include "KeyboardTestKit.h"
#include "tests/support/TimerBounds.h"
#include "tests/widgets/DebugLogCapture.h"
#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/focus/PointerLanding.h"
#include "widgets/keyboards/FrameInputNumKb.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace KeyboardTestKit;

// Runs the numeric keypad through clicks, typed keys and pointer movement, and checks the edit
// field, the focus and the signals. Before every test init() parks the pointer, builds a page and
// a keypad over it, limits the text to five characters and shows the keypad, so a test starts with
// an empty, visible form. Focus follows the pointer on this keypad, which is why most focus tests
// begin with pointAt() and some wait for the result. Table-driven tests supply their rows from the
// matching _data() slot.
class TestNumericKeypad : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<WidgetTestRoot> m_root;
    // The login page under the keypad, first in the window's focus chain.
    std::unique_ptr<PageBeneath> m_page;
    // Valid from init() to cleanup(), where it is deleted ahead of the page and the shared root.
    FrameInputNumKb* m_kb = nullptr;

    QLineEdit* edit() { return m_kb->findChild<QLineEdit*>(QStringLiteral("lineEdit")); }
    QWidget* named(const QString& name) { return m_kb->findChild<QWidget*>(name); }
    // Puts the pointer on a widget and fails the test if the helper reports no success. The member
    // hides the function of the same name in KeyboardTestKit, so the call has to be qualified.
    void pointAt(QWidget* widget)
    {
        QVERIFY2(KeyboardTestKit::pointAt(*m_root, widget), qPrintable(widget->objectName()));
    }

private slots:
    void initTestCase()
    {
        m_root = std::make_unique<WidgetTestRoot>();
        QVERIFY(m_root->activate());
    }
    void init()
    {
        // Done before the keypad is shown: a pointer left over a key by the previous test would
        // otherwise hover over the new keypad and could take the focus. The panel starts at
        // 600,320, well away from this corner.
        m_root->moveTo(QPoint(5, 5));
        m_page = std::make_unique<PageBeneath>(m_root->widget());
        m_kb = new FrameInputNumKb(m_root->widget());
        QVERIFY(m_kb->isHidden());
        // Several expectations rest on this limit, among them the default text cut to "12345".
        // typing() replaces it with the limit of its row.
        m_kb->setMaxWordCounts(5);
        // A static value that outlives the keypad, which is why cleanup() sets it back to -1.
        CKbMsFilter::m_nCurrentGroupID = 2;
        m_kb->show();
        QCoreApplication::processEvents();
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
        const char* names[] = {"widget",    "label",          "widget_keyboard", "pushBtn_9",         "pushBtn_4",
                               "pushBtn_0", "pushBtn_3",      "pushBtn_8",       "pushBtn_5",         "pushBtn_2",
                               "pushBtn_7", "pushBtn_1",      "pushBtn_6",       "pushBtn_backspace", "pushBtn_slash",
                               "lineEdit",  "pushBtn_cancel", "pushBtn_done"};
        for (const char* name : names)
            QVERIFY2(named(QLatin1String(name)), name);
        QCOMPARE(m_kb->objectName(), QStringLiteral("FrameInputNumKb"));
        QCOMPARE(m_kb->geometry(), QRect(0, 0, 1920, 1080));
        QCOMPARE(m_kb->windowTitle(), QStringLiteral("Frame"));
        QCOMPARE(m_kb->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Enter value:"));
        QCOMPARE(button(m_kb, "pushBtn_done")->text(), QStringLiteral("Done"));
        QCOMPARE(button(m_kb, "pushBtn_cancel")->text(), QStringLiteral("Cancel"));
        QCOMPARE(button(m_kb, "pushBtn_slash")->text(), QStringLiteral("/"));
        QVERIFY(button(m_kb, "pushBtn_backspace")->text().isEmpty());
        for (QPushButton* key : m_kb->findChildren<QPushButton*>()) {
            QCOMPARE(missingPictures(key->styleSheet()), QStringList());
            QVERIFY2(!drawsFocusRect(key), qPrintable(key->objectName()));
        }
        // The form has a sheet of its own, which the loop over the buttons does not cover.
        QCOMPARE(missingPictures(m_kb->styleSheet()), QStringList());
    }

    // Rows give the length limit, the keys to click and the text they must leave. A slash is
    // accepted at any place and more than once. Keys beyond the limit are dropped without
    // disturbing what is there, and Backspace on an empty field does nothing.
    void typing_data()
    {
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << 5 << "8 0 8 0"
                                << "8080";
        QTest::newRow("slash anywhere, repeated") << 5 << "slash slash 1 slash"
                                                  << "//1/";
        QTest::newRow("maximum length") << 5 << "1 2 3 4 5 6"
                                        << "12345";
        QTest::newRow("backspace") << 5 << "1 2 backspace 3"
                                   << "13";
        QTest::newRow("backspace on empty") << 5 << "backspace backspace"
                                            << "";
        // Shows a second bound below the length limit: 32 would admit all thirteen clicks, yet the
        // text stops after eleven characters, "1234567890/".
        QTest::newRow("eleven characters at most") << 32 << "1 2 3 4 5 6 7 8 9 0 slash 1 2"
                                                   << "1234567890/";
    }
    void typing()
    {
        QFETCH(int, maxLength);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        m_kb->setMaxWordCounts(maxLength);
        clickAll(m_kb, keys);
        QCOMPARE(edit()->text(), text);
    }

    // A default text with a refused character is rejected as a whole, so "80a" gives an empty
    // field and not "80". One that is merely too long is cut to the limit set in init().
    void defaultTexts_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("text");
        QTest::newRow("a port") << "8080"
                                << "8080";
        QTest::newRow("with a letter") << "80a"
                                       << "";
        QTest::newRow("too long, cut") << "1234567"
                                       << "12345";
        QTest::newRow("empty") << ""
                               << "";
    }
    void defaultTexts()
    {
        QFETCH(QString, given);
        QFETCH(QString, text);
        // Old text is put in first, so the rows expecting an empty field prove that it was cleared
        // and not just left alone.
        edit()->setText(QStringLiteral("99"));
        // Takes the focus away from the field, so finding it there afterwards is the work of
        // setDefaultEditText().
        button(m_kb, "pushBtn_1")->setFocus();
        m_kb->setDefaultEditText(given);
        QCOMPARE(edit()->text(), text);
        QCOMPARE(focusName(), QStringLiteral("lineEdit"));
    }

    void theFieldRefusesOtherCharactersAndReturn()
    {
        pointAt(edit());
        // Typed characters are judged one by one, unlike a default text: "a" and "-" are dropped
        // and the rest stays.
        QTest::keyClicks(edit(), QStringLiteral("1a/-2"));
        QCOMPARE(edit()->text(), QStringLiteral("1/2"));
        sendKey(edit(), Qt::Key_Return);
        QCOMPARE(edit()->text(), QStringLiteral("1/2"));
        sendKey(edit(), Qt::Key_Left);  // eaten: the text cursor stays
        // Three is the end of "1/2"; a Left that reached the field would have given 2.
        QCOMPARE(edit()->cursorPosition(), 3);
    }

    void doneAndCancel()
    {
        QSignalSpy done(m_kb, &FrameInputNumKb::InputEditDone);
        QString textAtCancel = QStringLiteral("unset");
        // Reads the field while the signal is being delivered, which shows what a receiver would
        // find there. The starting value "unset" tells an empty field apart from a signal that
        // never came.
        connect(m_kb, &FrameInputNumKb::InputEditCancel, this, [&] { textAtCancel = edit()->text(); });
        button(m_kb, "pushBtn_done")->click();
        // Done is accepted on an empty field and reports an empty string, so it is for the
        // receiver to decide whether that is a usable value.
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toString(), QString());
        QVERIFY(m_kb->isHidden());
        // Both Done and Cancel hide the keypad, so it is shown again before the next round.
        m_kb->show();
        clickAll(m_kb, "5 5");
        button(m_kb, "pushBtn_done")->click();
        QCOMPARE(done.at(1).at(0).toString(), QStringLiteral("55"));
        m_kb->show();
        button(m_kb, "pushBtn_cancel")->click();
        // The "55" from the round before is gone by the time Cancel is reported, and the count
        // below confirms that Cancel does not also send InputEditDone.
        QCOMPARE(textAtCancel, QString());
        QVERIFY(m_kb->isHidden());
        QCOMPARE(done.count(), 2);
    }

    // Tab runs in a short cycle, lineEdit to 1 to done and back. The other digits, slash and
    // backspace use the same two Tab targets as 1, and cancel those of done, so the remaining keys
    // are reached with the arrows.
    void navigation_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("to");
        // One line a widget: its targets for Up, Down, Left, Right, Tab and
        // Shift+Tab; "-" is blocked (the focus stays). Shift+Tab runs the Tab
        // cycle backwards and never leaves the keypad.
        const char* table[] = {
            "1 lineEdit 4 - 2 done lineEdit",
            "2 lineEdit 5 1 3 done lineEdit",
            "3 lineEdit 6 2 - done lineEdit",
            "4 1 7 - 5 done lineEdit",
            "5 2 8 4 6 done lineEdit",
            "6 3 9 5 - done lineEdit",
            "7 4 0 - 8 done lineEdit",
            "8 5 slash 7 9 done lineEdit",
            "9 6 backspace 8 cancel done lineEdit",
            "0 7 - - backspace done lineEdit",
            "slash 8 - 0 backspace done lineEdit",
            "backspace 9 - slash done done lineEdit",
            "cancel - done 9 - lineEdit 1",
            "done cancel - backspace - lineEdit 1",
            "lineEdit - 1 - - 1 done",
        };
        const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Backtab};
        const char* keyNames[] = {"Up", "Down", "Left", "Right", "Tab", "Shift+Tab"};
        // The table leaves out the prefix to stay readable. The edit field is the one entry whose
        // object name does not have it.
        auto full = [](const QString& name) {
            return name == QLatin1String("lineEdit") ? name : QStringLiteral("pushBtn_") + name;
        };
        for (const char* line : table) {
            const QStringList words = QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (int i = 0; i < 6; ++i) {
                // Word 0 is the start and words 1 to 6 match the keys by position. In the first
                // line Left is "-", so the row "1 Left" expects the focus to stay on pushBtn_1.
                const QString to = words[i + 1] == QLatin1String("-") ? words[0] : words[i + 1];
                const QByteArray tag = (words[0] + QLatin1Char(' ') + QLatin1String(keyNames[i])).toLatin1();
                QTest::newRow(tag.constData()) << full(words[0]) << keys[i] << full(to);
            }
        }
    }
    void navigation()
    {
        QFETCH(QString, from);
        QFETCH(int, qtKey);
        QFETCH(QString, to);
        QWidget* start = named(from);
        // The pointer is placed for real, so the key press starts from the state a user would
        // have, with focus and pointer on the same widget.
        pointAt(start);
        sendKey(start, qtKey);
        // Waits up to the limit instead of comparing at once, as the focus may settle after the
        // key event has been handled.
        QTRY_COMPARE_WITH_TIMEOUT(focusName(), to, kReadinessWaitMs);
        // The pointer must follow the focus; left behind, it would still lie over the old key.
        if (to != from)
            QCOMPARE(QCursor::pos(), PointerLanding::landingPoint(named(to)));
    }

    // Its owner gives the focus to the keyboard as a whole, as a key on the
    // page's Set button does: the edit field takes it, where typed keys go
    // and Tab leads on to the keys.
    void focusGivenToTheKeyboardGoesToItsField()
    {
        // The helper describes what went wrong, or returns an empty string. pushBtn_1 is the key
        // that Tab must reach from the field, as in the navigation table.
        const QString fault = focusToTheKeyboardFault(m_kb, QStringLiteral("pushBtn_1"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void shiftTabNeverLeavesTheKeypad() { QCOMPARE(shiftTabEscapes(m_kb), QStringList()); }

    // Return on a key acts as a click and types its digit, whereas in the edit field it has no
    // effect on the text.
    void returnPressesTheFocusedKey()
    {
        pointAt(button(m_kb, "pushBtn_7"));
        sendKey(button(m_kb, "pushBtn_7"), Qt::Key_Return);
        QCOMPARE(edit()->text(), QStringLiteral("7"));
    }

    void hoverLeavingAKeyLeavesNothingFocused()
    {
        pointAt(button(m_kb, "pushBtn_5"));
        // The point 3,3 from the corner of the panel lies beside the keys, so the pointer leaves
        // the key without entering another. The focus must then be dropped, not kept on the 5 or
        // passed to the field.
        m_root->moveTo(named(QStringLiteral("widget"))->mapToGlobal(QPoint(3, 3)));
        QTRY_COMPARE_WITH_TIMEOUT(focusName(), QStringLiteral("(none)"), kReadinessWaitMs);
    }

    // Below the design size the factors apply with rounding: at 1280x720 the panel width 511
    // becomes 340.67, so 341. At 1600x1200 a key turns from 60x60 into 50x67, since width and
    // height have their own factors.
    void scaling_data()
    {
        addFittingColumns();
        addFittingRow(QSize(1920, 1080), "pushBtn_1", QRect(15, 10, 60, 60), 25);
        addFittingRow(QSize(1920, 1080), "widget", QRect(600, 320, 511, 501), 12);
        addFittingRow(QSize(1920, 1080), "pushBtn_backspace", QRect(145, 205, 60, 60), 12);
        addFittingRow(QSize(1280, 720), "pushBtn_1", QRect(10, 7, 40, 40), 17);
        addFittingRow(QSize(1280, 720), "pushBtn_done", QRect(187, 264, 127, 40), 12);
        addFittingRow(QSize(1280, 720), "widget", QRect(400, 213, 341, 334), 8);
        addFittingRow(QSize(1280, 720), "label", QRect(33, 7, 301, 54), 21);
        addFittingRow(QSize(1600, 1200), "pushBtn_2", QRect(67, 11, 50, 67), 21);
        // Above the design size the panel is centred at its own size, 600 + 640/2 = 920 and 320 +
        // 360/2 = 500, and the keys inside stay where the design puts them.
        addFittingRow(QSize(2560, 1440), "widget", QRect(920, 500, 511, 501), 12);
        addFittingRow(QSize(2560, 1440), "pushBtn_0", QRect(15, 205, 60, 60), 25);
        addFittingRow(QSize(1920, 1200), "widget", QRect(600, 380, 511, 501), 12);
    }
    void scaling() { verifyFittingRow<FrameInputNumKb>(); }

    // The log text has a comma after the class name, where the full keyboard writes a colon, so
    // the expected lines cannot be shared.
    void refittingStartsFromTheDesignAndIsLogged()
    {
        verifyRefitAndLog<FrameInputNumKb>(
            m_root->widget(), "FrameInputNumKb, width: 1280 , height 720 , fWScale 0.666667 , fHScale 0.666667\n");
    }
};

QTEST_MAIN(TestNumericKeypad)
#include "test_numeric_keypad.moc"
