#pragma once
#include <QPointer>
#include <QWidget>

// Where the focus goes back when a framed message box closes: to the
// control the operator was on when the box opened, so that keys go on from
// there and its focus mark shows again.
//
// An action that disables its own control while it works (Search during
// its search) makes the toolkit hand the focus to a neighbour; as long as
// the focus stays on that neighbour, the operator is still taken to be on
// the disabled control. A control that is gone, hidden or still disabled
// when the box closes gives way to the owner's fallback.
class BoxFocusReturn {
public:
    // Disables control, which starts an action, noting whether it had the
    // focus. A control with the focus first hands it to standIn where one
    // is named, instead of to whatever neighbour the toolkit picks.
    void disableActing(QWidget* control, QWidget* standIn = nullptr);
    // The action has ended without a box: with backToControl, the control,
    // enabled again, takes the focus back where it still stands on the
    // stand-in; either way the control no longer counts as the operator's.
    void actionEnded(bool backToControl);
    // The box opens: the control the focus is to come back to is noted.
    void boxOpens();
    // The box has closed: the noted control takes the focus, else fallback.
    void boxClosed(QWidget* fallback);

private:
    QPointer<QWidget> m_acting;   // disabled by its action while it had the focus
    QPointer<QWidget> m_standIn;  // where the focus went from it
    QPointer<QWidget> m_back;
};
