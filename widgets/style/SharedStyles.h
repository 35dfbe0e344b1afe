#pragma once

class QStyle;

// Application-lifetime style objects shared by the toolkit's widgets. A
// widget never owns the style it is given, so these are made once, parented
// to the application, and never null.
namespace SharedStyles {
// Fusion: the toolkit's style for check boxes, progress bars and the
// login page's language list.
QStyle* fusion();
// The built-in "Windows" style (Fusion where it is missing): the camera tree's.
QStyle* windows();
// The style with no focus rectangle (see CDialogStyle).
QStyle* noFocusRect();
// The application's style whose focus rectangle is the program's focus
// mark and always shows (see FocusMarkStyle).
QStyle* focusMark();
}
