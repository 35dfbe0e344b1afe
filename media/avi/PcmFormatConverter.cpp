#include "media/avi/PcmFormatConverter.h"

#include <algorithm>
#include <cmath>

namespace {

float readSample(const uint8_t* p, int bytes)
{
    switch (bytes) {
    case 1:
        return float(int(p[0]) - 128) / 128.0f;
    case 2:
        return float(int16_t(uint16_t(p[0] | p[1] << 8))) / 32768.0f;
    case 3:
        return float(int32_t(uint32_t(p[0] << 8 | p[1] << 16 | uint32_t(p[2]) << 24)) >> 8) / 8388608.0f;
    default:
        return float(double(int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24))
                     / 2147483648.0);
    }
}

void writeSample(uint8_t* p, int bytes, float value)
{
    const double v = std::clamp(double(value), -1.0, 1.0);
    switch (bytes) {
    case 1:
        p[0] = uint8_t(std::lround(std::min(v * 128.0 + 128.0, 255.0)));
        return;
    case 2: {
        const auto s = uint16_t(int16_t(std::lround(std::min(v * 32768.0, 32767.0))));
        p[0] = uint8_t(s);
        p[1] = uint8_t(s >> 8);
        return;
    }
    case 3: {
        const auto s = uint32_t(int32_t(std::lround(std::min(v * 8388608.0, 8388607.0))));
        p[0] = uint8_t(s);
        p[1] = uint8_t(s >> 8);
        p[2] = uint8_t(s >> 16);
        return;
    }
    default: {
        const auto s = uint32_t(int32_t(std::llround(std::min(v * 2147483648.0, 2147483647.0))));
        for (int i = 0; i < 4; ++i)
            p[i] = uint8_t(s >> (8 * i));
        return;
    }
    }
}

}  // namespace

const std::vector<uint8_t>& PcmFormatConverter::convert(const void* samples, size_t length, PcmFormat from,
                                                        PcmFormat to)
{
    m_out.clear();
    if (!samples || !from.convertible() || !to.convertible())
        return m_out;
    if (!continues(from, to)) {
        m_from = from;
        m_to = to;
        m_primed = false;
        // The first frame of a stream is its own previous one: start past it.
        m_position = 1;
    }
    const size_t frameBytes = size_t(from.channels) * (from.bitsPerSample / 8);
    const size_t frames = length / frameBytes;
    if (frames == 0)
        return m_out;
    mixFrames(static_cast<const uint8_t*>(samples), frames);
    resample();
    encode();
    return m_out;
}

// Into the output's channels: the same ones where the counts agree, the
// mean of all for one channel, one channel to all; otherwise the first
// channels go through and any further ones are silent.
void PcmFormatConverter::mixFrames(const uint8_t* in, size_t frames)
{
    const int bytes = m_from.bitsPerSample / 8;
    const size_t inChannels = m_from.channels;
    const size_t outChannels = m_to.channels;
    m_mixed.assign((frames + 1) * outChannels, 0.0f);
    float* out = m_mixed.data() + outChannels;
    for (size_t f = 0; f < frames; ++f, in += inChannels * size_t(bytes), out += outChannels) {
        if (outChannels == 1 && inChannels > 1) {
            float sum = 0;
            for (size_t c = 0; c < inChannels; ++c)
                sum += readSample(in + c * size_t(bytes), bytes);
            out[0] = sum / float(inChannels);
            continue;
        }
        for (size_t c = 0; c < outChannels; ++c) {
            if (inChannels == 1)
                out[c] = readSample(in, bytes);
            else if (c < inChannels)
                out[c] = readSample(in + c * size_t(bytes), bytes);
        }
    }
    // The frame before this block: the last of the previous one, or this
    // block's first when the stream starts here.
    if (!m_primed)
        m_prev.assign(m_mixed.begin() + std::ptrdiff_t(outChannels), m_mixed.begin() + std::ptrdiff_t(2 * outChannels));
    std::copy(m_prev.begin(), m_prev.end(), m_mixed.begin());
    m_prev.assign(m_mixed.end() - std::ptrdiff_t(outChannels), m_mixed.end());
    m_primed = true;
}

// Output frames at steps of the rate ratio over the frames of m_mixed,
// where frame 0 is the previous block's last.
void PcmFormatConverter::resample()
{
    const size_t channels = m_to.channels;
    const size_t last = m_mixed.size() / channels - 1;
    const double step = double(m_from.sampleRate) / double(m_to.sampleRate);
    m_resampled.clear();
    double position = m_position;
    for (; position <= double(last); position += step) {
        const auto at = size_t(position);
        const auto weight = float(position - double(at));
        const float* a = m_mixed.data() + at * channels;
        const float* b = at < last ? a + channels : a;
        for (size_t c = 0; c < channels; ++c)
            m_resampled.push_back(a[c] + (b[c] - a[c]) * weight);
    }
    m_position = position - double(last);
}

void PcmFormatConverter::encode()
{
    const int bytes = m_to.bitsPerSample / 8;
    m_out.resize(m_resampled.size() * size_t(bytes));
    uint8_t* p = m_out.data();
    for (float v : m_resampled) {
        writeSample(p, bytes, v);
        p += bytes;
    }
}
