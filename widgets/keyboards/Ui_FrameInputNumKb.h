#pragma once

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Form of the numeric keypad, laid out for a 1920x1080 parent: a dark panel
// with a title, an edit field, twelve keys (digits, "/", backspace), Cancel
// and Done.
class Ui_FrameInputNumKb {
public:
    QWidget* widget = nullptr;
    QLabel* label = nullptr;
    QWidget* widget_keyboard = nullptr;
    QPushButton* pushBtn_9 = nullptr;
    QPushButton* pushBtn_4 = nullptr;
    QPushButton* pushBtn_0 = nullptr;
    QPushButton* pushBtn_3 = nullptr;
    QPushButton* pushBtn_8 = nullptr;
    QPushButton* pushBtn_5 = nullptr;
    QPushButton* pushBtn_2 = nullptr;
    QPushButton* pushBtn_7 = nullptr;
    QPushButton* pushBtn_1 = nullptr;
    QPushButton* pushBtn_6 = nullptr;
    QPushButton* pushBtn_backspace = nullptr;
    QPushButton* pushBtn_slash = nullptr;
    QLineEdit* lineEdit = nullptr;
    QPushButton* pushBtn_cancel = nullptr;
    QPushButton* pushBtn_done = nullptr;

    void setupUi(QFrame* frame);
    void retranslateUi(QFrame* frame);

    // The digit keys 0 to 9.
    QPushButton* digitKey(int digit) const;
};
