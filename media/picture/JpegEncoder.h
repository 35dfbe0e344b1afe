#pragma once
// Baseline JPEG encoding of 24-bit BGR pictures through libjpeg-turbo:
// YCbCr with 4:2:0 sampling, standard tables, no restart interval, the
// quality the caller names. The handle and the output buffer are kept and
// only grown, so one encoder serves a stream of pictures.

#include <cstddef>
#include <cstdint>

class JpegEncoder {
public:
    JpegEncoder() = default;
    ~JpegEncoder();
    JpegEncoder(const JpegEncoder&) = delete;
    JpegEncoder& operator=(const JpegEncoder&) = delete;

    // Rows of width * 3 bytes, top row first. False when the size is not
    // 1..8192 or the encoder fails; the output is then empty.
    bool encodeBgr(const uint8_t* bgr, int width, int height, int quality);
    // Full-range (JFIF) YCbCr 4:2:0 planes: Y of width x height, Cb and Cr
    // of half the width and height; rows of the given strides.
    bool encodeI420(const uint8_t* const planes[3], const int strides[3], int width, int height, int quality);
    const uint8_t* data() const { return m_buffer; }
    size_t size() const { return m_size; }
    // Frees the output buffer (the next encode allocates it again).
    void releaseBuffer();

private:
    bool ensureHandle();
    bool ensureCapacity(size_t bytes);
    bool prepare(int width, int height);

    void* m_handle = nullptr;
    uint8_t* m_buffer = nullptr;
    size_t m_capacity = 0;
    size_t m_size = 0;
};
