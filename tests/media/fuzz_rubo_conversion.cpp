// libFuzzer target: the Rubo video join and audio conversion.

#include "media/decode/CodecPluginInterface.h"
#include "media/decode/RuboConversion.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// The first byte picks the audio codec id and the remaining bytes go unchanged to both
// conversions, so one input exercises the video join and the audio path.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The extra 1 is for the selector byte, so the payload itself can reach MaxVideoInput exactly.
    if (size < 1 || size > size_t(Rubo::MaxVideoInput) + 1)
        return 0;
    const unsigned codecs[] = {CodecId::FAAC, CodecId::F729, CodecId::G7221, CodecId::AAC};
    unsigned codec = codecs[data[0] & 3];
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const int length = int(size - 1);
    int outLength = 0;
    unsigned videoCodec = 0;
    std::unique_ptr<char[]> video(ruboVideoToStandard(bytes, length, &outLength, &videoCodec));
    // Joining only drops chunk headers, so output longer than the input counts as a failure.
    if (video && (outLength < 0 || outLength > length))
        __builtin_trap();
    int channels = 0;
    int rate = 0;
    std::unique_ptr<char[]> audio(ruboAudioToStandard(bytes, length, &outLength, &codec, &channels, &rate));
    if (audio && outLength < 0)
        __builtin_trap();
    // An empty conversion has no last byte to touch.
    if (audio && outLength > 0) {
        volatile char last = audio[size_t(outLength) - 1];
        (void)last;
    }
    return 0;
}
