// Login-form input widgets: the user-name field's limits, masking and
// Return handling, the language list's items, the focus signals.
#include "DebugLogCapture.h"
#include "WidgetTestRoot.h"
#include "widgets/inputs/CComboBox.h"
#include "widgets/inputs/CLineEdit_v2.h"
#include "widgets/inputs/CQSTextEdit.h"
#include "widgets/style/SharedStyles.h"

#include <QAbstractItemModel>
#include <QtTest>

namespace {

// Sends a press and a release for each character straight to the widget, so the text passes
// through its key handlers. insertPlainText, used further down, is the other way in and isn't held
// to the typing limits.
void typeText(QWidget* field, const QString& text) { QTest::keyClicks(field, text); }

}  // namespace

// Each slot builds its own widgets, so no state carries over between tests. A slot ending in _data
// supplies the rows for the slot of the same name, which then runs once per row.
class TestLoginInputs : public QObject {
    Q_OBJECT
private slots:
    void plainFieldTakes32TypedCharacters()
    {
        CQSTextEdit field;
        typeText(&field, QString(31, 'a'));
        QCOMPARE(field.toPlainText().size(), 31);
        // With 31 characters present, "b" becomes the 32nd and "c" is dropped.
        typeText(&field, "bc");
        QCOMPARE(field.toPlainText(), QString(31, 'a') + "b");
        QTest::keyClick(&field, Qt::Key_Backspace);
        QCOMPARE(field.toPlainText(), QString(31, 'a'));

        // Put in from outside it may grow longer; typing then waits until
        // Backspace brings it back to 31.
        field.insertPlainText(QString(9, 'x'));
        QCOMPARE(field.toPlainText().size(), 40);
        typeText(&field, "z");
        QCOMPARE(field.toPlainText().size(), 40);
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(&field, Qt::Key_Backspace);
        QCOMPARE(field.toPlainText().size(), 31);
        typeText(&field, "z");
        QCOMPARE(field.toPlainText().size(), 32);
    }

    void maskedFieldKeepsTheRealText()
    {
        CQSTextEdit field;
        // Echo type 1 masks the field: toPlainText() then gives one asterisk per character, while
        // hiddenValue() holds what was really entered. The two must stay equally long through
        // every edit.
        field.setEchoType(1);
        QTest::keyClick(&field, Qt::Key_Backspace);  // empty: nothing
        QCOMPARE(field.toPlainText(), QString());
        typeText(&field, "abc");
        QCOMPARE(field.toPlainText(), QString("***"));
        QCOMPARE(field.hiddenValue(), QString("abc"));
        // None of these keys may change either text. Tab and Escape can carry a control character
        // as their event text, so a handler that stored any non-empty text would spoil the hidden
        // value.
        QTest::keyClick(&field, Qt::Key_Shift);
        QTest::keyClick(&field, Qt::Key_Left);
        QTest::keyClick(&field, Qt::Key_Escape);
        QTest::keyClick(&field, Qt::Key_Tab);
        QTest::keyClick(&field, Qt::Key_Delete);
        QCOMPARE(field.toPlainText(), QString("***"));
        QCOMPARE(field.hiddenValue(), QString("abc"));
        QTest::keyClick(&field, Qt::Key_Backspace);
        QCOMPARE(field.toPlainText(), QString("**"));
        QCOMPARE(field.hiddenValue(), QString("ab"));

        // The masked limit is 16, not 32: "ab" plus these 19 letters would make 21, so "c" to "p"
        // are taken and the last five are dropped.
        typeText(&field, "cdefghijklmnopqrstu");
        QCOMPARE(field.hiddenValue(), QString("abcdefghijklmnop"));
        QCOMPARE(field.toPlainText(), QString(16, '*'));

        // Put in from outside there is no limit.
        field.insertPlainText("0123456789");
        QCOMPARE(field.hiddenValue(), QString("abcdefghijklmnop0123456789"));
        QCOMPARE(field.toPlainText(), QString(26, '*'));
        // Of these three characters only "z" adds an asterisk, 26 + 1 = 27; the tab and the escape
        // character add none.
        field.insertPlainText(QString("\t\x1b") + "z");
        QCOMPARE(field.hiddenValue().right(1), QString("z"));
        QCOMPARE(field.toPlainText(), QString(27, '*'));
    }

    void echoTypeChangeStartsAnEmptyRealText()
    {
        CQSTextEdit field;
        typeText(&field, "shown");
        // Switching the mode leaves the visible text alone but doesn't copy it into the hidden
        // value. That is why the next typed letter gives "k" and not "shownk".
        field.setEchoType(1);
        QCOMPARE(field.toPlainText(), QString("shown"));
        QCOMPARE(field.hiddenValue(), QString());
        typeText(&field, "k");
        QCOMPARE(field.hiddenValue(), QString("k"));
        field.setEchoType(0);
        QCOMPARE(field.hiddenValue(), QString());
        field.insertPlainText("plain");
        // Only the presence of the new text is checked, which leaves open what remains of the
        // earlier content.
        QVERIFY(field.toPlainText().contains("plain"));
    }

    void returnNeverMakesASecondLine_data()
    {
        QTest::addColumn<int>("echo");
        QTest::newRow("plain") << 0;
        QTest::newRow("masked") << 1;
    }
    // Return and Enter are different key codes, so both are pressed, in plain and in masked mode.
    // Neither may add text or a paragraph.
    void returnNeverMakesASecondLine()
    {
        QFETCH(int, echo);
        DebugLogCapture log;
        CQSTextEdit field;
        field.setEchoType(echo);
        typeText(&field, "ab");
        QTest::keyClick(&field, Qt::Key_Return);
        QTest::keyClick(&field, Qt::Key_Enter);
        QCOMPARE(field.toPlainText(), echo == 1 ? QString("**") : QString("ab"));
        QCOMPARE(field.document()->blockCount(), 1);
        const QByteArray text = log.text();
        // One press and one release for each of the two keys gives two lines of each kind.
        QCOMPARE(text.count("keyPressEvent: Key_Enter or Key_Return"), 2);
        QCOMPARE(text.count("keyReleaseEvent: Key_Enter or Key_Return"), 2);
    }

    void comboItemsAreIndentedWithFixedHeight_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("hint");
        // The hint is the combo's width by its height less 25: 61 - 25 = 36 here, 50 - 25 = 25 in
        // the next row.
        QTest::newRow("login page size") << QSize(365, 61) << "English" << QSize(365, 36);
        QTest::newRow("300x50") << QSize(300, 50) << "Deutsch" << QSize(300, 25);
    }
    void comboItemsAreIndentedWithFixedHeight()
    {
        QFETCH(QSize, size);
        QFETCH(QString, text);
        QFETCH(QSize, hint);
        CComboBox combo;
        // The size has to be set before the insert, because the hint is worked out from it at that
        // moment. The later doubling shows that existing items keep their old hint.
        combo.resize(size);
        combo.insertItem(0, text, QVariant(7));
        QCOMPARE(combo.itemText(0), " " + text);
        QCOMPARE(combo.itemData(0), QVariant(7));
        QCOMPARE(combo.model()->index(0, 0).data(Qt::SizeHintRole).toSize(), hint);
        combo.resize(size * 2);
        QCOMPARE(combo.model()->index(0, 0).data(Qt::SizeHintRole).toSize(), hint);
        // Compares pointers: the combo must use the one shared style object, not an equal one of
        // its own.
        QCOMPARE(combo.style(), SharedStyles::fusion());
    }

    void comboInsertItemsInTurn()
    {
        CComboBox combo;
        combo.resize(200, 40);
        combo.addItem("last");
        // Each string gets the indent and the hint, here 40 - 25 = 15 high, and the list keeps its
        // order, pushing "last" to index 2.
        combo.insertItems(0, {"one", "two"});
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.itemText(0), QString(" one"));
        QCOMPARE(combo.itemText(1), QString(" two"));
        QCOMPARE(combo.itemText(2), QString("last"));  // the base class's own add
        QCOMPARE(combo.model()->index(1, 0).data(Qt::SizeHintRole).toSize(), QSize(200, 15));
        QVERIFY(!combo.model()->index(2, 0).data(Qt::SizeHintRole).isValid());
    }

    void focusSignalsInOrderBeforeBaseHandling()
    {
        // Made before the widgets: they still report a focus out when they go.
        QStringList seen;
        // Starts as true so that the check fails if the signal never comes.
        bool selectedAtSignal = true;
        WidgetTestRoot root;
        QVERIFY(root.activate());
        auto* address = new CLineEdit_v2(root.widget());
        auto* port = new CLineEdit_v2(root.widget());
        auto* user = new CQSTextEdit(root.widget());
        // Without text there would be nothing for the Tab focus to select, and the ordering check
        // would prove nothing.
        address->setText("abc");
        for (QWidget* w : {static_cast<QWidget*>(address), static_cast<QWidget*>(port), static_cast<QWidget*>(user)})
            w->show();
        // Connected after show(), so focus changes caused by showing the widgets stay out of the
        // record.
        connect(address, &CLineEdit_v2::focusInSignal, this, [&] {
            seen << "address in";
            selectedAtSignal = address->hasSelectedText();
        });
        connect(address, &CLineEdit_v2::focusOutSignal, this, [&] { seen << "address out"; });
        connect(port, &CLineEdit_v2::focusInSignal, this, [&] { seen << "port in"; });
        connect(port, &CLineEdit_v2::focusOutSignal, this, [&] { seen << "port out"; });
        connect(user, &CQSTextEdit::focusInSignal, this, [&] { seen << "user in"; });
        connect(user, &CQSTextEdit::focusOutSignal, this, [&] { seen << "user out"; });

        address->setFocus(Qt::TabFocusReason);
        // The base handling (selecting all on Tab) comes after the signal.
        QVERIFY(!selectedAtSignal);
        QVERIFY(address->hasSelectedText());
        port->setFocus(Qt::TabFocusReason);
        user->setFocus(Qt::TabFocusReason);
        address->setFocus(Qt::TabFocusReason);
        // The first setFocus adds one entry and the other three add an "out" and an "in" each: 1 +
        // 3 * 2 = 7. The old field must report before the new one.
        QCOMPARE(
            seen,
            (QStringList{"address in", "address out", "port in", "port out", "user in", "user out", "address in"}));
    }
};

// Creates the QApplication that widgets need and runs the slots. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestLoginInputs)
#include "test_login_inputs.moc"
