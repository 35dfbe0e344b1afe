#include "media/avi/WaveChannelOrder.h"

#include <cstring>

namespace {

// For each WAVE position in turn, the decoder's channel that goes there.
// Decoder orders: 3.0 C L R; 4.0 C L R Cs; 5.0 C L R Ls Rs; 5.1 C L R Ls Rs
// LFE; 7.1 C L R Ls Rs Lb Rb LFE (the surrounds at the sides).
const int* waveSources(int channels)
{
    static constexpr int three[] = {1, 2, 0};
    static constexpr int four[] = {1, 2, 0, 3};
    static constexpr int five[] = {1, 2, 0, 3, 4};
    static constexpr int six[] = {1, 2, 0, 5, 3, 4};
    static constexpr int eight[] = {1, 2, 0, 7, 5, 6, 3, 4};
    switch (channels) {
    case 3:
        return three;
    case 4:
        return four;
    case 5:
        return five;
    case 6:
        return six;
    case 8:
        return eight;
    default:
        return nullptr;
    }
}

}

bool decoderOrderDiffersFromWave(int channels) { return waveSources(channels) != nullptr; }

void decoderToWaveOrder(const uint8_t* in, uint8_t* out, size_t length, int channels, int bytesPerSample)
{
    const int* sources = waveSources(channels);
    const size_t sampleBytes = size_t(bytesPerSample > 0 ? bytesPerSample : 0);
    const size_t frameBytes = size_t(channels > 0 ? channels : 0) * sampleBytes;
    size_t done = 0;
    if (sources && frameBytes > 0) {
        for (; done + frameBytes <= length; done += frameBytes)
            for (int c = 0; c < channels; ++c)
                memcpy(out + done + size_t(c) * sampleBytes, in + done + size_t(sources[c]) * sampleBytes, sampleBytes);
    }
    memcpy(out + done, in + done, length - done);
}
