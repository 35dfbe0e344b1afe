/*
 * Turns the four bytes at a frame's start into a codec id by scanning two constant tables in
 * order. knownCodecTag asks the recorder's table first and goes to the older spellings only when
 * that gives no id, so a tag found in both, such as "7221", is settled by the first. The tables
 * never change, so lookups may run in parallel.
 */
#include "media/decode/KnownCodecTags.h"

#include "media/decode/CodecPluginInterface.h"

#include <cstring>

namespace {

struct TagEntry {
    char tag[4];
    int length;  // how many bytes of the tag are compared
    int id;
};

// The recorder's tags ("PCM" is zero-padded).
const TagEntry recorderTags[] = {
    {{'Z', 'M', '3', 'K'}, 4, int(CodecId::ZM3K)},  {{'A', 'V', 'M', '4'}, 4, int(CodecId::AVM4)},
    {{'Z', 'I', 'K', 'L'}, 4, int(CodecId::ZIKL)},  {{'Z', 'M', 'P', '4'}, 4, int(CodecId::ZMP4)},
    {{'Z', '2', '6', '4'}, 4, int(CodecId::Z264)},  {{'Z', 'M', '6', 'K'}, 4, int(CodecId::ZM6K)},
    {{'Z', 'X', 'P', 'G'}, 4, int(CodecId::ZXPG)},  {{'Z', 'K', 'L', '3'}, 4, int(CodecId::ZKL3)},
    {{'Z', '7', '2', '6'}, 4, int(CodecId::Z726)},  {{'F', '7', '2', '6'}, 4, int(CodecId::Z726)},
    {{'G', '7', '1', '1'}, 4, int(CodecId::G711)},  {{'A', '7', '1', '1'}, 4, int(CodecId::A711)},
    {{'G', '7', '2', '6'}, 4, int(CodecId::G726)},  {{'F', 'A', 'A', 'C'}, 4, int(CodecId::FAAC)},
    {{'F', '7', '2', '9'}, 4, int(CodecId::F729)},  {{'P', 'C', 'M', 0}, 4, int(CodecId::PCM)},
    {{'7', '2', '2', '1'}, 4, int(CodecId::G7221)}, {{'Z', 'A', 'A', 'C'}, 4, int(CodecId::AAC)},
};

// Older spellings, asked only after the tags above. All four bytes count
// except for "AAC", so zero junk is not taken for a tag.
const TagEntry olderTags[] = {
    {{0, 'I', 'K', 'L'}, 4, int(CodecId::AAC)},     {{'A', 'A', 'C', 0}, 3, int(CodecId::FAAC)},
    {{'7', '2', '2', '1'}, 4, int(CodecId::G7221)}, {{'7', '2', '9', 'A'}, 4, int(CodecId::F729)},
    {{'w', 'I', 'K', 'L'}, 4, int(CodecId::ZIKL)},  {{'w', 'M', 'P', '4'}, 4, int(CodecId::ZMP4)},
    {{'w', '2', '6', '4'}, 4, int(CodecId::Z264)},  {{'z', 'I', 'K', 'L'}, 4, int(CodecId::ZIKL)},
    {{'z', '2', '6', '4'}, 4, int(CodecId::Z264)},  {{'z', 'M', 'P', '4'}, 4, int(CodecId::ZMP4)},
    {{'z', 'M', '6', 'K'}, 4, int(CodecId::ZM6K)},
};

template <size_t N>
int find(const TagEntry (&entries)[N], const char* tag)
{
    for (const TagEntry& entry : entries) {
        // A byte compare, not a string compare: one entry starts with a zero byte, where a string
        // compare would stop. The caller must supply four readable bytes. With length 3, "AAC"
        // matches whatever byte follows it.
        if (std::memcmp(tag, entry.tag, size_t(entry.length)) == 0)
            return entry.id;
    }
    return -1;
}

}

int knownCodecTag(const char* tag)
{
    const int id = find(recorderTags, tag);
    // Zero would count as a found id; only a negative result leads on to the older table.
    return id >= 0 ? id : find(olderTags, tag);
}
