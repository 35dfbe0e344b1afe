#pragma once
// A layout section's list ("channelid", "display_mode") as a session sized
// in stages sees it: such a session may count fewer cameras than the
// session that stored the list, so the list is longer than the session's
// slots. The session takes its own part of it and, when the operator
// changes that part, puts it back in place; every other entry stays as
// stored, so that a session counting all the cameras finds the list whole.
// No Qt.

#include <string>
#include <vector>

enum class LayoutListKind {
    // Per slot a position; a good list holds each position below its
    // length once. The session's part: the positions below its slot
    // count, in the order of the slots that hold them.
    ChannelOrder,
    // Per position a display mode; a good list holds numbers below its
    // length. The session's part: its first entries.
    DisplayModes,
};

// The whole stored text as a list when it is a good list longer than
// slotCount; empty otherwise (the list is then read as the settings
// reader reads any list).
std::vector<int> longerStoredList(const std::string& text, int slotCount, LayoutListKind kind);

// The session's part of a longer stored list (slotCount entries).
std::vector<int> storedListPart(const std::vector<int>& stored, int slotCount, LayoutListKind kind);

// The stored list with the session's part (slotCount entries) put back
// where storedListPart takes it from.
std::vector<int> withStoredListPart(std::vector<int> stored, const int* part, int slotCount, LayoutListKind kind);
