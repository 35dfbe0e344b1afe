/*
 * Walks a zone file strictly forward, from the signature through the header counts and past the
 * transitions to the type records. A small owner class closes the file on every return and reports
 * short reads. Records gather in a local table that is copied to the caller only when complete, so
 * a damaged file leaves the caller's count at 0.
 */
#include "core/TimeZoneFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

class ZoneFile {
public:
    explicit ZoneFile(FILE* file) : m_file(file) {}
    ~ZoneFile() { fclose(m_file); }
    ZoneFile(const ZoneFile&) = delete;
    ZoneFile& operator=(const ZoneFile&) = delete;

    bool read(void* out, size_t size) { return fread(out, 1, size, m_file) == size; }
    bool readBigEndian32(uint32_t& value)
    {
        unsigned char bytes[4];
        if (!read(bytes, sizeof bytes))
            return false;
        value =
            (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | uint32_t(bytes[3]);
        return true;
    }
    // Seeking past the end of a file succeeds, so a file cut short shows up at the next read, not
    // here.
    bool skip(long long bytes) { return bytes >= 0 && fseeko(m_file, bytes, SEEK_CUR) == 0; }

private:
    FILE* m_file;
};

// Header counts in their file order.
enum { kUtLocalCount, kStdWallCount, kLeapCount, kTransitionCount, kTypeCount, kAbbrCount, kCounts };

}

ZoneFileResult read_zone_file(const char* path, ZoneTable& table, int* openErrno)
{
    table.count = 0;
    // The e in the mode closes the file in any program started by exec.
    FILE* raw = fopen(path, "rbe");
    if (!raw) {
        if (openErrno)
            *openErrno = errno;
        return ZoneFileResult::OpenFailed;
    }
    ZoneFile file(raw);

    char magic[4];
    if (!file.read(magic, sizeof magic) || memcmp(magic, "TZif", 4) != 0)
        return ZoneFileResult::NotTzif;
    if (!file.skip(16))  // version and reserved bytes
        return ZoneFileResult::Damaged;

    uint32_t counts[kCounts];
    for (uint32_t& count : counts) {
        if (!file.readBigEndian32(count))
            return ZoneFileResult::Damaged;
    }
    const uint32_t types = counts[kTypeCount];
    // The count comes from the file and bounds the loop that fills the fixed array, so it must be
    // checked before that.
    if (types == 0 || types > uint32_t(ZoneTable::kMaxRecords))
        return ZoneFileResult::Damaged;
    // Each transition takes a four-byte time and a one-byte index. The count is widened first
    // because five times a 32-bit count may not fit in 32 bits.
    if (!file.skip(static_cast<long long>(counts[kTransitionCount]) * 5))  // times and type indices
        return ZoneFileResult::Damaged;

    ZoneTable read;
    for (uint32_t i = 0; i < types; ++i) {
        uint32_t offset;
        unsigned char flags[2];
        if (!file.readBigEndian32(offset) || !file.read(flags, sizeof flags))
            return ZoneFileResult::Damaged;
        // The cast gives the stored bits their sign: 0xFFFFB9B0 becomes -18000, five hours west of
        // UTC.
        read.records[i] = ZoneTypeRecord{static_cast<int32_t>(offset), flags[0], flags[1]};
    }
    read.count = static_cast<int>(types);
    table = read;
    return ZoneFileResult::Ok;
}
