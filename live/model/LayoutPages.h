#pragma once
// The arithmetic of the live view's channel order: slots and pages of a
// layout, the channel filter, and the stable-front partition that brings the
// channels passing the filter to the front of the visible order. No Qt.

#include <functional>
#include <vector>

// Slots of a layout of `tiles` tiles for `channels` channels: every tile of
// every page the layout needs for all of them (tiles x ceil(channels/tiles)).
int layoutSlotCount(int tiles, int channels);

// Pages of a layout for `visible` channels: ceil(visible / tiles); 0 when
// nothing is visible.
int layoutPageCount(int visible, int tiles);

// Channel filter 0..3 from the two "show channels without ..." options:
// 0 everything, 1 configured channels only, 2 permitted channels only,
// 3 channels that are both.
int displayFilterFor(bool showWithoutPermission, bool showWithoutConfiguration);

// Moves the channels that pass to the front of `order`, keeping their
// relative order: each passing channel swaps places with the entry at the
// next front position. Entries of `channels` or more stand for no channel
// and are skipped. `passes` is asked once for each channel in order.
// Returns how many channels passed.
int partitionShownChannels(std::vector<int>& order, int channels, const std::function<bool(int channel)>& passes);

// The first slot of a layout's block whose entry is `position`, or -1.
int slotHoldingPosition(const int* block, int slotCount, int position);
