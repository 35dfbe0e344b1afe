/*
 * Looks up short labels in constant tables and writes them into the caller's buffer through
 * copyLabel, which keeps every label within the buffer size.
 */
#include "live/model/StreamLabels.h"

#include <cstring>

namespace {

struct FamilyOfTag {
    const char* tag;
    const char* family;
};

const FamilyOfTag kStreamTagFamilies[] = {
    {"ZIKL", "MJPG"}, {"zIKL", "MJPG"}, {"AVM4", "MPG4"}, {"ZMP4", "MPG4"}, {"ZM6K", "MPG4"}, {"ZXPG", "MPG4"},
    {"MPG4", "MPG4"}, {"zMP4", "MPG4"}, {"zM6K", "MPG4"}, {"Z264", "H264"}, {"H264", "H264"}, {"z264", "H264"},
};

const char* const kResolutionLabels[] = {"QCIF", "CIF", "VGA", "2VGA", "Large"};

void copyLabel(const char* text, char* out)
{
    // One byte is kept back for the NUL, so at most five characters are copied.
    const size_t length = strnlen(text, kStreamLabelBytes - 1);
    memcpy(out, text, length);
    out[length] = '\0';
}

}  // namespace

void ResolutionToString(int type, char* out)
{
    const int count = int(sizeof kResolutionLabels / sizeof kResolutionLabels[0]);
    copyLabel(type >= 0 && type < count ? kResolutionLabels[type] : "--", out);
}

void FccToString(const char* tag, char* out)
{
    // Emptied first, so that a null tag or one without a table entry leaves a valid empty text.
    out[0] = '\0';
    if (!tag)
        return;
    for (const FamilyOfTag& entry : kStreamTagFamilies) {
        if (strcmp(tag, entry.tag) == 0) {
            copyLabel(entry.family, out);
            return;
        }
    }
}
