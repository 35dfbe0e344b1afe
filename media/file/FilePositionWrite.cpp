/*
 * Writes a whole block by repeating pwrite, moving pointer, remainder and offset together.
 */
#include "media/file/FilePositionWrite.h"

#include <cerrno>
#include <unistd.h>

namespace FilePositionWrite {

bool writeAt(int fd, const void* data, size_t length, uint64_t offset)
{
    const char* p = static_cast<const char*>(data);
    while (length > 0) {
        const ssize_t n = ::pwrite(fd, p, length, off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as failure, since retrying might never end. Bytes already written stay.
        if (n <= 0)
            return false;
        p += n;
        length -= size_t(n);
        offset += uint64_t(n);
    }
    return true;
}

}
