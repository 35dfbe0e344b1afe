#pragma once
// The header record at the start of an export file: RIFF, the header list
// with the main header, the video stream (Motion-JPEG) and, with audio, a
// PCM stream; 212 bytes without audio, 316 with. All fields little-endian.

#include <cstdint>
#include <vector>

class AviHeaderRecord {
public:
    static constexpr uint32_t VideoOnlySize = 212;
    static constexpr uint32_t WithAudioSize = 316;
    static constexpr uint32_t DataListOffset = 2048;    // "LIST" of the data
    static constexpr uint32_t DataSizeOffset = 2052;    // its size field
    static constexpr uint32_t FirstChunkOffset = 2060;  // after "movi"
    static constexpr uint32_t InfoListSize = 48;
    static constexpr uint32_t MainHeaderFlags = 0x00010010;
    static constexpr uint32_t BytesPerSecondAtCreation = 6144000;
    static constexpr uint32_t BufferSizeAtCreation = 307200;
    static constexpr uint32_t UnknownCount = 0xFFFFFFFFu;
    static constexpr uint32_t RiffSizeAtCreation = 0x3FFFFFFF;

    struct Final {
        uint32_t width;
        uint32_t height;
        uint32_t riffSize;
        uint32_t totalFrames;
        uint32_t microsecondsPerFrame;
        uint32_t largestChunk;
        uint32_t videoLength;
        uint32_t audioLength;
    };

    explicit AviHeaderRecord(bool withAudio, uint32_t width = 0, uint32_t height = 0);

    bool withAudio() const { return m_withAudio; }
    const uint8_t* data() const { return m_bytes.data(); }
    uint32_t size() const { return uint32_t(m_bytes.size()); }

    // Rewrites the audio stream fields for a new PCM format (nothing in a
    // video-only record).
    void setAudioFormat(uint16_t channels, uint32_t sampleRate, uint16_t bitsPerSample);
    // The fields written when the file is finished.
    void finish(const Final& values);

    // The information list and the JUNK chunk that follow the record, up to
    // the data list at 2048, and the data list head.
    std::vector<uint8_t> trailer() const;

private:
    void put16(uint32_t offset, uint16_t value);
    void put32(uint32_t offset, uint32_t value);
    void putTag(uint32_t offset, const char (&tag)[5]);
    void buildVideo(uint32_t width, uint32_t height);
    void buildAudio();

    bool m_withAudio;
    std::vector<uint8_t> m_bytes;
};
