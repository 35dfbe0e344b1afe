/*
 * Builds the full keyboard's widgets at fixed design coordinates and gives access to its letter
 * and digit keys by number. setupUi fills the member pointers, then sets the translatable texts
 * through retranslateUi, which can be called again when the language changes. Before setupUi the
 * pointers are null, so retranslateUi must not run and the key lookups return null. The class
 * deletes none of the widgets; they are created with a parent.
 */
#include "widgets/keyboards/Ui_FrameInputKb_v2.h"

#include "widgets/keyboards/FrameInputKb_v2Sheets.h"
#include "widgets/keyboards/KeyboardForm.h"
#include "widgets/keyboards/KeyboardLooks.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>

namespace {

// A 60 x 60 character key in Arial 25 at (x, y) of the key block.
QPushButton* characterKey(QWidget* block, const char* name, int x, int y, const QString& text)
{
    return KeyboardForm::makeKey(block, name, QRect(x, y, 60, 60), KeyboardForm::arial(25), g_btn_general, text);
}

// A key that shows the pictures "<stem>-*.png" only.
QPushButton* pictureKey(QWidget* parent, const char* name, const QRect& geometry, int pointSize, const char* stem)
{
    // No variant is passed, so the stem "left" gives left-a.png as the normal picture and
    // left-f.png as the disabled one. No text is passed either, so the point size sets a font
    // without a caption to draw.
    return KeyboardForm::makeKey(parent, name, geometry, KeyboardForm::arial(pointSize),
                                 KeyboardLooks::pictureKey(KeyboardLooks::pictureSet(QString::fromLatin1(stem))));
}

}  // namespace

void Ui_FrameInputKb_v2::setupUi(QFrame* frame)
{
    KeyboardForm::setUpFrame(frame, "FrameInputKb_v2");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);

    // Positions are relative to the direct parent. Key "a" at (10, 10) of the block therefore lies
    // at (450 + 50 + 10, 200 + 190 + 10) = (510, 400) of the frame.
    widget = KeyboardForm::makePanel(frame, "widget", QRect(450, 200, 931, 591));
    label = KeyboardForm::makeTitle(widget, "label", QRect(50, 10, 821, 81), 32);
    pushBtn_done = KeyboardForm::makePadButton(widget, "pushBtn_done", QRect(680, 490, 190, 60));
    pushBtn_cancel = KeyboardForm::makePadButton(widget, "pushBtn_cancel", QRect(470, 490, 190, 60));
    widget_keyboard = KeyboardForm::makeKeyBlock(widget, "widget_keyboard", QRect(50, 190, 830, 275));
    // The keys sit on a grid with a step of 65: 60 for the key and 5 for the gap. Letters fill
    // nine columns from x = 10 to 530, a to i, j to r and s to z; digits have three columns from x
    // = 630, with 1 to 3 on top. The calls are not in screen order, and Qt's default tab chain
    // follows the order of creation, so moving a line changes that chain.
    pushBtn_i = characterKey(widget_keyboard, "pushBtn_i", 530, 10, QStringLiteral("i"));
    pushBtn_y = characterKey(widget_keyboard, "pushBtn_y", 400, 140, QStringLiteral("y"));
    pushBtn_s = characterKey(widget_keyboard, "pushBtn_s", 10, 140, QStringLiteral("s"));
    // Covers the five columns from x = 140 and ends at 461, just before the backspace at 465.
    pushBtn_space = pictureKey(widget_keyboard, "pushBtn_space", QRect(140, 205, 321, 60), 12, "space");
    pushBtn_9 = characterKey(widget_keyboard, "pushBtn_9", 760, 140, QStringLiteral("9"));
    pushBtn_e = characterKey(widget_keyboard, "pushBtn_e", 270, 10, QStringLiteral("e"));
    pushBtn_x = characterKey(widget_keyboard, "pushBtn_x", 335, 140, QStringLiteral("x"));
    pushBtn_4 = characterKey(widget_keyboard, "pushBtn_4", 630, 75, QStringLiteral("4"));
    pushBtn_a = characterKey(widget_keyboard, "pushBtn_a", 10, 10, QStringLiteral("a"));
    pushBtn_r = characterKey(widget_keyboard, "pushBtn_r", 530, 75, QStringLiteral("r"));
    pushBtn_o = characterKey(widget_keyboard, "pushBtn_o", 335, 75, QStringLiteral("o"));
    // Fills the ninth column of the third row, which z leaves open, with a key that has no
    // caption.
    pushBtn_none = characterKey(widget_keyboard, "pushBtn_none", 530, 140, QString());
    pushBtn_m = characterKey(widget_keyboard, "pushBtn_m", 205, 75, QStringLiteral("m"));
    pushBtn_0 = characterKey(widget_keyboard, "pushBtn_0", 630, 205, QStringLiteral("0"));
    // Two columns wide: 60 + 5 + 60 = 125, so its right edge at 590 lines up with the last letter
    // column.
    pushBtn_backspace = pictureKey(widget_keyboard, "pushBtn_backspace", QRect(465, 205, 125, 60), 12, "backspace");
    pushBtn_l = characterKey(widget_keyboard, "pushBtn_l", 140, 75, QStringLiteral("l"));
    pushBtn_3 = characterKey(widget_keyboard, "pushBtn_3", 760, 10, QStringLiteral("3"));
    pushBtn_q = characterKey(widget_keyboard, "pushBtn_q", 465, 75, QStringLiteral("q"));
    pushBtn_8 = characterKey(widget_keyboard, "pushBtn_8", 695, 140, QStringLiteral("8"));
    pushBtn_p = characterKey(widget_keyboard, "pushBtn_p", 400, 75, QStringLiteral("p"));
    pushBtn_k = characterKey(widget_keyboard, "pushBtn_k", 75, 75, QStringLiteral("k"));
    pushBtn_5 = characterKey(widget_keyboard, "pushBtn_5", 695, 75, QStringLiteral("5"));
    pushBtn_2 = characterKey(widget_keyboard, "pushBtn_2", 695, 10, QStringLiteral("2"));
    pushBtn_f = characterKey(widget_keyboard, "pushBtn_f", 335, 10, QStringLiteral("f"));
    pushBtn_v = characterKey(widget_keyboard, "pushBtn_v", 205, 140, QStringLiteral("v"));
    pushBtn_7 = characterKey(widget_keyboard, "pushBtn_7", 630, 140, QStringLiteral("7"));
    pushBtn_dot = characterKey(widget_keyboard, "pushBtn_dot", 695, 205, QStringLiteral("."));
    pushBtn_1 = characterKey(widget_keyboard, "pushBtn_1", 630, 10, QStringLiteral("1"));
    pushBtn_g = characterKey(widget_keyboard, "pushBtn_g", 400, 10, QStringLiteral("g"));
    pushBtn_u = characterKey(widget_keyboard, "pushBtn_u", 140, 140, QStringLiteral("u"));
    pushBtn_6 = characterKey(widget_keyboard, "pushBtn_6", 760, 75, QStringLiteral("6"));
    // This key and pushBtn_upper start with sheets of their own instead of g_btn_general and get
    // no caption.
    pushBtn_symbol = KeyboardForm::makeKey(widget_keyboard, "pushBtn_symbol", QRect(75, 205, 60, 60),
                                           KeyboardForm::arial(12), g_btn_symbol_disable);
    pushBtn_b = characterKey(widget_keyboard, "pushBtn_b", 75, 10, QStringLiteral("b"));
    pushBtn_z = characterKey(widget_keyboard, "pushBtn_z", 465, 140, QStringLiteral("z"));
    pushBtn_j = characterKey(widget_keyboard, "pushBtn_j", 10, 75, QStringLiteral("j"));
    pushBtn_h = characterKey(widget_keyboard, "pushBtn_h", 465, 10, QStringLiteral("h"));
    pushBtn_w = characterKey(widget_keyboard, "pushBtn_w", 270, 140, QStringLiteral("w"));
    pushBtn_c = characterKey(widget_keyboard, "pushBtn_c", 140, 10, QStringLiteral("c"));
    pushBtn_t = characterKey(widget_keyboard, "pushBtn_t", 75, 140, QStringLiteral("t"));
    pushBtn_n = characterKey(widget_keyboard, "pushBtn_n", 270, 75, QStringLiteral("n"));
    pushBtn_slash = characterKey(widget_keyboard, "pushBtn_slash", 760, 205, QStringLiteral("/"));
    pushBtn_upper = KeyboardForm::makeKey(widget_keyboard, "pushBtn_upper", QRect(10, 205, 60, 60),
                                          KeyboardForm::arial(12), g_btn_upper_disable);
    pushBtn_d = characterKey(widget_keyboard, "pushBtn_d", 205, 10, QStringLiteral("d"));
    // Has the same left edge and width as the key block, so the two line up.
    lineEdit = KeyboardForm::makeEditField(widget, "lineEdit", QRect(50, 100, 830, 55), 29);
    pushBtn_left = pictureKey(widget, "pushBtn_left", QRect(50, 490, 60, 60), 25, "left");
    pushBtn_right = pictureKey(widget, "pushBtn_right", QRect(130, 490, 60, 60), 25, "right");

    // Has to follow the creation of label, pushBtn_done and pushBtn_cancel, whose texts it sets.
    retranslateUi(frame);
    // Finds children by object name, so it comes after they are all made. It connects only slots
    // named on_<object name>_<signal>; a slot such as pushBtn_done_clicked lacks the prefix and
    // needs a connection of its own.
    QMetaObject::connectSlotsByName(frame);
}

// The context and the English text together are the key of a translation, so changing either one
// loses the match and the English text is shown. Each call puts the default title back into label,
// so a different title has to be set again afterwards. Key captions are not touched.
void Ui_FrameInputKb_v2::retranslateUi(QFrame* frame)
{
    frame->setWindowTitle(QCoreApplication::translate("FrameInputKb_v2", "Frame"));
    label->setText(QCoreApplication::translate("FrameInputKb_v2", "Enter value:"));
    pushBtn_done->setText(QCoreApplication::translate("FrameInputKb_v2", "Done"));
    pushBtn_cancel->setText(QCoreApplication::translate("FrameInputKb_v2", "Cancel"));
}

QPushButton* Ui_FrameInputKb_v2::letterKey(int index) const
{
    // Must stay alphabetical, as the position is the index: 0 gives pushBtn_a, 25 gives pushBtn_z,
    // and -1 or 26 gives null. For a lower-case letter the index is its distance from 'a', so 'c'
    // gives 2.
    QPushButton* const letters[26] = {pushBtn_a, pushBtn_b, pushBtn_c, pushBtn_d, pushBtn_e, pushBtn_f, pushBtn_g,
                                      pushBtn_h, pushBtn_i, pushBtn_j, pushBtn_k, pushBtn_l, pushBtn_m, pushBtn_n,
                                      pushBtn_o, pushBtn_p, pushBtn_q, pushBtn_r, pushBtn_s, pushBtn_t, pushBtn_u,
                                      pushBtn_v, pushBtn_w, pushBtn_x, pushBtn_y, pushBtn_z};
    return index >= 0 && index < 26 ? letters[index] : nullptr;
}

QPushButton* Ui_FrameInputKb_v2::digitKey(int digit) const
{
    // Ordered by value, not by place on the screen: 0 comes first here although its key is in the
    // bottom row.
    QPushButton* const digits[10] = {pushBtn_0, pushBtn_1, pushBtn_2, pushBtn_3, pushBtn_4,
                                     pushBtn_5, pushBtn_6, pushBtn_7, pushBtn_8, pushBtn_9};
    return digit >= 0 && digit < 10 ? digits[digit] : nullptr;
}
