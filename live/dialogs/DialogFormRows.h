#pragma once
// The monitor dialogs' forms as data: one row per widget, in the order the
// form makes them, with its design rectangle relative to its parent. The
// dialogs keep their design size on every screen; only the dialog itself is
// centred. buildDialogForm walks the rows: it makes a widget the first time
// and places it on every call; retranslateDialogForm sets the rows' texts.

#include <QHash>
#include <QRect>
#include <QString>
#include <span>

class QFrame;
class QWidget;

namespace DialogForm {

enum class Kind {
    TabWidget,   // QTabWidget
    TabPage,     // QWidget added as the next page of its parent tab widget
    GroupBox,    // QGroupBox
    CheckBox,    // QCheckBox
    PushButton,  // QPushButton
    Label,       // QLabel
    TextBlock,   // QLabel, left and top aligned, word wrap
    SpinBox,     // QPanelSpinBox
    ComboBox,    // QPanelComboBox
    DateEdit,    // QDateEdit
    TimeEdit,    // QTimeEdit
};

struct Row {
    const char* objectName;
    Kind kind;
    const char* parent;  // object name of an earlier row; null: the dialog
    QRect geometry;      // unused for a tab page
    // Source text in the form's context (a tab page's: its tab title);
    // null: none.
    const char* text;
    // Wears the toolkit's Fusion style (the old Cleanlooks look).
    bool fusionStyle = false;
};

using Widgets = QHash<QString, QWidget*>;

// Makes the rows' widgets that do not exist yet, in the frame's font, and
// places every one. 0, or -1 when a widget could not be made.
int buildDialogForm(QFrame* frame, std::span<const Row> rows, Widgets& made);
// The rows' texts translated in context; widgets not made yet are skipped.
void retranslateDialogForm(std::span<const Row> rows, const Widgets& made, const char* context);

}  // namespace DialogForm
