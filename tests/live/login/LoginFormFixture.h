/*
 * Sets up the real form class on a frame without the login page's own logic, and pairs it with a
 * table of expected values, so that a test can look a widget up by name and compare it field by
 * field. The table is also read by index: row i describes entry i of the form's allWidgets(), so
 * the two orders have to change together.
 */
#pragma once
// The login form built on a plain frame that stands in for the login page,
// and the form's widgets as the page is designed for a 1920x1080 screen.

#include "live/login/Ui_FramePwdInputKb.h"

#include <QFrame>
#include <QRect>
#include <array>

struct LoginFormOnFrame {
    explicit LoginFormOnFrame(QWidget* parent = nullptr) : page(parent) { form.setupUi(&page); }

    // Searches the whole tree below the page, so widgets nested in groupBox are found too. Null
    // when no child has the name; the page itself is not searched.
    QWidget* widget(const char* name) const { return page.findChild<QWidget*>(QString::fromLatin1(name)); }

    // Owns the widgets that the form points to. Declared first, so it outlives the form object.
    QFrame page;
    Ui_FramePwdInputKb form;
};

struct DesignedWidget {
    const char* name;
    const char* className;
    const char* parent;  // object name; "FramePwdInputKb" for the page
    // Relative to the parent: pushBtn_SetUserName at x 550 in a parent at 415 lies at 965 in
    // groupBox.
    QRect geometry;
    const char* family;  // null: the widget has no font of its own
    // This and the next two fields are compared only when family is set.
    int pointSize;
    bool bold;
    bool italic;
    Qt::FocusPolicy focus;
};

// The size must equal the number of rows: a larger one would leave entries with a null name.
inline const std::array<DesignedWidget, 18> kDesignedWidgets{{
    {"groupBox", "QFrame", "FramePwdInputKb", QRect(460, 410, 1100, 500), nullptr, 0, false, false, Qt::NoFocus},
    {"label_UserName", "QLabel", "groupBox", QRect(90, 115, 320, 65), "Times New Roman", 24, false, false, Qt::NoFocus},
    {"label_Pwd", "QLabel", "groupBox", QRect(90, 205, 320, 65), "Times New Roman", 24, false, false, Qt::NoFocus},
    {"pushBtn_Ok", "QPushButton", "groupBox", QRect(500, 420, 200, 55), "Arial", 18, true, false, Qt::StrongFocus},
    {"widget", "QWidget", "groupBox", QRect(415, 115, 611, 64), nullptr, 0, false, false, Qt::NoFocus},
    {"textEdit", "CQSTextEdit", "widget", QRect(0, 0, 550, 62), "Arial", 29, false, false, Qt::StrongFocus},
    {"pushBtn_SetUserName", "QPushButton", "widget", QRect(550, 5, 54, 54), "Times New Roman", 16, true, true,
     Qt::StrongFocus},
    {"lineEdit_Pwd", "CLineEdit_v2", "groupBox", QRect(415, 205, 610, 65), "Arial", 24, false, false, Qt::StrongFocus},
    {"pushBtn_SetPassword", "QPushButton", "groupBox", QRect(963, 210, 54, 54), "Times New Roman", 16, true, true,
     Qt::StrongFocus},
    {"label_Ip", "QLabel", "groupBox", QRect(90, 25, 320, 65), "Times New Roman", 24, false, false, Qt::NoFocus},
    {"lineEdit_Ip", "CLineEdit_v2", "groupBox", QRect(415, 25, 410, 65), "Arial", 24, false, false, Qt::StrongFocus},
    {"pushBtn_SetIp", "QPushButton", "groupBox", QRect(760, 30, 54, 54), "Times New Roman", 16, true, true,
     Qt::StrongFocus},
    {"label_Port", "QLabel", "groupBox", QRect(845, 25, 20, 65), "Times New Roman", 24, false, false, Qt::NoFocus},
    {"lineEdit_Port", "CLineEdit_v2", "groupBox", QRect(875, 25, 150, 65), "Arial", 24, false, false, Qt::StrongFocus},
    {"pushBtn_SetPort", "QPushButton", "groupBox", QRect(963, 30, 54, 54), "Times New Roman", 16, true, true,
     Qt::StrongFocus},
    {"checkBox_SaveIpPort", "QCheckBox", "groupBox", QRect(415, 290, 610, 40), "Arial", 20, false, false,
     Qt::StrongFocus},
    {"checkBox_SaveIdPwd", "QCheckBox", "groupBox", QRect(415, 350, 610, 40), "Arial", 20, false, false,
     Qt::StrongFocus},
    {"comboBox", "CComboBox", "FramePwdInputKb", QRect(460, 940, 365, 61), "Arial", 20, false, false, Qt::StrongFocus},
}};
