// The end of an export file: the sound or pictures that ended first made
// up, the index, and the header's final values.
#include "media/avi/CAviFile.h"

#include "core/DebugLog.h"
#include "media/avi/AviResult.h"
#include "media/file/FilePositionWrite.h"

#include <algorithm>
#include <unistd.h>

namespace {
// Used only when there is no frame rate and the stamps or chunks give none either.
constexpr uint32_t FallbackMicrosecondsPerFrame = 29970;
}

uint32_t CAviFile::microsecondsPerFrame() const
{
    // 25 fps gives 40000.
    if (m_fps > 0)
        return uint32_t(1000000 / m_fps);
    const uint64_t chunks = m_chunks.videoChunks();
    // The average over the stamps: 10000 ms over 250 chunks is also 40000. The result is capped to
    // fit the 32-bit field.
    if (m_lastStamp > m_firstStamp && chunks > 0)
        return uint32_t(std::min<uint64_t>(uint64_t(m_lastStamp - m_firstStamp) * 1000 / chunks, UINT32_MAX));
    return FallbackMicrosecondsPerFrame;
}

uint64_t CAviFile::roomBeforeLimit() const
{
    // The index is counted because Stop writes it after the last chunk. At or past the limit the
    // room is 0, as an unsigned subtraction would wrap.
    const uint64_t used = m_chunks.position() + m_chunks.index().chunkBytes();
    return m_sizeLimit > used ? m_sizeLimit - used : 0;
}

// A failed step marks the result but does not end the work, so the file is closed in every case. A
// second call, such as the destructor's, finds no open file and returns Failed.
int CAviFile::Stop()
{
    int result = AviResult::Failed;
    if (m_fd >= 0) {
        result = AviResult::Ok;
        // Sound that ended before the pictures (or pictures before the
        // sound) end together, as far as the file's size limit lets them,
        // its index counted.
        if (!m_fileLost && !m_sizeBudgetEnded && m_hasPicture && m_chunks.audioChunks() > 0)
            syncAudioAndVideo();
        // Read after the padding above, which moves the end of the chunks.
        const uint64_t indexAt = m_chunks.position();
        const AviChunkIndex& index = m_chunks.index();
        if (!index.writeTo(m_fd, indexAt))
            result = AviResult::Failed;
        const uint64_t fileLength = indexAt + index.chunkBytes();
        // Cuts off whatever lies beyond the index.
        if (::ftruncate(m_fd, off_t(fileLength)) != 0)
            result = AviResult::Failed;
        const uint32_t align = blockAlign();
        AviHeaderRecord::Final values{};
        values.width = m_width;
        values.height = m_height;
        // A RIFF size leaves out its own 8 bytes of identifier and length.
        values.riffSize = uint32_t(fileLength - 8);
        values.totalFrames = uint32_t(m_chunks.videoChunks());
        values.microsecondsPerFrame = microsecondsPerFrame();
        values.largestChunk = m_chunks.largestChunk();
        values.videoLength = uint32_t(m_chunks.videoChunks());
        // Counted in sample frames: 16000 bytes of 16-bit mono are 8000.
        values.audioLength = align ? uint32_t(m_chunks.audioBytes() / align) : 0;
        m_header.finish(values);
        if (!FilePositionWrite::writeAt(m_fd, m_header.data(), m_header.size(), 0)) {
            DebugOutput("write m_pAviFileHdr error\n");
            result = AviResult::Failed;
        }
        uint8_t dataSize[4];
        const uint32_t size = uint32_t(m_chunks.dataSize());
        // Lowest byte first, whatever the machine's order.
        for (int i = 0; i < 4; ++i)
            dataSize[i] = uint8_t(size >> (8 * i));
        if (!FilePositionWrite::writeAt(m_fd, dataSize, sizeof dataSize, AviHeaderRecord::DataSizeOffset)) {
            DebugOutput("write m_dwDataSize error\n");
            result = AviResult::Failed;
        }
        ::close(m_fd);
        m_fd = -1;
        m_presence.clear();
    }
    // The swap gives the memory back, which clear() need not do.
    std::vector<uint8_t>().swap(m_silence);
    m_chunks.reset();
    return result;
}
