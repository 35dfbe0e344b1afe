#pragma once
// The audio player's output on PortAudio: one blocking stream on the default
// output device alone, with the device's high default latency and clipping
// off. No input device is opened: an input that is never read overruns and
// can disturb the output.

#include "media/audio/AudioOutputDevice.h"

class PortAudioOutput : public AudioOutputDevice {
public:
    PortAudioOutput() = default;
    ~PortAudioOutput() override;
    PortAudioOutput(const PortAudioOutput&) = delete;
    PortAudioOutput& operator=(const PortAudioOutput&) = delete;

    int initialise() override;
    bool initialised() const override { return m_initialised; }
    void terminate() override;
    int open(int bits, int sampleRate, int channels, unsigned long framesPerWrite) override;
    bool isOpen() const override { return m_stream != nullptr; }
    int write(const void* samples, unsigned long frames) override;
    void close() override;

private:
    bool m_initialised = false;
    void* m_stream = nullptr;  // PaStream
};
