/*
 * Runs a keypad for digits and slashes. The constructor builds the form, maps each key button to a
 * character code and links the widgets for arrow and Tab moves; a click then looks its sender up
 * in that map and edits the field, whose validator limits what gets in. The map must be filled
 * before the loops that connect its keys, and widgets must be recorded before they are styled and
 * fitted to the parent's size.
 */
#include "widgets/keyboards/FrameInputNumKb.h"

#include "widgets/focus/CKbMsFilter.h"
#include "widgets/keyboards/KeyCodes.h"
#include "widgets/keyboards/KeyboardLooks.h"
#include "widgets/keyboards/KeyboardNavigation.h"
#include "widgets/keyboards/Ui_FrameInputNumKb.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

FrameInputNumKb::FrameInputNumKb(QWidget* parent, Qt::WindowFlags f)
    : OnScreenKeyboardFrame(parent, f, "FrameInputNumKb", KeyboardFitting::LogStyle::Comma),
      m_form(std::make_unique<Ui_FrameInputNumKb>())
{
    m_form->setupUi(this);
    const Ui_FrameInputNumKb& ui = *m_form;
    attachForm(ui.label, ui.lineEdit, ui.widget);

    InitPushBtnMap();
    for (QPushButton* key : m_keyMap.keys())
        connect(key, &QPushButton::clicked, this, &FrameInputNumKb::pushBtn_clicked);
    connect(ui.pushBtn_done, &QPushButton::clicked, this, &FrameInputNumKb::pushBtn_done_clicked);
    connect(ui.pushBtn_cancel, &QPushButton::clicked, this, &FrameInputNumKb::pushBtn_cancel_clicked);
    InitKbMsFilter();

    // The pattern checks only which characters occur and how many, so "12/5" and "/" both pass and
    // a twelfth character doesn't. An empty text counts as unfinished rather than invalid, so the
    // field can still be cleared.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[0123456789/]{1,11}")));
    ui.lineEdit->setValidator(new QRegularExpressionValidator(pattern, this));
    ui.lineEdit->clear();

    ui.lineEdit->installEventFilter(this);
    ui.pushBtn_done->installEventFilter(this);
    ui.pushBtn_cancel->installEventFilter(this);
    for (QPushButton* key : m_keyMap.keys())
        key->installEventFilter(this);
    for (int d = 0; d < 10; ++d) {
        ui.digitKey(d)->setStyleSheet(KeyboardLooks::characterKey());
        fitting().record(ui.digitKey(d));
    }
    // The digit keys were recorded in the loop above; these are the rest. The casts give the list
    // a single element type, which the two plain containers already have.
    for (QWidget* w : {static_cast<QWidget*>(ui.lineEdit), static_cast<QWidget*>(ui.label),
                       static_cast<QWidget*>(ui.pushBtn_backspace), static_cast<QWidget*>(ui.pushBtn_slash),
                       static_cast<QWidget*>(ui.pushBtn_cancel), static_cast<QWidget*>(ui.pushBtn_done), ui.widget,
                       ui.widget_keyboard})
        fitting().record(w);
    // Goes through the widgets recorded so far, so a button recorded after this call would miss
    // the style.
    fitting().styleRecordedButtons();

    hide();
    const QSize size = KeyboardFitting::parentSize(parent);
    slotChgResolution(size.width(), size.height());
}

// The filters are deleted in the body, while the widgets they were made for still exist: child
// widgets go later, in the QWidget destructor.
FrameInputNumKb::~FrameInputNumKb() { qDeleteAll(m_filters); }

void FrameInputNumKb::InitPushBtnMap()
{
    // A digit's code is its character: key 7 gives '0' + 7 = 55. No code in the map may be 0,
    // which pushBtn_clicked() takes for an unknown sender. The backspace code 8 lies clear of the
    // slash (47) and the digits (48 to 57).
    for (int d = 0; d < 10; ++d)
        m_keyMap.insert(m_form->digitKey(d), quint8('0' + d));
    m_keyMap.insert(m_form->pushBtn_backspace, kBackspaceKeyCode);
    m_keyMap.insert(m_form->pushBtn_slash, quint8('/'));
}

void FrameInputNumKb::InitKbMsFilter()
{
    using KeyboardNavigation::Links;
    const Ui_FrameInputNumKb& ui = *m_form;
    QWidget* const edit = ui.lineEdit;
    QWidget* const done = ui.pushBtn_done;
    QWidget* const cancel = ui.pushBtn_cancel;
    // The index is the digit itself. The links below follow the rows 1 2 3, 4 5 6, 7 8 9 and, at
    // the bottom, 0, slash, backspace.
    QWidget* const k[10] = {ui.pushBtn_0, ui.pushBtn_1, ui.pushBtn_2, ui.pushBtn_3, ui.pushBtn_4,
                            ui.pushBtn_5, ui.pushBtn_6, ui.pushBtn_7, ui.pushBtn_8, ui.pushBtn_9};
    QWidget* const slash = ui.pushBtn_slash;
    QWidget* const back = ui.pushBtn_backspace;
    // Up, Down, Left, Right, Tab, Shift+Tab. The Tab cycle runs from the
    // edit field to the keys (entered at 1) to Done or Cancel; Shift+Tab
    // runs it backwards.
    const QList<QPair<QWidget*, Links>> table = {
        {k[1], {edit, k[4], nullptr, k[2], done, edit}},       {k[2], {edit, k[5], k[1], k[3], done, edit}},
        {k[3], {edit, k[6], k[2], nullptr, done, edit}},       {k[4], {k[1], k[7], nullptr, k[5], done, edit}},
        {k[5], {k[2], k[8], k[4], k[6], done, edit}},          {k[6], {k[3], k[9], k[5], nullptr, done, edit}},
        {k[7], {k[4], k[0], nullptr, k[8], done, edit}},       {k[8], {k[5], slash, k[7], k[9], done, edit}},
        {k[9], {k[6], back, k[8], cancel, done, edit}},        {k[0], {k[7], nullptr, nullptr, back, done, edit}},
        {slash, {k[8], nullptr, k[0], back, done, edit}},      {back, {k[9], nullptr, slash, done, done, edit}},
        {cancel, {nullptr, done, k[9], nullptr, edit, k[1]}},  {done, {cancel, nullptr, back, nullptr, edit, k[1]}},
        {edit, {nullptr, k[1], nullptr, nullptr, k[1], done}},
    };
    // Each row becomes one filter, kept in m_filters for the destructor. The row for 9, for
    // example, sends Up to 6, Down to backspace, Left to 8, Right to Cancel, Tab to Done and
    // Shift+Tab to the edit field.
    for (const auto& [owner, links] : table)
        m_filters.append(KeyboardNavigation::makeFilter(owner, true, links));
}

void FrameInputNumKb::pushBtn_clicked()
{
    // Without a sender, as in a direct call, the cast gives null; null is not in the map, so the
    // code is 0 and nothing is typed.
    const quint8 c = m_keyMap.value(qobject_cast<QPushButton*>(sender()), 0);
    if (c == 0)
        return;
    // Both calls work at the cursor and act on a selection if there is one: backspace() deletes
    // it, insert() replaces it.
    if (c == kBackspaceKeyCode)
        field()->backspace();
    else
        field()->insert(QString(QLatin1Char(char(c))));
}

void FrameInputNumKb::setDefaultEditText(QString text)
{
    typeDefaultText(text);
    field()->setFocus(Qt::OtherFocusReason);
}

void FrameInputNumKb::retranslateForm() { m_form->retranslateUi(this); }
