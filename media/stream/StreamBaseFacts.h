#pragma once
// Small facts the stream base's files share.

#include "core/ThreadHandOver.h"
#include "core/TimeFunctions.h"
#include "media/avi/ExportSink.h"
#include "media/frame/MediaFrameData.h"

#include <QMetaObject>
#include <QObject>

#include <cstddef>
#include <cstdint>

namespace streambase {

constexpr size_t MaxBytesPerPixel = 4;  // a 32-bit output is possible

inline bool isKeyFrame(const MediaFrameData* frame) { return frame->header.keyFrame == 1; }

// Microseconds since start, a reading of GetTimer.
inline long long elapsedUs(uint32_t start) { return static_cast<long long>(uint32_t(GetTimer() - start)); }

// nCurrentMode while the playback screen is shown.
constexpr int PlaybackMode = 1;

inline bool exportRunning(ExportSink* sink) { return sink && sink->exportRunning(); }

// Calls the receiver's invokable method on its thread (the GUI thread) from
// a posted call; token marks the hand-over for the thread checker, and the
// method takes it first. Called by name, so that nothing of the call is
// built here after the mark.
inline void postHandOver(QObject* receiver, const void* token, const char* method)
{
    ThreadHandOver::release(token);
    QMetaObject::invokeMethod(receiver, method, Qt::QueuedConnection);
}

}  // namespace streambase
