#pragma once
// A frame record for the audio tests that points at its own payload bytes,
// as a stream's record does before the player copies it into its ring.

#include "media/frame/MediaFrameData.h"

#include <QByteArray>

struct AudioTestRecord {
    QByteArray payload;
    MediaFrameData frame{};

    AudioTestRecord(const QByteArray& bytes, uint32_t codec, uint32_t rate, uint16_t bits, uint16_t channels,
                    long long stamp = 0)
        : payload(bytes)
    {
        frame.payload = reinterpret_cast<unsigned char*>(payload.data());
        frame.header.payloadLength = uint32_t(payload.size());
        frame.codecId = codec;
        frame.sampleRate = rate;
        frame.bitsPerSample = bits;
        frame.channels = channels;
        frame.header.timeStamp = stamp;
    }
    AudioTestRecord(const AudioTestRecord& other)
        : AudioTestRecord(other.payload, other.frame.codecId, other.frame.sampleRate, other.frame.bitsPerSample,
                          other.frame.channels, other.frame.header.timeStamp)
    {
    }
    AudioTestRecord& operator=(const AudioTestRecord&) = delete;
};
