/*
 * Puts a block's channels in file order when the two orders differ, then passes it to
 * addAudioToExportFile with m_toFileFormat, which is kept between calls.
 */
#include "media/avi/ExportFileAudioWriter.h"

#include "media/avi/AviFileLock.h"
#include "media/avi/WaveChannelOrder.h"

int ExportFileAudioWriter::addAudioFrame(const void* samples, int length, long long timeStamp, uint16_t channels,
                                         uint32_t sampleRate, uint16_t bitsPerSample)
{
    if (samples && length > 0 && bitsPerSample >= 8 && bitsPerSample % 8 == 0
        && decoderOrderDiffersFromWave(channels)) {
        // The buffer may stay larger than this block, so length, not size(), bounds the valid
        // bytes.
        if (m_waveOrder.size() < size_t(length))
            m_waveOrder.resize(size_t(length));
        decoderToWaveOrder(static_cast<const uint8_t*>(samples), m_waveOrder.data(), size_t(length), channels,
                           bitsPerSample / 8);
        samples = m_waveOrder.data();
    }
    return addAudioToExportFile(samples, length, timeStamp, channels, sampleRate, bitsPerSample, &m_toFileFormat);
}

long long ExportFileAudioWriter::lastPictureStamp() const { return lastPictureStampInExportFile(); }
