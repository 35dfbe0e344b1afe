#pragma once
#include "core/CustomEventIds.h"

#include <QEvent>

// Asks the live-view or playback window to hide (hide true) or to show
// itself again (hide false).
class MyServerSaveAndRestoreEvent : public QEvent {
public:
    static constexpr QEvent::Type kType = customEventType(CustomEventId::ServerSaveAndRestore);

    explicit MyServerSaveAndRestoreEvent(bool hide) : QEvent(kType), m_hide(hide) {}
    bool hide() const { return m_hide; }

private:
    bool m_hide;
};
