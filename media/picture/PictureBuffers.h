#pragma once
// The five rotating picture buffers a decoding thread decodes into, aligned
// for the signal-processing code. Sizes are size_t from checked dimensions.

#include <cstddef>

class PictureBuffers {
public:
    static constexpr int Count = 5;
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
