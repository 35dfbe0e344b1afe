/*
 * Stores index entries in equally sized blocks, allocated as add needs them, so growing the index
 * moves no entry already stored. Each block but the last is full, which lets at and writeTo find
 * an entry by division alone.
 */
#include "media/avi/AviChunkIndex.h"

#include "media/file/FilePositionWrite.h"

#include <algorithm>
#include <cstring>
#include <new>

FrameIndexTableInfo::FrameIndexTableInfo() : m_entries(new (std::nothrow) AviIndexEntry[Entries]) {}

bool AviChunkIndex::add(const AviIndexEntry& entry)
{
    const uint64_t block = m_count / FrameIndexTableInfo::Entries;
    if (block >= uint64_t(MaxBlocks))
        return false;
    // The count reaches a new block at each multiple of 10,000: entry 10,000 belongs to block 1
    // while one block exists. A block whose entry array failed to allocate is dropped, leaving the
    // count as it was.
    if (block == m_blocks.size()) {
        std::unique_ptr<FrameIndexTableInfo> fresh(new (std::nothrow) FrameIndexTableInfo);
        if (!fresh || !fresh->entries())
            return false;
        m_blocks.push_back(std::move(fresh));
    }
    m_blocks[block]->entries()[m_count % FrameIndexTableInfo::Entries] = entry;
    ++m_count;
    return true;
}

const AviIndexEntry& AviChunkIndex::at(uint64_t i) const
{
    // Nothing checks i here: it must be below count().
    return m_blocks[i / FrameIndexTableInfo::Entries]->entries()[i % FrameIndexTableInfo::Entries];
}

void AviChunkIndex::clear()
{
    m_blocks.clear();
    m_count = 0;
}

bool AviChunkIndex::writeTo(int fd, uint64_t offset) const
{
    uint8_t head[8];
    std::memcpy(head, "idx1", 4);
    // A full index of 100,000,000 entries gives 1,600,000,000 bytes, which fits the 32-bit size
    // field.
    const uint32_t bytes = uint32_t(16 * m_count);
    for (int i = 0; i < 4; ++i)
        head[4 + i] = uint8_t(bytes >> (8 * i));
    if (!FilePositionWrite::writeAt(fd, head, sizeof head, offset))
        return false;
    offset += sizeof head;
    // Entries are four little-endian u32 each: the in-memory layout on the
    // little-endian machines this runs on.
    static_assert(sizeof(AviIndexEntry) == 16);
    for (uint64_t done = 0; done < m_count; done += FrameIndexTableInfo::Entries) {
        // The last block is written as far as it is filled: 25,000 entries go out as 10,000,
        // 10,000 and 5,000.
        const uint64_t n = std::min<uint64_t>(FrameIndexTableInfo::Entries, m_count - done);
        const AviIndexEntry* block = m_blocks[done / FrameIndexTableInfo::Entries]->entries();
        if (!FilePositionWrite::writeAt(fd, block, n * 16, offset))
            return false;
        offset += n * 16;
    }
    return true;
}
