#pragma once
// Short labels of a channel's streams for the live view's stream menu: the
// picture size of a resolution type and the codec family of a four-character
// codec tag. Each writes a NUL-terminated text of at most 5 characters into
// `out`, which has room for at least kStreamLabelBytes bytes.

constexpr int kStreamLabelBytes = 6;

// "QCIF", "CIF", "VGA", "2VGA", "Large" for types 0 to 4, "--" otherwise.
void ResolutionToString(int type, char* out);
// "MJPG", "MPG4" or "H264" for the tags of those families (exact case);
// empty for any other tag and for a null tag.
void FccToString(const char* tag, char* out);
