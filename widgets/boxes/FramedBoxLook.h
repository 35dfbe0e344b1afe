#pragma once

class CKbMsFilter;
class QCursor;
class QFrame;
class QLabel;
class QPushButton;

// Widgets and looks shared by the framed boxes' forms.
namespace FramedBoxLook {
// The program's arrow pointer (":/res/res/Arrow_48.png", hot spot 3, 3);
// the toolkit's arrow while the picture is missing.
QCursor arrowCursor();
// The boxes' grey background.
void applyBackground(QFrame* frame);
// A label in the frame's font, word-wrapped, aligned left and vertically
// centred.
QLabel* makeLabel(QFrame* frame, const char* objectName);
// A push button in the frame's font whose focus always shows.
QPushButton* makeButton(QFrame* frame, const char* objectName);
// OK and Cancel ("okButton", "cancelButton", 120 x 40, 10 apart) at height
// y of a box boxWidth wide: OK alone centred, or both centred for type 1
// (Cancel shown only then). Makes the buttons that do not exist yet and,
// with them, their key navigation. False when a button could not be made.
bool layOutOkCancel(QFrame* frame, int type, int boxWidth, int y, QPushButton*& ok, QPushButton*& cancel,
                    CKbMsFilter*& okFilter, CKbMsFilter*& cancelFilter);
}
