// The login page's modal notice dialog: rescaling, InfoMessage's loop,
// buttons, titles, Tab and the pointer.
#include "DebugLogCapture.h"
#include "WidgetTestRoot.h"
#include "tests/support/TimerBounds.h"
#include "widgets/boxes/CDialog.h"
#include "widgets/style/CDialogStyle.h"

#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Runs `inside` once the dialog's own loop is running, then closes the
// dialog if `inside` left it open (so a failed check cannot hang the test).
void whileRunning(CDialog* dialog, std::function<void()> inside)
{
    // A zero timer can't fire until an event loop runs, so this must be called before InfoMessage,
    // which blocks. With the dialog as context, the call is dropped if the dialog is destroyed
    // first. Callers may capture locals by reference because their function is still waiting in
    // InfoMessage when `inside` runs.
    QTimer::singleShot(0, dialog, [dialog, inside] {
        // If the dialog doesn't become active in time, `inside` is skipped and the caller's
        // variables keep their starting values.
        if (QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }))
            inside();
        if (dialog->isVisible())
            dialog->hide();
    });
}

// Rows shared by both Tab tests. Key and modifiers travel as plain ints, and the tests turn the
// modifiers back into Qt::KeyboardModifiers.
void addTabKeyRows()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
    QTest::newRow("Shift+Tab as Backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    QTest::newRow("Shift+Tab as Tab with Shift") << int(Qt::Key_Tab) << int(Qt::ShiftModifier);
}

void clickThroughWindow(QWidget* button)
{
    // The click goes to the native window at the button's centre, so Qt itself finds the widget
    // under that point; a hidden or misplaced button wouldn't get it. For a 151x51 button at (440,
    // 385) the point is (515, 410). The window must already be shown, or it may have no
    // windowHandle().
    const QPoint local = button->mapTo(button->window(), QPoint(button->width() / 2, button->height() / 2));
    QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, local);
}

}  // namespace

// Tests that open the dialog share one pattern: schedule a lambda with whileRunning, enter
// InfoMessage, then compare what the lambda saved. The comparisons stay outside because a failing
// QCOMPARE inside a lambda only returns from the lambda, and the test would carry on.
class TestNoticeDialog : public QObject {
    Q_OBJECT
private slots:
    void scaling_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QRect>("ok");
        QTest::addColumn<QRect>("cancel");
        QTest::addColumn<QRect>("label");
        QTest::addColumn<QRect>("title");
        QTest::addColumn<QList<int>>("fonts");  // ok, label, title
        // The design size, factor 1: every number here is the unscaled one that the other rows
        // derive from.
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(621, 446) << QRect(440, 385, 151, 51)
                                   << QRect(280, 385, 151, 51) << QRect(30, 100, 561, 271) << QRect(30, 20, 561, 51)
                                   << QList<int>{17, 18, 28};
        // On a smaller screen everything shrinks, here by 2/3. Positions, sizes and fonts are
        // rounded to the nearest whole number: 385 * 2/3 = 256.67 gives 257, and 28 * 2/3 = 18.67
        // gives 19.
        QTest::newRow("1280x720") << QSize(1280, 720) << QSize(414, 297) << QRect(293, 257, 101, 34)
                                  << QRect(187, 257, 101, 34) << QRect(20, 67, 374, 181) << QRect(20, 13, 374, 34)
                                  << QList<int>{11, 12, 19};
        // On a larger screen only the dialog grows, by 4/3 and cut to whole pixels: 446 * 4/3 =
        // 594.67 gives 594. The contents keep their design size and move by half the gain to stay
        // centred: (828 - 621) / 2 = 103, so OK goes from x 440 to 543, and (594 - 446) / 2 = 74
        // takes y from 385 to 459.
        QTest::newRow("2560x1440") << QSize(2560, 1440) << QSize(828, 594) << QRect(543, 459, 151, 51)
                                   << QRect(383, 459, 151, 51) << QRect(133, 174, 561, 271) << QRect(133, 94, 561, 51)
                                   << QList<int>{17, 18, 28};
        // Each direction has its own factor. Only the height grows, 446 * 1200 / 1080 = 495.56 cut
        // to 495, so x stays and y moves by (495 - 446) / 2 = 24.
        QTest::newRow("1920x1200") << QSize(1920, 1200) << QSize(621, 495) << QRect(440, 409, 151, 51)
                                   << QRect(280, 409, 151, 51) << QRect(30, 124, 561, 271) << QRect(30, 44, 561, 51)
                                   << QList<int>{17, 18, 28};
    }
    void scaling()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, dialog);
        QFETCH(QRect, ok);
        QFETCH(QRect, cancel);
        QFETCH(QRect, label);
        QFETCH(QRect, title);
        QFETCH(QList<int>, fonts);
        QWidget page;
        CDialog box(&page);
        box.rescaleForScreen(screen);
        QCOMPARE(box.screenSize(), screen);
        QCOMPARE(box.size(), dialog);
        const Ui_CDialog& ui = box.form();
        QCOMPARE(ui.pushButton_Ok->geometry(), ok);
        QCOMPARE(ui.pushButton_Cancel->geometry(), cancel);
        QCOMPARE(ui.label->geometry(), label);
        QCOMPARE(ui.label_PageTitle->geometry(), title);
        QCOMPARE(ui.pushButton_Ok->font().pointSize(), fonts.at(0));
        QCOMPARE(ui.pushButton_Cancel->font().pointSize(), fonts.at(0));
        QVERIFY(ui.pushButton_Ok->font().bold());
        QCOMPARE(ui.label->font().pointSize(), fonts.at(1));
        QCOMPARE(ui.label_PageTitle->font().pointSize(), fonts.at(2));

        // Back on the design screen everything is as designed.
        box.rescaleForScreen(QSize(1920, 1080));
        // Holds only if each rescale starts from the design numbers. Working back from the rounded
        // ones of the 1280x720 row would drift: 257 * 1.5 = 385.5, not 385.
        QCOMPARE(box.size(), QSize(621, 446));
        QCOMPARE(ui.pushButton_Ok->geometry(), QRect(440, 385, 151, 51));
        QCOMPARE(ui.label_PageTitle->font().pointSize(), 28);
    }

    // Made, shown and resized on whatever screen the test runs on (the suite
    // also runs on a 1280x720 screen), the dialog follows that screen.
    void followsTheRealScreen()
    {
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QWidget page;
        CDialog box(&page);
        QCOMPARE(box.screenSize(), screen);
        // Repeats the dialog's own arithmetic, a float factor per direction and a cut to int, so
        // that the test holds on any screen size.
        const QSize expected(int(621 * (float(screen.width()) / 1920)), int(446 * (float(screen.height()) / 1080)));
        QCOMPARE(box.size(), expected);
        const QRect designOk(440, 385, 151, 51);
        // Falling short of the design in one direction is enough to expect a narrower button;
        // otherwise it must keep 151x51.
        const bool smaller = screen.width() < 1920 || screen.height() < 1080;
        if (!smaller)
            QCOMPARE(box.form().pushButton_Ok->size(), designOk.size());
        else
            QVERIFY(box.form().pushButton_Ok->width() < designOk.width());
        box.show();
        box.resize(100, 100);  // any resize brings it back to the screen's size
        // Polled, because the window system may deliver resizes of a shown window later.
        QTRY_COMPARE_WITH_TIMEOUT(box.size(), expected, kReadinessWaitMs);
    }

    void formSettings()
    {
        QWidget page;
        CDialog box(&page);
        const Ui_CDialog& ui = box.form();
        QCOMPARE(box.objectName(), QString("CDialog"));
        QVERIFY(box.isModal());
        QCOMPARE(box.windowModality(), Qt::WindowModal);
        QCOMPARE(box.windowTitle(), QString("Torv"));
        QCOMPARE(ui.label_PageTitle->text(), QString("Notice"));
        // isHidden() reads the button's own flag. isVisible() would be false here anyway, as the
        // dialog hasn't been shown.
        QVERIFY(ui.pushButton_Ok->isHidden());
        QVERIFY(ui.pushButton_Cancel->isHidden());
        QVERIFY(ui.pushButton_Ok->styleSheet().contains(":/common_buttons/images/common_button/bt_focus.png"));
        QVERIFY(ui.pushButton_Cancel->styleSheet().contains(":/common_buttons/images/common_button/bt_press.png"));
        QVERIFY(ui.label->wordWrap());
    }

    void styleDrawsNoFocusRectangle()
    {
        QImage canvas(40, 40, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so it needs a fill before it can be compared.
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        QStyleOptionFocusRect option;
        option.rect = QRect(5, 5, 30, 30);
        // Red and black would stand out on the white canvas if the style drew any part of the
        // rectangle.
        option.palette.setColor(QPalette::Window, Qt::red);
        option.palette.setColor(QPalette::WindowText, Qt::black);
        CDialogStyle::instance()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter);
        QStyleOption frame;
        frame.rect = QRect(5, 5, 30, 30);
        frame.palette.setColor(QPalette::Window, Qt::black);
        // Drawing has to be finished before the image is read for the comparison.
        painter.end();
        QCOMPARE(canvas, [] {
            QImage white(40, 40, QImage::Format_ARGB32);
            white.fill(Qt::white);
            return white;
        }());
        QCOMPARE(CDialogStyle::instance(), CDialogStyle::instance());
    }

    void infoMessageReturnsAfterOk()
    {
        WidgetTestRoot root;
        QVERIFY(root.activate());
        CDialog box(root.widget());
        // The spies must exist before InfoMessage, since the signals are sent before it returns.
        QSignalSpy accepted(&box, &QDialog::accepted);
        QSignalSpy rejected(&box, &QDialog::rejected);
        // Starts at the failing value, so a lambda that never ran can't pass for a success.
        bool okFocused = false;
        bool cancelHidden = false;
        QPoint pointer;
        QPoint expected;
        whileRunning(&box, [&] {
            const Ui_CDialog& ui = box.form();
            okFocused = ui.pushButton_Ok->hasFocus();
            cancelHidden = ui.pushButton_Cancel->isHidden();
            pointer = QCursor::pos();
            const QSize ok = ui.pushButton_Ok->size();
            // The dialog is expected to put the pointer at half the button's width and three
            // quarters of its height. The division by 4 comes first and drops the remainder: for
            // 151x51 that is (75, 3 * 12 = 36).
            expected = ui.pushButton_Ok->mapToGlobal(QPoint(ok.width() / 2, 3 * (ok.height() / 4)));
            clickThroughWindow(ui.pushButton_Ok);
        });
        // Blocks until the lambda's click on OK. With the text alone given, only OK is offered and
        // the title is "Notice".
        box.InfoMessage("Connection failed. Please try again.");
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(rejected.count(), 0);
        QVERIFY(box.isHidden());
        QVERIFY(okFocused);
        QVERIFY(cancelHidden);
        QCOMPARE(pointer, expected);
        // The dialog lives on the stack and is merely hidden by the click, so its form can still
        // be read.
        QCOMPARE(box.form().label->text(), QString("Connection failed. Please try again."));
        QCOMPARE(box.form().label_PageTitle->text(), QString("Notice"));
    }

    // Tab, and Shift+Tab in both forms it arrives in.
    void tabWithCancelHiddenStaysOnOk_data() { addTabKeyRows(); }
    void tabWithCancelHiddenStaysOnOk()
    {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        WidgetTestRoot root;
        QVERIFY(root.activate());
        CDialog box(root.widget());
        bool stillOnOk = false;
        QPoint pointerBefore;
        QPoint pointerAfter;
        whileRunning(&box, [&] {
            QPushButton* ok = box.form().pushButton_Ok;
            // Taken after the dialog has opened and placed the pointer, so any difference later
            // comes from the key alone.
            pointerBefore = QCursor::pos();
            sendKey(ok, qtKey, Qt::KeyboardModifiers(modifiers));
            stillOnOk = ok->hasFocus();
            pointerAfter = QCursor::pos();
            // Return on the focused OK button accepts the dialog and ends the loop, which the
            // accepted count confirms.
            sendKey(ok, Qt::Key_Return);
        });
        QSignalSpy accepted(&box, &QDialog::accepted);
        box.InfoMessage("text");
        QVERIFY(stillOnOk);
        QCOMPARE(pointerAfter, pointerBefore);
        QCOMPARE(accepted.count(), 1);
    }

    void tabMovesBetweenBothButtons_data() { addTabKeyRows(); }
    void tabMovesBetweenBothButtons()
    {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        WidgetTestRoot root;
        QVERIFY(root.activate());
        CDialog box(root.widget());
        bool onCancel = false;
        bool backOnOk = false;
        QPoint pointerOnCancel;
        QPoint cancelLanding;
        whileRunning(&box, [&] {
            QPushButton* ok = box.form().pushButton_Ok;
            QPushButton* cancel = box.form().pushButton_Cancel;
            // With two buttons, forward and backward both lead to the other one, so the same
            // expectations fit all three key rows.
            sendKey(ok, qtKey, Qt::KeyboardModifiers(modifiers));
            onCancel = cancel->hasFocus();
            pointerOnCancel = QCursor::pos();
            // Focus that moves to another button takes the pointer along, to the same spot within
            // the button as when the dialog opens.
            cancelLanding = cancel->mapToGlobal(QPoint(cancel->width() / 2, 3 * (cancel->height() / 4)));
            sendKey(cancel, qtKey, Qt::KeyboardModifiers(modifiers));
            backOnOk = ok->hasFocus();
            // Cancel ends the loop as a rejection, which the spy below counts.
            clickThroughWindow(cancel);
        });
        QSignalSpy rejected(&box, &QDialog::rejected);
        box.InfoMessage("question", CDialog::ButtonOk | CDialog::ButtonCancel, CDialog::TypeWarning);
        QVERIFY(onCancel);
        QCOMPARE(pointerOnCancel, cancelLanding);
        QVERIFY(backOnOk);
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(box.form().label_PageTitle->text(), QString("Warning"));
    }

    void generalFormButtonsAndTitles_data()
    {
        QTest::addColumn<unsigned int>("buttons");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("okShown");
        QTest::addColumn<bool>("cancelShown");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<QString>("title");
        // Buttons are flags: 1 is OK, 2 is Cancel, 3 is both. The u suffix matters, because a
        // row's value must have exactly the column's type, unsigned int.
        QTest::newRow("OK, notice") << 1u << 0 << true << false << false << "Notice";
        QTest::newRow("both, warning") << 3u << 1 << true << true << false << "Warning";
        QTest::newRow("Cancel alone takes OK's place") << 2u << 0 << false << true << true << "Notice";
        // Only types 0 and 1 are known; 7 falls back to the notice title and leaves a line in the
        // debug log.
        QTest::newRow("unknown type is a notice") << 1u << 7 << true << false << false << "Notice";
    }
    void generalFormButtonsAndTitles()
    {
        QFETCH(unsigned int, buttons);
        QFETCH(int, type);
        QFETCH(bool, okShown);
        QFETCH(bool, cancelShown);
        QFETCH(bool, swapped);
        QFETCH(QString, title);
        WidgetTestRoot root;
        QVERIFY(root.activate());
        CDialog box(root.widget());
        // Where the buttons stand on this screen before any swap.
        const CDialog reference(root.widget());
        // A second dialog that never runs InfoMessage keeps its buttons at their home positions,
        // so the swap can be checked without numbers tied to one screen.
        const QRect okHome = reference.form().pushButton_Ok->geometry();
        const QRect cancelHome = reference.form().pushButton_Cancel->geometry();
        bool seenOk = false;
        bool seenCancel = false;
        QRect cancelGeometry;
        QString seenTitle;
        whileRunning(&box, [&] {
            seenOk = box.form().pushButton_Ok->isVisible();
            seenCancel = box.form().pushButton_Cancel->isVisible();
            cancelGeometry = box.form().pushButton_Cancel->geometry();
            seenTitle = box.form().label_PageTitle->text();
            // Clicks whichever button is shown; a hidden OK wouldn't take the click, and the loop
            // would go on.
            clickThroughWindow(seenOk ? box.form().pushButton_Ok : box.form().pushButton_Cancel);
        });
        // Created before InfoMessage so that the line about an unknown type falls within the
        // capture.
        DebugLogCapture log;
        box.InfoMessage("text", buttons, type);
        QCOMPARE(log.text().contains("Unknown type, assume its type is NOTICE"), type != 0 && type != 1);
        QCOMPARE(seenOk, okShown);
        QCOMPARE(seenCancel, cancelShown);
        // Cancel alone stands where OK would be; on the design screen that means x 440 instead of
        // 280.
        QCOMPARE(cancelGeometry, swapped ? okHome : cancelHome);
        QCOMPARE(seenTitle, title);
    }

    void titleReadsNoticeAfterLanguageChange()
    {
        WidgetTestRoot root;
        QVERIFY(root.activate());
        CDialog box(root.widget());
        whileRunning(&box, [&] { clickThroughWindow(box.form().pushButton_Ok); });
        // Leaves the title at "Warning" so that the language change has something to reset: the
        // retranslated title is that of a notice, whatever type was shown last.
        box.InfoMessage("text", CDialog::ButtonOk, CDialog::TypeWarning);
        QCOMPARE(box.form().label_PageTitle->text(), QString("Warning"));
        TableTranslator translator;
        translator.add("CDialog", "Notice", "Hinweis");
        translator.add("CDialog", "OK", "Gut");
        QCoreApplication::installTranslator(&translator);
        // The language change reaches the dialog through the event loop, so the title is polled.
        // The OK text is then read without waiting and must have changed by the same time.
        QTRY_COMPARE(box.form().label_PageTitle->text(), QString("Hinweis"));
        QCOMPARE(box.form().pushButton_Ok->text(), QString("Gut"));
        // Removing the translator sends another language change, which brings back the source
        // text.
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(box.form().label_PageTitle->text(), QString("Notice"));
    }
};

// Also supplies the QApplication behind QCursor and primaryScreen(), so the screen it runs on
// decides which sizes followsTheRealScreen expects.
QTEST_MAIN(TestNoticeDialog)
#include "test_notice_dialog.moc"
