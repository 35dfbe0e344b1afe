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
    // The time (ms) of the last picture in the running export file: 0 when
    // it has none yet (or its pictures carry no time), -1 when no file is
    // open or the writer does not know.
    virtual long long lastPictureStamp() const { return -1; }
};
