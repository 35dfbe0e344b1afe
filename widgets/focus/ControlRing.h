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
}  // namespace ControlRing
