#pragma once
// Brings blocks of PCM sound of one format into another: sample size,
// channel count and sample rate. An export file holds one sound format; a
// recorder whose sound changes format in the middle of an export keeps its
// sound in the file this way. The rate is changed by linear interpolation
// that runs on from block to block, so a stream of blocks joins up without
// clicks. One caller thread.

#include <cstddef>
#include <cstdint>
#include <vector>

struct PcmFormat {
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bitsPerSample = 0;  // 8 (unsigned), 16, 24 or 32 (signed)

    bool operator==(const PcmFormat&) const = default;
    bool convertible() const
    {
        return channels > 0 && sampleRate > 0
            && (bitsPerSample == 8 || bitsPerSample == 16 || bitsPerSample == 24 || bitsPerSample == 32);
    }
};

class PcmFormatConverter {
public:
    // Converts `length` bytes of interleaved samples of `from` into `to`
    // (whole sample frames only; a partial last frame is dropped). The
    // result stays valid until the next call; it is empty when either
    // format is not convertible, and may be empty for a short block that
    // only moves the interpolation on.
    const std::vector<uint8_t>& convert(const void* samples, size_t length, PcmFormat from, PcmFormat to);
    // Whether the last block converted was of these formats, so the next
    // one joins up with it.
    bool continues(PcmFormat from, PcmFormat to) const { return m_primed && from == m_from && to == m_to; }

private:
    void mixFrames(const uint8_t* in, size_t frames);
    void resample();
    void encode();

    PcmFormat m_from;
    PcmFormat m_to;
    bool m_primed = false;
    double m_position = 1;       // of the next output frame, in input frames after the previous one
    std::vector<float> m_prev;   // the previous block's last frame, in the output's channels
    std::vector<float> m_mixed;  // this block in the output's channels, the previous frame first
    std::vector<float> m_resampled;
    std::vector<uint8_t> m_out;
};
