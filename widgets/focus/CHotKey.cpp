/*
 * Swallows Control key presses on the root window while nCurrentMode is 0; other events pass.
 */
#include "widgets/focus/CHotKey.h"

#include "core/SessionGlobals.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

CHotKey::CHotKey() : m_holdTimer(new QTimer(this))
{
    m_holdTimer->setSingleShot(true);
    connect(m_holdTimer, &QTimer::timeout, this, &CHotKey::HotKeyTimerDone);
}

CHotKey::~CHotKey() { delete m_holdTimer; }

bool CHotKey::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast to QKeyEvent. Ctrl+C loses just its Control press: the C
    // press has another key() and goes on.
    if (watched && watched == rootWidget && event->type() == QEvent::KeyPress && nCurrentMode == 0
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Control)
        return true;
    return QObject::eventFilter(watched, event);
}

void CHotKey::HotKeyTimerDone() { m_keyHeld = false; }
