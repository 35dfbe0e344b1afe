#pragma once
// The steady clock the live streams' watchdog reads. The program always
// runs on std::chrono::steady_clock; tests may replace it through
// StreamClockTestHook.h only.

#include <chrono>

using StreamClockSource = std::chrono::steady_clock::time_point (*)();

std::chrono::steady_clock::time_point streamClockNow();
