#pragma once

class QKeyEvent;

// Tab and Shift+Tab as key presses arrive. Shift+Tab comes as Backtab on
// most platforms and as Tab with the Shift modifier on others; the toolkit
// moves the focus backwards for both, and so does key navigation.
namespace TabKeys {
bool isBacktab(const QKeyEvent* event);
}
