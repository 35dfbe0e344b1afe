/*
 * Appends chunks to a file at a running position. write reserves space, writes header, data and
 * pad byte, and then advances the position, the totals and the index. begin sets the file and
 * position but leaves totals and index alone, so a second file needs reset before begin. These
 * three methods hold the lock; reserveUpTo relies on write holding it.
 */
#include "media/avi/AviChunkWriter.h"

#include "core/DebugLog.h"
#include "media/avi/AviResult.h"
#include "media/file/FilePositionWrite.h"

#include <QMutexLocker>

#include <cerrno>
#include <fcntl.h>

void AviChunkWriter::begin(int fd, uint64_t firstChunkOffset)
{
    QMutexLocker locker(&m_lock);
    m_fd = fd;
    m_position = firstChunkOffset;
    m_reservedEnd = firstChunkOffset;
    m_reserving = true;
}

void AviChunkWriter::reset()
{
    QMutexLocker locker(&m_lock);
    m_fd = -1;
    m_position = 0;
    m_reservedEnd = 0;
    m_dataSize = 4;
    m_largest = 0;
    m_videoChunks = 0;
    m_audioChunks = 0;
    m_audioBytes = 0;
    m_index.clear();
}

bool AviChunkWriter::reserveUpTo(uint64_t end)
{
    if (!m_reserving || end <= m_reservedEnd)
        return true;
    // A step ahead saves a call per chunk; near a full disk only what is
    // needed is asked for.
    for (const uint64_t target : {end + ReserveStepBytes, end}) {
        // posix_fallocate returns its error instead of setting errno. Lack of space moves on to
        // the smaller target; if that fails too, the chunk is refused.
        const int error = ::posix_fallocate(m_fd, off_t(m_reservedEnd), off_t(target - m_reservedEnd));
        if (error == 0) {
            m_reservedEnd = target;
            return true;
        }
        if (error != ENOSPC && error != EFBIG && error != EDQUOT) {
            DebugOutput("AviChunkWriter--the file takes no reservation (%d): written without\n", error);
            m_reserving = false;
            return true;
        }
    }
    return false;
}

int AviChunkWriter::write(uint32_t chunkId, uint32_t flags, const void* data, uint32_t length)
{
    static const uint8_t zero = 0;
    QMutexLocker locker(&m_lock);
    const bool odd = length % 2 != 0;
    const uint32_t stored = length + (odd ? 1 : 0);
    uint8_t head[8];
    for (int i = 0; i < 4; ++i) {
        head[i] = uint8_t(chunkId >> (8 * i));
        head[4 + i] = uint8_t(stored >> (8 * i));
    }
    // This chunk, then the index with its entry.
    const uint64_t chunkEnd = m_position + 8 + uint64_t(stored);
    // The extra 16 bytes are this chunk's own index entry. A 5-byte chunk is stored as 6 and takes
    // 14 with its header.
    if (!reserveUpTo(chunkEnd + m_index.chunkBytes() + 16))
        return AviResult::DiskFull;
    if (!FilePositionWrite::writeAt(m_fd, head, sizeof head, m_position))
        return AviResult::DiskFull;
    if (length > 0 && (!data || !FilePositionWrite::writeAt(m_fd, data, length, m_position + 8)))
        return AviResult::DiskFull;
    if (odd && !FilePositionWrite::writeAt(m_fd, &zero, 1, m_position + 8 + length))
        return AviResult::DiskFull;
    // Reached once every part is written; after a failure the next chunk overwrites the partial
    // one.
    m_position += 8 + uint64_t(stored);
    if (stored > m_largest)
        m_largest = stored;
    // The entry takes the data size before this chunk is added: the first chunk has offset 4, just
    // behind "movi", and one following a stored size of 6 has 18.
    const bool indexed = m_index.add({chunkId, flags, uint32_t(m_dataSize), stored});
    m_dataSize += 8 + uint64_t(stored);
    if (chunkId == AudioChunk) {
        ++m_audioChunks;
        m_audioBytes += stored;
    } else if (chunkId == VideoChunk) {
        ++m_videoChunks;
    } else {
        DebugOutput("AddFrame--something wrong!!\n");
    }
    return indexed ? AviResult::Ok : AviResult::OutOfMemory;
}
