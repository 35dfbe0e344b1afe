/*
 * Creates, empties, copies and frees frame records, keeping one owner for each payload and
 * reporting short memory by null instead of an exception.
 */
#include "media/frame/MediaFrame.h"

#include <cstring>
#include <new>

namespace MediaFrame {

MediaFrameData* create() { return new (std::nothrow) MediaFrameData{}; }

void destroy(MediaFrameData* frame)
{
    if (!frame)
        return;
    delete[] frame->payload;
    delete frame;
}

void clear(MediaFrameData* frame)
{
    delete[] frame->payload;
    *frame = MediaFrameData{};
}

void replacePayload(MediaFrameData* frame, unsigned char* payload, uint32_t length)
{
    // Passing the record's own payload again just sets a new length; freeing it here would leave a
    // dangling pointer.
    if (frame->payload != payload)
        delete[] frame->payload;
    frame->payload = payload;
    frame->header.payloadLength = length;
}

unsigned char* allocatePayload(size_t length)
{
    // One spare byte so that an empty payload still gets a buffer.
    return new (std::nothrow) unsigned char[length + 1]();
}

unsigned char* allocatePayload(size_t length, size_t zeroFrom)
{
    unsigned char* payload = new (std::nothrow) unsigned char[length + 1];
    // The spare byte is zeroed too: length 1032 with zeroFrom 1000 clears 33 bytes.
    if (payload && zeroFrom <= length)
        std::memset(payload + zeroFrom, 0, length + 1 - zeroFrom);
    return payload;
}

MediaFrameData* duplicate(const MediaFrameData& frame)
{
    MediaFrameData* copy = create();
    if (!copy)
        return nullptr;
    *copy = frame;
    copy->output = nullptr;
    // The assignment copied the source's payload pointer. It is replaced before anything can free
    // it, by null on failure, so a plain delete is enough below.
    copy->payload = allocatePayload(frame.header.payloadLength);
    if (!copy->payload) {
        delete copy;
        return nullptr;
    }
    if (frame.payload && frame.header.payloadLength)
        std::memcpy(copy->payload, frame.payload, frame.header.payloadLength);
    return copy;
}

void channelName(const MediaFrameData& frame, char (&out)[25])
{
    const char* name = frame.header.channelName;
    size_t length = strnlen(name, sizeof frame.header.channelName);
    std::memcpy(out, name, length);
    out[length] = '\0';
}

}
