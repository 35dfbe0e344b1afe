/*
 * Reads the time through an atomically held function pointer that starts as the steady clock; each
 * reading calls the source stored last.
 */
#include "media/stream/StreamClock.h"
#include "media/stream/StreamClockTestHook.h"

#include <atomic>

namespace {
std::atomic<StreamClockSource> clockSource{&std::chrono::steady_clock::now};
}

std::chrono::steady_clock::time_point streamClockNow() { return clockSource.load()(); }

void setStreamClockForTest(StreamClockSource source) { clockSource.store(source); }

void resetStreamClockForTest() { clockSource.store(&std::chrono::steady_clock::now); }
