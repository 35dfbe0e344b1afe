#pragma once
// Writing at a file offset without moving the file position, retrying after
// interrupts and short writes.

#include <cstddef>
#include <cstdint>

namespace FilePositionWrite {
bool writeAt(int fd, const void* data, size_t length, uint64_t offset);
}
