/*
 * Builds the form's style sheets as text. The two long templates carry size placeholders that
 * checkBox() and comboBox() fill; the other looks are put together from picture(), which makes one
 * declaration, and rule(), which wraps declarations in a selector. forLook() picks the builder for
 * a look and uses the design sizes, while a caller with other sizes calls checkBox() or comboBox()
 * directly. Within a sheet the selector with more states wins, and between equals the later one,
 * so the order of the rules matters.
 */
#include "live/login/LoginStyleSheets.h"

// The disabled picture comes last so that it wins over the unchecked and
// checked ones, which match a disabled box as well.
const char* const g_pchCheckBoxStyleSheet =
    "QCheckBox{spacing:5px;}\n"
    "QCheckBox:disabled{color:rgb(132, 132, 132);}\n"
    "QCheckBox:hover{color:rgb(255, 128, 43);}\n"
    "QCheckBox::indicator{width:%1px;height:%2px;}\n"
    "QCheckBox::indicator:unchecked{image:url(:/common_buttons/images/common_button/checkbox.png);}\n"
    "QCheckBox::indicator:checked,QCheckBox::indicator:checked:hover"
    "{image:url(:/common_buttons/images/common_button/checked_ok.png);}\n"
    "QCheckBox::indicator:unchecked:focus"
    "{image:url(:/common_buttons/images/common_button/checkbox_selected.png);}\n"
    "QCheckBox::indicator:checked:focus"
    "{image:url(:/common_buttons/images/common_button/checkbox_selected_hover.png);}\n"
    "QCheckBox::indicator:disabled,QCheckBox::indicator:disabled:checked,QCheckBox::indicator:disabled:unchecked"
    "{image:url(:/common_buttons/images/common_button/checkbox_disable.png);}\n";

// combobox-popup:0 opens the list as a scrolling list below the box, so it
// keeps to the box's maximum of visible entries; the toolkit's own style
// would open every entry at once over the box.
const char* const g_pchComboBoxStyleSheet =
    "QComboBox{border:2px solid gray;border-radius:15px;padding:1px 18px 1px 1px;color:black;combobox-popup:0;}\n"
    "QComboBox:focus{border:2px solid rgb(255, 101, 0);min-width:6em;}\n"
    "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;width:35px;}\n"
    "QComboBox::down-arrow{image:url(:/common_buttons/images/common_button/combo_arrow.png);"
    "width:%1px;height:%2px;}\n"
    "QComboBox::down-arrow:hover{image:url(:/common_buttons/images/common_button/combo_arrow_focus.png);}\n"
    "QComboBox::down-arrow:on{top:1px;left:1px;}\n"
    "QComboBox QAbstractItemView{border:2px solid darkgray;selection-background-color:lightgray;"
    "selection-color:black;color:rgb(131, 131, 131);font-size:16px;background-color:white;}\n"
    "QComboBox QScrollBar:vertical{border:2px solid grey;background:rgb(204, 204, 204);width:30px;"
    "margin:22px 0 22px 0;}\n"
    "QComboBox QScrollBar::handle:vertical{background:white;min-height:20px;}\n"
    "QComboBox QScrollBar::add-line:vertical{border:2px solid grey;background:rgb(204, 204, 204);height:20px;"
    "subcontrol-position:bottom;subcontrol-origin:margin;}\n"
    "QComboBox QScrollBar::sub-line:vertical{border:2px solid grey;background:rgb(204, 204, 204);height:20px;"
    "subcontrol-position:top;subcontrol-origin:margin;}\n"
    "QComboBox QScrollBar::up-arrow:vertical{image:url(:/common_buttons/images/common_button/up_transparent.png);"
    "width:30px;height:30px;}\n"
    "QComboBox QScrollBar::up-arrow:vertical:hover"
    "{image:url(:/common_buttons/images/common_button/scroll_up_transparent_focus.png);}\n"
    "QComboBox QScrollBar::down-arrow:vertical"
    "{image:url(:/common_buttons/images/common_button/down_transparent.png);width:30px;height:30px;}\n"
    "QComboBox QScrollBar::down-arrow:vertical:hover"
    "{image:url(:/common_buttons/images/common_button/scroll_down_transparent_focus.png);}\n";

namespace LoginStyleSheets {

namespace {

const char* const kTransparentPicture = "background-image:url(:/res/res/ldsetting/background_transparent.png);";
// Used in :disabled rules, whose extra state outranks the colours of the plain rule before them.
const char* const kDisabledField = "color:rgb(255, 255, 255);background-color:rgb(165, 165, 165);";

// Gives one complete declaration, semicolon included, so that results can be joined with others:
// "kb_focus.png" becomes border-image:url(:/common_buttons/images/common_button/kb_focus.png);
QString picture(const char* name)
{
    return QStringLiteral("border-image:url(:/common_buttons/images/common_button/%1);").arg(QLatin1String(name));
}

// Both values go in with a single arg call, so a percent sign inside body would not be taken for a
// placeholder.
QString rule(const char* selector, const QString& body)
{
    return QStringLiteral("%1{%2}\n").arg(QLatin1String(selector), body);
}

QString rule(const char* selector, const char* body) { return rule(selector, QString::fromLatin1(body)); }

// The name in the selector keeps the box's background and rounded corners to the box itself.
// QLabel and QTextEdit derive from QFrame, so a plain QFrame rule would match those inside the box
// too.
QString groupBox()
{
    return rule("QFrame#groupBox",
                "color:rgb(85, 255, 127);border:none;background-color:rgb(0, 50, 125);border-radius:20px;");
}

QString label()
{
    return rule("QLabel", QStringLiteral("border:none;%1color:rgb(255, 255, 255);").arg(kTransparentPicture));
}

// The hover rule changes only the text colour; the picture stays that of the plain rule. Pressed
// needs its longer selectors as well: on a focused button under the pointer,
// QPushButton:hover:focus has two states and would beat QPushButton:pressed with one, so the press
// picture would not show.
QString loginButton()
{
    const QString white = QStringLiteral("color:rgb(255, 255, 255);");
    const QString orange = QStringLiteral("color:rgb(255, 174, 33);");
    return rule("QPushButton",
                "background-color:rgba(136, 136, 136, 0);border:none;" + picture("bt_general.png") + white)
        + rule("QPushButton:disabled", picture("bt_general.png") + "color:rgb(100, 100, 100);")
        + rule("QPushButton:hover", orange) + rule("QPushButton:focus", picture("bt_focus.png") + white)
        + rule("QPushButton:hover:focus", picture("bt_focus.png") + orange)
        + rule("QPushButton:pressed,QPushButton:pressed:focus,QPushButton:pressed:hover:focus",
               picture("bt_press.png") + white);
}

// The pressed rules all include focus, so the pressed picture shows only on a button that has the
// focus. They must stay after the hover:focus rule, which has as many states as pressed:focus and
// would win if it came later.
QString setButton()
{
    return rule("QPushButton", "border:none;color:rgb(255, 255, 255);" + picture("kb_normal.png"))
        + rule("QPushButton:hover", picture("kb_hover.png")) + rule("QPushButton:focus", picture("kb_focus.png"))
        + rule("QPushButton:hover:focus", picture("kb_hover_focus.png"))
        + rule("QPushButton:pressed:focus,QPushButton:pressed:hover:focus", picture("kb_pressed.png"));
}

// The name limits the rules to the holder, as a sheet also reaches the widgets inside it and a
// plain QWidget selector would match them all.
QString fieldHolder()
{
    return rule("QWidget#widget",
                "border:none;background-color:rgb(255, 255, 255);color:rgb(0, 0, 0);"
                "lineedit-password-character:42;")
        + rule("QWidget#widget:disabled", kDisabledField);
}

QString textEdit()
{
    return rule("QTextEdit", QStringLiteral("border:none;%1color:rgb(0, 0, 0);").arg(kTransparentPicture))
        + rule("QTextEdit:disabled", kDisabledField);
}

// The password character is given as a Unicode value; 42 is the asterisk.
QString lineEdit()
{
    return rule("QLineEdit",
                "border:none;color:rgb(0, 0, 0);background-color:rgb(255, 255, 255);lineedit-password-character:42;")
        + rule("QLineEdit:disabled", kDisabledField);
}

}  // namespace

// Without a selector the declaration reaches the page's children too, but a child's own sheet wins
// over an inherited one, so the looks above keep their colours.
QString page() { return QStringLiteral("color: rgb(255, 255, 255);"); }

// Each arg call fills the lowest placeholder left, so the width must come first: the design size
// of 40 by 40 gives width:40px;height:40px.
QString checkBox(QSize indicator)
{
    return QString::fromLatin1(g_pchCheckBoxStyleSheet).arg(indicator.width()).arg(indicator.height());
}

// Width first here as well: the design arrow gives width:30px;height:27px.
QString comboBox(QSize arrow)
{
    return QString::fromLatin1(g_pchComboBoxStyleSheet).arg(arrow.width()).arg(arrow.height());
}

QString forLook(LoginForm::Look look)
{
    using LoginForm::Look;
    switch (look) {
    case Look::GroupBox:
        return groupBox();
    case Look::Label:
        return label();
    case Look::LoginButton:
        return loginButton();
    case Look::SetButton:
        return setButton();
    case Look::FieldHolder:
        return fieldHolder();
    case Look::TextEdit:
        return textEdit();
    case Look::LineEdit:
        return lineEdit();
    case Look::CheckBox:
        return checkBox(kDesignIndicator);
    case Look::ComboBox:
        return comboBox(kDesignArrow);
    }
    // Reached only by a value outside the enumerators above; the widget then gets an empty sheet.
    return QString();
}

}  // namespace LoginStyleSheets
