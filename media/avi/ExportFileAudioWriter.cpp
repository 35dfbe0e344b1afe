#include "media/avi/ExportFileAudioWriter.h"

#include "media/avi/AviFileLock.h"

int ExportFileAudioWriter::addAudioFrame(const void* samples, int length, long long timeStamp, uint16_t channels,
                                         uint32_t sampleRate, uint16_t bitsPerSample)
{
    return addAudioToExportFile(samples, length, timeStamp, channels, sampleRate, bitsPerSample);
}

long long ExportFileAudioWriter::lastPictureStamp() const { return lastPictureStampInExportFile(); }
