// Progress box (with and without its cancel confirmation) and about box.
#include "DebugLogCapture.h"
#include "WidgetTestRoot.h"
#include "tests/support/TimerBounds.h"
#include "widgets/boxes/QAboutDialog.h"
#include "widgets/boxes/QAboutDialogUi.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/boxes/QMyMessageBoxUi.h"
#include "widgets/boxes/QProgressBox.h"
#include "widgets/boxes/QProgressBoxUi.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/style/FocusMark.h"

#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Drives the progress box and the about box by keys and pointer, and checks their layout, focus,
// mouse grab and dialogClosed signal. adjustSize() lays a box out, and what the setters were given
// before it is lost, so it comes ahead of the real checks. With 1 as its last constructor argument
// the progress box has a confirmation box that a cancel must pass through; with 0 the cancel is
// reported at once. Closing is only reported by signal and the box stays up, so one test can close
// the same box several times.
class TestProgressAbout : public QObject {
    Q_OBJECT
private slots:
    void progressBoxLayout()
    {
        WidgetTestRoot root;
        // The box is declared after root, its parent, and so destroyed first; in the other order
        // root would delete an object that lives on the stack.
        QProgressBox box(root.widget(), Qt::WindowFlags(), 1);
        QCOMPARE(box.adjustSize(1920, 1080), 0);
        const Ui_QProgressBox* ui = box.form();
        // Centred in the size given to adjustSize(): (1920 - 380) / 2 = 770 and (1080 - 160) / 2 =
        // 460.
        QCOMPARE(box.geometry(), QRect(770, 460, 380, 160));
        QCOMPARE(ui->gifLabel->geometry(), QRect(30, 25, 40, 40));
        QCOMPARE(ui->progressBar->geometry(), QRect(90, 30, 260, 30));
        QCOMPARE(ui->cancelButton->geometry(), QRect(220, 100, 140, 40));
        QCOMPARE(ui->progressBar->minimum(), 0);
        QCOMPARE(ui->progressBar->maximum(), 100);
        QCOMPARE(ui->progressBar->value(), 0);
        QCOMPARE(ui->cancelButton->text(), QString("Cancel"));
        QCOMPARE(box.focusProxy(), ui->cancelButton);
        QCOMPARE(box.objectName(), QString("QProgressBox"));
        QCOMPARE(box.lineWidth(), 1);

        // The confirmation box: 380 wide, two buttons, hidden.
        QMyMessageBox* confirm = box.confirmationBox();
        QVERIFY(confirm);
        // The confirmation box is a child of root, beside the progress box and not inside it, so
        // it is centred in the same coordinates: at a height of 220, y is (1080 - 220) / 2 = 430.
        QCOMPARE(confirm->parentWidget(), root.widget());
        QCOMPARE(confirm->geometry(), QRect(770, 430, 380, 220));
        QVERIFY(confirm->form()->cancelButton->isVisibleTo(confirm));
        QVERIFY(confirm->isHidden());
        box.setMsgText("Exporting file operation will be terminated, do you want to continue?");
        QCOMPARE(confirm->form()->textLabel_1->text(),
                 QString("Exporting file operation will be terminated, do you want to continue?"));
    }

    void settersBeforeLayoutDoNothing()
    {
        WidgetTestRoot root;
        QProgressBox box(root.widget(), Qt::WindowFlags(), 1);
        // The form exists from construction but its progress bar does not, as the null check below
        // shows. These calls have to return without harm, and their values are not kept for later:
        // after the layout the bar stands at 0 and the button is enabled.
        box.form()->setProgressBarValue(50);
        box.form()->setMovieEnable(true);
        box.setButtonEnable(false);
        box.setMsgText("early");
        QVERIFY(!box.form()->progressBar);
        box.adjustSize(1920, 1080);
        QCOMPARE(box.form()->progressBar->value(), 0);
        QVERIFY(box.form()->cancelButton->isEnabled());
        box.form()->setProgressBarValue(42);
        QCOMPARE(box.form()->progressBar->value(), 42);
        box.setButtonEnable(false);
        QVERIFY(!box.form()->cancelButton->isEnabled());
        // With 0 there is no confirmation box, and setMsgText() has to cope with that.
        QProgressBox plain(root.widget(), Qt::WindowFlags(), 0);
        QVERIFY(!plain.confirmationBox());
        plain.setMsgText("no box to take it");
    }

    void movieRuns()
    {
        if (!QFile::exists(":/res/res/playback/running_32x32.gif"))
            QSKIP("program pictures are not linked into this build");
        WidgetTestRoot root;
        QProgressBox box(root.widget(), Qt::WindowFlags(), 1);
        box.adjustSize(1920, 1080);
        QMovie* movie = box.form()->movie;
        QVERIFY(movie->isValid());
        box.form()->setMovieEnable(true);
        QCOMPARE(movie->state(), QMovie::Running);
        // Waiting for a frame other than this one is enough to prove movement; a fixed frame
        // number could be missed between two polls.
        const int first = movie->currentFrameNumber();
        QTRY_VERIFY_WITH_TIMEOUT(movie->currentFrameNumber() != first, kReadinessWaitMs);
        box.form()->setMovieEnable(false);
        QCOMPARE(movie->state(), QMovie::NotRunning);
    }

    void cancelNeedsConfirmation()
    {
        WidgetTestRoot root;
        QVERIFY(root.activate());
        // Capture starts before the box is made, since the log counts at the end cover the whole
        // test.
        DebugLogCapture log;
        QProgressBox box(root.widget(), Qt::WindowFlags(), 1);
        box.adjustSize(1920, 1080);
        QMyMessageBox* confirm = box.confirmationBox();
        QSignalSpy closed(&box, &QProgressBox::dialogClosed);
        QSignalSpy confirmClosed(confirm, &QMyMessageBox::dialogClosed);
        showLikeOwner(&box);
        // Away from the Cancel button the box holds the mouse grab. Over the button it lets go, so
        // that the button can receive its own clicks.
        root.moveTo(QPoint(100, 100));
        QVERIFY(box.holdsMouseGrab());

        // Escape asks first; the export goes on.
        sendKey(box.form()->cancelButton, Qt::Key_Escape);
        QVERIFY(confirm->isVisible());
        QCOMPARE(QApplication::focusWidget(), confirm->form()->cancelButton);
        QVERIFY(confirm->holdsMouseGrab());
        QCOMPARE(closed.count(), 0);

        // Return on the focused Cancel keeps the export running and gives the
        // grab back to the progress box.
        sendKey(confirm->form()->cancelButton, Qt::Key_Return);
        // The confirmation box reports its own closing, while the progress box's count stays at 0:
        // a declined cancel is not passed on.
        QCOMPARE(confirmClosed.count(), 1);
        QVERIFY(confirm->isHidden());
        QCOMPARE(closed.count(), 0);
        QVERIFY(box.holdsMouseGrab());
        QCOMPARE(QApplication::focusWidget(), box.form()->cancelButton);
        // Clicks elsewhere are swallowed again.
        auto* bystander = new QPushButton(root.widget());
        bystander->setGeometry(50, 50, 100, 40);
        bystander->show();
        // A new child sits above its older siblings, so the box is raised again. The click at
        // (100, 70) is the middle of the bystander, so without the grab it would hit that button.
        box.raise();
        QSignalSpy bystanderClicked(bystander, &QPushButton::clicked);
        root.clickAt(QPoint(100, 70));
        QCOMPARE(bystanderClicked.count(), 0);

        // The Cancel button, clicked through the window, asks again; Escape
        // in the confirmation box declines.
        const QPoint cancel = box.form()->cancelButton->mapToGlobal(QPoint(70, 20));
        // The point is the middle of the 140 by 40 button. Moving there first shows that the grab
        // is released before the click arrives.
        root.moveTo(cancel);
        QVERIFY(!box.holdsMouseGrab());
        root.clickAt(cancel);
        QVERIFY(confirm->isVisible());
        sendKey(confirm->form()->cancelButton, Qt::Key_Escape);
        QVERIFY(confirm->isHidden());
        QCOMPARE(closed.count(), 0);
        // The pointer still rests where the Cancel button is: no grab there.
        QVERIFY(!box.holdsMouseGrab());

        // OK in the confirmation box cancels: one dialogClosed(false).
        sendKey(box.form()->cancelButton, Qt::Key_Escape);
        QVERIFY(confirm->isVisible());
        // Focus starts on Cancel, so Left has to move it to OK before Return can accept.
        sendKey(confirm->form()->cancelButton, Qt::Key_Left);
        QVERIFY(confirm->form()->okButton->hasFocus());
        sendKey(confirm->form()->okButton, Qt::Key_Return);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), false);
        QVERIFY(confirm->isHidden());
        QVERIFY(box.holdsMouseGrab());
        // The box does not hide itself after a confirmed cancel; that is left to the receiver of
        // dialogClosed.
        QVERIFY(box.isVisible());
        const QByteArray text = log.text();
        // Three requests were made: Escape, the click, and Escape again. Two were declined, by
        // Return on Cancel and by Escape, and one was accepted with OK.
        QCOMPARE(text.count("QConvertToAviFileDialog-showMyMessageBoxDialog\n"), 3);
        QCOMPARE(text.count("QProgressBox::msgDialogClosed--ok=0\n"), 2);
        QCOMPARE(text.count("QProgressBox::msgDialogClosed--ok=1\n"), 1);
    }

    // The cancel confirmation opens with the focus on Cancel and the arrows
    // move it to OK and back: the focused button looks other than it does
    // without the focus, and carries the focus mark.
    void confirmationButtonsShowTheirFocus()
    {
        WidgetTestRoot root;
        QVERIFY(root.activate());
        QProgressBox box(root.widget(), Qt::WindowFlags(), 1);
        box.adjustSize(1920, 1080);
        showLikeOwner(&box);
        sendKey(box.form()->cancelButton, Qt::Key_Escape);
        QMyMessageBox* confirm = box.confirmationBox();
        QPushButton* ok = confirm->form()->okButton;
        QPushButton* cancel = confirm->form()->cancelButton;
        QVERIFY(cancel->hasFocus());
        // Each button is pictured once with and once without the focus and compared with itself,
        // as the two captions differ anyway.
        const QImage cancelFocused = cancel->grab().toImage();
        const QImage okUnfocused = ok->grab().toImage();
        sendKey(cancel, Qt::Key_Left);
        QVERIFY(ok->hasFocus());
        const QImage okFocused = ok->grab().toImage();
        const QImage cancelUnfocused = cancel->grab().toImage();
        QVERIFY(okFocused != okUnfocused);
        QVERIFY(cancelFocused != cancelUnfocused);
        // Looks for a pixel of exactly the mark's colour; a blended or nearly equal shade does not
        // count.
        const auto marked = [](const QImage& picture) {
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (picture.pixelColor(x, y) == FocusMark::colour())
                        return true;
            return false;
        };
        QVERIFY(marked(okFocused) && marked(cancelFocused));
        QVERIFY(!marked(okUnfocused) && !marked(cancelUnfocused));
    }

    void cancelWithoutConfirmation()
    {
        WidgetTestRoot root;
        QVERIFY(root.activate());
        QProgressBox box(root.widget(), Qt::WindowFlags(), 0);
        box.adjustSize(1920, 1080);
        QSignalSpy closed(&box, &QProgressBox::dialogClosed);
        showLikeOwner(&box);
        const QPoint cancel = box.form()->cancelButton->mapToGlobal(QPoint(70, 20));
        root.clickAt(cancel);
        // With no confirmation box to pass, one click gives one dialogClosed at once.
        QCOMPARE(closed.count(), 1);
        QVERIFY(box.holdsMouseGrab());
        sendKey(box.form()->cancelButton, Qt::Key_Escape);
        QCOMPARE(closed.count(), 2);
        QCOMPARE(closed.at(1).at(0).toBool(), false);
        sendKey(box.form()->cancelButton, Qt::Key_X);
        QCOMPARE(closed.count(), 2);
    }

    void singleButtonKeys_data()
    {
        QTest::addColumn<bool>("about");
        QTest::newRow("progress box") << false;
        QTest::newRow("about box") << true;
    }
    void singleButtonKeys()
    {
        QFETCH(bool, about);
        WidgetTestRoot root;
        QVERIFY(root.activate());
        PageBeneath page(root.widget());
        QProgressBox progress(root.widget(), Qt::WindowFlags(), 0);
        progress.adjustSize(1920, 1080);
        QAboutDialog aboutBox(root.widget(), Qt::WindowFlags());
        aboutBox.adjustSize(1920, 1080);
        QFramedBox* box = about ? static_cast<QFramedBox*>(&aboutBox) : &progress;
        QPushButton* button = about ? aboutBox.form()->closeButton : progress.form()->cancelButton;
        // Both boxes are hidden first, so that only the one under test is shown above the page,
        // where the focus could otherwise escape to.
        box->hide();
        (about ? static_cast<QFramedBox*>(&progress) : &aboutBox)->hide();
        QSignalSpy closed(box, &QFramedBox::dialogClosed);
        showLikeOwner(box);
        QCOMPARE(QApplication::focusWidget(), button);
        QCursor::setPos(5, 5);
        for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
            sendKey(button, key);
            QVERIFY(button->hasFocus());
        }
        // With a single button the arrows have nowhere to go, so they leave the pointer alone,
        // while Tab moves it onto the button.
        QCOMPARE(QCursor::pos(), QPoint(5, 5));
        // Half the width and three quarters down, in whole-number division: the 140 by 40 Cancel
        // button gives (70, 30), the 120 by 40 Close button (60, 30).
        const QPoint landing = button->mapToGlobal(QPoint(button->width() / 2, 3 * (button->height() / 4)));
        sendKey(button, Qt::Key_Tab);
        QVERIFY(button->hasFocus());
        QCOMPARE(QCursor::pos(), landing);
        // Shift+Tab, in either form, does the same instead of reaching the
        // page beneath.
        QCursor::setPos(5, 5);
        sendKey(button, Qt::Key_Backtab);
        QVERIFY(button->hasFocus());
        QCOMPARE(QCursor::pos(), landing);
        // The pointer is put back before each key; otherwise the place it reached last time would
        // pass the check by itself.
        QCursor::setPos(5, 5);
        sendKey(button, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(button->hasFocus());
        QCOMPARE(QCursor::pos(), landing);
        QCOMPARE(shiftTabEscapes(box), QStringList());
        QCOMPARE(closed.count(), 0);
    }

    void aboutBox()
    {
        WidgetTestRoot root;
        QVERIFY(root.activate());
        QAboutDialog box(root.widget(), Qt::WindowFlags());
        // Set before the layout, this text is dropped: the version label is still empty after
        // adjustSize().
        box.setAppVersion("too early");
        QCOMPARE(box.adjustSize(1920, 1080), 0);
        const Ui_QAboutDialog* ui = box.form();
        QCOMPARE(box.geometry(), QRect(710, 475, 500, 130));
        QCOMPARE(ui->appversionLabel_1->geometry(), QRect(20, 20, 180, 32));
        QCOMPARE(ui->appversionLabel_1->alignment(), Qt::AlignRight | Qt::AlignTop);
        QCOMPARE(ui->appversionLabel_1->text(), QString("Version:"));
        QCOMPARE(ui->appversionLabel_2->geometry(), QRect(220, 20, 260, 32));
        QCOMPARE(ui->appversionLabel_2->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(ui->appversionLabel_2->text().isEmpty());
        QCOMPARE(ui->closeButton->geometry(), QRect(190, 70, 120, 40));
        QCOMPARE(ui->closeButton->text(), QString("Close"));
        QCOMPARE(box.windowTitle(), QString("About"));
        QCOMPARE(box.focusProxy(), ui->closeButton);
        box.setAppVersion("1.1.0 Build 5707");
        QCOMPARE(ui->appversionLabel_2->text(), QString("1.1.0 Build 5707"));

        QSignalSpy closed(&box, &QAboutDialog::dialogClosed);
        showLikeOwner(&box);
        sendKey(ui->closeButton, Qt::Key_Return);
        sendKey(ui->closeButton, Qt::Key_Escape);
        // Both keys report a closing and differ in the argument: true for Return, which presses
        // Close, and false for Escape.
        QCOMPARE(closed.count(), 2);
        QCOMPARE(closed.at(0).at(0).toBool(), true);
        QCOMPARE(closed.at(1).at(0).toBool(), false);

        // The grab lets the pointer onto Close only; a click there closes.
        root.moveTo(QPoint(10, 10));
        QVERIFY(box.holdsMouseGrab());
        const QPoint close = ui->closeButton->mapToGlobal(QPoint(60, 20));
        root.clickAt(close);
        QCOMPARE(closed.count(), 3);
        QCOMPARE(closed.at(2).at(0).toBool(), true);

        TableTranslator translator;
        translator.add("QAboutDialog", "Version:", "Versie:");
        translator.add("QProgressBox", "Cancel", "Annuleren");
        QProgressBox progress(root.widget(), Qt::WindowFlags(), 1);
        progress.adjustSize(1920, 1080);
        QCoreApplication::installTranslator(&translator);
        // The language change reaches the widgets through posted events, so the new text is waited
        // for and not read at once.
        QTRY_COMPARE(ui->appversionLabel_1->text(), QString("Versie:"));
        QTRY_COMPARE(progress.form()->cancelButton->text(), QString("Annuleren"));
        // The version was set by the caller and is not a translated text, so retranslating must
        // leave it alone.
        QCOMPARE(ui->appversionLabel_2->text(), QString("1.1.0 Build 5707"));
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(ui->appversionLabel_1->text(), QString("Version:"));
    }
};

QTEST_MAIN(TestProgressAbout)
#include "test_progress_about.moc"
