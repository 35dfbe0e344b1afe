#pragma once
// Event 2000: posted by a status agent to its receiver. Carries what changed
// on the recorder, a new web port, or the request to log out. The agent
// releases the event to the thread checker as it posts it
// (core/ThreadHandOver.h); the receiver calls ThreadHandOver::acquire(event)
// before it reads the event.
#include "core/CustomEventIds.h"

#include <QEvent>
#include <cstdint>

class KeloAgent;

class MyServerStatusUpdateEvent : public QEvent {
public:
    static constexpr QEvent::Type kType = customEventType(CustomEventId::ServerStatusUpdate);
    static constexpr int kServerChangeCount = 129;  // 0: recorder name; 1 + n: channel n
    static constexpr int kCameraChangeCount = 128;  // n: channel n

    MyServerStatusUpdateEvent();
    ~MyServerStatusUpdateEvent() override;

    char serverChanges[kServerChangeCount];
    char cameraChanges[kCameraChangeCount];
    int newWebPort = 0;
    KeloAgent* sender = nullptr;
    int64_t logout = 0;
};
