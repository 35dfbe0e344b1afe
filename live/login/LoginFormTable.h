#pragma once
// The login page's form as data: one row per widget, in the order the form
// builds them, with the 1920x1080 design rectangle relative to the parent.
// Ui_FramePwdInputKb::setupUi walks the rows; nothing else in a row's widget
// is set up outside this table and the settings of its kind.

#include <QRect>
#include <QtGlobal>
#include <span>

namespace LoginForm {

// The class a row makes, with the settings every widget of that kind shares.
enum class Kind {
    Frame,       // QFrame
    Label,       // QLabel: left-aligned, vertically centred, word wrap
    PushButton,  // QPushButton
    Holder,      // plain QWidget holding a field and its Set button
    TextEdit,    // CQSTextEdit used as a one-line field
    LineEdit,    // CLineEdit_v2
    CheckBox,    // QCheckBox with 32x32 icons
    ComboBox,    // CComboBox, the language list
};

// Which style sheet of LoginStyleSheets a row's widget wears.
enum class Look {
    GroupBox,
    Label,
    LoginButton,
    SetButton,
    FieldHolder,
    TextEdit,
    LineEdit,
    CheckBox,  // rewritten at every rescale
    ComboBox,  // rewritten at every rescale
};

// A font of its own; family null: the widget keeps the font it inherits.
struct FontSpec {
    const char* family = nullptr;
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
};

struct Row {
    const char* objectName;
    Kind kind;
    const char* parent;  // object name of an earlier row; null: the page
    QRect geometry;
    FontSpec font;
    Look look;
    Qt::FocusPolicy focus;
    // Source text in the context "FramePwdInputKb"; null: the widget shows
    // no text, "": an empty text (the Set buttons show pictures only).
    const char* text = nullptr;
    // Line edits only: maximum length and masked echo.
    int maxLength = 0;
    bool password = false;
};

// Translation context of the form's texts.
constexpr const char* kTextContext = "FramePwdInputKb";
// The page's object name when it has none, and its design size.
constexpr const char* kPageName = "FramePwdInputKb";

std::span<const Row> rows();

}  // namespace LoginForm
