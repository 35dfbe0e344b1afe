// Full keyboard form: the design's widgets and looks, and the fitting of the
// design to smaller and larger parents.
#include "KeyboardTestKit.h"
#include "tests/widgets/DebugLogCapture.h"
#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/keyboards/FrameInputKb_v2.h"
#include "widgets/keyboards/FrameInputKb_v2Sheets.h"
#include "widgets/style/StyleByName.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>
#include <memory>

using namespace KeyboardTestKit;

namespace {

// Checks the full keyboard against recorded expectations: the widget names and their parents, the
// texts, the style sheets, and the geometry after fitting. The tests that make a keyboard
// themselves keep it on the stack, so a shift state or a refit in one test cannot reach the next.
// Widgets are looked up by object name, which makes the names listed here part of what the form
// has to keep. The fitting rows and the log check go through templates shared with the tests of
// the other keyboards.
const char* const kRecordedNames[] = {
    "pushBtn_a",       "pushBtn_b",     "pushBtn_c",     "pushBtn_d",      "pushBtn_e",     "pushBtn_f",
    "pushBtn_g",       "pushBtn_h",     "pushBtn_i",     "pushBtn_j",      "pushBtn_k",     "pushBtn_l",
    "pushBtn_m",       "pushBtn_n",     "pushBtn_o",     "pushBtn_p",      "pushBtn_q",     "pushBtn_r",
    "pushBtn_s",       "pushBtn_t",     "pushBtn_u",     "pushBtn_v",      "pushBtn_w",     "pushBtn_x",
    "pushBtn_y",       "pushBtn_z",     "pushBtn_0",     "pushBtn_1",      "pushBtn_2",     "pushBtn_3",
    "pushBtn_4",       "pushBtn_5",     "pushBtn_6",     "pushBtn_7",      "pushBtn_8",     "pushBtn_9",
    "pushBtn_dot",     "pushBtn_slash", "pushBtn_upper", "pushBtn_symbol", "pushBtn_space", "pushBtn_backspace",
    "pushBtn_left",    "pushBtn_right", "pushBtn_none",  "label",          "lineEdit",      "widget",
    "widget_keyboard", "pushBtn_done",  "pushBtn_cancel"};

}  // namespace

class TestFullKeyboardForm : public QObject {
    Q_OBJECT
private:
    // Can be held by value because QTEST_MAIN creates the application before the test object. It
    // outlives the keyboards parented to it: they are destroyed at the end of their test and leave
    // the parent then, so nothing is deleted twice.
    WidgetTestRoot m_root;

private slots:
    void theFormHasItsFiftyOneWidgets()
    {
        FrameInputKb_v2 kb(m_root.widget());
        QCOMPARE(kb.objectName(), QStringLiteral("FrameInputKb_v2"));
        // Guards the list itself, so that a name dropped from it by mistake does not quietly
        // shrink the loop below.
        QCOMPARE(int(std::size(kRecordedNames)), 51);
        for (const char* name : kRecordedNames) {
            QWidget* w = kb.findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(w, name);
            const QByteArray cls = w->metaObject()->className();
            // The class name is compared exactly, so a key replaced by a subclass with its own
            // Q_OBJECT would fail here. The label, the edit field and the two panels have no such
            // prefix and are checked for existence alone.
            if (QByteArray(name).startsWith("pushBtn_")) {
                QCOMPARE(cls, QByteArray("QPushButton"));
                QVERIFY2(!drawsFocusRect(w), name);
            }
        }
        // Control case for drawsFocusRect(): a button with the same general sheet but the Windows
        // style has to be reported as drawing the rectangle, otherwise the loop above would prove
        // nothing. setStyle() does not take ownership, so the style is declared before the button
        // and is destroyed after it.
        const std::unique_ptr<QStyle> windows(createStyleByName("Windows"));
        QPushButton plain(QStringLiteral("x"));
        plain.setStyleSheet(g_btn_general);
        plain.setStyle(windows.get());
        QVERIFY(drawsFocusRect(&plain));  // the check itself sees a focus rectangle
        // 51 recorded names less label, lineEdit, widget and widget_keyboard gives 47, so a button
        // added to the form without being listed is noticed.
        QCOMPARE(kb.findChildren<QPushButton*>().size(), 47);
        // Parentage matters because the rectangles in scaling_data() are relative to the parent: a
        // key moved to the other panel would keep its numbers and still appear elsewhere.
        QCOMPARE(kb.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->parentWidget()->objectName(),
                 QStringLiteral("widget"));
        QCOMPARE(button(&kb, "pushBtn_q")->parentWidget()->objectName(), QStringLiteral("widget_keyboard"));
        QCOMPARE(button(&kb, "pushBtn_left")->parentWidget()->objectName(), QStringLiteral("widget"));
    }

    void textsOfTheForm()
    {
        FrameInputKb_v2 kb(m_root.widget());
        QCOMPARE(kb.windowTitle(), QStringLiteral("Frame"));
        QCOMPARE(kb.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Enter value:"));
        QCOMPARE(button(&kb, "pushBtn_done")->text(), QStringLiteral("Done"));
        QCOMPARE(button(&kb, "pushBtn_cancel")->text(), QStringLiteral("Cancel"));
        QCOMPARE(button(&kb, "pushBtn_m")->text(), QStringLiteral("m"));
        QCOMPARE(button(&kb, "pushBtn_dot")->text(), QStringLiteral("."));
        // These keys must stay without text, which would be drawn on top of whatever their sheets
        // show.
        for (const char* name : {"pushBtn_space", "pushBtn_backspace", "pushBtn_upper", "pushBtn_symbol",
                                 "pushBtn_none", "pushBtn_left", "pushBtn_right"})
            QVERIFY2(button(&kb, name)->text().isEmpty(), name);
    }

    void everyPictureOfTheLooksExists()
    {
        FrameInputKb_v2 kb(m_root.widget());
        // The named sheets are listed as well as those in use, because a new keyboard wears the
        // two "disable" sheets and a walk over its widgets would miss the "enable" ones.
        QStringList sheets{g_btn_general, g_btn_upper_disable, g_btn_upper_enable, g_btn_symbol_disable,
                           g_btn_symbol_enable};
        for (QWidget* w : kb.findChildren<QWidget*>())
            sheets << w->styleSheet();
        for (const QString& sheet : sheets)
            QCOMPARE(missingPictures(sheet), QStringList());
        // The loop above is satisfied by a sheet that names no picture at all, so two keys are
        // pinned to the pictures they must use.
        QVERIFY(button(&kb, "pushBtn_space")->styleSheet().contains("space-a.png"));
        QVERIFY(button(&kb, "pushBtn_a")
                    ->styleSheet()
                    .contains("border-image:url(:/common_buttons/images/"
                              "common_button/kb/kb_black_bg.png)"));
    }

    // Clicks through the states in one run, where each step relies on the one before. Shift
    // toggles on and off by itself; switching to symbols turns shift off, and shift then has no
    // effect on its sheet until the symbols are left again.
    void shiftAndSymbolKeysSwitchTheirSheets()
    {
        FrameInputKb_v2 kb(m_root.widget());
        QPushButton* shift = button(&kb, "pushBtn_upper");
        QPushButton* symbol = button(&kb, "pushBtn_symbol");
        QCOMPARE(shift->styleSheet(), g_btn_upper_disable);
        QCOMPARE(symbol->styleSheet(), g_btn_symbol_disable);
        shift->click();
        QCOMPARE(shift->styleSheet(), g_btn_upper_enable);
        QVERIFY(g_btn_upper_enable.contains("upper-a2.png"));
        shift->click();
        QCOMPARE(shift->styleSheet(), g_btn_upper_disable);
        // Shift is switched on once more so that the symbol key has something to reset; without
        // this the check of the shift sheet after it would hold trivially.
        shift->click();
        symbol->click();
        QCOMPARE(symbol->styleSheet(), g_btn_symbol_enable);
        QCOMPARE(shift->styleSheet(), g_btn_upper_disable);
        // With the symbols on, a click on shift must leave its sheet in the off look.
        shift->click();
        QCOMPARE(shift->styleSheet(), g_btn_upper_disable);
        symbol->click();
        QCOMPARE(symbol->styleSheet(), g_btn_symbol_disable);
    }

    // Qt Test runs scaling() once for each row added here. A row gives the parent size, a widget,
    // its expected rectangle and a last number that scales too. At 1280x720 both factors are
    // 0.6667, so widget's width 931 becomes 620.67, rounded to 621, and 25 becomes 17.
    void scaling_data()
    {
        addFittingColumns();
        addFittingRow(QSize(1920, 1080), "widget", QRect(450, 200, 931, 591), 12);
        addFittingRow(QSize(1920, 1080), "pushBtn_a", QRect(10, 10, 60, 60), 25);
        addFittingRow(QSize(1920, 1080), "pushBtn_space", QRect(140, 205, 321, 60), 12);
        addFittingRow(QSize(1920, 1080), "pushBtn_backspace", QRect(465, 205, 125, 60), 12);
        addFittingRow(QSize(1920, 1080), "pushBtn_slash", QRect(760, 205, 60, 60), 25);
        addFittingRow(QSize(1920, 1080), "pushBtn_none", QRect(530, 140, 60, 60), 25);
        addFittingRow(QSize(1920, 1080), "pushBtn_done", QRect(680, 490, 190, 60), 18);
        addFittingRow(QSize(1920, 1080), "pushBtn_cancel", QRect(470, 490, 190, 60), 18);
        addFittingRow(QSize(1920, 1080), "label", QRect(50, 10, 821, 81), 32);
        addFittingRow(QSize(1920, 1080), "lineEdit", QRect(50, 100, 830, 55), 29);
        addFittingRow(QSize(1920, 1080), "widget_keyboard", QRect(50, 190, 830, 275), 12);
        addFittingRow(QSize(1280, 720), "pushBtn_a", QRect(7, 7, 40, 40), 17);
        addFittingRow(QSize(1280, 720), "pushBtn_space", QRect(93, 137, 214, 40), 8);
        addFittingRow(QSize(1280, 720), "pushBtn_backspace", QRect(310, 137, 83, 40), 8);
        addFittingRow(QSize(1280, 720), "pushBtn_done", QRect(453, 327, 127, 40), 12);
        addFittingRow(QSize(1280, 720), "pushBtn_cancel", QRect(313, 327, 127, 40), 12);
        addFittingRow(QSize(1280, 720), "widget", QRect(300, 133, 621, 394), 8);
        addFittingRow(QSize(1280, 720), "label", QRect(33, 7, 547, 54), 21);
        addFittingRow(QSize(1280, 720), "lineEdit", QRect(33, 67, 553, 37), 19);
        // The axes scale separately: 1600/1920 is 0.8333 and 1200/1080 is 1.1111, so a 60x60 key
        // becomes 50x67. The last number follows the width here, 25 giving 20.83 and so 21.
        addFittingRow(QSize(1600, 1200), "pushBtn_a", QRect(8, 11, 50, 67), 21);
        addFittingRow(QSize(1600, 1200), "widget", QRect(375, 222, 776, 657), 10);
        // A parent larger than the design is not filled. The panel keeps its size and moves by
        // half the spare room: 450 + 640/2 = 770 and 200 + 360/2 = 380. The keys inside it
        // therefore keep their design rectangles.
        addFittingRow(QSize(2560, 1440), "widget", QRect(770, 380, 931, 591), 12);
        addFittingRow(QSize(2560, 1440), "pushBtn_a", QRect(10, 10, 60, 60), 25);
        addFittingRow(QSize(2560, 1440), "pushBtn_done", QRect(680, 490, 190, 60), 18);
        // Spare height alone centres the panel vertically: 200 + 120/2 = 260.
        addFittingRow(QSize(1920, 1200), "widget", QRect(450, 260, 931, 591), 12);
        addFittingRow(QSize(1920, 1200), "pushBtn_space", QRect(140, 205, 321, 60), 12);
    }
    void scaling() { verifyFittingRow<FrameInputKb_v2>(); }

    void withoutAParentTheDesignSizeHolds()
    {
        FrameInputKb_v2 kb(nullptr);
        QCOMPARE(kb.size(), QSize(1920, 1080));
        QCOMPARE(kb.findChild<QWidget*>(QStringLiteral("widget"))->geometry(), QRect(450, 200, 931, 591));
    }

    // Fitting must start from the recorded design and not from the current geometry, since
    // rounding loses information: an offset of 10 becomes 7 at 1280x720, and 7 times 1.5 is 10.5.
    void refittingAlwaysStartsFromTheDesign()
    {
        FrameInputKb_v2 design(m_root.widget());
        const QStringList designLayout = layoutOf(&design);
        FrameInputKb_v2 kb(m_root.widget());
        kb.adjustSize(1280, 720);
        // Shows that layoutOf() does notice a refit, without which the equality below would mean
        // little.
        QVERIFY(layoutOf(&kb) != designLayout);
        kb.adjustSize(2560, 1440);
        kb.adjustSize(1920, 1080);
        QCOMPARE(layoutOf(&kb), designLayout);
        QCOMPARE(kb.size(), QSize(1920, 1080));

        // The same rule for a size with unequal factors: going there by way of 1280x720 must give
        // what a direct fit gives.
        FrameInputKb_v2 once(m_root.widget());
        once.adjustSize(1600, 1200);
        kb.adjustSize(1280, 720);
        kb.adjustSize(1600, 1200);
        QCOMPARE(layoutOf(&kb), layoutOf(&once));
    }

    // The expected line is compared as text, so the odd spacing around the commas and the colon
    // counts. Both factors are 0.666667, from 1280/1920 and 720/1080.
    void fittingIsLogged()
    {
        verifyRefitAndLog<FrameInputKb_v2>(
            m_root.widget(), "FrameInputKb_v2 :width: 1280 , height 720 , fWScale 0.666667 , fHScale 0.666667\n");
    }
};

QTEST_MAIN(TestFullKeyboardForm)
#include "test_full_keyboard_form.moc"
