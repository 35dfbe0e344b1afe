// A test plug-in filed under plain PCM (0x800): decode copies the payload
// into the output and reports the values given to init.

#include "media/decode/CodecPluginInterface.h"

#include <cstring>
#include <new>

namespace {
// Keeps no state between frames except the format from init, so reset has nothing to do and each
// frame decodes by itself, the first one included.
class PcmPassthrough : public QBaseAudioCodec {
public:
    explicit PcmPassthrough(int format) : m_format(format) {}
    void reset() noexcept override {}
    int init(unsigned channels, unsigned sampleRate, unsigned bitsPerSample) noexcept override
    {
        m_channels = channels;
        m_rate = sampleRate;
        m_bits = bitsPerSample;
        return 0;
    }
    int decode(MediaFrameData* frame) noexcept override
    {
        // outputLength comes in as the room in the output buffer and goes out as the bytes
        // written. A 320-byte payload needs at least 320 there; with 319 the frame is refused and
        // left unchanged.
        if (!frame || !frame->output || frame->header.payloadLength > frame->outputLength)
            return -1;
        std::memcpy(frame->output, frame->payload, frame->header.payloadLength);
        frame->outputLength = frame->header.payloadLength;
        frame->outputSampleRate = m_rate;
        frame->outputBitsPerSample = uint16_t(m_bits);
        frame->outputChannels = uint16_t(m_channels);
        frame->outputFormat = MediaOutputFormat::PCM;
        return 0;
    }
    int encode(MediaFrameData*) noexcept override { return -1; }
    int getChannel() noexcept override { return int(m_channels); }
    int getSampleRate() noexcept override { return int(m_rate); }
    int getBitPerSample() noexcept override { return int(m_bits); }
    int getCurrentFormat() noexcept override { return m_format; }

private:
    int m_format;
    unsigned m_channels = 0;
    unsigned m_rate = 0;
    unsigned m_bits = 0;
};
}

POMIX_PLUGIN_EXPORT int getType() { return CODEC_TYPE_AUDIO_DECODER; }
POMIX_PLUGIN_EXPORT int getSupportFormat() { return int(CodecId::PCM); }
POMIX_PLUGIN_EXPORT void* createCodec(int codecId)
{
    // The pointer is turned into the base class before it becomes void*, because destroyCodec
    // casts it back to that same type. When memory runs out the result is null, not an exception
    // crossing the plug-in boundary.
    return static_cast<QBaseAudioCodec*>(new (std::nothrow) PcmPassthrough(codecId));
}
POMIX_PLUGIN_EXPORT void destroyCodec(void* codec) { delete static_cast<QBaseAudioCodec*>(codec); }
