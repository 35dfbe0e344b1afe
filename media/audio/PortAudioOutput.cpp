/*
 * Plays samples through PortAudio on the default output device. initialise has to succeed before
 * open, and open first closes a running stream; write then passes samples to the stream until
 * close. Errors come back as PortAudio codes, with 0 for success.
 */
#include "media/audio/PortAudioOutput.h"

#include "core/DebugLog.h"

#include <portaudio.h>

PortAudioOutput::~PortAudioOutput() { terminate(); }

int PortAudioOutput::initialise()
{
    if (m_initialised)
        return 0;
    const PaError error = Pa_Initialize();
    m_initialised = error == paNoError;
    return error;
}

void PortAudioOutput::terminate()
{
    // The stream is closed while the library is still initialised. Pa_Terminate must match a
    // successful Pa_Initialize, hence the flag.
    close();
    if (m_initialised)
        Pa_Terminate();
    m_initialised = false;
}

int PortAudioOutput::open(int bits, int sampleRate, int channels, unsigned long framesPerWrite)
{
    close();
    if (!m_initialised)
        return paNotInitialized;
    PaStreamParameters output{};
    output.device = Pa_GetDefaultOutputDevice();
    if (output.device == paNoDevice)
        return paInvalidDevice;
    const PaDeviceInfo* info = Pa_GetDeviceInfo(output.device);
    if (!info)
        return paInvalidDevice;
    output.channelCount = channels;
    output.sampleFormat = bits == 8 ? paUInt8 : paInt16;
    output.suggestedLatency = info->defaultHighOutputLatency;
    PaStream* stream = nullptr;
    // A null callback makes the stream a blocking one, which Pa_WriteStream requires.
    PaError error = Pa_OpenStream(&stream, nullptr, &output, sampleRate, framesPerWrite, paClipOff, nullptr, nullptr);
    if (error != paNoError)
        return error;
    error = Pa_StartStream(stream);
    if (error != paNoError) {
        // m_stream takes a started stream alone, so close would not find this one; it is released
        // here.
        Pa_CloseStream(stream);
        return error;
    }
    m_stream = stream;
    return 0;
}

int PortAudioOutput::write(const void* samples, unsigned long frames)
{
    if (!m_stream)
        return paBadStreamPtr;
    const PaError error = Pa_WriteStream(static_cast<PaStream*>(m_stream), samples, frames);
    // An underflow reports a gap before these samples, which were still accepted, so it is no
    // failure.
    return error == paOutputUnderflowed ? paNoError : error;
}

void PortAudioOutput::close()
{
    if (!m_stream)
        return;
    auto* stream = static_cast<PaStream*>(m_stream);
    m_stream = nullptr;
    PaError error = Pa_StopStream(stream);
    if (error != paNoError)
        DebugOutput("Error number: %d Error message: %s\n", error, Pa_GetErrorText(error));
    error = Pa_CloseStream(stream);
    if (error != paNoError)
        DebugOutput("Error number: %d Error message: %s\n", error, Pa_GetErrorText(error));
}
