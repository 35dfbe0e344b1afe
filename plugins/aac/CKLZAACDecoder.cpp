#include "plugins/aac/CKLZAACDecoder.h"

#include <neaacdec.h>

#include <cstdio>

namespace {
constexpr uint16_t OutputBits = 16;

// FAAD2 mixes a mono stream up to two equal channels when it is built with
// parametric stereo; fold such output back to the stream's one channel.
void foldToMono(int16_t* samples, unsigned long frames)
{
    for (unsigned long i = 0; i < frames; ++i)
        samples[i] = samples[2 * i];
}
}

CKLZAACDecoder::~CKLZAACDecoder()
{
    closeDecoder();
    m_initialised = false;
}

int CKLZAACDecoder::openDecoder() noexcept
{
    closeDecoder();
    NeAACDecHandle handle = NeAACDecOpen();
    if (!handle)
        return NoDecoder;
    NeAACDecConfigurationPtr config = NeAACDecGetCurrentConfiguration(handle);
    if (!config) {
        NeAACDecClose(handle);
        return NoDecoder;
    }
    config->outputFormat = FAAD_FMT_16BIT;
    config->downMatrix = 0;
    config->dontUpSampleImplicitSBR = 1;  // keep the stream's own rate
    if (NeAACDecSetConfiguration(handle, config) == 0) {
        NeAACDecClose(handle);
        return NoDecoder;
    }
    m_decoder = handle;
    m_streamStarted = false;
    return 0;
}

void CKLZAACDecoder::closeDecoder() noexcept
{
    if (m_decoder)
        NeAACDecClose(static_cast<NeAACDecHandle>(m_decoder));
    m_decoder = nullptr;
    m_streamStarted = false;
}

bool CKLZAACDecoder::InitIntelAACDecoder(unsigned long channels, unsigned long sampleRate, unsigned long bitsPerSample,
                                         unsigned long /*bitrate*/) noexcept
{
    closeDecoder();
    // Kept for the getters even when the decoder cannot be made; the stream's
    // real parameters come from each ADTS header.
    m_channels = channels;
    m_sampleRate = sampleRate;
    m_bitsPerSample = bitsPerSample;
    const int status = openDecoder();
    if (status != 0) {
        fprintf(stderr, "InitIntelAACDecoder failed: %d\n", status);
        return false;
    }
    return true;
}

void CKLZAACDecoder::reset() noexcept
{
    if (!m_initialised)
        return;
    // A fresh decoder: the next frame starts a new stream, whatever state a
    // damaged frame left behind. decode reports a decoder that cannot be made.
    openDecoder();
    m_soundInterrupted = true;
}

int CKLZAACDecoder::init(unsigned channels, unsigned sampleRate, unsigned bitsPerSample) noexcept
{
    if (m_initialised)
        return 0;
    if (!InitIntelAACDecoder(channels, sampleRate, bitsPerSample, 2400))
        return -1;
    m_initialised = true;
    return 0;
}

int CKLZAACDecoder::startStream(unsigned char* frame, const AdtsFrame& adts, bool soundGoesOn) noexcept
{
    auto* handle = static_cast<NeAACDecHandle>(m_decoder);
    unsigned long rate = 0;
    unsigned char channels = 0;
    if (NeAACDecInit(handle, frame, static_cast<unsigned long>(adts.frameLength), &rate, &channels) < 0) {
        // FAAD2 keeps what a refused start allocated until the handle is
        // closed, and a second start on the same handle would leak it: the
        // next frame gets a fresh decoder.
        openDecoder();
        m_soundInterrupted = true;
        return StreamInitFailed;
    }
    // FAAD2 holds back the first frame of a stream, as a fresh start's
    // priming. Where the stream takes up sound that a reset or a refused
    // frame cut off, or carries on in new settings, that frame is sound the
    // listener is waiting for: it is given out at once.
    if (m_soundInterrupted || soundGoesOn)
        NeAACDecPostSeekReset(handle, 1);
    m_streamSettings = adts;
    m_streamStarted = true;
    return 0;
}

int CKLZAACDecoder::DecodeFrame(unsigned char* input, unsigned inputLength, unsigned char* output,
                                unsigned outputCapacity, Produced& produced) noexcept
{
    if (!m_initialised)
        return NotInitialised;
    int status = 0;
    AdtsFrame adts;
    if (!m_decoder)
        status = NoDecoder;
    else if (!output || outputCapacity == 0)
        status = NoBuffers;
    else if (!adts.parse(input, inputLength))
        status = NoAdtsFrame;
    // FAAD2 keeps the settings its stream started with and refuses (or
    // garbles) frames coded otherwise: a change of the recorder's sound
    // settings starts a fresh decoder on the new ones.
    const bool settingsChanged = status == 0 && m_streamStarted && !adts.sameSettingsAs(m_streamSettings);
    if (settingsChanged)
        status = openDecoder();
    if (status == 0 && !m_streamStarted)
        status = startStream(input, adts, settingsChanged);
    if (status != 0) {
        fprintf(stderr, "CKLZAACDecoder::decode failed: %d\n", status);
        return status;
    }
    // Only the first frame of the payload is handed over; the rest is dropped.
    const auto frameLength = static_cast<unsigned long>(adts.frameLength);
    auto* handle = static_cast<NeAACDecHandle>(m_decoder);
    NeAACDecFrameInfo info{};
    void* samples = output;
    NeAACDecDecode2(handle, &info, input, frameLength, &samples, outputCapacity);
    if (info.error != 0) {
        status = DecoderError - int(info.error);
        fprintf(stderr, "CKLZAACDecoder::decode failed: %d\n", status);
        return status;
    }
    unsigned long totalSamples = info.samples;
    unsigned channels = info.channels;
    if (adts.channelConfig == 1 && channels == 2 && info.ps == 0) {
        foldToMono(reinterpret_cast<int16_t*>(output), totalSamples / 2);
        totalSamples /= 2;
        channels = 1;
    }
    produced.bytes = uint32_t(totalSamples * (OutputBits / 8));
    produced.sampleRate = uint32_t(info.samplerate);
    produced.channels = uint16_t(channels);
    return int(produced.bytes);
}

int CKLZAACDecoder::decode(MediaFrameData* frame) noexcept
{
    if (!frame)
        return m_initialised ? NoBuffers : NotInitialised;
    Produced produced;
    const int result =
        DecodeFrame(frame->payload, frame->header.payloadLength, frame->output, frame->outputLength, produced);
    if (result < 0)
        return result;
    frame->outputLength = produced.bytes;
    frame->outputSampleRate = produced.sampleRate;
    frame->outputBitsPerSample = OutputBits;
    frame->outputChannels = produced.channels;
    frame->outputFormat = MediaOutputFormat::PCM;
    return 0;
}

int CKLZAACDecoder::encode(MediaFrameData* /*frame*/) noexcept { return -1; }
