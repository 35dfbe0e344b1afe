#include "widgets/focus/BoxFocusReturn.h"

#include <QApplication>

void BoxFocusReturn::disableActing(QWidget* control)
{
    const bool focused = control && control->hasFocus();
    if (control)
        control->setEnabled(false);
    m_acting = focused ? control : nullptr;
    m_standIn = focused ? QApplication::focusWidget() : nullptr;
}

void BoxFocusReturn::boxOpens()
{
    QWidget* now = QApplication::focusWidget();
    m_back = m_acting && now == m_standIn ? m_acting.data() : now;
    m_acting = nullptr;
    m_standIn = nullptr;
}

void BoxFocusReturn::boxClosed(QWidget* fallback)
{
    QWidget* back = m_back;
    m_back = nullptr;
    const bool takes = back && back->isVisible() && back->isEnabled() && (back->focusPolicy() & Qt::TabFocus);
    QWidget* target = takes ? back : fallback;
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}
