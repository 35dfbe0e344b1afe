// The AAC plug-in through its four entry points, driven as the audio player
// drives a codec: made and initialised once for the stream, one payload
// decoded per call into the player's 64 KiB sample buffer, and a reset
// before the next call after a failed one. The input is cut into payloads
// where ADTS sync words start.
#include "media/decode/CodecPluginInterface.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

extern "C" {
int getType();
int getSupportFormat();
void* createCodec(int codecId);
void destroyCodec(void* codec);
}

namespace {

constexpr uint32_t kSampleBufferSize = 65536;

bool syncAt(const uint8_t* data, size_t size, size_t at)
{
    return at + 1 < size && data[at] == 0xFF && (data[at + 1] & 0xF6) == 0xF0;
}

size_t nextPayloadStart(const uint8_t* data, size_t size, size_t from)
{
    size_t at = from + 1;
    while (at < size && !syncAt(data, size, at))
        ++at;
    return at;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (getType() != CODEC_TYPE_AUDIO_DECODER || getSupportFormat() != int(CodecId::AAC))
        __builtin_trap();
    auto* codec = static_cast<QBaseAudioCodec*>(createCodec(int(CodecId::AAC)));
    if (codec == nullptr)
        return 0;
    if (codec->init(1, 8000, 16) != 0 || codec->getCurrentFormat() != int(CodecId::AAC)) {
        destroyCodec(codec);
        return 0;
    }
    std::unique_ptr<unsigned char[]> samples(new unsigned char[kSampleBufferSize]);
    bool resetNeeded = false;
    for (size_t start = 0; start < size;) {
        const size_t end = nextPayloadStart(data, size, start);
        const size_t length = end - start;
        std::unique_ptr<unsigned char[]> payload(new unsigned char[length]);
        memcpy(payload.get(), data + start, length);
        start = end;

        if (resetNeeded)
            codec->reset();
        MediaFrameData record{};
        record.payload = payload.get();
        record.codecId = CodecId::AAC;
        record.header.payloadLength = uint32_t(length);
        record.output = samples.get();
        record.outputLength = kSampleBufferSize;
        resetNeeded = codec->decode(&record) != 0;
        if (resetNeeded)
            continue;
        if (record.outputLength > kSampleBufferSize || record.outputFormat != MediaOutputFormat::PCM
            || record.outputBitsPerSample != 16 || (record.outputLength != 0 && record.outputChannels == 0))
            __builtin_trap();
        volatile unsigned char sum = 0;
        for (uint32_t i = 0; i < record.outputLength; ++i)
            sum = sum ^ samples[i];
    }
    destroyCodec(codec);
    return 0;
}
