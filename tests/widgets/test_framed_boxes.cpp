// Framed message boxes: layout, keys, the pointer grab and its zones, the
// warning box's check box, re-translation.
#include "WidgetTestRoot.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/boxes/QMyMessageBox2.h"
#include "widgets/boxes/QMyMessageBox2Ui.h"
#include "widgets/boxes/QMyMessageBoxUi.h"
#include "widgets/focus/CKbMsFilter.h"

#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// One of the two boxes, seen through what the tests need.
struct AnyBox {
    // Owns the box. The three pointers below are borrowed from the box's form and go stale once
    // the box is destroyed.
    std::unique_ptr<QFramedBox> box;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QLabel* text = nullptr;

    // Builds the box that kind picks, QMyMessageBox for 1 and QMyMessageBox2 otherwise, and lays
    // it out for a 1920 by 1080 screen. The form's widgets are read after adjustSize(), since a
    // box without a layout may still lack them; warningBoxLayout() relies on this for the check
    // box.
    static AnyBox make(int kind, QWidget* root, int type, int boxWidth)
    {
        AnyBox any;
        if (kind == 1) {
            auto* box = new QMyMessageBox(root, Qt::WindowFlags(), type);
            box->adjustSize(1920, 1080, boxWidth);
            any.ok = box->form()->okButton;
            any.cancel = box->form()->cancelButton;
            any.text = box->form()->textLabel_1;
            // The box is handed root as its parent but is owned here. A test must therefore
            // declare its root before its AnyBox: locals die in reverse order, so the box goes
            // first and leaves its parent's child list. The other way round it would be deleted
            // twice.
            any.box.reset(box);
        } else {
            auto* box = new QMyMessageBox2(root, Qt::WindowFlags(), type);
            box->adjustSize(1920, 1080, boxWidth);
            any.ok = box->form()->okButton;
            any.cancel = box->form()->cancelButton;
            any.text = box->form()->textLabel_1;
            any.box.reset(box);
        }
        // The box starts hidden, so a test that needs focus or the grab has to show it itself,
        // through showLikeOwner().
        any.box->hide();
        return any;
    }
};

// Crosses both box classes with both button sets: kind 1 or 2 goes to AnyBox::make(), and type 1
// adds Cancel to OK.
void addKindAndTypeRows()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::newRow("message box, OK only") << 1 << 0;
    QTest::newRow("message box, OK and Cancel") << 1 << 1;
    QTest::newRow("warning box, OK only") << 2 << 0;
    QTest::newRow("warning box, OK and Cancel") << 2 << 1;
}

}  // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data fills the
// table for the slot it is named after, which then runs once per row and reads its columns by name
// with QFETCH.
class TestFramedBoxes : public QObject {
    Q_OBJECT
private slots:
    // The rows sit on both sides of the smallest accepted width: 300 and 0 fall back to 540, while
    // 301 is kept. A lone OK is centred, so a width of 301 gives (301 - 120) / 2 = 90. With Cancel
    // the pair takes 120 + 10 + 120 = 250, so 301 gives (301 - 250) / 2 = 25 and 540 gives 145.
    void geometry_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("boxWidth");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("okX");
        for (int kind : {1, 2}) {
            const char* name = kind == 1 ? "message" : "warning";
            QTest::addRow("%s 300 type 0", name) << kind << 0 << 300 << 540 << 210;
            QTest::addRow("%s 300 type 1", name) << kind << 1 << 300 << 540 << 145;
            QTest::addRow("%s 301 type 0", name) << kind << 0 << 301 << 301 << 90;
            QTest::addRow("%s 301 type 1", name) << kind << 1 << 301 << 301 << 25;
            QTest::addRow("%s 540 type 0", name) << kind << 0 << 540 << 540 << 210;
            QTest::addRow("%s 540 type 1", name) << kind << 1 << 540 << 540 << 145;
            QTest::addRow("%s 380 type 0", name) << kind << 0 << 380 << 380 << 130;
            QTest::addRow("%s 380 type 1", name) << kind << 1 << 380 << 380 << 65;
            QTest::addRow("%s 0 type 0", name) << kind << 0 << 0 << 540 << 210;
        }
    }
    void geometry()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(int, boxWidth);
        QFETCH(int, width);
        QFETCH(int, okX);
        WidgetTestRoot root;
        AnyBox any = AnyBox::make(kind, root.widget(), type, boxWidth);
        // The height depends on the class alone, not on the requested width. The buttons keep the
        // same distance from the bottom in both: 220 - 160 and 290 - 230 are both 60, which leaves
        // 20 below a button of height 40.
        const int height = kind == 1 ? 220 : 290;
        const int buttonY = kind == 1 ? 160 : 230;
        // Integer division drops the odd half pixel: a width of 301 puts the left edge at (1920 -
        // 301) / 2 = 809. The top edge is 430 for a height of 220 and 395 for 290.
        QCOMPARE(any.box->geometry(), QRect((1920 - width) / 2, (1080 - height) / 2, width, height));
        QCOMPARE(any.ok->geometry(), QRect(okX, buttonY, 120, 40));
        // Cancel gets its place even in a box with OK alone, where it stays hidden. The step of
        // 130 is OK's width of 120 plus a gap of 10.
        QCOMPARE(any.cancel->geometry(), QRect(okX + 130, buttonY, 120, 40));
        // The box is hidden here, so isVisible() would be false for both buttons. isVisibleTo()
        // asks whether Cancel would show if the box did.
        QCOMPARE(any.cancel->isVisibleTo(any.box.get()), type == 1);
        QCOMPARE(any.text->width(), width - 60);
        // Focus given to the box goes on to its proxy. With two buttons that is Cancel, so a stray
        // Return does not confirm.
        QCOMPARE(any.box->focusProxy(), type == 1 ? any.cancel : any.ok);
        QCOMPARE(any.box->lineWidth(), kind == 1 ? 1 : 3);
        QCOMPARE(any.box->objectName(), QString(kind == 1 ? "QMyMessageBox" : "QMyMessageBox2"));
        QCOMPARE(any.box->font().pointSize(), 14);
        QCOMPARE(any.box->frameShape(), QFrame::Box);
        QCOMPARE(any.box->frameShadow(), QFrame::Raised);
        QVERIFY(any.box->hasMouseTracking());
        QCOMPARE(any.ok->text(), QString("OK"));

        // A second layout for another screen only moves the widgets.
        QPushButton* const ok = any.ok;
        // The cast is sound because the same kind chose the class in AnyBox::make().
        if (kind == 1)
            static_cast<QMyMessageBox*>(any.box.get())->adjustSize(1280, 720, boxWidth);
        else
            static_cast<QMyMessageBox2*>(any.box.get())->adjustSize(1280, 720, boxWidth);
        QCOMPARE(any.box->pos(), QPoint((1280 - width) / 2, (720 - height) / 2));
        // Still two buttons, and the same OK object: a second layout must reuse the widgets.
        // Building new ones would leave pointers held from the first layout, such as any.ok, aimed
        // at the wrong button.
        QCOMPARE(any.box->findChildren<QPushButton*>().size(), 2);
        QCOMPARE(any.box->findChild<QPushButton*>("okButton"), ok);
    }

    void warningBoxLayout()
    {
        WidgetTestRoot root;
        QMyMessageBox2 box(root.widget(), Qt::WindowFlags(), 0);
        // Asking before the first layout has to work and answer false, although there is no widget
        // to ask.
        QVERIFY(!box.isShowCheckBoxEnabled());  // no check box yet
        box.adjustSize(1920, 1080, 0);
        const Ui_QMyMessageBox2* ui = box.form();
        // At the fallback width of 540 the content keeps 30 pixels free on either side. The icon
        // ends at 30 + 42 = 72, the title starts 20 further on at 92, and its 418 pixels end at
        // 510.
        QCOMPARE(ui->iconLabel->geometry(), QRect(30, 18, 42, 42));
        QCOMPARE(ui->titleLabel->geometry(), QRect(92, 18, 418, 46));
        QCOMPARE(ui->titleLabel->font().pointSize(), 32);
        QCOMPARE(ui->titleLabel->text(), QString("Warning"));
        QCOMPARE(ui->textLabel_2->geometry(), QRect(30, 140, 480, 30));
        QCOMPARE(ui->showCheckBox->geometry(), QRect(30, 190, 480, 30));
        // The label shares the check box's row and right edge but starts 20 pixels later. It
        // overlaps the check box except for that strip on the left, which matters for the clicks
        // in warningCheckBoxIsReachable().
        QCOMPARE(ui->checkBoxLabel->geometry(), QRect(50, 190, 460, 30));
        // The texts are set after the layout, when the labels that show them exist.
        box.setText("main");
        box.setPsText("second");
        box.setcheckBoxText("Do not show again");
        QCOMPARE(ui->textLabel_1->text(), QString("main"));
        QCOMPARE(ui->textLabel_2->text(), QString("second"));
        QCOMPARE(ui->checkBoxLabel->text(), QString("Do not show again"));
        box.setShowCheckBoxEnabled(true);
        QVERIFY(box.isShowCheckBoxEnabled());
    }

    void returnAndEscape_data() { addKindAndTypeRows(); }
    void returnAndEscape()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        WidgetTestRoot root;
        // Keyboard focus needs an active window, so the test stops here if the root cannot be
        // activated.
        QVERIFY(root.activate());
        AnyBox any = AnyBox::make(kind, root.widget(), type, 0);
        QSignalSpy closed(any.box.get(), &QFramedBox::dialogClosed);
        showLikeOwner(any.box.get());
        // Two-button boxes open on Cancel.
        QCOMPARE(QApplication::focusWidget(), type == 1 ? any.cancel : any.ok);

        // A letter on the focused button and Space sent to the box itself, not to a button, must
        // both leave it open.
        sendKey(any.cancel->isVisible() ? any.cancel : any.ok, Qt::Key_A);
        sendKey(any.box.get(), Qt::Key_Space);
        QCOMPARE(closed.count(), 0);

        // A two-button box has its focus on Cancel at this point, and Return answers for the
        // focused button. OK must get the focus first for the answer to be true.
        any.ok->setFocus();
        sendKey(any.ok, Qt::Key_Return);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), true);
        QVERIFY(any.box->holdsMouseGrab());

        // Escape answers false even with the focus on OK. The box is still up after the first
        // answer, so the same spy collects a second one.
        sendKey(any.ok, Qt::Key_Escape);
        QCOMPARE(closed.count(), 2);
        QCOMPARE(closed.at(1).at(0).toBool(), false);

        if (type == 1) {
            any.cancel->setFocus();
            sendKey(any.cancel, Qt::Key_Enter);
            QCOMPARE(closed.count(), 3);
            QCOMPARE(closed.at(2).at(0).toBool(), false);
        }
        // The box itself never hides or lets go.
        QVERIFY(any.box->isVisible());
        // dialogClosed is just a report. Hiding the box and ending the grab is left to whoever
        // owns it, which closeLikeOwner() stands for in these tests.
        QVERIFY(any.box->holdsMouseGrab());
    }

    void arrowsBetweenButtons_data() { addKindAndTypeRows(); }
    void arrowsBetweenButtons()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        WidgetTestRoot root;
        QVERIFY(root.activate());
        // Lies under the box with a button of its own, so that focus escaping from the box has
        // somewhere to go and can be noticed.
        PageBeneath page(root.widget());
        AnyBox any = AnyBox::make(kind, root.widget(), type, 0);
        QSignalSpy closed(any.box.get(), &QFramedBox::dialogClosed);
        showLikeOwner(any.box.get());
        any.ok->setFocus();
        // Where the pointer lands when the keyboard moves the focus: half of the button's width of
        // 120 and three quarters of its height of 40.
        const QPoint okLanding = any.ok->mapToGlobal(QPoint(60, 30));
        const QPoint cancelLanding = any.cancel->mapToGlobal(QPoint(60, 30));
        // Parks the pointer away from the buttons, so that a key which wrongly moves it shows up
        // in the comparison below.
        QCursor::setPos(10, 10);

        for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left}) {
            sendKey(any.ok, key);
            QVERIFY(any.ok->hasFocus());
        }
        QCOMPARE(QCursor::pos(), QPoint(10, 10));
        // Right leads to Cancel if the box has one. With OK alone, neither focus nor pointer may
        // move.
        sendKey(any.ok, Qt::Key_Right);
        if (type == 1) {
            QVERIFY(any.cancel->hasFocus());
            QCOMPARE(QCursor::pos(), cancelLanding);
            for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Right}) {
                sendKey(any.cancel, key);
                QVERIFY(any.cancel->hasFocus());
            }
            sendKey(any.cancel, Qt::Key_Left);
            QVERIFY(any.ok->hasFocus());
            QCOMPARE(QCursor::pos(), okLanding);
            sendKey(any.ok, Qt::Key_Tab);
            QVERIFY(any.cancel->hasFocus());
            sendKey(any.cancel, Qt::Key_Tab);
            QVERIFY(any.ok->hasFocus());
            // Shift+Tab, in either form, cycles back between the two
            // buttons and never reaches the page beneath.
            sendKey(any.ok, Qt::Key_Backtab);
            // With two buttons, one step back from OK is the same as one step forward, so Cancel
            // is right in both directions.
            QVERIFY(any.cancel->hasFocus());
            QCOMPARE(QCursor::pos(), cancelLanding);
            sendKey(any.cancel, Qt::Key_Backtab);
            QVERIFY(any.ok->hasFocus());
            QCOMPARE(QCursor::pos(), okLanding);
            sendKey(any.ok, Qt::Key_Tab, Qt::ShiftModifier);
            QVERIFY(any.cancel->hasFocus());
            sendKey(any.cancel, Qt::Key_Tab, Qt::ShiftModifier);
            QVERIFY(any.ok->hasFocus());
        } else {
            QVERIFY(any.ok->hasFocus());
            QCOMPARE(QCursor::pos(), QPoint(10, 10));
            // Tab keeps the focus on OK and puts the pointer back on it.
            sendKey(any.ok, Qt::Key_Tab);
            QVERIFY(any.ok->hasFocus());
            QCOMPARE(QCursor::pos(), okLanding);
            // So does Shift+Tab, in either form.
            for (Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
                // The pointer is already on OK from the previous step. Without parking it again, a
                // key that did nothing would pass.
                QCursor::setPos(10, 10);
                sendKey(any.ok, modifier == Qt::NoModifier ? Qt::Key_Backtab : Qt::Key_Tab, modifier);
                QVERIFY(any.ok->hasFocus());
                QCOMPARE(QCursor::pos(), okLanding);
            }
        }
        // No control of the box, the warning box's check box included, lets
        // Shift+Tab through to the page beneath. The check box has no filter:
        // its Shift+Tab wraps round to the box's last button.
        QCOMPARE(shiftTabEscapes(any.box.get()), QStringList());
        if (kind == 2) {
            QCheckBox* check = static_cast<QMyMessageBox2*>(any.box.get())->form()->showCheckBox;
            // Focus is set by hand, since the buttons' keys tested above lead to each other and
            // not to the check box.
            check->setFocus(Qt::OtherFocusReason);
            sendKey(check, Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), type == 1 ? any.cancel : any.ok);
        }
        QVERIFY(!page.button()->hasFocus());
        QCOMPARE(closed.count(), 0);
    }

    void grabFollowsTheZones_data() { addKindAndTypeRows(); }
    void grabFollowsTheZones()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        WidgetTestRoot root;
        QVERIFY(root.activate());
        auto* bystander = new QPushButton("bystander", root.widget());
        // Its centre is (20 + 50, 20 + 20) = (70, 40), the point clicked below. It lies far from
        // the centred box, so the mouse grab alone keeps clicks from it.
        bystander->setGeometry(20, 20, 100, 40);
        bystander->show();
        QSignalSpy bystanderClicked(bystander, &QPushButton::clicked);
        AnyBox any = AnyBox::make(kind, root.widget(), type, 0);
        QSignalSpy closed(any.box.get(), &QFramedBox::dialogClosed);
        showLikeOwner(any.box.get());
        QVERIFY(any.box->holdsMouseGrab());

        const QRect okGlobal(any.ok->mapToGlobal(QPoint(0, 0)), any.ok->size());
        // A button of 120 by 40 gets a zone of 130 by 50. right() and bottom() of a QRect are its
        // last column and row inside, so one more pixel is the first one outside.
        const QRect zone = okGlobal.adjusted(-5, -5, 5, 5);
        QCOMPARE(QFramedBox::pointerZone(any.ok), zone);

        // Clicks outside every zone land on the box and do nothing.
        root.clickAt(QPoint(70, 40));
        QCOMPARE(bystanderClicked.count(), 0);
        QVERIFY(any.box->holdsMouseGrab());

        // The zone's edge (grown by 5) releases the grab; one pixel beyond takes it.
        root.moveTo(QPoint(zone.left(), okGlobal.center().y()));
        QVERIFY(!any.box->holdsMouseGrab());
        root.moveTo(QPoint(zone.left() - 1, okGlobal.center().y()));
        QVERIFY(any.box->holdsMouseGrab());
        // The warning box's check box fills rows 190 to 219 and OK's zone begins at row 225. With
        // the same margin of 5 the check box's zone ends at row 224, the very row probed below as
        // outside, so the grab would not come back there.
        if (kind == 1) {  // above OK of the warning box lies its check box's zone
            root.moveTo(QPoint(okGlobal.center().x(), zone.top()));
            QVERIFY(!any.box->holdsMouseGrab());
            root.moveTo(QPoint(okGlobal.center().x(), zone.top() - 1));
            QVERIFY(any.box->holdsMouseGrab());
        }
        root.moveTo(QPoint(okGlobal.center().x(), zone.bottom()));
        QVERIFY(!any.box->holdsMouseGrab());
        root.moveTo(QPoint(okGlobal.center().x(), zone.bottom() + 1));
        QVERIFY(any.box->holdsMouseGrab());

        // In the box of width 540, OK's zone ends at column 269 and Cancel's starts at 270. The
        // two zones touch, so the grab test uses OK's left side, where there is free space.
        if (type == 1) {
            const QRect cancelGlobal(any.cancel->mapToGlobal(QPoint(0, 0)), any.cancel->size());
            root.moveTo(cancelGlobal.center());
            QVERIFY(!any.box->holdsMouseGrab());
        }

        // Over OK the grab is gone and a click closes the box with true.
        root.moveTo(okGlobal.center());
        QVERIFY(!any.box->holdsMouseGrab());
        root.clickAt(okGlobal.center());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), true);
        // Answering takes the grab back although the pointer still rests on OK. The page stays
        // shut off until the owner acts.
        QVERIFY(any.box->holdsMouseGrab());
        QCOMPARE(bystanderClicked.count(), 0);

        // Once the owner lets go, clicks reach the rest again.
        closeLikeOwner(any.box.get());
        // The same click as at the start now arrives, once, which shows that it was the grab that
        // held it back before.
        root.clickAt(QPoint(70, 40));
        QCOMPARE(bystanderClicked.count(), 1);
    }

    void pressOnOkDraggedOffDoesNotClose()
    {
        WidgetTestRoot root;
        QVERIFY(root.activate());
        QMyMessageBox box(root.widget(), Qt::WindowFlags(), 0);
        box.adjustSize(1920, 1080, 0);
        QSignalSpy closed(&box, &QFramedBox::dialogClosed);
        showLikeOwner(&box);
        const QPoint ok = box.form()->okButton->mapToGlobal(QPoint(60, 20));
        root.moveTo(ok);
        // Press, move and release go to the window one by one, because they have to happen at
        // different points.
        QTest::mousePress(root.window(), Qt::LeftButton, Qt::NoModifier, ok);
        // From the button's middle at y 20, going up 40 ends 20 pixels above its top edge, also
        // outside the zone that reaches 5 pixels beyond it. A push button released outside itself
        // does not count as clicked.
        QTest::mouseMove(root.window(), ok + QPoint(0, -40));
        QTest::mouseRelease(root.window(), Qt::LeftButton, Qt::NoModifier, ok + QPoint(0, -40));
        QCOMPARE(closed.count(), 0);
    }

    void warningCheckBoxIsReachable_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("OK only") << 0;
        QTest::newRow("OK and Cancel") << 1;
    }
    void warningCheckBoxIsReachable()
    {
        QFETCH(int, type);
        WidgetTestRoot root;
        QVERIFY(root.activate());
        QMyMessageBox2 box(root.widget(), Qt::WindowFlags(), type);
        box.adjustSize(1920, 1080, 0);
        box.setcheckBoxText("Do not show again");
        showLikeOwner(&box);
        QCheckBox* check = box.form()->showCheckBox;
        QLabel* label = box.form()->checkBoxLabel;

        // On the label's text, well right of the tick box.
        const QPoint onLabel = label->mapToGlobal(QPoint(100, 15));
        root.moveTo(onLabel);
        // The text has to release the grab as well as the tick box, or a click on it would end at
        // the box and change nothing.
        QVERIFY(!box.holdsMouseGrab());
        root.clickAt(onLabel);
        QVERIFY(check->isChecked());
        QVERIFY(box.isShowCheckBoxEnabled());

        // The tick box itself.
        const QPoint onTick = check->mapToGlobal(QPoint(8, 15));
        // x 8 within the check box is left of the label, which starts 20 pixels in, so this click
        // meets the check box directly. The first click clears the tick set through the label and
        // the second sets it again for the check after reshowing.
        root.clickAt(onTick);
        QVERIFY(!box.isShowCheckBoxEnabled());
        root.clickAt(onTick);
        QVERIFY(box.isShowCheckBoxEnabled());

        // The state survives closing and showing again.
        closeLikeOwner(&box);
        showLikeOwner(&box);
        QVERIFY(box.isShowCheckBoxEnabled());
    }

    void retranslatesOnLanguageChange()
    {
        WidgetTestRoot root;
        QMyMessageBox box(root.widget(), Qt::WindowFlags(), 1);
        box.adjustSize(1920, 1080, 380);
        QMyMessageBox2 warning(root.widget(), Qt::WindowFlags(), 1);
        warning.adjustSize(1920, 1080, 0);
        // The warning box is left unshown, so the test also covers a box that has to change its
        // language without having been shown.
        showLikeOwner(&box);
        TableTranslator translator;
        // The class name is the translation context. Cancel has a different translation in each,
        // so a box that looks up its text in the other's context is caught.
        translator.add("QMyMessageBox", "OK", "Jawohl");
        translator.add("QMyMessageBox", "Cancel", "Abbrechen");
        translator.add("QMyMessageBox2", "Cancel", "Annuler");
        translator.add("QMyMessageBox2", "Warning", "Avertissement");
        QCoreApplication::installTranslator(&translator);
        // The application posts the language change to its top-level windows, so the new text
        // appears once the event loop has run. After this wait plain comparisons are enough, as
        // both boxes hang under the same root.
        QTRY_COMPARE(box.form()->okButton->text(), QString("Jawohl"));
        QCOMPARE(box.form()->cancelButton->text(), QString("Abbrechen"));
        QCOMPARE(warning.form()->cancelButton->text(), QString("Annuler"));
        QCOMPARE(warning.form()->titleLabel->text(), QString("Avertissement"));
        QCOMPARE(box.styleSheet(), QString("background-color: rgb(214,214,214);"));
        QCOMPARE(warning.styleSheet(), QString("background-color: rgb(214,214,214);"));
        QCoreApplication::removeTranslator(&translator);
        // Taking the translator out is a language change too, and brings the source texts back.
        QTRY_COMPARE(box.form()->cancelButton->text(), QString("Cancel"));
    }

    void usesTheProgramPictures()
    {
        // The pictures come from a compiled-in resource. A build without them skips the test
        // instead of failing it.
        if (!QFile::exists(":/res/res/Arrow_48.png"))
            QSKIP("program pictures are not linked into this build");
        WidgetTestRoot root;
        QMyMessageBox2 box(root.widget(), Qt::WindowFlags(), 0);
        box.adjustSize(1920, 1080, 0);
        QCOMPARE(box.cursor().hotSpot(), QPoint(3, 3));
        QCOMPARE(box.cursor().pixmap().size(), QSize(48, 48));
        QCOMPARE(box.form()->iconLabel->pixmap().size(), QSize(42, 42));
    }

    void boxesAreDeafToOtherGroupsButNotTheirOwn()
    {
        WidgetTestRoot root;
        QVERIFY(root.activate());
        QMyMessageBox box(root.widget(), Qt::WindowFlags(), 0);
        box.adjustSize(1920, 1080, 0);
        QSignalSpy closed(&box, &QFramedBox::dialogClosed);
        showLikeOwner(&box);
        // The current group is one static value shared by all filters, so setting it here shuts
        // the box's filters off without touching the box.
        CKbMsFilter::m_nCurrentGroupID = 0;  // someone else's group has the input
        sendKey(box.form()->okButton, Qt::Key_Return);
        QCOMPARE(closed.count(), 0);
        // Group 2 is the one the boxes' filters belong to. The same key on the same button now
        // gets through, so the group alone made the difference.
        CKbMsFilter::m_nCurrentGroupID = 2;
        sendKey(box.form()->okButton, Qt::Key_Return);
        QCOMPARE(closed.count(), 1);
    }
};

// Supplies main() with the application object. The moc include after it is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFramedBoxes)
#include "test_framed_boxes.moc"
