/*
 * Turns a call of the hook into a queued hide event, which the window handles later from the event
 * loop.
 */
#include "widgets/focus/MyCallBack.h"

#include "core/DebugLog.h"
#include "widgets/focus/MyServerSaveAndRestoreEvent.h"

#include <QCoreApplication>

MyCallBack::MyCallBack(QWidget* window) : m_window(window) {}

bool MyCallBack::callBackFun(QObject*, QEvent*)
{
    if (m_window && !m_window->isHidden()) {
        // postEvent takes ownership, so the event must come from new.
        QCoreApplication::postEvent(m_window, new MyServerSaveAndRestoreEvent(true));
        DebugOutput("callBackFun-hide main winbdow!\n");
    }
    return true;
}
