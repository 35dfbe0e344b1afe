#pragma once

class CKbMsFilter;
class QFrame;
class QLabel;
class QPushButton;

// Form of the about box: "Version:", the version text and a Close button.
class Ui_QAboutDialog {
public:
    QPushButton* closeButton = nullptr;
    QLabel* appversionLabel_1 = nullptr;
    QLabel* appversionLabel_2 = nullptr;
    CKbMsFilter* closeFilter = nullptr;

    Ui_QAboutDialog() = default;
    ~Ui_QAboutDialog();
    Ui_QAboutDialog(const Ui_QAboutDialog&) = delete;
    Ui_QAboutDialog& operator=(const Ui_QAboutDialog&) = delete;

    // 500 x 130, centred on the screen. Returns 0, or -1 when a widget could
    // not be made.
    int setupUi(QFrame* frame, int screenWidth, int screenHeight);
    void retranslateUi(QFrame* frame);
};
