/*
 * Emits its signal ahead of the base class handling, so directly connected slots run before
 * QLineEdit reacts.
 */
#include "widgets/inputs/CLineEdit_v2.h"

CLineEdit_v2::CLineEdit_v2(QWidget* parent) : QLineEdit(parent) {}

CLineEdit_v2::~CLineEdit_v2() = default;

void CLineEdit_v2::focusInEvent(QFocusEvent* event)
{
    emit focusInSignal();
    QLineEdit::focusInEvent(event);
}

void CLineEdit_v2::focusOutEvent(QFocusEvent* event)
{
    emit focusOutSignal();
    QLineEdit::focusOutEvent(event);
}
