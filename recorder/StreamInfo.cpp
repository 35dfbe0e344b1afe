/*
 * Orders a channel's streams by resolution and then by codec group. Tags are compared exactly, so
 * case matters, and renumbering the groups in streamCodecGroup reorders the list.
 */
#include "recorder/StreamInfo.h"

#include <array>

bool isKnownStreamCodecTag(const std::string& tag)
{
    static const std::array<const char*, 12> kTags = {"AVM4", "ZIKL", "ZMP4", "Z264", "ZM6K", "ZXPG",
                                                      "MPG4", "H264", "zM6K", "zMP4", "zIKL", "z264"};
    for (const char* known : kTags) {
        if (tag == known)
            return true;
    }
    return false;
}

int streamCodecGroup(const std::string& tag)
{
    if (tag == "ZIKL" || tag == "zIKL")
        return 0;
    if (tag == "ZM6K" || tag == "zM6K")
        return 1;
    if (tag == "ZXPG")
        return 2;
    if (tag == "AVM4")
        return 3;
    if (tag == "ZMP4" || tag == "zMP4" || tag == "MPG4")
        return 4;
    if (tag == "Z264" || tag == "z264" || tag == "H264")
        return 5;
    // An unknown or empty tag sorts behind the known groups 0 to 5.
    return 6;
}

bool StreamResLesserThan::operator()(const StreamInfo& a, const StreamInfo& b) const
{
    if (a.nResolution != b.nResolution)
        return a.nResolution < b.nResolution;
    // "ZMP4" and "MPG4" at one resolution are equivalent here: neither is less than the other.
    return streamCodecGroup(a.strFcc) < streamCodecGroup(b.strFcc);
}
