#pragma once
#include <QList>

class CComboBox;
class CLineEdit_v2;
class CQSTextEdit;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The login page's form: its 18 widgets, built from the table in
// LoginFormTable.cpp at their 1920x1080 design geometry, with their fonts,
// looks and texts. The page owns the form; the widgets are children of the
// page and go with it.
class Ui_FramePwdInputKb {
public:
    QFrame* groupBox = nullptr;
    QLabel* label_UserName = nullptr;
    QLabel* label_Pwd = nullptr;
    QPushButton* pushBtn_Ok = nullptr;
    QWidget* widget = nullptr;
    CQSTextEdit* textEdit = nullptr;
    QPushButton* pushBtn_SetUserName = nullptr;
    CLineEdit_v2* lineEdit_Pwd = nullptr;
    QPushButton* pushBtn_SetPassword = nullptr;
    QLabel* label_Ip = nullptr;
    CLineEdit_v2* lineEdit_Ip = nullptr;
    QPushButton* pushBtn_SetIp = nullptr;
    QLabel* label_Port = nullptr;
    CLineEdit_v2* lineEdit_Port = nullptr;
    QPushButton* pushBtn_SetPort = nullptr;
    QCheckBox* checkBox_SaveIpPort = nullptr;
    QCheckBox* checkBox_SaveIdPwd = nullptr;
    CComboBox* comboBox = nullptr;

    // Builds the widgets on page (object name "FramePwdInputKb" when it has
    // none, 1920x1080, strong focus, no frame, no background fill, white
    // text), sets the texts and leaves the language box without a current
    // entry. The page connects its slots to the widgets itself.
    void setupUi(QFrame* page);
    // The texts, in the translation context "FramePwdInputKb".
    void retranslateUi(QFrame* page);

    // All 18 widgets in table order (empty before setupUi).
    QList<QWidget*> allWidgets() const { return m_widgets; }

    // The widgets that wear the page's style, which draws no focus
    // rectangle: Login, the four Set buttons and both remember boxes.
    QList<QWidget*> pageStyledWidgets() const;
    // Sets that style on them (the page calls it once after setupUi).
    void applyPageStyle() const;

private:
    QList<QWidget*> m_widgets;
};
