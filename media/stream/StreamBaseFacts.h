#pragma once
// Small facts the stream base's files share.

#include "core/TimeFunctions.h"
#include "media/frame/MediaFrameData.h"

#include <cstddef>
#include <cstdint>

namespace streambase {

constexpr size_t MaxBytesPerPixel = 4;  // a 32-bit output is possible

inline bool isKeyFrame(const MediaFrameData* frame) { return frame->header.keyFrame == 1; }

// Microseconds since start, a reading of GetTimer.
inline long long elapsedUs(uint32_t start) { return static_cast<long long>(uint32_t(GetTimer() - start)); }

}  // namespace streambase
