/*
 * Takes pictures and sound into one output file: openFile writes a first header and opens the way
 * by setting m_fd, and both inputs then append chunks through writeChunk while holding
 * m_frameLock. They share the chunk writer, the clocks and the sync state, so a jump in the time
 * of one can pad the other. A picture passes the loss, hole, repeat and sync steps before its JPEG
 * is stored; a sound block passes the format and repeat steps and may be preceded by padding.
 * Results are AviResult codes, where DiskFull also stands for a lost file or a spent size budget.
 */
#include "media/avi/CAviFile.h"

#include "core/DebugLog.h"
#include "media/avi/AviResult.h"
#include "media/avi/ExportSink.h"
#include "media/file/FilePositionWrite.h"
#include "media/file/SafeFileCreate.h"
#include "media/picture/PictureConversion.h"

#include <QDateTime>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// The two sets of codes must stay equal in value, so that a result of one can be read as the other
// without translation.
static_assert(AviResult::Ok == ExportSink::Written && AviResult::FormatChanged == ExportSink::SizeChanged
              && AviResult::DiskFull == ExportSink::DiskFull && AviResult::FileSizeLimit == ExportSink::FileSizeLimit
              && AviResult::Failed == ExportSink::NoFile);

namespace {

constexpr uint64_t MiB = 1024 * 1024;
// Up to this request the size limits the one file; above it the rest becomes a budget beyond this
// file.
constexpr uint32_t LargestLimitedMB = 1024;
constexpr int64_t ClockBackShiftMs = 3000;
constexpr uint16_t MaxChannels = 32;
constexpr uint32_t MaxSampleRate = 384000;

// Read only in the constructor, so a change reaches files made afterwards and not one already
// open.
uint32_t sizeCap = CAviFile::MaxFileBytes;

long long wallClockMs() { return QDateTime::currentMSecsSinceEpoch(); }
long long (*clockMs)() = wallClockMs;

// Refusing zero channels, rate or bits also keeps the divisor of the block length in AddAudioFrame
// from being zero.
bool audioFormatUsable(uint16_t channels, uint32_t rate, uint16_t bits)
{
    return channels >= 1 && channels <= MaxChannels && rate >= 1 && rate <= MaxSampleRate && bits >= 8 && bits <= 32
        && bits % 8 == 0;
}

}

void CAviFile::setSizeCapForTesting(uint32_t bytes) { sizeCap = bytes ? bytes : MaxFileBytes; }

void CAviFile::setClockForTesting(long long (*clock)()) { clockMs = clock ? clock : wallClockMs; }

// Only sets up limits and timing; no file exists until openFile. Without gapFrames the gap is five
// seconds of pictures, 125 at 25 fps.
CAviFile::CAviFile(QWidget*, const char*, bool withAudio, uint width, uint height, int fps, uint gapFrames,
                   uint maxSizeMB, bool flag)
    : QObject(nullptr), m_header(withAudio, width, height), m_withAudio(withAudio), m_width(width), m_height(height),
      m_fps(fps), m_flag(flag), m_gapFrames(gapFrames ? int64_t(gapFrames) : int64_t(5) * fps)
{
    // At 25 fps and 125 gap frames this passes 40 and 5000 ms. A rate of 0 must not reach the
    // divisions.
    if (fps > 0)
        m_reach.setPictureTime(1000 / fps, m_gapFrames * 1000 / fps);
    if (maxSizeMB == 0) {
        m_sizeLimit = sizeCap;
        m_continueAtLimit = true;
    } else if (maxSizeMB <= LargestLimitedMB) {
        const uint64_t bytes = uint64_t(maxSizeMB) * MiB;
        // A tenth is held back: 100 MB gives 94371840 bytes, and 1024 MB gives exactly
        // MaxFileBytes.
        m_sizeLimit = std::min<uint64_t>(bytes - bytes / 10, sizeCap);
    } else {
        m_sizeLimit = sizeCap;
        // A request of 3000 MB leaves 1976 here, and while this is above zero writeChunk reports
        // FileSizeLimit, not DiskFull.
        m_budgetMB = maxSizeMB - LargestLimitedMB;
    }
}

CAviFile::~CAviFile() { Stop(); }

int CAviFile::openFile(const char* path)
{
    if (m_fd >= 0)
        return AviResult::Failed;
    const int fd = SafeFileCreate::createNew(path, O_RDWR, 0600);
    if (fd < 0) {
        // Read before the log call, which may change it.
        const int error = errno;
        DebugOutput("CAviFile--openFile--of = %d, errno = %d\n", fd, error);
        return error == EEXIST ? AviResult::FileExists : AviResult::CannotCreate;
    }
    const std::vector<uint8_t> trailer = m_header.trailer();
    // If either write fails the half-made file is removed, so its name is free again and m_fd
    // stays -1.
    if (!FilePositionWrite::writeAt(fd, m_header.data(), m_header.size(), 0)
        || !FilePositionWrite::writeAt(fd, trailer.data(), trailer.size(), m_header.size())) {
        ::close(fd);
        ::unlink(path);
        return AviResult::CannotCreate;
    }
    // Set only after both writes succeeded, because the other methods take m_fd >= 0 as the sign
    // of an open file.
    m_fd = fd;
    m_presence.watch(fd, path);
    m_chunks.begin(fd, AviHeaderRecord::FirstChunkOffset);
    return AviResult::Ok;
}

int CAviFile::writeChunk(uint32_t chunkId, uint32_t flags, const void* data, uint32_t length)
{
    if (m_fileLost)
        return AviResult::DiskFull;
    const int result = m_chunks.write(chunkId, flags, data, length);
    // Returned before the size test, so a real write failure never sets m_sizeBudgetEnded.
    if (result == AviResult::DiskFull)
        return result;
    // The limit is tested after the write, so the chunk that crosses it is already in the file
    // although the result is not Ok.
    if (m_sizeLimit && m_chunks.dataSize() > m_sizeLimit) {
        if (m_budgetMB > 0 || m_continueAtLimit)
            return AviResult::FileSizeLimit;
        m_sizeBudgetEnded = true;
        return AviResult::DiskFull;
    }
    return result;
}

// Looked at once a second of recorded or of wall time, so a file that left
// its path takes at most the rest of a second's pictures.
bool CAviFile::fileLeftItsPath(int64_t pictureStamp)
{
    // Once lost, a file stays lost: the flag is tested first, so the reason is logged once.
    return m_fileLost || noteLoss(m_presence.goneBy(pictureStamp, clockMs()));
}

bool CAviFile::lookForLoss() { return m_fileLost || noteLoss(m_presence.goneNow()); }

bool CAviFile::noteLoss(const char* why)
{
    if (!why)
        return false;
    DebugOutput("CAviFile--the export file has left its path (%s): writing stops\n", why);
    m_fileLost = true;
    return true;
}

int CAviFile::checkPicture(const MediaFrameData* frame) const
{
    if (!frame || !frame->output || m_fd < 0)
        return AviResult::Failed;
    const int32_t format = frame->outputFormat;
    if (format != MediaOutputFormat::BGR24 && format != MediaOutputFormat::I420 && format != MediaOutputFormat::YUY2)
        return AviResult::Failed;
    if (!PictureConversion::outputReadable(*frame))
        return AviResult::Failed;
    return AviResult::Ok;
}

int CAviFile::AddVideoFrame(MediaFrameData* frame, QBaseStream*, const char* channelName)
{
    const int check = checkPicture(frame);
    if (check != AviResult::Ok)
        return check;
    // Held until the picture is added, because the JPEG lies in the encoder's own buffer. The
    // order is encoder lock first, then m_frameLock.
    std::lock_guard<std::mutex> use(m_encoder->lock());
    if (!m_encoder->encode(*frame, channelName)) {
        DebugOutput("AddVideoFrame--encode to JPEG failed\n");
        return AviResult::Failed;
    }
    return addEncodedPicture(*frame, m_encoder->data(), m_encoder->size());
}

// Ok does not mean stored: pictures left out by the hole, the repeat skip or the sync step also
// return Ok.
int CAviFile::addEncodedPicture(const MediaFrameData& frame, const uint8_t* jpeg, size_t bytes)
{
    const uint32_t w = frame.header.width;
    const uint32_t h = frame.header.height;
    QMutexLocker locker(&m_frameLock);
    if (m_width == 0 || m_height == 0) {
        m_width = w;
        m_height = h;
    }
    if (w != m_width || h != m_height) {
        // The size is free to change until the first video chunk, and empty frames count as such.
        if (m_chunks.videoChunks() > 0)
            return AviResult::FormatChanged;
        m_width = w;
        m_height = h;
    }
    const int64_t s = frame.header.timeStamp;
    if (fileLeftItsPath(s))
        return AviResult::DiskFull;
    if (m_hole)
        return AviResult::Ok;
    if (m_repeats.skipPicture(s, m_reach.lastStampMs()))
        return AviResult::Ok;
    // A stamp of 0 means no time and must not enter the span from which microsecondsPerFrame may
    // be derived.
    if (s != 0) {
        if (m_firstStamp == 0)
            m_firstStamp = s;
        m_lastStamp = s;
    }
    // The first stamped picture starts the sound's clock if no block has, pairing its stamp with
    // the wall time.
    if (m_audioClock == 0) {
        m_audioClock = s;
        m_audioClockWall = clockMs();
    }
    const bool inStep = m_fps <= 0 || syncVideoToStamp(s);
    // Updated after the sync step, which compares with the previous stamp, and also for a picture
    // left out, so the next one is not taken for a gap.
    m_lastVideoStamp = s;
    if (!inStep)
        return AviResult::Ok;
    m_hasPicture = true;

    const uint64_t videoChunksBefore = m_chunks.videoChunks();
    const int result = writeChunk(AviChunkWriter::VideoChunk, AviChunkIndex::KeyFrameFlag, jpeg, uint32_t(bytes));
    // The count decides, not the result, since a picture that crossed the size limit is stored all
    // the same.
    if (m_chunks.videoChunks() > videoChunksBefore) {
        m_lastWrittenChunk = videoChunksBefore;
        m_lastWrittenStamp = s;
        m_reach.note(s);
    }
    return result;
}

int CAviFile::AddAudioFrame(const void* data, int length, long long timeStamp, ushort channels, uint sampleRate,
                            ushort bitsPerSample)
{
    if (!data || length < 1 || m_fd < 0 || !m_withAudio)
        return AviResult::Failed;
    QMutexLocker locker(&m_frameLock);
    // A zero argument keeps the file's present value.
    const uint16_t ch = channels ? channels : m_channels;
    const uint32_t rate = sampleRate ? sampleRate : m_sampleRate;
    const uint16_t bits = bitsPerSample ? bitsPerSample : m_bitsPerSample;
    if (!audioFormatUsable(ch, rate, bits))
        return AviResult::Failed;
    if (ch != m_channels || rate != m_sampleRate || bits != m_bitsPerSample) {
        if (m_chunks.audioChunks() > 0)
            return AviResult::FormatChanged;
        m_channels = ch;
        m_sampleRate = rate;
        m_bitsPerSample = bits;
        m_header.setAudioFormat(ch, rate, bits);
    }
    m_audioFormatTaken = true;
    // For 8000 Hz, 16-bit mono, 320 bytes last 320 * 1000 / (8000 * 2) = 20 ms.
    const int64_t blockMs = int64_t(length) * 1000 / (int64_t(m_sampleRate) * blockAlign());
    if (m_hole || m_repeats.skipSound(timeStamp, blockMs, m_nextSoundStamp))
        return AviResult::Ok;

    const int64_t now = clockMs();
    int64_t blockTime = timeStamp;
    // Once the clock runs, the block's time follows the wall clock and not its stamp: from 10000,
    // a block 20 ms later is at 10020.
    if (m_audioClock != 0)
        blockTime = m_audioClock + (now - m_audioClockWall);
    m_audioClockWall = now;
    if (m_fps > 0 && blockTime < m_audioClock) {
        // Below 2 fps half the rate would be no frame.
        if (m_hasPicture && std::llabs(blockTime - m_lastVideoStamp) > ClockBackShiftMs && m_fps >= 2)
            AddShiftVideoFrame(m_fps / 2);
        syncAudioAndVideo();
        // The next picture must start a new reference, as the old one counts from before the step
        // back.
        m_hasSyncReference = false;
        m_lastVideoStamp = blockTime;
    }
    m_audioClock = blockTime;
    if (m_fileLost)
        return AviResult::DiskFull;
    // Only a block later than the sound's own clock says is after a gap in
    // the sound: continuous sound is never cut by silence, whatever the
    // pictures' stamps do meanwhile.
    if (m_nextSoundStamp != 0 && timeStamp - m_nextSoundStamp > SoundBehindLimitMs)
        fillSoundGap(timeStamp);
    // A block without a stamp leaves the expected start as it was.
    if (timeStamp != 0)
        m_nextSoundStamp = timeStamp + blockMs;
    return writeChunk(AviChunkWriter::AudioChunk, 0, data, uint32_t(length));
}

long long CAviFile::goBackToLastPicture(int oldPictures)
{
    QMutexLocker locker(&m_frameLock);
    const int64_t last = m_reach.lastStampMs();
    // The skip is armed with the same stamp the caller gets, so both go on from one place.
    m_repeats.arm(last, oldPictures);
    return last;
}

bool CAviFile::audioFormat(ushort* channels, uint* sampleRate, ushort* bitsPerSample) const
{
    // The arguments are left untouched on false.
    if (!m_audioFormatTaken)
        return false;
    *channels = m_channels;
    *sampleRate = m_sampleRate;
    *bitsPerSample = m_bitsPerSample;
    return true;
}

void CAviFile::setAviFrameCount(int startSeconds, int endSeconds)
{
    m_reach.setRange(startSeconds, endSeconds);
    DebugOutput("setAviFrameCount-m_iExportAviFrameCount=%d\n", endSeconds - startSeconds);
}

int CAviFile::getAviFrameProgress() const { return m_reach.progress(); }
