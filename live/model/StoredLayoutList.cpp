/*
 * Checks a stored list, takes a smaller session's part out of it and writes a changed part back.
 * The last two functions must pick the same slots by the same test, or entries would return to the
 * wrong places.
 */
#include "live/model/StoredLayoutList.h"

#include "live/model/ChannelListText.h"

#include <set>

namespace {

// More than the slots of any layout at the largest channel count.
constexpr int kLongestStoredList = 4096;

}  // namespace

std::vector<int> longerStoredList(const std::string& text, int slotCount, LayoutListKind kind)
{
    const ChannelListScan scan = scanChannelList(text, kLongestStoredList, kLongestStoredList);
    const int length = int(scan.values.size());
    if (scan.fault != ChannelListScan::Fault::None || length <= slotCount)
        return {};
    std::set<int> seen;
    for (int value : scan.values) {
        // With length entries, all different and below length, a channel order misses no position.
        if (value >= length)
            return {};
        if (kind == LayoutListKind::ChannelOrder && !seen.insert(value).second)
            return {};
    }
    return scan.values;
}

std::vector<int> storedListPart(const std::vector<int>& stored, int slotCount, LayoutListKind kind)
{
    std::vector<int> part;
    for (size_t slot = 0; slot < stored.size() && int(part.size()) < slotCount; ++slot) {
        if (kind == LayoutListKind::DisplayModes || stored[slot] < slotCount)
            part.push_back(stored[slot]);
    }
    return part;
}

std::vector<int> withStoredListPart(std::vector<int> stored, const int* part, int slotCount, LayoutListKind kind)
{
    int taken = 0;
    for (size_t slot = 0; slot < stored.size() && taken < slotCount; ++slot) {
        // The test sees the old value, since each slot is visited once. With {2, 0, 3, 1} and two
        // slots, the part is {0, 1}; putting back {1, 0} gives {2, 1, 3, 0}.
        if (kind == LayoutListKind::DisplayModes || stored[slot] < slotCount)
            stored[slot] = part[taken++];
    }
    return stored;
}
