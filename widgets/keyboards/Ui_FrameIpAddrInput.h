#pragma once

class CIpLineEdit;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// Form of the IP-address keypad, laid out for a 1920x1080 parent: a dark
// panel with a title, four number fields separated by dots, twelve keys
// (digits, dot, backspace), Done and Cancel.
class Ui_FrameIpAddrInput {
public:
    QWidget* widget = nullptr;
    QWidget* horizontalLayoutWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    CIpLineEdit* lineEdit_AddressField4 = nullptr;
    QLabel* label = nullptr;
    CIpLineEdit* lineEdit_AddressField3 = nullptr;
    QLabel* label_2 = nullptr;
    CIpLineEdit* lineEdit_AddressField2 = nullptr;
    QLabel* label_3 = nullptr;
    CIpLineEdit* lineEdit_AddressField1 = nullptr;
    QLabel* label_PageTitle = nullptr;
    QPushButton* pushBtn_Cancel = nullptr;
    QPushButton* pushBtn_Ok = nullptr;
    QWidget* widget_2 = nullptr;
    QPushButton* pushBtn_NoOne = nullptr;
    QPushButton* pushBtn_NoTwo = nullptr;
    QPushButton* pushBtn_NoThree = nullptr;
    QPushButton* pushBtn_NoFour = nullptr;
    QPushButton* pushBtn_NoFive = nullptr;
    QPushButton* pushBtn_NoSix = nullptr;
    QPushButton* pushBtn_NoSeven = nullptr;
    QPushButton* pushBtn_NoEight = nullptr;
    QPushButton* pushBtn_NoNine = nullptr;
    QPushButton* pushBtn_NoZero = nullptr;
    QPushButton* pushBtn_Dot = nullptr;
    QPushButton* pushBtn_Backspace = nullptr;

    // Builds the form and connects the frame's on_<object>_clicked slots.
    void setupUi(QFrame* frame);
    void retranslateUi(QFrame* frame);
};
