#include "recorder/MyServerStatusUpdateEvent.h"

#include <cstring>

MyServerStatusUpdateEvent::MyServerStatusUpdateEvent() : QEvent(kType)
{
    memset(serverChanges, 0, sizeof serverChanges);
    memset(cameraChanges, 0, sizeof cameraChanges);
}

MyServerStatusUpdateEvent::~MyServerStatusUpdateEvent() = default;
