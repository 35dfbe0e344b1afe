#pragma once
// Which entries of an hour listing the recording search keeps. Only
// recordings count: an entry whose name is not a complete recording name
// (a folder, an index file, a damaged line) is never kept, so nothing but
// recordings reaches the play range. Of the recordings, the forward walk
// leaves out those that ended within the range's start hour before its start
// minute, and the backward walk those that began within the range's end hour
// after its end minute.

#include <ctime>
#include <string_view>

// name: the entry's file name; rangeStart: year - 1900, month 0..11, day,
// hour and minute of the range start (nothing else is read).
bool forwardWalkKeeps(std::string_view name, const tm& rangeStart);
// rangeEnd read likewise.
bool backwardWalkKeeps(std::string_view name, const tm& rangeEnd);
