#pragma once

class QDialog;
class QLabel;
class QPushButton;

// Form of the notice dialog, laid out for a 1920x1080 screen: a title, a
// framed text area, OK and Cancel drawn from the common button pictures.
class Ui_CDialog {
public:
    QPushButton* pushButton_Ok = nullptr;
    QLabel* label = nullptr;
    QPushButton* pushButton_Cancel = nullptr;
    QLabel* label_PageTitle = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    // The style sheet of the login page's and the notice dialog's text buttons.
    static const char* buttonStyleSheet();
};
