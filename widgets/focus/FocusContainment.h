#pragma once

class QWidget;

// Keeps Tab and Shift+Tab inside a framed box or an on-screen keyboard.
//
// The toolkit's own focus chain runs through the whole window, so from the
// first or last focusable widget of a box it would carry the focus out onto
// the page beneath, where a filter of another focus group eats every key.
// A container calls this from its focusNextPrevChild(), which its children
// without a navigation filter of their own hand Tab and Shift+Tab to.
namespace FocusContainment {
// Moves the focus to the next (or previous) widget along the window's focus
// chain that lies inside container and takes the focus by Tab, wrapping
// around inside container. With no such widget the focus stays. Always
// true: the key is used up either way.
bool focusNextPrevWithin(QWidget* container, bool next);
}
