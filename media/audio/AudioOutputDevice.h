#pragma once
// The sound output the audio player writes its samples to: one blocking
// output stream on the default output device. PortAudioOutput is the
// program's; tests put a recording device in its place.

class AudioOutputDevice {
public:
    virtual ~AudioOutputDevice() = default;

    // Prepares the sound library; 0 or the library's error code.
    virtual int initialise() = 0;
    virtual bool initialised() const = 0;
    // Releases the sound library (closing any open stream first).
    virtual void terminate() = 0;

    // Opens and starts an output stream of signed 16-bit samples (bits 16)
    // or unsigned 8-bit samples (bits 8), written framesPerWrite frames at a
    // time; 0 or the library's error code (a missing device is an error).
    virtual int open(int bits, int sampleRate, int channels, unsigned long framesPerWrite) = 0;
    virtual bool isOpen() const = 0;
    // Writes frames of interleaved samples, blocking; 0 (an underflow counts
    // as success) or the library's error code.
    virtual int write(const void* samples, unsigned long frames) = 0;
    // Stops and closes the stream when one is open; failures are logged.
    virtual void close() = 0;
};
