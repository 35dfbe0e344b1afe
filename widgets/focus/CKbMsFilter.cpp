/*
 * Filters the events of a widget: it first drops mouse button and key events while another group
 * has the input, then turns Return and Enter into Space or looks an arrow or Tab key up in the
 * table and moves focus and pointer to its target. A press that finds no target goes on to the
 * widget, unless it is a blocked arrow and the filter swallows those. RegisterKbAction fills the
 * table through GenKey, and lookups go through ReturnKey.
 */
#include "widgets/focus/CKbMsFilter.h"

#include "core/DebugLog.h"
#include "core/ThreadHandOver.h"
#include "widgets/focus/PointerLanding.h"
#include "widgets/focus/TabKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

int CKbMsFilter::m_nCurrentGroupID = -1;

// m_table is sized from m_tableSize, so m_tableSize has to stay declared before it.
CKbMsFilter::CKbMsFilter(int tableSize, bool swallowBlockedArrows, int groupId, QWidget* owner, bool enterAsSpace)
    : m_tableSize(tableSize >= 1 && tableSize <= 255 ? tableSize : 0), m_swallowBlockedArrows(swallowBlockedArrows),
      m_enterAsSpace(enterAsSpace), m_table(m_tableSize), m_groupId(groupId), m_owner(owner)
{
}

CKbMsFilter::~CKbMsFilter() = default;

int CKbMsFilter::GenKey(int qtKey) const
{
    if (qtKey < 0)
        return -1;
    if (m_tableSize == 0)
        return -2;
    // With a table of 5, key 7 has home slot 2 and probes 2, 3, 4, 0, 1.
    const int home = qtKey % m_tableSize;
    for (int i = 0; i < m_tableSize; ++i) {
        const int slot = (home + i) % m_tableSize;
        // A null target marks a slot as free, whether it was never used, unregistered, blocked or
        // its target was deleted. A blocked key thus keeps its slot only until another key probes
        // onto it.
        if (m_table[slot].target.isNull())
            return slot;
    }
    return -2;
}

int CKbMsFilter::ReturnKey(int qtKey) const
{
    if (qtKey < 0 || m_tableSize == 0)
        return -1;
    const int home = qtKey % m_tableSize;
    for (int i = 0; i < m_tableSize; ++i) {
        const int slot = (home + i) % m_tableSize;
        // Compares keys, not targets, so a blocked or unregistered key is still found. Unused
        // slots hold -1, which cannot match, as negative keys are turned away above.
        if (m_table[slot].key == qtKey)
            return slot;
    }
    return -1;
}

QObject* CKbMsFilter::findRegisteredWidgetByKey(int qtKey) const
{
    const int slot = ReturnKey(qtKey);
    return slot < 0 ? nullptr : m_table[slot].target.data();
}

bool CKbMsFilter::RegisterKbAction(int qtKey, QObject* target)
{
    const int slot = GenKey(qtKey);
    if (slot < 0) {
        DebugOutput("%s() :Unable to get hash key index, key val is : %d", "RegisterKbAction", qtKey);
        return false;
    }
    // An existing live binding of the same key is not replaced: the new one lands further along
    // and lookups still find the old. Unregister the key first to rebind it.
    m_table[slot].key = qtKey;
    m_table[slot].target = target;
    return true;
}

bool CKbMsFilter::UnRegisterKbAction(int qtKey, QObject*)
{
    const int slot = ReturnKey(qtKey);
    if (slot < 0) {
        DebugOutput("Unable to find hash Key with given QtKeyval %d\n", qtKey);
        return false;
    }
    m_table[slot].target = nullptr;
    return true;
}

bool CKbMsFilter::setArrowIndicator(bool, bool, bool, bool) { return true; }

bool CKbMsFilter::isGroupGatedEvent(int type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

static bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

static bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

bool CKbMsFilter::moveTo(QObject* target)
{
    QWidget* widget = qobject_cast<QWidget*>(target);
    if (!widget)
        return false;
    widget->setFocus(Qt::OtherFocusReason);
    PointerLanding::moveOnto(widget);
    return true;
}

bool CKbMsFilter::handleArrowPress(QKeyEvent* event)
{
    const int slot = ReturnKey(event->key());
    if (slot < 0)
        return false;
    QObject* target = m_table[slot].target.data();
    // The key is in the table but has no target: the flag decides whether the press ends here or
    // goes on to the widget. A key not in the table always goes on.
    if (!target)
        return m_swallowBlockedArrows;
    return moveTo(target);
}

bool CKbMsFilter::handleTabPress(int qtKey)
{
    QObject* target = findRegisteredWidgetByKey(qtKey);
    return target && moveTo(target);
}

bool CKbMsFilter::sendAsSpace(QObject* watched, QKeyEvent* event)
{
    // Sent to the same widget, the Space passes through this filter again, but matches no
    // navigation key and so reaches the widget. Press and release are both converted, which a
    // button needs for a click.
    QKeyEvent space(event->type(), Qt::Key_Space, event->modifiers(), QStringLiteral(" "), event->isAutoRepeat(),
                    event->count());
    event->setAccepted(false);
    QCoreApplication::sendEvent(watched, &space);
    return true;
}

bool CKbMsFilter::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is the first of our code to see an event that another
    // thread posted to the watched object (the status agent's events to the
    // live window): the hand-over is taken up here, before the event is read.
    ThreadHandOver::acquire(event);
    const int type = event->type();
    if (isGroupGatedEvent(type) && m_nCurrentGroupID != -1 && m_nCurrentGroupID != m_groupId)
        return true;

    if (type == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isEnterKey(key->key()) && m_enterAsSpace)
            return sendAsSpace(watched, key);
    } else if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isArrowKey(key->key())) {
            if (handleArrowPress(key))
                return true;
        } else if (isEnterKey(key->key())) {
            // Without the flag, Return and Enter reach the widget unchanged.
            if (m_enterAsSpace)
                return sendAsSpace(watched, key);
        } else if (TabKeys::isBacktab(key)) {
            if (handleTabPress(Qt::Key_Backtab))
                return true;
        } else if (key->key() == Qt::Key_Tab) {
            if (handleTabPress(Qt::Key_Tab))
                return true;
        }
    }
    return CAbstractKbMsFilter::eventFilter(watched, event);
}
