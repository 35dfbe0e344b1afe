// The login form as built: its widgets, their settings, looks and texts, in
// English, under a table translator and in a real translation.
#include "LoginFormFixture.h"
#include "core/LangSetting.h"
#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/inputs/CComboBox.h"
#include "widgets/inputs/CLineEdit_v2.h"
#include "widgets/inputs/CQSTextEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Object name and English text. The text is also the source string under which the translator test
// registers its replacements, so it must match the form's own source text exactly.
const char* const kEnglishTexts[][2] = {
    {"label_UserName", "User Name"},
    {"label_Pwd", "Password"},
    {"pushBtn_Ok", "Login"},
    {"label_Ip", "IP Address/Port"},
    {"label_Port", ":"},
    {"checkBox_SaveIpPort", "Remember IP address/port"},
    {"checkBox_SaveIdPwd", "Remember user name and password"},
};
// The buttons that carry no text in any language tested under a table translator or in English;
// they are kept out of kEnglishTexts and checked on their own.
const char* const kSetButtons[] = {"pushBtn_SetUserName", "pushBtn_SetPassword", "pushBtn_SetIp", "pushBtn_SetPort"};

// A null widget fails both casts and gives the fallback text, so a misspelt name fails a
// comparison instead of crashing.
QString textOf(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    // QAbstractButton covers the push buttons and the check boxes alike.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    // Differs from an empty string, so a widget without a text property cannot pass for a button
    // whose text is empty.
    return QStringLiteral("(no text)");
}

}  // namespace

// Each test builds its own form, so changes to widgets do not carry over. Translators and the
// chosen language reach beyond one form, which is why the tests that change them set them back at
// their end.
class TestLoginForm : public QObject {
    Q_OBJECT
private slots:
    void widgetsAreBuiltAsDesigned_data()
    {
        // QFETCH looks the column up by this name and type. Each row is named after its widget, so
        // a failure says which one differs.
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(kDesignedWidgets.size()); ++i)
            QTest::newRow(kDesignedWidgets[i].name) << i;
    }
    void widgetsAreBuiltAsDesigned()
    {
        QFETCH(int, row);
        const DesignedWidget& expected = kDesignedWidgets[row];
        LoginFormOnFrame f;
        QWidget* widget = f.widget(expected.name);
        QVERIFY(widget);
        // value() gives null when the list is too short, so a missing entry fails the comparison
        // rather than an index check.
        QCOMPARE(f.form.allWidgets().value(row), widget);  // the form's list keeps the design order
        // The exact class is compared, not a base class: a plain QLineEdit in place of a
        // CLineEdit_v2 fails here although its geometry and font could be right.
        QCOMPARE(widget->metaObject()->className(), expected.className);
        QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(expected.parent));
        QCOMPARE(widget->geometry(), expected.geometry);
        QCOMPARE(widget->focusPolicy(), expected.focus);
        // Widgets without a font of their own would report an inherited one, which the table does
        // not describe.
        if (expected.family) {
            QCOMPARE(widget->font().family(), QString::fromLatin1(expected.family));
            QCOMPARE(widget->font().pointSize(), expected.pointSize);
            QCOMPARE(widget->font().bold(), expected.bold);
            QCOMPARE(widget->font().italic(), expected.italic);
        }
    }

    void formPointersAreTheNamedWidgets()
    {
        LoginFormOnFrame f;
        const Ui_FramePwdInputKb& u = f.form;
        // Written out by hand in the table's order. The first comparison ties each member to
        // allWidgets(), the second to its object name, so two swapped pointers of the same class
        // are noticed. A row added to the table needs its member here too, because the loop
        // indexes this list by the table's size.
        const QList<QWidget*> members{u.groupBox,
                                      u.label_UserName,
                                      u.label_Pwd,
                                      u.pushBtn_Ok,
                                      u.widget,
                                      u.textEdit,
                                      u.pushBtn_SetUserName,
                                      u.lineEdit_Pwd,
                                      u.pushBtn_SetPassword,
                                      u.label_Ip,
                                      u.lineEdit_Ip,
                                      u.pushBtn_SetIp,
                                      u.label_Port,
                                      u.lineEdit_Port,
                                      u.pushBtn_SetPort,
                                      u.checkBox_SaveIpPort,
                                      u.checkBox_SaveIdPwd,
                                      u.comboBox};
        QCOMPARE(members, u.allWidgets());
        for (std::size_t i = 0; i < kDesignedWidgets.size(); ++i)
            QCOMPARE(members.at(int(i))->objectName(), QString::fromLatin1(kDesignedWidgets[i].name));
    }

    void pageIsSetUp()
    {
        // A frame without a name is given the form's name, which the table's top-level rows expect
        // as their parent.
        LoginFormOnFrame unnamed;
        QCOMPARE(unnamed.page.objectName(), QStringLiteral("FramePwdInputKb"));
        QCOMPARE(unnamed.page.size(), QSize(1920, 1080));
        QCOMPARE(unnamed.page.focusPolicy(), Qt::StrongFocus);
        QVERIFY(!unnamed.page.autoFillBackground());
        QCOMPARE(unnamed.page.frameShape(), QFrame::NoFrame);
        QCOMPARE(unnamed.page.frameShadow(), QFrame::Plain);
        QCOMPARE(unnamed.page.lineWidth(), 0);
        QCOMPARE(unnamed.page.styleSheet(), QStringLiteral("color: rgb(255, 255, 255);"));

        // A name set before setupUi() is kept.
        QFrame named;
        named.setObjectName("loginWin");
        Ui_FramePwdInputKb form;
        form.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("loginWin"));
    }

    void widgetSettings()
    {
        LoginFormOnFrame f;
        const Ui_FramePwdInputKb& u = f.form;
        for (QLabel* label : {u.label_UserName, u.label_Pwd, u.label_Ip, u.label_Port}) {
            QCOMPARE(label->alignment(), Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
            QVERIFY(label->wordWrap());
        }

        // QTextEdit is a multi-line editor. With no wrapping, no scroll bars and Tab moving the
        // focus instead of inserting a character, it behaves more like the one-line fields beside
        // it.
        QCOMPARE(u.textEdit->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(u.textEdit->frameShape(), QFrame::Box);
        QCOMPARE(u.textEdit->frameShadow(), QFrame::Plain);
        QCOMPARE(u.textEdit->lineWidth(), 0);
        QCOMPARE(u.textEdit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(u.textEdit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(u.textEdit->tabChangesFocus());
        QCOMPARE(u.textEdit->lineWrapMode(), QTextEdit::NoWrap);

        const struct {
            CLineEdit_v2* edit;
            int maxLength;
            // The password is masked from the start, while address and port are readable. Five
            // characters are enough for the highest port, 65535, but the length alone does not
            // keep out 99999.
            QLineEdit::EchoMode echo;
        } edits[] = {{u.lineEdit_Pwd, 16, QLineEdit::Password},
                     {u.lineEdit_Ip, 127, QLineEdit::Normal},
                     {u.lineEdit_Port, 5, QLineEdit::Normal}};
        for (const auto& e : edits) {
            QCOMPARE(e.edit->maxLength(), e.maxLength);
            QCOMPARE(e.edit->echoMode(), e.echo);
            QCOMPARE(e.edit->contextMenuPolicy(), Qt::NoContextMenu);
        }

        for (QCheckBox* box : {u.checkBox_SaveIpPort, u.checkBox_SaveIdPwd})
            QCOMPARE(box->iconSize(), QSize(32, 32));

        QCOMPARE(u.comboBox->minimumSize(), QSize(119, 50));
        QCOMPARE(u.comboBox->maxCount(), 63);
        QCOMPARE(u.comboBox->sizeAdjustPolicy(), QComboBox::AdjustToContentsOnFirstShow);
        // No entry is current after setupUi().
        QCOMPARE(u.comboBox->currentIndex(), -1);
    }

    void everyPictureOfTheLooksExists()
    {
        LoginFormOnFrame f;
        // The page's own sheet is checked along with those of the widgets. Each widget must have a
        // sheet, since an empty one would have no pictures to miss and would pass unnoticed.
        QStringList sheets{f.page.styleSheet()};
        for (QWidget* widget : f.form.allWidgets()) {
            QVERIFY2(!widget->styleSheet().isEmpty(), qPrintable(widget->objectName()));
            sheets << widget->styleSheet();
        }
        for (const QString& sheet : sheets)
            QCOMPARE(missingPictures(sheet), QStringList());
    }

    // The looks as drawn: the scoped sheets colour only their own widget.
    void looksAreDrawn()
    {
        LoginFormOnFrame f;
        f.form.lineEdit_Pwd->setText("abc");
        // grab() paints the page and its children without showing it. The points below are sums of
        // the group box's origin (460, 410), the child's place in it and an offset, so the first
        // one is (480, 660).
        const QImage image = f.page.grab().toImage();
        // A spot of the group box that no child covers.
        QCOMPARE(image.pixelColor(460 + 20, 410 + 250), QColor(0, 50, 125));
        // The address field, and the box that holds the user-name field right
        // of its Set button, are white.
        QCOMPARE(image.pixelColor(460 + 415 + 200, 410 + 25 + 5), QColor(255, 255, 255));
        // The Set button ends at 550 + 54 = 604 and the box at 611, so x 607 hits the narrow strip
        // of the box between them.
        QCOMPARE(image.pixelColor(460 + 415 + 607, 410 + 115 + 30), QColor(255, 255, 255));
        // The password field masks with '*'.
        QCOMPARE(f.form.lineEdit_Pwd->displayText(), QStringLiteral("***"));
    }

    // Checks the choice of widgets as well as the effect: the styled ones must be exactly the push
    // buttons and check boxes.
    void pageStyleDrawsNoFocusRectangle()
    {
        LoginFormOnFrame f;
        const QList<QWidget*> styled = f.form.pageStyledWidgets();
        // Five push buttons and two check boxes.
        QCOMPARE(styled.size(), 7);
        // Without this, a check that never finds a rectangle would let the loop below pass for
        // nothing.
        QVERIFY(drawsFocusRect(f.form.pushBtn_Ok));  // the check itself sees one before
        f.form.applyPageStyle();
        for (QWidget* widget : f.form.allWidgets()) {
            const bool pageStyled = styled.contains(widget);
            const bool expected = qobject_cast<QPushButton*>(widget) || qobject_cast<QCheckBox*>(widget);
            QCOMPARE(pageStyled, expected);
            if (pageStyled)
                QVERIFY2(!drawsFocusRect(widget), qPrintable(widget->objectName()));
        }
    }

    void englishTexts()
    {
        LoginFormOnFrame f;
        for (const auto& row : kEnglishTexts)
            QCOMPARE(textOf(f.widget(row[0])), QString::fromLatin1(row[1]));
        for (const char* name : kSetButtons)
            QCOMPARE(textOf(f.widget(name)), QString());
    }

    // The form is built in English first and translated afterwards, so the texts can change only
    // through retranslateUi(). The plain frame has no handler that would call it on a language
    // change.
    void retranslateFollowsTheTranslator()
    {
        LoginFormOnFrame f;
        TableTranslator translator;
        for (const auto& row : kEnglishTexts)
            translator.add("FramePwdInputKb", row[1], QStringLiteral("<%1>").arg(row[1]));
        // Gives "(set)" a way into the form; the check on the Set buttons below shows that it does
        // not reach them.
        translator.add("FramePwdInputKb", "", QStringLiteral("(set)"));
        QCoreApplication::installTranslator(&translator);
        f.form.retranslateUi(&f.page);
        for (const auto& row : kEnglishTexts)
            QCOMPARE(textOf(f.widget(row[0])), QStringLiteral("<%1>").arg(row[1]));
        for (const char* name : kSetButtons)
            QCOMPARE(textOf(f.widget(name)), QString());

        // Removing the translator changes no text already set, so the form is retranslated once
        // more before English is expected again.
        QCoreApplication::removeTranslator(&translator);
        f.form.retranslateUi(&f.page);
        for (const auto& row : kEnglishTexts)
            QCOMPARE(textOf(f.widget(row[0])), QString::fromLatin1(row[1]));
    }

    // The program's own German translation knows every text of the form.
    void germanTranslation()
    {
        // The language is changed before the form is built, so setupUi() itself has to produce the
        // German texts. One label is compared exactly; the others only have to differ from the
        // English, except the colon, which stays the same.
        ChangeLanguage("deutsch");
        LoginFormOnFrame f;
        QCOMPARE(f.form.label_UserName->text(), QStringLiteral("Benutzername"));
        for (const auto& row : kEnglishTexts) {
            if (qstrcmp(row[1], ":") != 0)
                QVERIFY2(textOf(f.widget(row[0])) != QString::fromLatin1(row[1]), row[0]);
        }
        // Also sets the language back for whatever runs after this test.
        ChangeLanguage("english");
        f.form.retranslateUi(&f.page);
        QCOMPARE(f.form.label_UserName->text(), QStringLiteral("User Name"));
    }
};

// Creates the application object that widgets need before any test runs. The class is defined in a
// .cpp file, so its moc file is included below it.
QTEST_MAIN(TestLoginForm)
#include "test_login_form.moc"
