#pragma once
// The AAC audio codec object of libZAAC: decodes one ADTS frame per call
// into 16-bit interleaved PCM with FAAD2. The output fields of a frame record
// tell the rate, channels and bits of the samples actually produced. A frame
// whose header names another profile, sample rate or channel configuration
// than the stream so far starts the decoder afresh on its own settings.

#include "media/decode/CodecPluginInterface.h"
#include "plugins/aac/AdtsFrame.h"

#include <cstddef>
#include <cstdint>

class CKLZAACDecoder : public QBaseAudioCodec {
public:
    // Statuses of decode besides FAAD2's own (which come as DecoderError - code).
    static constexpr int NotInitialised = -1;
    static constexpr int NoAdtsFrame = -2;
    static constexpr int NoBuffers = -3;
    static constexpr int StreamInitFailed = -4;
    static constexpr int NoDecoder = -5;
    static constexpr int DecoderError = -100;

    explicit CKLZAACDecoder(int format) noexcept : m_currentFormat(format) {}
    ~CKLZAACDecoder() override;
    CKLZAACDecoder(const CKLZAACDecoder&) = delete;
    CKLZAACDecoder& operator=(const CKLZAACDecoder&) = delete;

    void reset() noexcept override;
    int init(unsigned channels, unsigned sampleRate, unsigned bitsPerSample) noexcept override;
    int decode(MediaFrameData* frame) noexcept override;
    int encode(MediaFrameData* frame) noexcept override;
    int getChannel() noexcept override { return int(m_channels); }
    int getSampleRate() noexcept override { return int(m_sampleRate); }
    int getBitPerSample() noexcept override { return int(m_bitsPerSample); }
    int getCurrentFormat() noexcept override { return m_currentFormat; }

private:
    struct Produced {
        uint32_t bytes = 0;
        uint32_t sampleRate = 0;
        uint16_t channels = 0;
    };

    bool InitIntelAACDecoder(unsigned long channels, unsigned long sampleRate, unsigned long bitsPerSample,
                             unsigned long bitrate) noexcept;
    int DecodeFrame(unsigned char* input, unsigned inputLength, unsigned char* output, unsigned outputCapacity,
                    Produced& produced) noexcept;
    // Starts the decoder's stream on the ADTS frame: 0, or StreamInitFailed
    // with a fresh decoder in place for the next frame. soundGoesOn: the
    // frame continues the sound of the stream before it.
    int startStream(unsigned char* frame, const AdtsFrame& adts, bool soundGoesOn) noexcept;
    // Opens and configures a FAAD2 decoder; 0 or a negative status.
    int openDecoder() noexcept;
    void closeDecoder() noexcept;

    bool m_initialised = false;
    unsigned long m_channels = 0;
    unsigned long m_sampleRate = 0;
    unsigned long m_bitsPerSample = 0;
    void* m_decoder = nullptr;     // FAAD2 handle
    bool m_streamStarted = false;  // FAAD2 took its stream parameters from a frame
    AdtsFrame m_streamSettings;    // the header of the frame the stream started on
    // A reset or a frame the decoder could not start on came since init: the
    // next stream's first frame yields its samples.
    bool m_soundInterrupted = false;
    int m_currentFormat = 0;
};
