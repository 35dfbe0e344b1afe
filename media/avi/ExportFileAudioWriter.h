#pragma once
// The audio player's way into the running export file: each decoded block
// goes to m_pAviFile's audio writer under the export-file lock (nothing is
// written while no export file is open), its channels put in the file's
// order on the way and, when the sound changes format in the middle of a
// file, converted to the file's format. One caller thread, the audio
// player's.

#include "media/audio/AudioExportWriter.h"
#include "media/avi/PcmFormatConverter.h"

#include <vector>

class ExportFileAudioWriter : public AudioExportWriter {
public:
    int addAudioFrame(const void* samples, int length, long long timeStamp, uint16_t channels, uint32_t sampleRate,
                      uint16_t bitsPerSample) override;
    long long lastPictureStamp() const override;

private:
    std::vector<uint8_t> m_waveOrder;  // a reordered block; grows only
    PcmFormatConverter m_toFileFormat;
};
