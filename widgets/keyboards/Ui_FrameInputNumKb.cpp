/*
 * Builds the numeric keypad's widgets at fixed design coordinates, with the keys placed by column
 * and row. setupUi creates the widgets and then calls retranslateUi, which can run again after a
 * language change but not before setupUi, while the pointers are null. digitKey maps a number to
 * its key.
 */
#include "widgets/keyboards/Ui_FrameInputNumKb.h"

#include "widgets/keyboards/KeyboardForm.h"
#include "widgets/keyboards/KeyboardLooks.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>

namespace {

// Key columns and rows inside the key block.
constexpr int kNumPadColumnX[3] = {15, 80, 145};
// A step of 65 leaves 5 pixels between keys 60 high. The last row ends at 205 + 60 = 265, 10 above
// the lower edge of the block at 275.
constexpr int kNumPadRowY[4] = {10, 75, 140, 205};

// The column must be 0 to 2 and the row 0 to 3, as they index the tables directly; column 2 and
// row 1 place a key at (145, 75).
QPushButton* characterKey(QWidget* block, const char* name, int column, int row, const char* text)
{
    return KeyboardForm::makeKey(block, name, QRect(kNumPadColumnX[column], kNumPadRowY[row], 60, 60),
                                 KeyboardForm::arial(25), KeyboardLooks::characterKey(), QString::fromLatin1(text));
}

}  // namespace

void Ui_FrameInputNumKb::setupUi(QFrame* frame)
{
    KeyboardForm::setUpFrame(frame, "FrameInputNumKb");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);

    widget = KeyboardForm::makePanel(frame, "widget", QRect(600, 320, 511, 501));
    label = KeyboardForm::makeTitle(widget, "label", QRect(50, 10, 451, 81), 32);
    widget_keyboard = KeyboardForm::makeKeyBlock(widget, "widget_keyboard", QRect(50, 190, 221, 275));
    // A digit d from 1 to 9 sits in column (d - 1) % 3 and row (d - 1) / 3, so 6 is in column 2,
    // row 1. The bottom row holds 0, "/" and backspace.
    pushBtn_9 = characterKey(widget_keyboard, "pushBtn_9", 2, 2, "9");
    pushBtn_4 = characterKey(widget_keyboard, "pushBtn_4", 0, 1, "4");
    pushBtn_0 = characterKey(widget_keyboard, "pushBtn_0", 0, 3, "0");
    pushBtn_3 = characterKey(widget_keyboard, "pushBtn_3", 2, 0, "3");
    pushBtn_8 = characterKey(widget_keyboard, "pushBtn_8", 1, 2, "8");
    pushBtn_5 = characterKey(widget_keyboard, "pushBtn_5", 1, 1, "5");
    pushBtn_2 = characterKey(widget_keyboard, "pushBtn_2", 1, 0, "2");
    pushBtn_7 = characterKey(widget_keyboard, "pushBtn_7", 0, 2, "7");
    pushBtn_1 = characterKey(widget_keyboard, "pushBtn_1", 0, 0, "1");
    pushBtn_6 = characterKey(widget_keyboard, "pushBtn_6", 2, 1, "6");
    pushBtn_backspace =
        KeyboardForm::makeKey(widget_keyboard, "pushBtn_backspace", QRect(kNumPadColumnX[2], kNumPadRowY[3], 60, 60),
                              KeyboardForm::arial(12), KeyboardLooks::keypadBackspace());
    pushBtn_slash = characterKey(widget_keyboard, "pushBtn_slash", 1, 3, "/");
    lineEdit = KeyboardForm::makeEditField(widget, "lineEdit", QRect(50, 100, 415, 55), 29);
    pushBtn_cancel = KeyboardForm::makePadButton(widget, "pushBtn_cancel", QRect(280, 330, 190, 60));
    pushBtn_done = KeyboardForm::makePadButton(widget, "pushBtn_done", QRect(280, 396, 190, 60));

    // Sets the texts of label and both pad buttons, so these have to exist by now.
    retranslateUi(frame);
    QMetaObject::connectSlotsByName(frame);
}

// Restores the default title on each call, so a title set by a caller has to be set again after
// it.
void Ui_FrameInputNumKb::retranslateUi(QFrame* frame)
{
    frame->setWindowTitle(QCoreApplication::translate("FrameInputNumKb", "Frame"));
    label->setText(QCoreApplication::translate("FrameInputNumKb", "Enter value:"));
    pushBtn_cancel->setText(QCoreApplication::translate("FrameInputNumKb", "Cancel"));
    pushBtn_done->setText(QCoreApplication::translate("FrameInputNumKb", "Done"));
}

QPushButton* Ui_FrameInputNumKb::digitKey(int digit) const
{
    // The position is the digit itself; -1 or 10 gives null.
    QPushButton* const digits[10] = {pushBtn_0, pushBtn_1, pushBtn_2, pushBtn_3, pushBtn_4,
                                     pushBtn_5, pushBtn_6, pushBtn_7, pushBtn_8, pushBtn_9};
    return digit >= 0 && digit < 10 ? digits[digit] : nullptr;
}
