// libFuzzer target: the frame reader over arbitrary bytes cut into arbitrary
// pieces, for the live and the playback stream.

#include "media/decode/KnownCodecTags.h"
#include "media/frame/FrameReader.h"
#include "media/frame/MediaFrame.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

class Sink : public FrameReaderClient {
public:
    int queryKnownFCC(const char* tag) override { return knownCodecTag(tag); }
    void frameReady(MediaFrameData*& record) override
    {
        // Touch every payload byte the record claims to own.
        volatile unsigned sum = 0;
        for (uint32_t i = 0; i < record->header.payloadLength; ++i)
            sum = sum + record->payload[i];
        if (record->header.payloadLength & 1) {
            MediaFrame::destroy(record);
            record = nullptr;
        }
    }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const bool playback = data[0] & 1;
    const size_t piece = 1 + data[1];
    data += 2;
    size -= 2;
    Sink sink;
    FrameReader reader(playback ? FrameReader::Source::Playback : FrameReader::Source::Live, sink);
    if (playback && (piece & 2))
        reader.expectPlaybackPrefix();
    for (size_t offset = 0; offset < size;) {
        const size_t length = piece + offset > size ? size - offset : piece;
        reader.feed(data + offset, length);
        offset += length;
    }
    return 0;
}
