/*
 * Builds the login form from the rows of a table. setupUi() makes the widgets row by row, finding
 * each parent by name among those already made, then sets the page's sheet, fills the public
 * members by object name and sets the texts. m_widgets keeps the widgets in row order, and
 * retranslateUi() relies on that to pair each with its row. Adding a widget therefore means a row,
 * a member and a bind() call whose name and class agree. The members are null until setupUi() has
 * run.
 */
#include "live/login/Ui_FramePwdInputKb.h"

#include "live/login/LoginFormTable.h"
#include "live/login/LoginStyleSheets.h"
#include "widgets/inputs/CComboBox.h"
#include "widgets/inputs/CLineEdit_v2.h"
#include "widgets/inputs/CQSTextEdit.h"
#include "widgets/style/SharedStyles.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>

namespace {

using LoginForm::Kind;
using LoginForm::Row;

// The class made for a kind must agree with setUpKind(), which casts by the same kind without
// checking.
QWidget* makeWidget(Kind kind, QWidget* parent)
{
    switch (kind) {
    case Kind::Frame:
        return new QFrame(parent);
    case Kind::Label:
        return new QLabel(parent);
    case Kind::PushButton:
        return new QPushButton(parent);
    case Kind::Holder:
        return new QWidget(parent);
    case Kind::TextEdit:
        return new CQSTextEdit(parent);
    case Kind::LineEdit:
        return new CLineEdit_v2(parent);
    case Kind::CheckBox:
        return new QCheckBox(parent);
    case Kind::ComboBox:
        return new CComboBox(parent);
    }
    return new QWidget(parent);
}

QFont fontOf(const LoginForm::FontSpec& design)
{
    QFont font(QString::fromLatin1(design.family), design.pointSize);
    // Bold and italic are set only when wanted. setBold(false) would count as an explicit choice,
    // whereas an unset weight can still come from the parent's font.
    if (design.bold)
        font.setBold(true);
    if (design.italic)
        font.setItalic(true);
    return font;
}

// The settings every widget of the row's kind shares, and the line edits' own.
void setUpKind(const Row& row, QWidget* widget)
{
    switch (row.kind) {
    case Kind::Label: {
        auto* label = static_cast<QLabel*>(widget);
        label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
        label->setWordWrap(true);
        break;
    }
    case Kind::TextEdit: {
        auto* edit = static_cast<CQSTextEdit*>(widget);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setFrameShape(QFrame::Box);
        edit->setFrameShadow(QFrame::Plain);
        // With a line width of 0 the box frame draws no line.
        edit->setLineWidth(0);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab moves on to the next widget instead of putting a tab character into the text.
        edit->setTabChangesFocus(true);
        edit->setLineWrapMode(QTextEdit::NoWrap);
        break;
    }
    case Kind::LineEdit: {
        auto* edit = static_cast<CLineEdit_v2*>(widget);
        edit->setMaxLength(row.maxLength);
        edit->setEchoMode(row.password ? QLineEdit::Password : QLineEdit::Normal);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        break;
    }
    case Kind::CheckBox:
        static_cast<QCheckBox*>(widget)->setIconSize(QSize(32, 32));
        break;
    case Kind::ComboBox: {
        auto* box = static_cast<CComboBox*>(widget);
        // Applied after the row's geometry, so a box designed smaller than 119x50 grows to that
        // size.
        box->setMinimumSize(QSize(119, 50));
        // The box takes no more than 63 entries; further ones are not added.
        box->setMaxCount(63);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
        break;
    }
    case Kind::Frame:
    case Kind::PushButton:
    case Kind::Holder:
        break;
    }
}

QWidget* buildRow(const Row& row, QWidget* parent)
{
    QWidget* widget = makeWidget(row.kind, parent);
    widget->setObjectName(QString::fromLatin1(row.objectName));
    widget->setGeometry(row.geometry);
    // A row without a font family keeps the font the widget inherits from its parent.
    if (row.font.family)
        widget->setFont(fontOf(row.font));
    widget->setFocusPolicy(row.focus);
    widget->setStyleSheet(LoginStyleSheets::forLook(row.look));
    setUpKind(row, widget);
    return widget;
}

// Looks a widget up by name and checks its class. An unknown name or another class gives null,
// which the assertion reports in debug builds.
template <class T>
void bind(const QHash<QString, QWidget*>& built, const char* name, T*& member)
{
    member = qobject_cast<T*>(built.value(QString::fromLatin1(name)));
    Q_ASSERT(member);
}

// Covers labels and buttons, check boxes included as they are QAbstractButtons. Other widgets,
// such as the edits and the language box, are left alone even if their row has a text.
void setText(QWidget* widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
}

}  // namespace

void Ui_FramePwdInputKb::setupUi(QFrame* page)
{
    // A name the caller has given the page is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QString::fromLatin1(LoginForm::kPageName));
    page->resize(1920, 1080);
    page->setFocusPolicy(Qt::StrongFocus);
    page->setAutoFillBackground(false);
    page->setFrameShape(QFrame::NoFrame);
    page->setFrameShadow(QFrame::Plain);
    page->setLineWidth(0);

    QHash<QString, QWidget*> built;
    m_widgets.clear();
    for (const Row& row : LoginForm::rows()) {
        // A parent's row must come before its children's rows, as only widgets already made can be
        // found here. A row that names no parent goes straight onto the page.
        QWidget* parent = row.parent ? built.value(QString::fromLatin1(row.parent)) : page;
        Q_ASSERT(parent);
        QWidget* made = buildRow(row, parent);
        built.insert(made->objectName(), made);
        m_widgets.append(made);
    }
    // Last, so that every widget takes its style afresh with its own sheet
    // in force: a line edit reads its password character only then, and one
    // made under a parent that has a sheet would keep the default.
    page->setStyleSheet(LoginStyleSheets::page());
    bind(built, "groupBox", groupBox);
    bind(built, "label_UserName", label_UserName);
    bind(built, "label_Pwd", label_Pwd);
    bind(built, "pushBtn_Ok", pushBtn_Ok);
    bind(built, "widget", widget);
    bind(built, "textEdit", textEdit);
    bind(built, "pushBtn_SetUserName", pushBtn_SetUserName);
    bind(built, "lineEdit_Pwd", lineEdit_Pwd);
    bind(built, "pushBtn_SetPassword", pushBtn_SetPassword);
    bind(built, "label_Ip", label_Ip);
    bind(built, "lineEdit_Ip", lineEdit_Ip);
    bind(built, "pushBtn_SetIp", pushBtn_SetIp);
    bind(built, "label_Port", label_Port);
    bind(built, "lineEdit_Port", lineEdit_Port);
    bind(built, "pushBtn_SetPort", pushBtn_SetPort);
    bind(built, "checkBox_SaveIpPort", checkBox_SaveIpPort);
    bind(built, "checkBox_SaveIdPwd", checkBox_SaveIdPwd);
    bind(built, "comboBox", comboBox);

    retranslateUi(page);
    comboBox->setCurrentIndex(-1);
}

void Ui_FramePwdInputKb::retranslateUi(QFrame*)
{
    const auto rows = LoginForm::rows();
    // Bounded by both lists, so a call before setupUi(), when m_widgets is empty, does nothing.
    for (qsizetype i = 0; i < qsizetype(rows.size()) && i < m_widgets.size(); ++i) {
        const char* source = rows[i].text;
        // A null text leaves the widget as it is, while an empty one clears it without a
        // translation lookup.
        if (!source)
            continue;
        setText(m_widgets.at(i), *source ? QCoreApplication::translate(LoginForm::kTextContext, source) : QString());
    }
}

QList<QWidget*> Ui_FramePwdInputKb::pageStyledWidgets() const
{
    return {pushBtn_Ok,      pushBtn_SetUserName, pushBtn_SetPassword, pushBtn_SetIp,
            pushBtn_SetPort, checkBox_SaveIpPort, checkBox_SaveIdPwd};
}

// Each widget is set by itself because a style set on a parent does not pass to its children.
// setStyle() does not take ownership, so the style must outlive these widgets.
void Ui_FramePwdInputKb::applyPageStyle() const
{
    for (QWidget* styled : pageStyledWidgets())
        styled->setStyle(SharedStyles::noFocusRect());
}
