/*
 * Converts between comma-separated numbers and int values. Scanning keeps the values read before
 * it stops, so a bad number does not lose those in front of it: "1,x,3" gives 1 and
 * BadFollowedByComma.
 */
#include "live/model/ChannelListText.h"

#include <cstddef>

namespace {

// The number in text[begin, end): its value, or -1 when it is not all
// digits or not below limit.
int goodNumber(const std::string& text, size_t begin, size_t end, int limit)
{
    long long value = 0;
    for (size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
        // Checked at every digit, so a long number cannot overflow: with limit 64, "100" stops
        // when value reaches 100.
        if (value >= limit)
            return -1;
    }
    return int(value);
}

}  // namespace

ChannelListScan scanChannelList(const std::string& text, int limit, int capacity)
{
    ChannelListScan scan;
    size_t begin = 0;
    // A full list or a trailing comma ends the scan without a fault; text beyond capacity is not
    // checked.
    while (begin < text.size() && int(scan.values.size()) < capacity) {
        size_t end = text.find(',', begin);
        const bool comma = end != std::string::npos;
        if (!comma)
            end = text.size();
        if (end == begin)
            break;  // an empty number ends the list
        const int value = goodNumber(text, begin, end, limit);
        if (value < 0) {
            scan.fault = comma ? ChannelListScan::Fault::BadFollowedByComma : ChannelListScan::Fault::BadLast;
            break;
        }
        scan.values.push_back(value);
        if (!comma)
            break;
        begin = end + 1;
    }
    return scan;
}

std::string formatChannelList(const int* values, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}
