/*
 * Holds the login form's rows in one constant array and hands them out as a read-only view. Small
 * builders fill in what set buttons, labels, line edits and check boxes have in common; the
 * remaining rows are written out in full.
 */
#include "live/login/LoginFormTable.h"

#include <QCoreApplication>
#include <array>

namespace LoginForm {

namespace {

constexpr FontSpec kNoFont{};
constexpr FontSpec kLabelFont{"Times New Roman", 24};
constexpr FontSpec kSetButtonFont{"Times New Roman", 16, true, true};
constexpr FontSpec kFieldFont{"Arial", 24};
constexpr FontSpec kBoxFont{"Arial", 20};

constexpr Row setButton(const char* name, const char* parent, QRect geometry)
{
    return {name, Kind::PushButton, parent, geometry, kSetButtonFont, Look::SetButton, Qt::StrongFocus, ""};
}

constexpr Row label(const char* name, QRect geometry, const char* text)
{
    return {name, Kind::Label, "groupBox", geometry, kLabelFont, Look::Label, Qt::NoFocus, text};
}

constexpr Row lineEdit(const char* name, QRect geometry, int maxLength, bool password)
{
    // The null text has to be spelled out, because the length and password members come after it
    // in Row.
    return {name,           Kind::LineEdit,  "groupBox", geometry,  kFieldFont,
            Look::LineEdit, Qt::StrongFocus, nullptr,    maxLength, password};
}

constexpr Row checkBox(const char* name, QRect geometry, const char* text)
{
    return {name, Kind::CheckBox, "groupBox", geometry, kBoxFont, Look::CheckBox, Qt::StrongFocus, text};
}

// The count must match the rows: a larger one would add blank rows with a null name. A Set button
// follows its field so that it is stacked above it: lineEdit_Ip spans x 415 to 825 and its button
// 760 to 814. LoginPageNavigation finds widgets by these object names, and a renamed one would
// silently get no key filter.
const std::array<Row, 18> kRows{{
    {"groupBox", Kind::Frame, nullptr, QRect(460, 410, 1100, 500), kNoFont, Look::GroupBox, Qt::NoFocus},
    label("label_UserName", QRect(90, 115, 320, 65), QT_TRANSLATE_NOOP("FramePwdInputKb", "User Name")),
    label("label_Pwd", QRect(90, 205, 320, 65), QT_TRANSLATE_NOOP("FramePwdInputKb", "Password")),
    {"pushBtn_Ok", Kind::PushButton, "groupBox", QRect(500, 420, 200, 55), FontSpec{"Arial", 18, true},
     Look::LoginButton, Qt::StrongFocus, QT_TRANSLATE_NOOP("FramePwdInputKb", "Login")},
    {"widget", Kind::Holder, "groupBox", QRect(415, 115, 611, 64), kNoFont, Look::FieldHolder, Qt::NoFocus},
    {"textEdit", Kind::TextEdit, "widget", QRect(0, 0, 550, 62), FontSpec{"Arial", 29}, Look::TextEdit,
     Qt::StrongFocus},
    setButton("pushBtn_SetUserName", "widget", QRect(550, 5, 54, 54)),
    lineEdit("lineEdit_Pwd", QRect(415, 205, 610, 65), 16, true),
    setButton("pushBtn_SetPassword", "groupBox", QRect(963, 210, 54, 54)),
    label("label_Ip", QRect(90, 25, 320, 65), QT_TRANSLATE_NOOP("FramePwdInputKb", "IP Address/Port")),
    lineEdit("lineEdit_Ip", QRect(415, 25, 410, 65), 127, false),
    setButton("pushBtn_SetIp", "groupBox", QRect(760, 30, 54, 54)),
    label("label_Port", QRect(845, 25, 20, 65), QT_TRANSLATE_NOOP("FramePwdInputKb", ":")),
    lineEdit("lineEdit_Port", QRect(875, 25, 150, 65), 5, false),
    setButton("pushBtn_SetPort", "groupBox", QRect(963, 30, 54, 54)),
    checkBox("checkBox_SaveIpPort", QRect(415, 290, 610, 40),
             QT_TRANSLATE_NOOP("FramePwdInputKb", "Remember IP address/port")),
    checkBox("checkBox_SaveIdPwd", QRect(415, 350, 610, 40),
             QT_TRANSLATE_NOOP("FramePwdInputKb", "Remember user name and password")),
    {"comboBox", Kind::ComboBox, nullptr, QRect(460, 940, 365, 61), kBoxFont, Look::ComboBox, Qt::StrongFocus},
}};

}  // namespace

// The view stays valid for the whole program, as the array is static.
std::span<const Row> rows() { return kRows; }

}  // namespace LoginForm
