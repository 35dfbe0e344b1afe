#pragma once
// One video stream that a recorder channel offers, and the order of a
// channel's stream list: smaller pictures first; at one size the recorder's
// own framing first and H.264 last.
#include <string>

struct StreamInfo {
    int nStreamId = 0;
    std::string strFcc;   // four-character codec tag
    int nResolution = 0;  // recorder resolution number - 1, 0..4
};

// True when the tag is one of the twelve codec tags a stream list may hold.
bool isKnownStreamCodecTag(const std::string& tag);

// Order group of a codec tag at one resolution (0 first). "MPG4" joins
// "ZMP4"/"zMP4" in group 4 and "H264" joins "Z264"/"z264" in group 5.
int streamCodecGroup(const std::string& tag);

struct StreamResLesserThan {
    bool operator()(const StreamInfo& a, const StreamInfo& b) const;
};
