#pragma once
// The rotating picture buffers a decoding thread decodes into, aligned for
// the signal-processing code. Sizes are size_t from checked dimensions.
// Every reader of a decoded picture but one (snapshot, export file, tile)
// reads it in the decoding thread before the next decode; the one is a
// redraw of the last shown picture, which the rotation keeps intact while
// the next picture decodes into another buffer. Two would do; three leave
// a spare, and with 16 high-definition streams every buffer more costs some
// 22 MB of resident memory.

#include <cstddef>

class PictureBuffers {
public:
    static constexpr int Count = 3;
    static constexpr size_t Alignment = 64;

    PictureBuffers() = default;
    ~PictureBuffers();
    PictureBuffers(const PictureBuffers&) = delete;
    PictureBuffers& operator=(const PictureBuffers&) = delete;

    // Frees every buffer and allocates all five anew; false when one failed
    // (the ones made so far stay).
    bool reallocate(size_t bytes);
    void release();
    unsigned char* at(int index) const { return m_buffers[index]; }
    size_t size() const { return m_size; }

private:
    unsigned char* m_buffers[Count] = {};
    size_t m_size = 0;
};
