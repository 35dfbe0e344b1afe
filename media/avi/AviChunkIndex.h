#pragma once
// The in-memory index of an export file: one entry per chunk, in file order,
// kept in blocks of 10,000 entries (at most 10,000 blocks) and written once
// as the "idx1" chunk when the file is finished.

#include <cstdint>
#include <memory>
#include <vector>

struct AviIndexEntry {
    uint32_t chunkId;
    uint32_t flags;
    uint32_t offset;  // of the chunk header, counted from the "movi" characters
    uint32_t size;
};

class FrameIndexTableInfo {
public:
    static constexpr int Entries = 10000;
    FrameIndexTableInfo();
    AviIndexEntry* entries() { return m_entries.get(); }
    const AviIndexEntry* entries() const { return m_entries.get(); }

private:
    std::unique_ptr<AviIndexEntry[]> m_entries;
};

class AviChunkIndex {
public:
    static constexpr int MaxBlocks = 10000;
    static constexpr uint32_t KeyFrameFlag = 0x10;

    // False when a block could not be allocated or the index is full.
    bool add(const AviIndexEntry& entry);
    uint64_t count() const { return m_count; }
    const AviIndexEntry& at(uint64_t i) const;
    void clear();
    // The whole "idx1" chunk: tag, size and the entries, at the offset.
    bool writeTo(int fd, uint64_t offset) const;
    uint64_t chunkBytes() const { return 8 + 16 * m_count; }

private:
    std::vector<std::unique_ptr<FrameIndexTableInfo>> m_blocks;
    uint64_t m_count = 0;
};
