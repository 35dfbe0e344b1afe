/*
 * Walks the window's focus chain from the focused widget, or from the container when the focus is
 * outside it, to the next widget inside the container that takes Tab.
 */
#include "widgets/focus/FocusContainment.h"

#include <QApplication>
#include <QWidget>

namespace FocusContainment {

static bool takesTabFocusWithin(const QWidget* widget, const QWidget* container)
{
    // A widget with a focus proxy is passed over, since setFocus would go to the proxy instead.
    return widget != container && container->isAncestorOf(widget) && widget->isVisible() && widget->isEnabled()
        && !widget->focusProxy() && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

bool focusNextPrevWithin(QWidget* container, bool next)
{
    QWidget* current = QApplication::focusWidget();
    QWidget* start = current && container->isAncestorOf(current) ? current : container;
    // The chain is a ring through the whole window; one round at most.
    for (QWidget* w = next ? start->nextInFocusChain() : start->previousInFocusChain(); w && w != start;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (takesTabFocusWithin(w, container)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // The walk came back to its start without a match, so the focus stays; true still keeps the
    // caller from looking further.
    return true;
}

}  // namespace FocusContainment
