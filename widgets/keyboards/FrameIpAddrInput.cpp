/*
 * Collects the four numbers of an address from keypad clicks and reports them as one dotted text.
 * Digit and backspace keys go through getInputFromBtnClick(), which edits the field in m_current
 * and moves on when that field is full; the dot key moves on at once. A clicked key can take the
 * focus from the field, so slotfocusChanged() notes the field that focus last left. That tracking
 * starts at each show and stops at Ok, Cancel or destruction.
 */
#include "widgets/keyboards/FrameIpAddrInput.h"

#include "widgets/focus/CKbMsFilter.h"
#include "widgets/focus/FocusContainment.h"
#include "widgets/keyboards/CIpLineEdit.h"
#include "widgets/keyboards/KeyCodes.h"
#include "widgets/keyboards/KeyboardNavigation.h"
#include "widgets/keyboards/Ui_FrameIpAddrInput.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// One to three digits with a value of at most 255 (leading zeros allowed).
const char* const kOctetPattern = "[01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5]";

}  // namespace

FrameIpAddrInput::FrameIpAddrInput(QWidget* parent, Qt::WindowFlags f)
    : QFrame(parent, f), m_form(std::make_unique<Ui_FrameIpAddrInput>()),
      m_fitting("FrameIpAddrInput", KeyboardFitting::LogStyle::Comma)
{
    m_form->setupUi(this);
    const Ui_FrameIpAddrInput& ui = *m_form;

    const QRegularExpression octet(QRegularExpression::anchoredPattern(QString::fromLatin1(kOctetPattern)));
    // One validator serves all four fields, so the destructor must detach it from each of them
    // before deleting it.
    m_validator = new QRegularExpressionValidator(octet, this);
    for (CIpLineEdit* field : fields())
        field->setValidator(m_validator);
    // The names count down while the address reads forward: field 4 holds the first number and
    // field 1 the last, which gets no next field.
    ui.lineEdit_AddressField4->setNextField(ui.lineEdit_AddressField3);
    ui.lineEdit_AddressField3->setNextField(ui.lineEdit_AddressField2);
    ui.lineEdit_AddressField2->setNextField(ui.lineEdit_AddressField1);

    // Shift+Tab goes back along the form's focus chain, the way Tab came.
    using KeyboardNavigation::makeFilter;
    // The six entries are the targets for Up, Down, Left, Right, Tab and Shift+Tab. From
    // backspace, Up leads to 9, Left and Shift+Tab to the dot key, and Tab to Ok; null names no
    // target.
    m_filters.append(makeFilter(ui.pushBtn_Backspace, true,
                                {ui.pushBtn_NoNine, nullptr, ui.pushBtn_Dot, nullptr, ui.pushBtn_Ok, ui.pushBtn_Dot}));
    m_filters.append(makeFilter(ui.pushBtn_Ok, true,
                                {nullptr, ui.pushBtn_Cancel, nullptr, nullptr, ui.pushBtn_Cancel, ui.pushBtn_NoOne}));
    m_filters.append(makeFilter(ui.pushBtn_Cancel, true,
                                {ui.pushBtn_Ok, nullptr, nullptr, nullptr, ui.lineEdit_AddressField4, ui.pushBtn_Ok}));

    // Takes in every descendant, nested ones too, while they still have their design geometry. The
    // fitting at the end of the constructor changes sizes, so recording has to come first.
    for (QWidget* w : findChildren<QWidget*>())
        m_fitting.record(w);
    m_fitting.setPanel(ui.widget);
    m_fitting.styleRecordedButtons();

    hide();
    const QSize size = KeyboardFitting::parentSize(parent);
    slotChgResolution(size.width(), size.height());
}

// Focus tracking ends first, because the slot reads m_form, and that is gone by the time the
// QWidget destructor removes the child widgets and the focus with them.
FrameIpAddrInput::~FrameIpAddrInput()
{
    stopFollowingFocus();
    for (CIpLineEdit* field : fields())
        field->setValidator(nullptr);
    delete m_validator;
    qDeleteAll(m_filters);
}

// The type is not interpreted here. It goes back unchanged with either signal and is -1 until this
// is called.
void FrameIpAddrInput::setPageTitle(QString title, int type)
{
    m_form->label_PageTitle->setText(title);
    m_type = type;
}

void FrameIpAddrInput::setAddressFields(QString a, QString b, QString c, QString d)
{
    m_form->lineEdit_AddressField4->setText(a);
    m_form->lineEdit_AddressField3->setText(b);
    m_form->lineEdit_AddressField2->setText(c);
    m_form->lineEdit_AddressField1->setText(d);
}

void FrameIpAddrInput::adjustSize(int w, int h) { slotChgResolution(w, h); }

void FrameIpAddrInput::slotChgResolution(int w, int h) { m_fitting.fit(this, w, h); }

void FrameIpAddrInput::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Ok and Cancel drop this connection, so each show has to make it again. The unique flag keeps
    // a show that follows a plain hide from adding a second one.
    connect(qApp, &QApplication::focusChanged, this, &FrameIpAddrInput::slotfocusChanged, Qt::UniqueConnection);
    CIpLineEdit* first = m_form->lineEdit_AddressField4;
    first->setFocus(Qt::OtherFocusReason);
    // Set by hand, because slotfocusChanged() records the field that loses the focus, not the one
    // that gains it.
    m_current = first;
    first->setSelection(0, int(first->text().length()));
}

void FrameIpAddrInput::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
}

bool FrameIpAddrInput::focusNextPrevChild(bool next) { return FocusContainment::focusNextPrevWithin(this, next); }

void FrameIpAddrInput::stopFollowingFocus()
{
    disconnect(qApp, &QApplication::focusChanged, this, &FrameIpAddrInput::slotfocusChanged);
}

QList<CIpLineEdit*> FrameIpAddrInput::fields() const
{
    const Ui_FrameIpAddrInput& ui = *m_form;
    return {ui.lineEdit_AddressField4, ui.lineEdit_AddressField3, ui.lineEdit_AddressField2, ui.lineEdit_AddressField1};
}

// Gives null both for the last field and for a pointer that is not one of the fields, null
// included, since indexOf() then returns -1. Field 2 is at index 2, so its successor is field 1 at
// index 3.
CIpLineEdit* FrameIpAddrInput::nextOf(const QWidget* field) const
{
    const QList<CIpLineEdit*> order = fields();
    const qsizetype at = order.indexOf(field);
    return at >= 0 && at + 1 < order.size() ? order[at + 1] : nullptr;
}

void FrameIpAddrInput::slotfocusChanged(QWidget* old, QWidget*)
{
    // There is no old widget when the focus comes from outside the application's widgets;
    // m_current then keeps its value. It also does when the focus leaves a key, since a key's name
    // matches no field.
    if (!old)
        return;
    for (CIpLineEdit* field : fields()) {
        if (old->objectName() == field->objectName()) {
            m_current = field;
            return;
        }
    }
}

void FrameIpAddrInput::getInputFromBtnClick(char c)
{
    if (!m_current)
        m_current = m_form->lineEdit_AddressField4;
    CIpLineEdit* target = m_current;
    const int max = target->maxLength();
    // The return matters: "253" becomes "25" here, which is short enough for the next block to
    // delete a second digit.
    if (target->text().length() >= max && c == kBackspaceKeyCode) {
        target->backspace();
        target->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The validator can refuse a digit. With "25" in the field, 5 gives "255", but 9 leaves "25",
    // and the input stays in this field.
    if (target->text().length() < max) {
        if (c == kBackspaceKeyCode)
            target->backspace();
        else
            target->insert(QString(QLatin1Char(c)));
        target->setFocus(Qt::OtherFocusReason);
    }
    // Measures the text after the edit, so the digit that fills a field already moves the focus
    // on. The last field has no successor and keeps the focus.
    if (target->text().length() == max) {
        CIpLineEdit* next = nextOf(target);
        if (next) {
            m_current = next;
            next->setFocus(Qt::OtherFocusReason);
        } else {
            target->setFocus(Qt::OtherFocusReason);
        }
    }
}

void FrameIpAddrInput::on_pushBtn_Dot_clicked()
{
    CIpLineEdit* next = nextOf(m_current);
    if (!next) {
        qWarning("FrameIpAddrInput::on_pushBtn_Dot_clicked(): unable to find matched input target");
        return;
    }
    m_current = next;
    next->setFocus(Qt::OtherFocusReason);
}

void FrameIpAddrInput::on_pushBtn_Ok_clicked()
{
    // Hiding the keypad moves the focus, so tracking stops first and m_current is not changed by
    // it.
    stopFollowingFocus();
    auto number = [](const QLineEdit* field) {
        return field->text().isEmpty() ? QStringLiteral("000") : field->text();
    };
    const Ui_FrameIpAddrInput& ui = *m_form;
    const QString address = QStringLiteral("%1.%2.%3.%4")
                                .arg(number(ui.lineEdit_AddressField4), number(ui.lineEdit_AddressField3),
                                     number(ui.lineEdit_AddressField2), number(ui.lineEdit_AddressField1));
    emit inputDataReady(m_type, address);
    hide();
}

void FrameIpAddrInput::on_pushBtn_Cancel_clicked()
{
    stopFollowingFocus();
    emit InputEditCancel(m_type);
    hide();
}
