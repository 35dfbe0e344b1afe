#pragma once
// Event 3000: posted by a stream's decoding thread to the stream after each
// shown picture; delivered in the GUI thread. The stream also keeps one as a
// plain record of the last picture given to its tile.

#include "core/CustomEventIds.h"
#include "core/ThreadHandOver.h"

#include <QEvent>

class QBaseStream;

class MyVideoUpdateEvent : public QEvent {
public:
    static constexpr QEvent::Type EventType = customEventType(CustomEventId::VideoUpdate);

    explicit MyVideoUpdateEvent(QBaseStream* source = nullptr) : QEvent(EventType), stream(source) {}
    // Posted by the decoding thread after ThreadHandOver::release; also
    // deleted unread, when the stream goes first.
    ~MyVideoUpdateEvent() override { ThreadHandOver::acquire(this); }

    int format = 0;
    int width = 0;
    int height = 0;
    unsigned char* picture = nullptr;
    long long timeStamp = 0;
    char channelName[24] = {};
    QBaseStream* stream = nullptr;
};
