#pragma once

class CKbMsFilter;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// Form of the warning box: warning picture, title, main text, second text,
// a check box with its own label, and OK or OK and Cancel (type 1).
// Widgets are made by the first setupUi; later calls only move them.
class Ui_QMyMessageBox2 {
public:
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QLabel* textLabel_1 = nullptr;
    QLabel* textLabel_2 = nullptr;
    QLabel* iconLabel = nullptr;
    QLabel* titleLabel = nullptr;
    CKbMsFilter* okFilter = nullptr;
    CKbMsFilter* cancelFilter = nullptr;
    QCheckBox* showCheckBox = nullptr;
    QLabel* checkBoxLabel = nullptr;

    Ui_QMyMessageBox2() = default;
    ~Ui_QMyMessageBox2();
    Ui_QMyMessageBox2(const Ui_QMyMessageBox2&) = delete;
    Ui_QMyMessageBox2& operator=(const Ui_QMyMessageBox2&) = delete;

    // Centred on the screen, boxWidth wide (540 below 301) and 290 high.
    // Returns 0, or -1 when a widget could not be made.
    int setupUi(QFrame* frame, int screenWidth, int screenHeight, int type, int boxWidth);
    void retranslateUi(QFrame* frame);
};
