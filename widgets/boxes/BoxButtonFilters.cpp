/*
 * Gives each button of a box its own key filter. makeFilter creates, fills and installs it; the
 * two public functions differ only in the button each key leads to.
 */
#include "widgets/boxes/BoxButtonFilters.h"

#include "widgets/focus/CKbMsFilter.h"

#include <QPushButton>

namespace BoxButtonFilters {

static CKbMsFilter* makeFilter(QPushButton* button, QPushButton* up, QPushButton* down, QPushButton* left,
                               QPushButton* right, QPushButton* tab, QPushButton* backtab)
{
    auto* filter = new CKbMsFilter(104, true, 2, button, true);
    filter->RegisterKbAction(Qt::Key_Up, up);
    filter->RegisterKbAction(Qt::Key_Down, down);
    filter->RegisterKbAction(Qt::Key_Left, left);
    filter->RegisterKbAction(Qt::Key_Right, right);
    filter->RegisterKbAction(Qt::Key_Tab, tab);
    filter->RegisterKbAction(Qt::Key_Backtab, backtab);
    // An event filter sees a key before the button does, which is what lets it swallow one.
    button->installEventFilter(filter);
    return filter;
}

CKbMsFilter* makeSingle(QPushButton* button)
{
    return makeFilter(button, nullptr, nullptr, nullptr, nullptr, button, button);
}

// Both buttons must exist already, since each filter refers to the other button. Both output
// pointers are written without a check.
void makePair(QPushButton* ok, QPushButton* cancel, CKbMsFilter** okFilter, CKbMsFilter** cancelFilter)
{
    *okFilter = makeFilter(ok, nullptr, nullptr, nullptr, cancel, cancel, cancel);
    *cancelFilter = makeFilter(cancel, nullptr, nullptr, ok, nullptr, ok, ok);
}

}  // namespace BoxButtonFilters
