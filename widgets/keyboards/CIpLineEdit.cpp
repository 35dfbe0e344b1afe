#include "widgets/keyboards/CIpLineEdit.h"

#include <QKeyEvent>

CIpLineEdit::CIpLineEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::selectionChanged, this, &CIpLineEdit::slotSelectionChange);
    // A remembered selection belongs to the text it was made on.
    connect(this, &QLineEdit::textChanged, this, &CIpLineEdit::forgetSelection);
}

CIpLineEdit::~CIpLineEdit() = default;

void CIpLineEdit::forgetSelection()
{
    m_selectionStart = -1;
    m_selectionLength = -1;
}

void CIpLineEdit::slotSelectionChange()
{
    // Losing the selection (as on a focus change) keeps what was remembered.
    if (selectionStart() == -1)
        return;
    m_selectionStart = selectionStart();
    m_selectionLength = int(selectedText().length());
}

void CIpLineEdit::setSelection(int start, int length)
{
    m_selectionStart = start;
    m_selectionLength = length;
    QLineEdit::setSelection(start, length);
}

void CIpLineEdit::backspace()
{
    if (m_selectionStart != -1 && m_selectionLength != 0 && m_selectionLength != -1) {
        QLineEdit::setSelection(m_selectionStart, m_selectionLength);
        forgetSelection();
    }
    QLineEdit::backspace();
}

void CIpLineEdit::focusInEvent(QFocusEvent* event)
{
    m_armed = false;
    QLineEdit::focusInEvent(event);
}

void CIpLineEdit::focusOutEvent(QFocusEvent* event)
{
    m_armed = false;
    QLineEdit::focusOutEvent(event);
}

void CIpLineEdit::keyReleaseEvent(QKeyEvent* event)
{
    QWidget::keyReleaseEvent(event);
    // The first release after a focus change only arms the field, so the
    // release of the key that caused a move does not move again.
    if (text().length() == maxLength() && m_nextField && m_armed) {
        m_nextField->setFocus(Qt::OtherFocusReason);
        if (auto* next = qobject_cast<CIpLineEdit*>(m_nextField))
            next->setSelection(0, int(next->text().length()));
        m_armed = false;
    } else {
        m_armed = true;
    }
}
