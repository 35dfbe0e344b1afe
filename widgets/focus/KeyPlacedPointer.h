#pragma once
#include <QPoint>

class QWidget;

// The pointer as the program left it. Key navigation puts the pointer on
// the control it moves the focus to (and a box on its button), so that
// pointer and focus agree; at a kiosk nobody moves the pointer after that.
// A control that comes up under such a pointer (a keyboard closes over a
// check box, the bar comes back after full screen) must not light up as if
// hovered: its hover look (orange text, a lit frame) would be taken for the
// focus, which is somewhere else.
//
// While the pointer stands where the program put it, entering and hovering
// a control is held back, so controls show no hover look and the keyboards'
// keys take no hover focus. The first move of the pointer by hand ends
// that: the controls under the pointer then get their enter and hover
// events as if the pointer had just come in, and hovering works as usual.
namespace KeyPlacedPointer {
// Notes that the program puts the pointer at global on target (the move
// that follows is the program's, not the operator's). Installs the watch on
// the application at its first use.
void placedOn(const QWidget* target, const QPoint& global);
}
