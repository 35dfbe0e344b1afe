// libFuzzer target: a settings file's comma list read for a layout. The
// first byte chooses the layout's slot count; the rest is the list's text.
// What is taken is never more than the slots, every number is below them,
// and writing the numbers back reads back the same numbers.

#include "live/model/ChannelListText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int slotCount = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const ChannelListScan scan = scanChannelList(text, slotCount, slotCount);
    if (int(scan.values.size()) > slotCount)
        std::abort();
    for (int value : scan.values) {
        if (value < 0 || value >= slotCount)
            std::abort();
    }
    const std::string written = formatChannelList(scan.values.data(), int(scan.values.size()));
    const ChannelListScan again = scanChannelList(written, slotCount, slotCount);
    if (again.values != scan.values || again.fault != ChannelListScan::Fault::None)
        std::abort();
    return 0;
}
