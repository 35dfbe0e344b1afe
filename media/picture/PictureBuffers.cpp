/*
 * Allocates and frees a set of equally large, aligned buffers; m_size is set only once all of them
 * exist, so size() is 0 after a failed reallocate.
 */
#include "media/picture/PictureBuffers.h"

#include <cstdlib>

PictureBuffers::~PictureBuffers() { release(); }

void PictureBuffers::release()
{
    for (unsigned char*& buffer : m_buffers) {
        std::free(buffer);
        buffer = nullptr;
    }
    m_size = 0;
}

bool PictureBuffers::reallocate(size_t bytes)
{
    release();
    if (bytes == 0)
        return false;
    for (unsigned char*& buffer : m_buffers) {
        void* memory = nullptr;
        if (posix_memalign(&memory, Alignment, bytes) != 0)
            return false;
        buffer = static_cast<unsigned char*>(memory);
    }
    m_size = bytes;
    return true;
}
