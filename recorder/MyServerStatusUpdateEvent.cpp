#include "recorder/MyServerStatusUpdateEvent.h"

#include "core/ThreadHandOver.h"

#include <cstring>

MyServerStatusUpdateEvent::MyServerStatusUpdateEvent() : QEvent(kType)
{
    memset(serverChanges, 0, sizeof serverChanges);
    memset(cameraChanges, 0, sizeof cameraChanges);
}

MyServerStatusUpdateEvent::~MyServerStatusUpdateEvent()
{
    // Also deleted unread, when the receiver goes first.
    ThreadHandOver::acquire(this);
}
