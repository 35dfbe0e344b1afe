#pragma once

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Form of the full on-screen keyboard, laid out for a 1920x1080 parent: a
// dark panel with a title, an edit field, a block of 43 keys (letters,
// digits, dot, slash, a blank key, space bar, backspace, Shift, symbol key),
// two cursor keys, Cancel and Done.
class Ui_FrameInputKb_v2 {
public:
    QWidget* widget = nullptr;
    QLabel* label = nullptr;
    QPushButton* pushBtn_done = nullptr;
    QPushButton* pushBtn_cancel = nullptr;
    QWidget* widget_keyboard = nullptr;
    QPushButton* pushBtn_i = nullptr;
    QPushButton* pushBtn_y = nullptr;
    QPushButton* pushBtn_s = nullptr;
    QPushButton* pushBtn_space = nullptr;
    QPushButton* pushBtn_9 = nullptr;
    QPushButton* pushBtn_e = nullptr;
    QPushButton* pushBtn_x = nullptr;
    QPushButton* pushBtn_4 = nullptr;
    QPushButton* pushBtn_a = nullptr;
    QPushButton* pushBtn_r = nullptr;
    QPushButton* pushBtn_o = nullptr;
    QPushButton* pushBtn_none = nullptr;
    QPushButton* pushBtn_m = nullptr;
    QPushButton* pushBtn_0 = nullptr;
    QPushButton* pushBtn_backspace = nullptr;
    QPushButton* pushBtn_l = nullptr;
    QPushButton* pushBtn_3 = nullptr;
    QPushButton* pushBtn_q = nullptr;
    QPushButton* pushBtn_8 = nullptr;
    QPushButton* pushBtn_p = nullptr;
    QPushButton* pushBtn_k = nullptr;
    QPushButton* pushBtn_5 = nullptr;
    QPushButton* pushBtn_2 = nullptr;
    QPushButton* pushBtn_f = nullptr;
    QPushButton* pushBtn_v = nullptr;
    QPushButton* pushBtn_7 = nullptr;
    QPushButton* pushBtn_dot = nullptr;
    QPushButton* pushBtn_1 = nullptr;
    QPushButton* pushBtn_g = nullptr;
    QPushButton* pushBtn_u = nullptr;
    QPushButton* pushBtn_6 = nullptr;
    QPushButton* pushBtn_symbol = nullptr;
    QPushButton* pushBtn_b = nullptr;
    QPushButton* pushBtn_z = nullptr;
    QPushButton* pushBtn_j = nullptr;
    QPushButton* pushBtn_h = nullptr;
    QPushButton* pushBtn_w = nullptr;
    QPushButton* pushBtn_c = nullptr;
    QPushButton* pushBtn_t = nullptr;
    QPushButton* pushBtn_n = nullptr;
    QPushButton* pushBtn_slash = nullptr;
    QPushButton* pushBtn_upper = nullptr;
    QPushButton* pushBtn_d = nullptr;
    QLineEdit* lineEdit = nullptr;
    QPushButton* pushBtn_left = nullptr;
    QPushButton* pushBtn_right = nullptr;

    void setupUi(QFrame* frame);
    void retranslateUi(QFrame* frame);

    // The letter keys a to z.
    QPushButton* letterKey(int index) const;
    // The digit keys 0 to 9.
    QPushButton* digitKey(int digit) const;
};
