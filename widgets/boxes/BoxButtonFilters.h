#pragma once

class CKbMsFilter;
class QPushButton;

// Key navigation of the framed boxes' buttons: filters of focus group 2
// that swallow blocked arrows and take Return as Space, so Return presses
// the focused button. Tab and Shift+Tab cycle through the box's buttons and
// never leave the box.
namespace BoxButtonFilters {
// A box's only button: every arrow blocked, Tab and Shift+Tab back onto the
// button itself (which puts the pointer back on it).
CKbMsFilter* makeSingle(QPushButton* button);
// OK and Cancel side by side: Right, Tab and Shift+Tab from OK to Cancel,
// Left, Tab and Shift+Tab from Cancel to OK, every other arrow blocked.
void makePair(QPushButton* ok, QPushButton* cancel, CKbMsFilter** okFilter, CKbMsFilter** cancelFilter);
}
