/*
 * Strips chunk framing from recorder payloads and gives AAC data an ADTS header. For video,
 * ruboVideoToStandard has rubo_conv_to_standard walk the chunks and join their payloads in one
 * fixed-size buffer. For audio, ruboAudioToStandard recognises the chunk type, has readAudioChunk
 * check the first chunk and copies its payload; input without a known type is handled as unframed.
 * Each of the two holds its own BusyFlag, so a video and an audio conversion may overlap, while a
 * second one of the same kind gets null. A returned array belongs to the caller, who frees it with
 * delete[].
 */
#include "media/decode/RuboConversion.h"

#include "core/BigEndian.h"
#include "media/decode/CodecPluginInterface.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>

namespace {

// The length field does not count its own 4 bytes, so it covers 16 fixed bytes, 4 per header word
// and the payload. That is where the 16 and the + 4 in the checks below come from.
constexpr size_t ChunkFixedPart = 20;  // length, type, 11 unread bytes, word count

int samplingFrequencyIndex(unsigned long rate)
{
    // The position in this table goes straight into the ADTS header, so the order must stay: 16000
    // gives 8. An unlisted rate gives 0, as 96000 does.
    static const unsigned long rates[] = {96000, 88200, 64000, 48000, 44100, 32000,
                                          24000, 22050, 16000, 12000, 11025, 8000};
    for (int i = 0; i < int(sizeof rates / sizeof rates[0]); ++i)
        if (rates[i] == rate)
            return i;
    return 0;
}

// Set for the length of one conversion, so that a nested call fails at once.
class BusyFlag {
public:
    // exchange returns the old value, so only the caller that turned false into true holds the
    // flag.
    explicit BusyFlag(std::atomic<bool>& used) : m_used(used), m_taken(!used.exchange(true)) {}
    ~BusyFlag()
    {
        // A refused caller must not clear the flag, which still belongs to the running conversion.
        if (m_taken)
            m_used = false;
    }
    bool taken() const { return m_taken; }

private:
    std::atomic<bool>& m_used;
    bool m_taken;
};

std::atomic<bool> videoUsed{false};
std::atomic<bool> audioUsed{false};

// One audio chunk at the start of a payload, checked against its bounds.
struct AudioChunk {
    size_t payloadOffset = 0;
    size_t payloadLength = 0;
    int sampleRate = 0;
    int channels = 0;
};

// Fills chunk from the first chunk in data. Rate and channels are stored before the length check,
// so chunk may be used only when this returns true.
bool readAudioChunk(const unsigned char* data, size_t length, AudioChunk& chunk)
{
    // 22 bytes make data[19] and data[21] readable.
    if (length < ChunkFixedPart + 2)
        return false;
    const size_t index = data[21];
    // Byte 21 shifts the fields after it by two bytes per unit: with 1, the rate is at 24 to 26
    // and the channel count at 27. The channel byte is the last one read, so checking its offset
    // covers the rate too.
    const size_t channelOffset = 25 + 2 * index;
    if (channelOffset >= length)
        return false;
    const unsigned char* rate = data + 22 + 2 * index;
    // Three bytes, high byte first: 00 3E 80 gives 16000.
    chunk.sampleRate = int(uint32_t(rate[0]) << 16 | uint32_t(rate[1]) << 8 | rate[2]);
    chunk.channels = data[channelOffset];
    const uint64_t chunkLength = readBigEndian32(data);
    const uint64_t words = data[19];
    // The first test keeps the payload subtraction from wrapping, the second keeps the payload
    // inside the input. With 2 words and a length of 124, the payload starts at 28 and has 100
    // bytes, ending at 128, which is 124 + 4.
    if (chunkLength < 16 + 4 * words || chunkLength + 4 > length)
        return false;
    chunk.payloadOffset = ChunkFixedPart + 4 * words;
    chunk.payloadLength = size_t(chunkLength - 16 - 4 * words);
    return true;
}

}

int rubo_conv_to_standard(const unsigned char* source, int length, unsigned char* destination, int capacity,
                          TRuboVideoType& kind)
{
    if (!source || !destination || length <= 0 || capacity <= 0)
        return 0;
    size_t remaining = size_t(length);
    size_t written = 0;
    const size_t room = size_t(capacity);
    const unsigned char* chunk = source;
    while (remaining > 0) {
        // The type is taken before the header is checked, so a cut-off last chunk still sets kind
        // if 8 of its bytes are there. With fewer, the previous kind stands.
        if (remaining >= 8) {
            if (std::memcmp(chunk + 4, "jpeg", 4) == 0)
                kind = RuboVideoJpeg;
            else if (std::memcmp(chunk + 4, "mp4v", 4) == 0)
                kind = RuboVideoMp4v;
            else
                kind = RuboVideoOther;
        }
        if (remaining < ChunkFixedPart)
            break;
        const uint64_t words = chunk[19];
        const uint64_t chunkLength = readBigEndian32(chunk);
        const uint64_t headerBytes = ChunkFixedPart + 4 * words;
        // Without the second test the unsigned subtraction below could wrap to a huge payload
        // length.
        if (headerBytes > remaining || chunkLength < 16 + 4 * words)
            break;
        const uint64_t payloadLength = chunkLength - 16 - 4 * words;
        const uint64_t present = remaining - headerBytes;
        // Limited by what the chunk declares, what the input still holds and what the destination
        // can take.
        const size_t copy = size_t(std::min<uint64_t>({payloadLength, present, room - written}));
        std::memcpy(destination + written, chunk + headerBytes, copy);
        written += copy;
        // Past this point the whole chunk was present, so chunkLength + 4 is at most remaining and
        // the subtraction below cannot wrap.
        if (present < payloadLength || written == room)
            break;
        chunk += chunkLength + 4;
        remaining -= size_t(chunkLength + 4);
    }
    return int(written);
}

void addADTSHeader(unsigned char* header, unsigned long dataLength, unsigned long channels, unsigned long sampleRate)
{
    const unsigned frequencyIndex = unsigned(samplingFrequencyIndex(sampleRate));
    // The field has three bits; counts outside 1 to 7 are written as 0.
    const unsigned channelConfiguration = (channels >= 1 && channels <= 7) ? unsigned(channels) : 0;
    // The length includes the 7 header bytes and has 13 bits. Larger values would lose their high
    // bits, so the callers here refuse frames above 0x1FFF.
    const unsigned frameLength = unsigned((dataLength + 7) & 0x1FFF);
    const unsigned fullness = 0x7FF;
    const unsigned profile = 1;  // AAC LC
    header[0] = 0xFF;
    header[1] = 0xF1;  // syncword low bits, ID 0, layer 0, no CRC
    // Fields cross byte borders from here on. For 100 data bytes, 2 channels and 16000 Hz the
    // frame length is 107, and bytes 2 to 6 become 60 80 0D 7F FC.
    header[2] = static_cast<unsigned char>(profile << 6 | frequencyIndex << 2 | (channelConfiguration >> 2 & 1));
    header[3] = static_cast<unsigned char>((channelConfiguration & 3) << 6 | (frameLength >> 11 & 3));
    header[4] = static_cast<unsigned char>(frameLength >> 3 & 0xFF);
    header[5] = static_cast<unsigned char>((frameLength & 7) << 5 | (fullness >> 6 & 0x1F));
    header[6] = static_cast<unsigned char>((fullness & 0x3F) << 2);
}

char* ruboVideoToStandard(const char* data, int length, int* outLength, unsigned* outCodecId)
{
    if (!data || !outLength || !outCodecId || length <= 0 || length > Rubo::MaxVideoInput)
        return nullptr;
    BusyFlag busy(videoUsed);
    if (!busy.taken())
        return nullptr;
    // Zero-filled, so whatever follows the joined payload is zero.
    unsigned char* output = new (std::nothrow) unsigned char[Rubo::MaxVideoInput]();
    if (!output)
        return nullptr;
    TRuboVideoType kind = RuboVideoOther;
    *outLength =
        rubo_conv_to_standard(reinterpret_cast<const unsigned char*>(data), length, output, Rubo::MaxVideoInput, kind);
    // The last chunk that showed a type decides the id for the whole joined payload.
    switch (kind) {
    case RuboVideoJpeg:
        *outCodecId = CodecId::RuboJpeg;
        break;
    case RuboVideoMp4v:
        *outCodecId = CodecId::ZMP4;
        break;
    case RuboVideoOther:
        *outCodecId = CodecId::Z264;
        break;
    }
    // Input without a complete chunk header still yields an array, with outLength 0.
    return reinterpret_cast<char*>(output);
}

char* ruboAudioToStandard(const char* data, int length, int* outLength, unsigned* codecId, int* channels,
                          int* sampleRate)
{
    if (!data || !outLength || !codecId || length <= 0)
        return nullptr;
    BusyFlag busy(audioUsed);
    if (!busy.taken())
        return nullptr;
    // Zero tells the caller that rate and channels are unknown, as for unframed data that is
    // merely copied.
    if (channels)
        *channels = 0;
    if (sampleRate)
        *sampleRate = 0;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(data);
    const size_t size = size_t(length);

    unsigned chunkCodec = 0;
    if (size >= 8) {
        if (std::memcmp(bytes + 4, "7221", 4) == 0)
            chunkCodec = CodecId::G7221;
        else if (std::memcmp(bytes + 4, "729A", 4) == 0)
            chunkCodec = CodecId::F729;
        else if (std::memcmp(bytes + 4, "aac ", 4) == 0)
            chunkCodec = CodecId::AAC;
    }

    if (chunkCodec == 0) {
        // codecId is input as well as output: the caller's FAAC means bare AAC, and it becomes AAC
        // once the header is in place.
        if (*codecId == CodecId::FAAC) {
            // Bare AAC: drop the 4-byte prefix, put an ADTS header in front.
            const size_t dataLength = size > 4 ? size - 4 : 0;
            unsigned char* output = (dataLength > 0 && dataLength + Rubo::AdtsHeaderSize <= 0x1FFF)
                ? new (std::nothrow) unsigned char[dataLength + Rubo::AdtsHeaderSize]()
                : nullptr;
            if (!output) {
                *outLength = 0;
                return nullptr;
            }
            addADTSHeader(output, dataLength, Rubo::BareAacChannels, Rubo::BareAacSampleRate);
            std::memcpy(output + Rubo::AdtsHeaderSize, bytes + 4, dataLength);
            *outLength = int(dataLength + Rubo::AdtsHeaderSize);
            *codecId = CodecId::AAC;
            if (channels)
                *channels = int(Rubo::BareAacChannels);
            if (sampleRate)
                *sampleRate = int(Rubo::BareAacSampleRate);
            return reinterpret_cast<char*>(output);
        }
        // Copied even though nothing changes, so the caller frees the result the same way in every
        // case. codecId keeps the caller's value.
        unsigned char* output = new (std::nothrow) unsigned char[size]();
        if (!output) {
            *outLength = 0;
            return nullptr;
        }
        std::memcpy(output, bytes, size);
        *outLength = length;
        return reinterpret_cast<char*>(output);
    }

    AudioChunk chunk;
    unsigned char* output = nullptr;
    size_t outputLength = 0;
    if (readAudioChunk(bytes, size, chunk)) {
        if (sampleRate)
            *sampleRate = chunk.sampleRate;
        if (channels)
            *channels = chunk.channels;
        if (chunkCodec == CodecId::AAC) {
            // The first 4 payload bytes are not AAC data.
            if (chunk.payloadLength >= 4 && chunk.payloadLength - 4 + Rubo::AdtsHeaderSize <= 0x1FFF) {
                // Sizes outside the limits above leave output null and end in the failure branch
                // below, with rate and channels already reported.
                const size_t dataLength = chunk.payloadLength - 4;
                outputLength = dataLength + Rubo::AdtsHeaderSize;
                output = new (std::nothrow) unsigned char[outputLength]();
                if (output) {
                    addADTSHeader(output, dataLength, unsigned(chunk.channels), unsigned(chunk.sampleRate));
                    std::memcpy(output + Rubo::AdtsHeaderSize, bytes + chunk.payloadOffset + 4, dataLength);
                }
            }
        } else {
            outputLength = chunk.payloadLength;
            // The extra byte stays zero behind the payload and is not counted, so an empty payload
            // succeeds with outLength 0.
            output = new (std::nothrow) unsigned char[outputLength + 1]();
            if (output)
                std::memcpy(output, bytes + chunk.payloadOffset, outputLength);
        }
    }
    // A refused chunk, an unsuitable AAC size and a failed allocation all end here.
    if (!output) {
        *outLength = 0;
        *codecId = unsigned(-1);
        return nullptr;
    }
    *outLength = int(outputLength);
    *codecId = chunkCodec;
    return reinterpret_cast<char*>(output);
}
