#pragma once
#include "widgets/focus/CAbstractKbMsFilter.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class QKeyEvent;

// Key and pointer navigation filter of one focusable widget.
//
// For each navigation key (the four arrows, Tab and Shift+Tab, which is
// registered as Qt::Key_Backtab) the filter knows the widget the key moves
// the focus to; moving the focus also puts the mouse pointer on the new
// widget. An arrow registered without a target is blocked; Tab or Shift+Tab
// without a target is left to the toolkit's focus chain. Return and Enter can be turned into Space so that Return presses
// a focused button. While another focus group has the input
// (m_nCurrentGroupID), the widget is deaf to mouse buttons and keys.
//
// Bindings live in a small open-addressed table: the home slot of a key is
// key % tableSize, probing upwards and wrapping once.
class CKbMsFilter : public CAbstractKbMsFilter {
    Q_OBJECT
public:
    // Focus group that receives input; -1: every group.
    static int m_nCurrentGroupID;

    // tableSize must lie in 1..255; outside that range the filter has no
    // table, every registration fails and every lookup finds nothing.
    CKbMsFilter(int tableSize, bool swallowBlockedArrows, int groupId, QWidget* owner, bool enterAsSpace);
    ~CKbMsFilter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Binds qtKey to target (null target: the key is blocked). False for a
    // negative key or a full table.
    bool RegisterKbAction(int qtKey, QObject* target) override;
    // Clears the target bound to qtKey (the key keeps its slot). The second
    // argument is not used. False when the key is not in the table.
    bool UnRegisterKbAction(int qtKey, QObject* target) override;
    virtual bool setArrowIndicator(bool left, bool up, bool right, bool down);

    // Slot a new binding of qtKey would take; -1 for a negative key, -2 when
    // no slot is free.
    int GenKey(int qtKey) const;
    // Slot that holds qtKey, or -1.
    int ReturnKey(int qtKey) const;
    // Target bound to qtKey; null when unbound, blocked or deleted.
    QObject* findRegisteredWidgetByKey(int qtKey) const;

    // The widget the filter was made for (null once it is deleted).
    QWidget* owner() const { return m_owner; }
    int groupId() const { return m_groupId; }

private:
    struct Slot {
        int key = -1;
        QPointer<QObject> target;
    };

    static bool isGroupGatedEvent(int type);
    bool handleArrowPress(QKeyEvent* event);
    // Tab or Shift+Tab (qtKey Qt::Key_Tab or Qt::Key_Backtab).
    bool handleTabPress(int qtKey);
    bool sendAsSpace(QObject* watched, QKeyEvent* event);
    // Focus and pointer onto target; false when target is not a widget.
    static bool moveTo(QObject* target);

    int m_tableSize;
    bool m_swallowBlockedArrows;
    bool m_enterAsSpace;
    std::vector<Slot> m_table;
    int m_groupId;
    QPointer<QWidget> m_owner;
};
