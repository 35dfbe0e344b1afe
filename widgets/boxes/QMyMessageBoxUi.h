#pragma once

class CKbMsFilter;
class QFrame;
class QLabel;
class QPushButton;

// Form of the message box: one text and OK, or OK and Cancel (type 1).
// Widgets are made by the first setupUi; later calls only move them.
class Ui_QMyMessageBox {
public:
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QLabel* textLabel_1 = nullptr;
    CKbMsFilter* okFilter = nullptr;
    CKbMsFilter* cancelFilter = nullptr;

    Ui_QMyMessageBox() = default;
    ~Ui_QMyMessageBox();
    Ui_QMyMessageBox(const Ui_QMyMessageBox&) = delete;
    Ui_QMyMessageBox& operator=(const Ui_QMyMessageBox&) = delete;

    // Lays the box out centred on a screen of the given size, boxWidth wide
    // (540 below 301) and 220 high. Returns 0, or -1 when a widget could not
    // be made.
    int setupUi(QFrame* frame, int screenWidth, int screenHeight, int type, int boxWidth);
    void retranslateUi(QFrame* frame);

    static int effectiveBoxWidth(int boxWidth) { return boxWidth >= 301 ? boxWidth : 540; }
};
