/*
 * Reads and writes plain int flags atomically, so threads can share them.
 */
#include "recorder/RequestWait.h"

#include <atomic>

int loadSharedFlag(const int* flag) { return std::atomic_ref<int>(*const_cast<int*>(flag)).load(); }

void storeSharedFlag(int* flag, int value) { std::atomic_ref<int>(*flag).store(value); }
