/*
 * Ceiling divisions size a layout in slots and pages, and the other functions pick a filter,
 * partition an order and search a block, without shared state.
 */
#include "live/model/LayoutPages.h"

#include <utility>

int layoutSlotCount(int tiles, int channels)
{
    if (tiles <= 0 || channels <= 0)
        return 0;
    // Rounds up to whole pages: 20 channels on 16 tiles give 16 * (35 / 16) = 32 slots.
    return tiles * ((channels + tiles - 1) / tiles);
}

int layoutPageCount(int visible, int tiles)
{
    if (tiles <= 0 || visible <= 0)
        return 0;
    return (visible + tiles - 1) / tiles;
}

int displayFilterFor(bool showWithoutPermission, bool showWithoutConfiguration)
{
    if (showWithoutPermission && showWithoutConfiguration)
        return 0;
    if (showWithoutPermission)
        return 1;
    if (showWithoutConfiguration)
        return 2;
    return 3;
}

int partitionShownChannels(std::vector<int>& order, int channels, const std::function<bool(int channel)>& passes)
{
    size_t front = 0;
    for (size_t d = 0; d < order.size(); ++d) {
        const int channel = order[d];
        if (channel < 0 || channel >= channels)
            continue;
        if (!passes(channel))
            continue;
        // Channels that fail may change order among themselves: {5, 6, 1} with only 1 passing
        // becomes {1, 6, 5}.
        std::swap(order[d], order[front]);
        ++front;
    }
    return int(front);
}

int slotHoldingPosition(const int* block, int slotCount, int position)
{
    for (int slot = 0; block && slot < slotCount; ++slot) {
        if (block[slot] == position)
            return slot;
    }
    return -1;
}
