#pragma once
// The rotating picture buffers a decoding thread decodes into, aligned for
// the signal-processing code. Sizes are size_t from checked dimensions.
// Every reader of a decoded picture but one (snapshot, export file, tile)
// reads it in the decoding thread before the next decode; the one is a
// redraw of the last shown picture on the GUI thread. The index moves on
// only past a shown picture, so the buffer decoded into is never the last
// shown one, and a redraw holds the last-picture lock while it draws: the
// decoding thread takes that lock to make a new picture the last shown one
// before it decodes into the other buffer again. Two buffers therefore do;
// with 16 high-definition streams every buffer more costs some 22 MB of
// resident memory.

#include <cstddef>

class PictureBuffers {
public:
    static constexpr int Count = 2;
    static constexpr size_t Alignment = 64;

    PictureBuffers() = default;
    ~PictureBuffers();
    PictureBuffers(const PictureBuffers&) = delete;
    PictureBuffers& operator=(const PictureBuffers&) = delete;

    // Frees every buffer and allocates all anew; false when one failed
    // (the ones made so far stay).
    bool reallocate(size_t bytes);
    void release();
    unsigned char* at(int index) const { return m_buffers[index]; }
    size_t size() const { return m_size; }

private:
    unsigned char* m_buffers[Count] = {};
    size_t m_size = 0;
};
