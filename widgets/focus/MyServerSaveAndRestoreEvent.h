#pragma once
#include <QEvent>

// Asks the live-view or playback window to hide (hide true) or to show
// itself again (hide false).
class MyServerSaveAndRestoreEvent : public QEvent {
public:
    static constexpr QEvent::Type kType = QEvent::Type(QEvent::User + 1001);  // 2001

    explicit MyServerSaveAndRestoreEvent(bool hide) : QEvent(kType), m_hide(hide) {}
    bool hide() const { return m_hide; }

private:
    bool m_hide;
};
