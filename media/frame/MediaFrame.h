#pragma once
// Client-side helpers for frame records: making, freeing and copying them.
// A record owns its payload (new[]); the output buffer is never owned.

#include "media/frame/MediaFrameData.h"

#include <cstddef>

namespace MediaFrame {
// The largest picture side a video frame may announce; larger pictures, like
// pictures without width or height, are dropped by the stream's queue.
constexpr uint32_t MaxPictureSide = 8192;

// A new zero-filled record, or null when memory is short.
MediaFrameData* create();
// Frees the record and its payload; null is allowed.
void destroy(MediaFrameData* frame);
// Frees the payload and zero-fills the record for reuse.
void clear(MediaFrameData* frame);
// Replaces the payload (freeing the old one); the record takes ownership.
void replacePayload(MediaFrameData* frame, unsigned char* payload, uint32_t length);
// A zero-filled payload of length bytes; null when memory is short.
unsigned char* allocatePayload(size_t length);
// A payload of length bytes whose bytes from zeroFrom on are zero (the
// caller fills the rest); null when memory is short.
unsigned char* allocatePayload(size_t length, size_t zeroFrom);
// A copy of the record with its own copy of the payload (payloadLength bytes);
// the output pointer is cleared. Null when memory is short.
MediaFrameData* duplicate(const MediaFrameData& frame);
// The channel name of the header as a terminated text (it may lack its NUL).
void channelName(const MediaFrameData& frame, char (&out)[25]);
}
