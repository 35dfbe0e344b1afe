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
//
// The same holds for a pointer the operator left on a control by hand when
// a key then moves the focus elsewhere without moving the pointer (Escape
// and Tab between the screen's groups): the controls under the pointer
// lose their hover look, so that the focus mark is the only one lit, until
// the pointer is moved by hand again.
namespace KeyPlacedPointer {
// How many of the program's last placements are told from moves by hand
// (the moves come late and out of step with the placements); older ones
// are forgotten, so a kiosk that runs by keys for months keeps a few.
inline constexpr int kPlacementsKept = 16;

// Notes that the program puts the pointer at global on target (the move
// that follows is the program's, not the operator's). Installs the watch on
// the application at its first use.
void placedOn(const QWidget* target, const QPoint& global);
// Installs the watch on the application, where keys are to end the hover
// looks before any placement (the program's start does so).
void watch();
}
