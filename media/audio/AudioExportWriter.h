#pragma once
// Where the audio player puts decoded samples while an AVI export runs: the
// export file's audio writer, reached under the export file's lock. The
// playback side hands one to the audio player; tests use a fake.

#include <cstdint>

class AudioExportWriter {
public:
    virtual ~AudioExportWriter() = default;
    // Adds one block of PCM samples to the running export file; the player
    // does not examine the result.
    virtual int addAudioFrame(const void* samples, int length, long long timeStamp, uint16_t channels,
                              uint32_t sampleRate, uint16_t bitsPerSample) = 0;
};
