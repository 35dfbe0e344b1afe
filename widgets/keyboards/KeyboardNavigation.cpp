/*
 * Ties a keyboard widget to its arrow and Tab targets through an event filter and lets the focus
 * follow the pointer. makeFilter registers all six links, null ones included, before it installs
 * the filter; relink later swaps the target of one key. followHover reacts to hover events alone
 * and keeps no state.
 */
#include "widgets/keyboards/KeyboardNavigation.h"

#include "widgets/focus/CKbMsFilter.h"

#include <QEvent>
#include <QLineEdit>
#include <QWidget>

namespace KeyboardNavigation {

CKbMsFilter* makeFilter(QWidget* owner, bool swallowBlockedArrows, const Links& links)
{
    auto* filter = new CKbMsFilter(kTableSize, swallowBlockedArrows, kFocusGroup, owner, true);
    filter->RegisterKbAction(Qt::Key_Up, links.up);
    filter->RegisterKbAction(Qt::Key_Down, links.down);
    filter->RegisterKbAction(Qt::Key_Left, links.left);
    filter->RegisterKbAction(Qt::Key_Right, links.right);
    filter->RegisterKbAction(Qt::Key_Tab, links.tab);
    filter->RegisterKbAction(Qt::Key_Backtab, links.backtab);
    owner->installEventFilter(filter);
    return filter;
}

void relink(CKbMsFilter* filter, int qtKey, QWidget* target)
{
    filter->UnRegisterKbAction(qtKey, nullptr);
    filter->RegisterKbAction(qtKey, target);
}

void followHover(QObject* watched, QEvent* event)
{
    const bool enter = event->type() == QEvent::HoverEnter;
    if (!enter && event->type() != QEvent::HoverLeave)
        return;
    // The exact class name leaves out classes derived from QPushButton that have their own
    // Q_OBJECT, while the cast below also accepts derived line edits.
    const bool isButton = qstrcmp(watched->metaObject()->className(), "QPushButton") == 0;
    if (!isButton && !qobject_cast<QLineEdit*>(watched))
        return;
    auto* widget = static_cast<QWidget*>(watched);
    if (enter)
        widget->setFocus(Qt::OtherFocusReason);
    else
        widget->clearFocus();
}

}  // namespace KeyboardNavigation
