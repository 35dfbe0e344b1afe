#include "widgets/focus/BoxFocusReturn.h"

#include <QApplication>

namespace {
// Qt::StrongFocus includes the TabFocus bit and passes; Qt::ClickFocus does not.
bool takesFocus(const QWidget* control)
{
    return control && control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus);
}
}  // namespace

void BoxFocusReturn::disableActing(QWidget* control, QWidget* standIn)
{
    // Read before setEnabled(false), which takes the focus away from the control.
    const bool focused = control && control->hasFocus();
    if (focused && takesFocus(standIn))
        standIn->setFocus(Qt::OtherFocusReason);
    if (control)
        control->setEnabled(false);
    m_acting = focused ? control : nullptr;
    m_standIn = focused ? QApplication::focusWidget() : nullptr;
}

void BoxFocusReturn::boxOpens()
{
    // Has to run before the box takes the focus, or a widget of the box would be noted.
    QWidget* now = QApplication::focusWidget();
    m_back = m_acting && now == m_standIn ? m_acting.data() : now;
    m_acting = nullptr;
    m_standIn = nullptr;
}

void BoxFocusReturn::boxClosed(QWidget* fallback)
{
    QWidget* back = m_back;
    m_back = nullptr;
    QWidget* target = takesFocus(back) ? back : fallback;
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void BoxFocusReturn::actionEnded(bool backToControl)
{
    QWidget* acting = m_acting;
    const bool standInHasIt = m_standIn && QApplication::focusWidget() == m_standIn;
    m_acting = nullptr;
    m_standIn = nullptr;
    if (backToControl && standInHasIt && takesFocus(acting))
        acting->setFocus(Qt::OtherFocusReason);
}
