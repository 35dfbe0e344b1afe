/*
 * Turns a table of rows into a tree of widgets and later gives them their texts. buildDialogForm
 * looks up each row's parent by name in the map of made widgets, so a parent's row must come
 * before its children's, and makeRow creates what the map lacks. retranslateDialogForm walks the
 * same rows and map, and setRowText picks the setter that fits the kind. Building sets no texts,
 * so a new form stays blank until it is retranslated.
 */
#include "live/dialogs/DialogFormRows.h"

#include "widgets/panel/QPanelComboBox.h"
#include "widgets/panel/QPanelSpinBox.h"
#include "widgets/style/FocusMarkPainter.h"
#include "widgets/style/SharedStyles.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>

#include <new>

namespace DialogForm {

namespace {

// Every control of a form that takes the focus carries the program's focus
// mark while it has it: the dialogs' styles show the focus faintly or not
// at all.
template <typename Control>
Control* marked(Control* control)
{
    // The nothrow allocations may hand in null, which passes through for the caller to report.
    if (control)
        FocusMarkPainter::install(control);
    return control;
}

QWidget* makeWidget(Kind kind, QWidget* parent)
{
    switch (kind) {
    case Kind::TabWidget: {
        // The tab bar takes the focus for its pages.
        auto* tabs = new (std::nothrow) QTabWidget(parent);
        if (tabs)
            marked(tabs->tabBar());
        return tabs;
    }
    case Kind::TabPage:
        return new (std::nothrow) QWidget(parent);
    case Kind::GroupBox:
        return new (std::nothrow) QGroupBox(parent);
    case Kind::CheckBox:
        return marked(new (std::nothrow) QCheckBox(parent));
    case Kind::PushButton:
        return marked(new (std::nothrow) QPushButton(parent));
    case Kind::Label:
        return new (std::nothrow) QLabel(parent);
    case Kind::TextBlock: {
        auto* label = new (std::nothrow) QLabel(parent);
        if (label) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        return label;
    }
    case Kind::SpinBox:
        return marked(new (std::nothrow) QPanelSpinBox(parent));
    case Kind::ComboBox:
        return new (std::nothrow) QPanelComboBox(parent);
    case Kind::DateEdit:
        return new (std::nothrow) QDateEdit(parent);
    case Kind::TimeEdit:
        return new (std::nothrow) QTimeEdit(parent);
    }
    // Every Kind returns above; a value outside the enum ends here and counts as a widget that
    // could not be made.
    return nullptr;
}

QWidget* makeRow(const Row& row, QFrame* frame, QWidget* parent)
{
    QWidget* widget = makeWidget(row.kind, parent);
    if (!widget)
        return nullptr;
    widget->setObjectName(QString::fromLatin1(row.objectName));
    widget->setFont(frame->font());
    // QWidget::setStyle does not reach child widgets and takes no ownership, so each row asks for
    // the style itself and the shared style must outlive the widget.
    if (row.fusionStyle)
        widget->setStyle(SharedStyles::fusion());
    if (row.kind == Kind::TabPage) {
        // Pages are added in row order, which fixes the order of the tabs. The title stays empty
        // until setRowText fills it.
        if (auto* tabs = qobject_cast<QTabWidget*>(parent))
            tabs->addTab(widget, QString());
    }
    return widget;
}

void setRowText(const Row& row, QWidget* widget, QWidget* parent, const QString& text)
{
    switch (row.kind) {
    case Kind::TabPage:
        // A tab's title belongs to the tab widget, not to the page, so this kind needs the parent.
        if (auto* tabs = qobject_cast<QTabWidget*>(parent))
            tabs->setTabText(tabs->indexOf(widget), text);
        break;
    case Kind::GroupBox:
        static_cast<QGroupBox*>(widget)->setTitle(text);
        break;
    case Kind::CheckBox:
    case Kind::PushButton:
        static_cast<QAbstractButton*>(widget)->setText(text);
        break;
    case Kind::Label:
    case Kind::TextBlock:
        static_cast<QLabel*>(widget)->setText(text);
        break;
    case Kind::TabWidget:
    case Kind::SpinBox:
    case Kind::ComboBox:
    case Kind::DateEdit:
    case Kind::TimeEdit:
        break;
    }
}

}  // namespace

int buildDialogForm(QFrame* frame, std::span<const Row> rows, Widgets& made)
{
    for (const Row& row : rows) {
        QWidget* parent = row.parent ? made.value(QString::fromLatin1(row.parent)) : frame;
        // A parent name that is unknown so far ends the build; the widgets already made stay in
        // the map.
        if (!parent)
            return -1;
        // The reference points into the hash and stays valid because makeRow does not touch the
        // hash. A failed widget leaves a null entry, so a later call tries it again.
        QWidget*& widget = made[QString::fromLatin1(row.objectName)];
        if (!widget)
            widget = makeRow(row, frame, parent);
        if (!widget)
            return -1;
        // QTabWidget sizes its pages itself.
        if (row.kind != Kind::TabPage)
            widget->setGeometry(row.geometry);
    }
    return 0;
}

void retranslateDialogForm(std::span<const Row> rows, const Widgets& made, const char* context)
{
    for (const Row& row : rows) {
        QWidget* widget = made.value(QString::fromLatin1(row.objectName));
        if (!widget || !row.text)
            continue;
        // Null is enough for a row placed directly on the dialog, as only tab pages use the
        // parent.
        QWidget* parent = row.parent ? made.value(QString::fromLatin1(row.parent)) : nullptr;
        setRowText(row, widget, parent, QCoreApplication::translate(context, row.text));
    }
}

}  // namespace DialogForm
