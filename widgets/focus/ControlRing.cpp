/*
 * Makes the key filters of a panel's controls and binds them into a ring. makeFilter comes first
 * for each control; link then rewrites the routes from the current state of the controls, and
 * passFocusBack walks the same filter order backwards when a focused control is about to hide.
 */
#include "widgets/focus/ControlRing.h"

#include "widgets/focus/CKbMsFilter.h"

#include <QWidget>

namespace {
// At this size the six ring keys have home slots of their own: Tab 41, Backtab 42, Left 58, Up 59,
// Right 60 and Down 61. None can take the slot of a blocked arrow.
constexpr int kRingKeyTableSize = 104;
const int kRingArrowKeys[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
const int kRingNextKeys[] = {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Down};
const int kRingPreviousKeys[] = {Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Up};
}  // namespace

void ControlRing::link(const std::vector<CKbMsFilter*>& filters)
{
    std::vector<CKbMsFilter*> ring;
    for (CKbMsFilter* filter : filters) {
        QWidget* control = filter ? filter->owner() : nullptr;
        // isHidden() rather than isVisible(): controls of a panel that is not shown yet still
        // count, so the ring can be linked beforehand.
        if (control && !control->isHidden() && control->isEnabled())
            ring.push_back(filter);
    }
    const size_t n = ring.size();
    if (n < 2)
        return;
    for (size_t i = 0; i < n; ++i) {
        CKbMsFilter* filter = ring[i];
        QWidget* next = ring[(i + 1) % n]->owner();
        // Adding n keeps the unsigned index from dropping below zero: with n = 3 and i = 0 the
        // previous control is 2.
        QWidget* previous = ring[(i + n - 1) % n]->owner();
        for (int key : kRingNextKeys) {
            // Frees the key's slot, so that the new target replaces the old one instead of landing
            // behind it.
            filter->UnRegisterKbAction(key, nullptr);
            filter->RegisterKbAction(key, next);
        }
        for (int key : kRingPreviousKeys) {
            filter->UnRegisterKbAction(key, nullptr);
            filter->RegisterKbAction(key, previous);
        }
    }
}

std::unique_ptr<CKbMsFilter> ControlRing::makeFilter(QWidget* control, QWidget* next, int group)
{
    auto filter = std::make_unique<CKbMsFilter>(kRingKeyTableSize, false, group, control, true);
    for (int key : kRingArrowKeys)
        filter->RegisterKbAction(key, nullptr);
    filter->RegisterKbAction(Qt::Key_Tab, next);
    // The caller owns the filter and has to keep it; once destroyed, it no longer filters the
    // control.
    control->installEventFilter(filter.get());
    return filter;
}

void ControlRing::passFocusBack(const std::vector<CKbMsFilter*>& filters, QWidget* control)
{
    if (!control || !control->hasFocus())
        return;
    const size_t n = filters.size();
    size_t at = n;
    for (size_t i = 0; i < n && at == n; ++i)
        if (filters[i] && filters[i]->owner() == control)
            at = i;
    // With four filters and the control at 1, this tries 0, 3 and 2. A control not found leaves at
    // equal to n, and the loop does not run.
    for (size_t step = 1; at < n && step < n; ++step) {
        CKbMsFilter* filter = filters[(at + n - step) % n];
        QWidget* previous = filter ? filter->owner() : nullptr;
        if (previous && previous->isVisible() && previous->isEnabled()) {
            previous->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
