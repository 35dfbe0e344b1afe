#pragma once
// The four-byte tags that open a frame header on the wire, and the codec id
// each one names. The recorder's own tags compare all four bytes; a few older
// spellings follow.

// Codec id of the tag at tag[0..3]; -1 when the tag is unknown.
int knownCodecTag(const char* tag);
