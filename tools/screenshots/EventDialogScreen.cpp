// "event-dialog": the event notification dialog centred on the screen, with
// events of each level, a disk error and a message holding markup.
#include "ScreenMakers.h"

#include "live/events/QEventNotificationDialog.h"

#include <QWidget>

namespace {

// The neighbouring int parameters, seq with eventId and camera with level, can be swapped without
// a compile error, so keep to the order when adding samples.
EventLogEntry sampleEvent(int seq, int eventId, const char* type, int camera, int level, const char* when,
                          const char* msg)
{
    EventLogEntry event;
    event.seqNum = seq;
    event.eventId = eventId;
    event.type = type;
    event.camera = camera;
    event.level = level;
    event.dateTime = when;
    event.msg = msg;
    return event;
}

QWidget* makeEventDialog(QWidget* parent, QSize screen)
{
    parent->setGeometry(QRect(QPoint(0, 0), screen));
    parent->setStyleSheet(QStringLiteral("background-color: rgb(40, 40, 40);"));
    auto* dialog = new QEventNotificationDialog(parent);
    if (dialog->adjustSize(screen.width(), screen.height()) < 0)
        return nullptr;
    // Levels 0 to 3 all occur, and sequence numbers and times rise together from entry to entry.
    const EventLogEntry events[] = {
        sampleEvent(101, 1, "Motion", 3, 2, "2026/12/14 09:58:12", "Motion detected"),
        sampleEvent(102, 2, "Alarm", 1, 1, "2026/12/14 10:02:40", "Alarm input 1 triggered"),
        sampleEvent(103, 8193, "Disk", 0, 1, "2026/12/14 10:05:03", "Recording stopped: storage full on HDD 2"),
        sampleEvent(104, 3, "System", 0, 0, "2026/12/14 10:07:55", "User <b>admin</b> logged in from 10.0.0.7"),
        sampleEvent(105, 4, "Video loss", 12, 3, "2026/12/14 10:09:31", "Video signal lost"),
    };
    for (const EventLogEntry& event : events)
        dialog->addEventLog(event);
    dialog->show();
    // Returns the root rather than the dialog, so the picture includes the grey background around
    // it.
    return parent;
}

// The bool exists for its initializer: registering happens during static initialization, with no
// call from elsewhere. The name must match the one the screen is requested by.
[[maybe_unused]] const bool registered = ScreenMakers::add("event-dialog", makeEventDialog);

}  // namespace
