#pragma once
// The keyboard ring of a panel: Tab, Right and Down move the focus to the
// next shown and enabled control, Shift+Tab, Left and Up to the previous
// one, both wrapping around. Each control has its own key filter; the ring
// is rebuilt whenever controls are shown, hidden, enabled or disabled.

#include <memory>
#include <vector>

class CKbMsFilter;
class QWidget;

namespace ControlRing {
// The filter of one panel control (focus group `group`, Return acting as
// Space), installed on it: the arrows blocked until the ring is linked,
// Tab to `next`.
std::unique_ptr<CKbMsFilter> makeFilter(QWidget* control, QWidget* next, int group);
// Links the filters whose owner is shown and enabled, in the given order;
// with fewer than two such controls every route stays as it was.
void link(const std::vector<CKbMsFilter*>& filters);
// Called just before control hides: when it has the focus, the focus goes
// back to the shown and enabled control before it in the ring (the one Tab
// came from), so that it stays in the panel where the operator was instead
// of wherever the toolkit's chain leads.
void passFocusBack(const std::vector<CKbMsFilter*>& filters, QWidget* control);
}  // namespace ControlRing
