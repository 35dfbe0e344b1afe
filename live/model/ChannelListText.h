#pragma once
// The comma lists of the per-layout settings sections ("channelid",
// "display_mode"): decimal numbers separated by commas without blanks. No Qt.
//
// Reading: each comma ends a number and an empty number ends the list. A
// number is good when it is all decimal digits and below the limit; at most
// `capacity` good numbers are taken, the rest of the text is not looked at.
// The first bad number ends the scan and says whether a comma followed it.

#include <string>
#include <vector>

struct ChannelListScan {
    enum class Fault { None, BadFollowedByComma, BadLast };
    std::vector<int> values;  // the good numbers taken, in order
    Fault fault = Fault::None;
};

ChannelListScan scanChannelList(const std::string& text, int limit, int capacity);

// "%d" for the first value and ",%d" for each further one; empty for none.
std::string formatChannelList(const int* values, int count);
