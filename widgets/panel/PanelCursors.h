#pragma once
// The pointer over the panels' controls: the hand ":/res/res/Hand_32.png"
// with its hot spot at (8, 3).

class QCursor;

namespace PanelCursors {
QCursor hand();
}
