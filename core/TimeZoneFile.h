#pragma once
// Reader of the local time type records of a TZif time-zone file (RFC 8536,
// version-1 block only): UTC offset, daylight-saving flag and abbreviation
// index of each record.

#include <cstdint>

struct ZoneTypeRecord {
    int32_t utcOffset;  // seconds, positive east of UTC
    uint8_t isDst;
    uint8_t abbrIndex;
};

struct ZoneTable {
    // A type index is one byte in the file, so there are at most 256 types.
    static constexpr int kMaxRecords = 256;
    ZoneTypeRecord records[kMaxRecords];
    int count = 0;
};

enum class ZoneFileResult { Ok, OpenFailed, NotTzif, Damaged };

// Fills table from the file at path. On anything but Ok the table is left
// empty; on OpenFailed *openErrno (when given) receives errno of the open.
ZoneFileResult read_zone_file(const char* path, ZoneTable& table, int* openErrno = nullptr);
