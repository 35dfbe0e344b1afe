/*
 * Recognises Shift+Tab in both forms; Tab without Shift gives false.
 */
#include "widgets/focus/TabKeys.h"

#include <QKeyEvent>

namespace TabKeys {

bool isBacktab(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Backtab
        || (event->key() == Qt::Key_Tab && event->modifiers().testFlag(Qt::ShiftModifier));
}

}  // namespace TabKeys
