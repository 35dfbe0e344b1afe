// The time-zone file reader over arbitrary file contents.
#include "FuzzFolder.h"
#include "core/TimeZoneFile.h"

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzFolder::write("zone", data, size);
    static ZoneTable table;
    const ZoneFileResult result = read_zone_file(path.c_str(), table);
    if (result == ZoneFileResult::Ok ? table.count < 1 || table.count > ZoneTable::kMaxRecords : table.count != 0)
        __builtin_trap();
    // Every record read lies in the file: header, then six bytes per type.
    if (result == ZoneFileResult::Ok && size < 44 + static_cast<size_t>(table.count) * 6)
        __builtin_trap();
    if (result == ZoneFileResult::NotTzif && size >= 4 && memcmp(data, "TZif", 4) == 0)
        __builtin_trap();
    return 0;
}
