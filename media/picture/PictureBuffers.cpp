#include "media/picture/PictureBuffers.h"

#include <sys/mman.h>

// Mappings start on a page, which is aligned far beyond Alignment.
static_assert(4096 % PictureBuffers::Alignment == 0);

PictureBuffers::~PictureBuffers() { release(); }

void PictureBuffers::release()
{
    for (unsigned char*& buffer : m_buffers) {
        if (buffer)
            munmap(buffer, m_mappedBytes);
        buffer = nullptr;
    }
    m_size = 0;
    m_mappedBytes = 0;
}

bool PictureBuffers::reallocate(size_t bytes)
{
    release();
    if (bytes == 0)
        return false;
    m_mappedBytes = bytes;
    for (unsigned char*& buffer : m_buffers) {
        void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            return false;
        buffer = static_cast<unsigned char*>(memory);
    }
    m_size = bytes;
    return true;
}
