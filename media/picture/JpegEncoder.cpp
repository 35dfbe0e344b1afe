/*
 * Compresses one picture at a time into a buffer the object owns, through the TurboJPEG C API.
 * Once their pointers are checked, both encode calls run prepare, which sets the size to 0, checks
 * the dimensions, creates the compressor on first use and makes the buffer large enough. m_size is
 * set again only after the library reports success. The bytes stay readable until the next encode,
 * releaseBuffer or the destructor.
 */
#include "media/picture/JpegEncoder.h"

#include "media/picture/PictureConversion.h"

#include <turbojpeg.h>

#include <algorithm>

namespace {
constexpr size_t MinimumBuffer = 4096;
}

JpegEncoder::~JpegEncoder()
{
    releaseBuffer();
    if (m_handle)
        tjDestroy(static_cast<tjhandle>(m_handle));
}

void JpegEncoder::releaseBuffer()
{
    tjFree(m_buffer);
    m_buffer = nullptr;
    m_capacity = 0;
    m_size = 0;
}

bool JpegEncoder::ensureHandle()
{
    if (!m_handle)
        m_handle = tjInitCompress();
    return m_handle != nullptr;
}

bool JpegEncoder::ensureCapacity(size_t bytes)
{
    if (m_capacity >= bytes)
        return true;
    // The old picture is not needed, so nothing is copied. When tjAlloc fails the capacity becomes
    // 0, and the next call tries again.
    tjFree(m_buffer);
    m_buffer = tjAlloc(int(bytes));
    m_capacity = m_buffer ? bytes : 0;
    return m_buffer != nullptr;
}

bool JpegEncoder::prepare(int width, int height)
{
    m_size = 0;
    if (width <= 0 || height <= 0 || uint32_t(width) > PictureConversion::MaxSide
        || uint32_t(height) > PictureConversion::MaxSide || !ensureHandle())
        return false;
    // The worst case of the encoder, so it never has to reallocate.
    const unsigned long bound = tjBufSize(width, height, TJSAMP_420);
    // tjBufSize reports bad arguments as -1 cast to unsigned long, which would otherwise pass for
    // a huge size.
    return bound != static_cast<unsigned long>(-1) && ensureCapacity(std::max<size_t>(bound, MinimumBuffer));
}

bool JpegEncoder::encodeI420(const uint8_t* const planes[3], const int strides[3], int width, int height, int quality)
{
    if (!planes || !planes[0] || !planes[1] || !planes[2] || !prepare(width, height))
        return false;
    unsigned char* out = m_buffer;
    unsigned long outSize = static_cast<unsigned long>(m_capacity);
    const unsigned char* source[3] = {planes[0], planes[1], planes[2]};
    const int rc = tjCompressFromYUVPlanes(static_cast<tjhandle>(m_handle), source, width, strides, height, TJSAMP_420,
                                           &out, &outSize, quality, TJFLAG_NOREALLOC);
    // TJFLAG_NOREALLOC makes the library fail rather than replace the buffer, so out must still be
    // the pointer this object frees.
    if (rc != 0 || out != m_buffer)
        return false;
    m_size = outSize;
    return true;
}

bool JpegEncoder::encodeBgr(const uint8_t* bgr, int width, int height, int quality)
{
    if (!bgr || !prepare(width, height))
        return false;
    unsigned char* out = m_buffer;
    unsigned long outSize = static_cast<unsigned long>(m_capacity);
    const int rc = tjCompress2(static_cast<tjhandle>(m_handle), bgr, width, width * 3, height, TJPF_BGR, &out, &outSize,
                               TJSAMP_420, quality, TJFLAG_NOREALLOC);
    if (rc != 0 || out != m_buffer)
        return false;
    m_size = outSize;
    return true;
}
