#pragma once
// The AVI export writer: one output file of an export. Decoded pictures are
// re-encoded as Motion-JPEG with the time bar burnt in, decoded sound is
// stored as PCM; empty video frames and silence keep the two in step, and a
// size limit ends the file so the export can go on in a further one.
//
// AddVideoFrame runs in the playback stream's decoding thread, AddAudioFrame
// in the audio thread, getAviFrameProgress in the GUI thread. The two add
// operations exclude each other for their whole run; Stop and the
// destructor run only while neither is inside (the export-file lock).

#include "media/avi/AviChunkWriter.h"
#include "media/avi/AviHeaderRecord.h"
#include "media/avi/ExportPictureEncoder.h"
#include "media/avi/ExportRangeReach.h"
#include "media/avi/ExportRepeatSkip.h"
#include "media/file/OpenFileWatch.h"
#include "media/frame/MediaFrameData.h"

#include <QMutex>
#include <QObject>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class QBaseStream;
class QWidget;

class CAviFile : public QObject {
public:
    static constexpr uint32_t MaxFileBytes = 966367642;  // 0.9 GiB: no 32-bit field can wrap
    static constexpr uint32_t SilenceChunkBytes = 176400;

    CAviFile(QWidget* parent, const char* path, bool withAudio, uint width, uint height, int fps, uint gapFrames,
             uint maxSizeMB, bool flag);
    ~CAviFile() override;

    // Creates the file (never over anything of that name) and writes its
    // header: AviResult::Ok, FileExists, or CannotCreate.
    int openFile(const char* path);
    // Encodes the picture with the file's own encoder and adds it.
    int AddVideoFrame(MediaFrameData* frame, QBaseStream* stream, const char* channelName);
    // The parts of AddVideoFrame for a writer that encodes outside the
    // export-file lock: whether the frame holds a picture the file takes
    // (AviResult::Ok, or Failed), the file's encoder, and the adding of a
    // picture encoded by it (under its lock).
    int checkPicture(const MediaFrameData* frame) const;
    std::shared_ptr<ExportPictureEncoder> pictureEncoder() const { return m_encoder; }
    int addEncodedPicture(const MediaFrameData& frame, const uint8_t* jpeg, size_t bytes);
    int AddAudioFrame(const void* data, int length, long long timeStamp, ushort channels, uint sampleRate,
                      ushort bitsPerSample);
    int Stop();
    // The sound format of the file, once a block has set it (false before).
    // Only while no add operation is inside (under the export-file lock).
    bool audioFormat(ushort* channels, uint* sampleRate, ushort* bitsPerSample) const;

    void setAviFrameCount(int startSeconds, int endSeconds);
    // 0..10000, by the place in the range of the pictures written (a jump
    // of the recorder's clock moves it no further than the recording).
    int getAviFrameProgress() const;
    // The time (ms) of the last picture in the export's files, on the
    // pictures' clock where it runs on with the recording (a jump of the
    // recorder's clock moves it no further than the recording), not kept
    // within the range; 0 before the first. Any thread.
    long long rangeReachedStamp() const { return m_reach.placeMs(); }
    // A continuation file goes on from the place the previous file of the
    // export reached. Only while no add operation is inside.
    const ExportRangeReach& rangeReach() const { return m_reach; }
    void continueRange(const ExportRangeReach& previous) { m_reach.carryFrom(previous); }
    uint getFreeSize() const { return m_budgetMB; }
    // The time stamp (ms) of the last picture that is in the file; 0 before
    // the first. Any thread.
    long long lastWrittenPictureStamp() const { return m_lastWrittenStamp; }
    // The export's session goes back to the last picture in its files (its
    // data connection was restarted): what it sends again up to there is
    // left out. At most oldPictures pictures of the data before the
    // restart are still to come. The stamp (ms) of that picture; 0 before
    // the first. Only while no add operation is inside (under the
    // export-file lock).
    long long goBackToLastPicture(int oldPictures);
    // The session could not go back: the pictures after the last one in the
    // file are missing, and nothing more is written. Any thread.
    void markHole() { m_hole = true; }
    bool hasHole() const { return m_hole; }
    // The file passed its size limit with no budget left: the export's size
    // limit, not a full disk, ended it. Any thread.
    bool sizeBudgetEnded() const { return m_sizeBudgetEnded; }
    // The file left its path (deleted, its folder removed or moved away,
    // its disk gone): nothing more is written to it. Any thread.
    bool fileLost() const { return m_fileLost; }
    // Looks now whether the file has left its path, for the end of an
    // export, when no picture comes to look. Only while no add operation
    // is inside (under the export-file lock).
    bool lookForLoss();

    // Empty chunks: the number added (stops at the first failure).
    int AddNULLFrame(int count, uint chunkId);
    // Empty video frames in bursts sized by the picture height.
    int AddShiftVideoFrame(int count);
    long long GetAudioLengthMS() const;
    long long GetVideoLengthMS() const;

    // Test hooks: a lower per-file size cap (0 restores 0.9 GiB) and the
    // millisecond wall clock the audio timing reads (null restores it).
    static void setSizeCapForTesting(uint32_t bytes);
    static void setClockForTesting(long long (*clock)());

private:
    // A block whose stamp lies this far past where the sound's own clock
    // says the next block starts follows a gap in the sound: silence fills
    // it up to the block's place among the pictures. Less is the jitter of
    // block lengths and time stamps.
    static constexpr int64_t SoundBehindLimitMs = 100;

    int writeChunk(uint32_t chunkId, uint32_t flags, const void* data, uint32_t length);
    bool fileLeftItsPath(int64_t pictureStamp);
    bool noteLoss(const char* why);
    bool syncVideoToStamp(int64_t stamp);
    // Makes the shorter of sound and pictures as long as the other, as far
    // as the file's size limit lets it (roomBeforeLimit).
    void syncAudioAndVideo();
    // At most roomBytes of the file, chunk headers and index entries counted.
    void addSilence(int64_t ms, uint64_t roomBytes);
    // What the file may still take before its size limit, with its index.
    uint64_t roomBeforeLimit() const;
    // A chunk's header and its index entry.
    static constexpr uint64_t ChunkCostBytes = 8 + 16;
    void fillSoundGap(int64_t blockStamp);
    uint32_t blockAlign() const { return uint32_t(m_bitsPerSample / 8) * m_channels; }
    uint32_t microsecondsPerFrame() const;

    int m_fd = -1;
    AviHeaderRecord m_header;
    bool m_withAudio;
    uint32_t m_width;
    uint32_t m_height;
    int m_fps;
    uint16_t m_bitsPerSample = 16;
    uint16_t m_channels = 1;
    uint32_t m_sampleRate = 8000;
    bool m_audioFormatTaken = false;  // a block has set the format
    uint64_t m_sizeLimit = 0;
    bool m_continueAtLimit = false;  // no budget asked: continue in a further file
    [[maybe_unused]] bool m_flag;    // kept from the constructor; nothing depends on it
    AviChunkWriter m_chunks;

    int64_t m_firstStamp = 0;
    int64_t m_lastStamp = 0;
    bool m_hasPicture = false;
    bool m_hasSyncReference = false;
    int64_t m_syncStamp = 0;
    uint64_t m_syncVideoChunks = 0;
    std::atomic<long long> m_lastVideoStamp{0};
    std::atomic<long long> m_lastWrittenStamp{0};
    uint64_t m_lastWrittenChunk = 0;  // the video chunk that holds that picture
    int64_t m_nextSoundStamp = 0;     // where the next sound block starts by the sound's own stamps
    std::atomic<bool> m_sizeBudgetEnded{false};
    std::atomic<bool> m_hole{false};
    ExportRepeatSkip m_repeats;
    OpenFileWatch m_presence;
    std::atomic<bool> m_fileLost{false};
    int64_t m_gapFrames;
    int64_t m_audioClock = 0;
    int64_t m_audioClockWall = 0;

    // Shared with a decoding thread that encodes outside the export-file
    // lock, so it outlives the file while that encode runs.
    const std::shared_ptr<ExportPictureEncoder> m_encoder = std::make_shared<ExportPictureEncoder>();
    std::vector<uint8_t> m_silence;

    QMutex m_frameLock;
    ExportRangeReach m_reach;
    uint32_t m_budgetMB = 0;
};
