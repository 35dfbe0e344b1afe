/*
 * Creates the counts file, keeps it mapped while the object lives and copies its slots into plain
 * vectors to subtract. The file must exist before the program's first picture: the preloaded
 * library opens it without creating it, and tries only once.
 */
#include "bench/real-program/DecodeCounts.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

DecodeCountsFile::DecodeCountsFile(const char* path)
{
    const int fd = ::open(path, O_RDWR | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return;
    // Growing the emptied file fills it with zero bytes, so every slot starts free with a count of
    // 0.
    if (::ftruncate(fd, off_t(sizeof(DecodeCounts))) == 0) {
        void* memory = ::mmap(nullptr, sizeof(DecodeCounts), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (memory != MAP_FAILED)
            m_counts = static_cast<DecodeCounts*>(memory);
    }
    ::close(fd);
}

DecodeCountsFile::~DecodeCountsFile()
{
    if (m_counts)
        ::munmap(m_counts, sizeof(DecodeCounts));
}

std::vector<std::uint64_t> DecodeCountsFile::snapshot() const
{
    std::vector<std::uint64_t> counts(DecodeCounts::Slots, 0);
    if (!m_counts)
        return counts;
    for (int i = 0; i < DecodeCounts::Slots; ++i)
        counts[size_t(i)] = m_counts->entries[i].pictures.load(std::memory_order_relaxed);
    return counts;
}

std::vector<int> picturesBetween(const std::vector<std::uint64_t>& before, const std::vector<std::uint64_t>& after)
{
    std::vector<int> decoded;
    for (size_t i = 0; i < after.size(); ++i) {
        // Slots are never freed, so index i is the same decoder in both snapshots: 10 before and
        // 35 after gives 25.
        const std::uint64_t earlier = i < before.size() ? before[i] : 0;
        if (after[i] > earlier)
            decoded.push_back(int(after[i] - earlier));
    }
    return decoded;
}
