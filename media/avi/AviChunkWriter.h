#pragma once
// Writes the chunks of an export file's data list and keeps their index.
// Every chunk length is rounded up to even (the size field holds the
// rounded length; the extra byte is 0). A chunk that cannot be written
// whole leaves the next write position where it was, so the file stays
// usable up to the previous chunk.
//
// Before a chunk is written the file's space is reserved up to the end of
// the index that will follow it: when the disk fills (or a file size limit
// is reached) the chunk is refused before anything of it is written, and
// the index of every chunk already in the file still fits behind them.
// A file whose space cannot be reserved for another reason (a file system
// or file that does not take it) is written without reserving.

#include "media/avi/AviChunkIndex.h"

#include <QMutex>

#include <cstdint>

class AviChunkWriter {
public:
    static constexpr uint32_t VideoChunk = 0x63643030;  // "00dc"
    static constexpr uint32_t AudioChunk = 0x62773130;  // "01wb"

    // Starts writing chunks at the offset; the data size counts the "movi"
    // characters (4) and every chunk with its 8-byte header.
    void begin(int fd, uint64_t firstChunkOffset);
    void reset();

    // AviResult::Ok, DiskFull (nothing written) or OutOfMemory (written but
    // not indexed). Takes the chunk lock.
    int write(uint32_t chunkId, uint32_t flags, const void* data, uint32_t length);

    uint64_t dataSize() const { return m_dataSize; }
    uint64_t position() const { return m_position; }
    // Bytes reserved ahead of the index, in steps of this size.
    static constexpr uint64_t ReserveStepBytes = 1024 * 1024;
    uint32_t largestChunk() const { return m_largest; }
    uint64_t videoChunks() const { return m_videoChunks; }
    uint64_t audioChunks() const { return m_audioChunks; }
    uint64_t audioBytes() const { return m_audioBytes; }
    const AviChunkIndex& index() const { return m_index; }

private:
    bool reserveUpTo(uint64_t end);

    QMutex m_lock;
    int m_fd = -1;
    uint64_t m_position = 0;
    uint64_t m_reservedEnd = 0;
    bool m_reserving = true;  // false once the file refused a reservation as such
    uint64_t m_dataSize = 4;
    uint32_t m_largest = 0;
    uint64_t m_videoChunks = 0;
    uint64_t m_audioChunks = 0;
    uint64_t m_audioBytes = 0;
    AviChunkIndex m_index;
};
