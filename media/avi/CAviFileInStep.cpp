// Keeping an export file's pictures and sound in step: empty video frames
// where the pictures' stamps run ahead of the file, a picture left out where
// the file runs ahead of them, silence where the sound stopped for a while,
// and the two streams' lengths made even.
#include "media/avi/CAviFile.h"

#include "media/avi/AviResult.h"

#include <algorithm>
#include <cstdlib>

int CAviFile::AddNULLFrame(int count, uint chunkId)
{
    int added = 0;
    for (; added < count; ++added) {
        if (m_chunks.write(chunkId, 0, nullptr, 0) == AviResult::DiskFull)
            break;
    }
    return added;
}

int CAviFile::AddShiftVideoFrame(int count)
{
    const int burst = int((int64_t(m_height) - 1) / 240 * 3 + 3);
    int added = 0;
    for (int left = count; left > 0; left -= burst)
        added += AddNULLFrame(std::min(left, burst), AviChunkWriter::VideoChunk);
    return added;
}

long long CAviFile::GetVideoLengthMS() const
{
    return m_fps > 0 ? (long long)(m_chunks.videoChunks() * 1000 / uint64_t(m_fps)) : 0;
}

long long CAviFile::GetAudioLengthMS() const
{
    const uint32_t align = blockAlign();
    if (!align || !m_sampleRate)
        return 0;
    return (long long)(m_chunks.audioBytes() / align * 1000 / m_sampleRate);
}

void CAviFile::syncAudioAndVideo()
{
    if (m_fps <= 0)
        return;
    const uint64_t roomBytes = roomBeforeLimit();
    const int64_t video = GetVideoLengthMS();
    const int64_t audio = GetAudioLengthMS();
    if (video < audio) {
        const int64_t frames = std::min<int64_t>((audio - video) * m_fps / 1000,
                                                 int64_t(std::min<uint64_t>(roomBytes / ChunkCostBytes, INT32_MAX)));
        AddNULLFrame(int(frames), AviChunkWriter::VideoChunk);
    } else if (audio < video && m_withAudio && m_audioFormatTaken) {
        addSilence(video - audio, roomBytes);
    }
}

void CAviFile::addSilence(int64_t ms, uint64_t roomBytes)
{
    const uint64_t align = blockAlign();
    if (!align || ms <= 0)
        return;
    // Whole sample frames only, or the channels of the rest of the file swap.
    uint64_t left = uint64_t(ms) * m_sampleRate / 1000 * align;
    const uint32_t chunk = uint32_t(SilenceChunkBytes / align * align);
    // Unsigned 8-bit samples are silent at their middle value.
    const uint8_t level = m_bitsPerSample == 8 ? 0x80 : 0;
    if (m_silence.size() != SilenceChunkBytes || m_silence.front() != level)
        m_silence.assign(SilenceChunkBytes, level);
    while (left > 0 && roomBytes > ChunkCostBytes) {
        const uint64_t fits = (roomBytes - ChunkCostBytes) / align * align;
        const uint32_t n = uint32_t(std::min<uint64_t>({left, chunk, fits}));
        if (n == 0 || m_chunks.write(AviChunkWriter::AudioChunk, 0, m_silence.data(), n) == AviResult::DiskFull)
            break;
        left -= n;
        roomBytes -= n + ChunkCostBytes;
    }
}

// A block whose time stamp lies later than where the file's sound has got
// to (the sound stopped for a while and came back) starts after silence up to its place among the pictures: the time
// of the last picture in the file plus the block's distance from it. Only
// a block near that picture in recorded time is placed so: a stamp far from
// it says nothing about where the block belongs.
void CAviFile::fillSoundGap(int64_t blockStamp)
{
    const int64_t picture = m_lastWrittenStamp;
    if (m_fps <= 0 || blockStamp == 0 || picture == 0)
        return;
    const int64_t fromPicture = blockStamp - picture;
    if (std::llabs(fromPicture) > m_gapFrames * 1000 / m_fps)
        return;
    const int64_t place = int64_t(m_lastWrittenChunk) * 1000 / m_fps + fromPicture;
    const int64_t behind = place - GetAudioLengthMS();
    if (behind > SoundBehindLimitMs)
        addSilence(behind, roomBeforeLimit());
}

// The file keeps its pictures at its own rate, in step with their stamps:
// where the stamps run ahead of the file, empty video frames repeat the
// last picture; where the file runs ahead of them by more than a picture
// (a camera that sends more pictures a second than the file's rate), this
// one is left out (false).
bool CAviFile::syncVideoToStamp(int64_t s)
{
    const int64_t gapMs = m_gapFrames * 1000 / m_fps;
    if (m_hasPicture && std::llabs(s - m_lastVideoStamp) > gapMs) {
        if (m_chunks.videoChunks() > 0)
            AddShiftVideoFrame(m_fps * 3 / 2);
        syncAudioAndVideo();
        m_hasSyncReference = false;
    } else if (m_hasSyncReference) {
        const int64_t sinceReference = std::llabs(s - m_syncStamp);
        const int64_t expected = int64_t(m_fps) * sinceReference / 1000;
        const int64_t have = int64_t(m_chunks.videoChunks() - m_syncVideoChunks);
        if (expected > have)
            AddNULLFrame(int(std::min<int64_t>(expected - have, INT32_MAX)), AviChunkWriter::VideoChunk);
        // This picture's place in the file lies more than a picture after
        // its stamp.
        return (have - 1) * 1000 <= int64_t(m_fps) * sinceReference;
    }
    m_syncStamp = s;
    m_syncVideoChunks = m_chunks.videoChunks();
    m_hasSyncReference = true;
    return true;
}
