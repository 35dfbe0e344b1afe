#pragma once
// The program's own event types, all in one place so that no two share a
// number. Each event class takes its type from here.

#include <QEvent>

#include <cstddef>
#include <iterator>

enum class CustomEventId : int {
    ServerStatusUpdate = 2000,    // MyServerStatusUpdateEvent: status agent -> its receiver
    ServerSaveAndRestore = 2001,  // MyServerSaveAndRestoreEvent: hide or show a screen window
    ExportRequest = 2002,         // ExportRequestEvent: decoding or audio thread -> playback window
    VideoUpdate = 3000,           // MyVideoUpdateEvent: decoding thread -> its stream
};

constexpr QEvent::Type customEventType(CustomEventId id) { return static_cast<QEvent::Type>(static_cast<int>(id)); }

namespace customEventIdsCheck {

// Every id above; the checks below see only these.
constexpr CustomEventId kAll[] = {
    CustomEventId::ServerStatusUpdate,
    CustomEventId::ServerSaveAndRestore,
    CustomEventId::ExportRequest,
    CustomEventId::VideoUpdate,
};

constexpr bool allUnique()
{
    for (size_t i = 0; i < std::size(kAll); ++i)
        for (size_t j = i + 1; j < std::size(kAll); ++j)
            if (kAll[i] == kAll[j])
                return false;
    return true;
}

constexpr bool allInUserRange()
{
    for (CustomEventId id : kAll)
        if (static_cast<int>(id) < QEvent::User || static_cast<int>(id) > QEvent::MaxUser)
            return false;
    return true;
}

}

static_assert(customEventIdsCheck::allUnique(), "two custom events share a number");
static_assert(customEventIdsCheck::allInUserRange(),
              "custom event numbers lie between QEvent::User and QEvent::MaxUser");
