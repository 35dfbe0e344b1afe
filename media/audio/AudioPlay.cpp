/*
 * Plays the current channel's sound in a thread of its own. Streams copy frames into the ring with
 * appendFrame; run takes the front entry, playEntry decodes it, and deliver sends the samples to
 * the sound output, or to the export writer while an export runs on the playback screen. m_mutex
 * guards the ring, the pause state and the room watcher, while the decoder, the buffers and the
 * output stream are used by the player thread without a lock. init forgets the codec pool, so
 * setCodecPool has to follow it.
 */
#include "media/audio/AudioPlay.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "core/ThreadHandOver.h"
#include "media/audio/AudioExportWriter.h"
#include "media/audio/PortAudioOutput.h"
#include "media/avi/ExportSink.h"
#include "media/decode/CodecPlugin.h"
#include "media/decode/QCodecPool.h"
#include "media/stream/MediaServices.h"

#include <cstring>
#include <new>

namespace {
constexpr int PlaybackScreen = 1;
// 200 looks 10 ms apart limit the wait in clearQueue to about two seconds.
constexpr int ClearQueueLooks = 200;
constexpr int ClearQueueLookMs = 10;
constexpr int ReopenPauseMs = 10;
// A sound block of an export waits for its pictures while they come; after
// this long without a further picture it goes to the file anyway.
constexpr int PictureWaitLookMs = 5;
// 200 looks 5 ms apart make about one second; a further picture starts the count again.
constexpr int PictureWaitLooks = 200;
// A block further ahead of the pictures than this does not wait for them:
// the recorder's clock jumped back under the pictures first, and the
// pictures that come will not reach the block's time (the writer's own
// bound between two pictures that still belong together).
constexpr long long PictureWaitLeadMs = 5000;

// G.726 at 8 kHz, one channel, 16 bits arrives already as plain samples.
bool isPlainG726(const MediaFrameData& r)
{
    return r.codecId == CodecId::G726 && r.channels == 1 && r.bitsPerSample == 16 && r.sampleRate == 8000;
}
}

AudioPlay::AudioPlay(QObject* parent, AudioOutputDevice* output)
    : QThread(parent), m_output(output ? output : new PortAudioOutput)
{
}

AudioPlay::~AudioPlay()
{
    // The thread has to end first, because it uses the output, the decoder and the buffers
    // released below.
    stopProcess();
    m_output->terminate();
    {
        QMutexLocker lock(&m_mutex);
        m_ring.clear();
    }
    releaseDecoder();
    for (auto& buffer : m_buffers)
        buffer.reset();
}

// Call this only while the player thread is not running: the output, the decoder and the buffers
// are reset without a lock. It returns 0 even when the sound library does not start; that error is
// kept for lastError.
int AudioPlay::init()
{
    {
        QMutexLocker lock(&m_mutex);
        m_ring.clear();
        tellRoomWatcher();
        m_stop = false;
        m_pauseRequest = false;
        m_paused = false;
    }
    m_currentChannel = -1;
    initPlayback();
    m_outputOpen = false;
    m_openBits = m_openSampleRate = m_openChannels = m_openBlockLength = m_framesPerWrite = 0;
    releaseDecoder();
    m_pool = nullptr;
    m_resetNeeded = false;
    for (auto& buffer : m_buffers)
        buffer.reset();
    m_bufferIndex = 0;
    // A sound library that cannot start now is started again by the first
    // output open.
    m_lastError = m_output->initialise();
    return 0;
}

void AudioPlay::initPlayback()
{
    m_output->close();
    m_lastError = 0;
}

// Replaces all the buffers. After -1 some may be null, and playEntry calls this again when the
// turn comes to one of those.
int AudioPlay::setAudioOutputBuffer()
{
    for (auto& buffer : m_buffers) {
        buffer.reset(new (std::nothrow) unsigned char[SampleBufferSize]);
        if (!buffer)
            return -1;
    }
    return 0;
}

void AudioPlay::startProcess()
{
    // Cleared before the start, since run returns at once when it finds the flag set.
    m_stop = false;
    if (!isRunning())
        start(QThread::InheritPriority);
}

void AudioPlay::stopProcess()
{
    if (!isRunning())
        return;
    {
        // The flag is set under the mutex so that a player between testing it and starting to wait
        // cannot miss the wake-up. Both conditions are woken because the player may be waiting for
        // data or sitting in an export pause.
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_dataCondition.notify_all();
        m_pauseCondition.notify_all();
    }
    wait();
    ThreadHandOver::acquire(this);
}

// ---- The ring (GUI thread) ----

void AudioPlay::clearQueue()
{
    // With no current channel playEntry skips the waiting entries, so a running player empties the
    // ring quickly. The channel stays -1 until setCurrentChannel is called.
    m_currentChannel = -1;
    if (!isRunning()) {
        // Nobody would drain it: drop the waiting entries here.
        QMutexLocker lock(&m_mutex);
        m_ring.clear();
        tellRoomWatcher();
        return;
    }
    // An entry stays in the ring until the player has finished with it, so an empty ring also
    // means that nothing is being played. When the looks run out the call returns although entries
    // may still be waiting.
    for (int look = 0; look < ClearQueueLooks; ++look) {
        {
            QMutexLocker lock(&m_mutex);
            if (m_ring.empty())
                return;
            m_dataCondition.notify_all();
        }
        QThread::msleep(ClearQueueLookMs);
    }
}

int AudioPlay::queuedEntries() const
{
    QMutexLocker lock(&m_mutex);
    return m_ring.count();
}

int AudioPlay::appendFrame(const MediaFrameData& frame, int channel)
{
    QMutexLocker lock(&m_mutex);
    if (!m_ring.append(frame, channel))
        return -1;
    m_dataCondition.notify_all();
    return 0;
}

// With 12 entries in the ring and none added, a watch for 10 returns true and the watcher is told
// once the player has removed two. With 10 or fewer it returns false and the watcher is not
// called.
bool AudioPlay::watchForRoom(int entries, SoundRoomWatcher* watcher)
{
    QMutexLocker lock(&m_mutex);
    if (m_roomWatcher && m_roomWatcher != watcher)
        m_roomWatcher->soundQueueHasRoom();
    m_roomWatcher = nullptr;
    if (!watcher || m_ring.count() <= entries)
        return false;
    m_roomWatcher = watcher;
    m_roomWatchEntries = entries;
    return true;
}

void AudioPlay::stopWatchingForRoom(SoundRoomWatcher* watcher)
{
    QMutexLocker lock(&m_mutex);
    // A watcher that has been replaced must not remove the one that took its place.
    if (m_roomWatcher == watcher)
        m_roomWatcher = nullptr;
}

void AudioPlay::tellRoomWatcher()
{
    if (!m_roomWatcher || m_ring.count() > m_roomWatchEntries)
        return;
    SoundRoomWatcher* watcher = m_roomWatcher;
    // Cleared before the call, so a watcher has to register again to be told a second time.
    m_roomWatcher = nullptr;
    watcher->soundQueueHasRoom();
}

// ---- Export pause handshake ----

void AudioPlay::requestExportPause()
{
    QMutexLocker lock(&m_mutex);
    m_pauseRequest = true;
    m_dataCondition.notify_all();
}

void AudioPlay::cancelExportPause()
{
    QMutexLocker lock(&m_mutex);
    // Withdraws only a request the player has not taken yet; once pauseCheck has taken it,
    // resumeAfterExportPause lets the player go on.
    m_pauseRequest = false;
}

void AudioPlay::resumeAfterExportPause()
{
    QMutexLocker lock(&m_mutex);
    m_paused = false;
    m_pauseCondition.notify_all();
}

// Holds the player thread here when a pause was requested, until it is resumed or stopped. The
// request is cleared and m_paused set under one lock, so when a request that was not cancelled is
// no longer pending, the player has reached this point and writes nothing until it is let go.
void AudioPlay::pauseCheck()
{
    QMutexLocker lock(&m_mutex);
    if (!m_pauseRequest)
        return;
    m_pauseRequest = false;
    m_paused = true;
    // The loop covers spurious wake-ups, and testing m_stop keeps stopProcess from waiting forever
    // for a paused player.
    while (m_paused && !m_stop)
        m_pauseCondition.wait(m_mutex);
    m_paused = false;
}

// ---- The player thread ----

void AudioPlay::run()
{
    ThreadHandOver::ThreadEnd end(this);
    if (m_stop) {
        audioClose();
        return;
    }
    // A round takes a pause request, sleeps until there is something to do, then plays the ring
    // down to empty. A request that wakes an idle player finds the ring empty, leaves the inner
    // loop and is taken by pauseCheck in the next round.
    while (!m_stop) {
        pauseCheck();
        {
            QMutexLocker lock(&m_mutex);
            // A pause request is taken at once, even with nothing to play.
            while (m_ring.empty() && !m_stop && !m_pauseRequest)
                m_dataCondition.wait(m_mutex);
        }
        for (;;) {
            AudioQueueData* entry = nullptr;
            int waiting = 0;
            {
                QMutexLocker lock(&m_mutex);
                if (m_ring.empty() || m_stop)
                    break;
                entry = m_ring.front();
                // Includes the entry about to be played, which is removed only afterwards, so 1
                // means that nothing follows it.
                waiting = m_ring.count();
            }
            // The GUI thread appends only to free slots, so the entry at the
            // read index stays put while it is played.
            playEntry(*entry, waiting);
            QMutexLocker lock(&m_mutex);
            m_ring.popFront();
            tellRoomWatcher();
        }
    }
    audioClose();
}

bool AudioPlay::exportRunning() const
{
    ExportSink* sink = MediaServices::exportSink();
    return sink && sink->exportRunning();
}

void AudioPlay::playEntry(AudioQueueData& entry, int waiting)
{
    MediaFrameData& record = *entry.record;
    if (entry.channel != m_currentChannel)
        return;
    // The sink is read once: it may be withdrawn between two reads.
    ExportSink* sink = MediaServices::exportSink();
    // The last waiting entry of a running export: the sink is asked now, before the ring runs
    // empty.
    if (waiting == 1 && !convertAviAudioProcessStop && sink && sink->exportRunning())
        sink->requestPlay();
    pauseCheck();
    // Must come before prepareDecoder, which chooses the decoder by codecId.
    if (isPlainG726(record))
        record.codecId = CodecId::PCM;
    if (!prepareDecoder(entry))
        return;
    if (!m_buffers[m_bufferIndex] && setAudioOutputBuffer() != 0)
        return;
    record.output = m_buffers[m_bufferIndex].get();
    // Goes in as the room in the buffer; deliver reads it afterwards as the number of bytes
    // decoded.
    record.outputLength = SampleBufferSize;
    if (m_decoder->decode(&record) != 0) {
        DebugOutput("decode audio failed for channel %d\n", entry.channel);
        // The decoder is kept, but prepareDecoder resets it before the next frame so that nothing
        // of the failed one carries over.
        m_resetNeeded = true;
        return;
    }
    // Moves on only after a successful decode, so a failed frame's buffer is used again; index 4
    // is followed by 0.
    m_bufferIndex = (m_bufferIndex + 1) % SampleBuffers;
    // A pause requested during the decoding takes effect here, before the samples can reach the
    // export file.
    pauseCheck();
    deliver(record);
}

// The decoder goes back to the plugin that created it, so this has to run before m_plugin is
// replaced.
void AudioPlay::releaseDecoder()
{
    if (m_decoder && m_plugin && m_plugin->destroyCodec)
        m_plugin->destroyCodec(m_decoder);
    m_decoder = nullptr;
}

// Keeps the decoder while codec, channels, sample rate and bits match the record; a change in one
// of them destroys it and creates another. Without a pool or a fitting plugin the result is false,
// the frame is dropped and the next one tries again.
bool AudioPlay::prepareDecoder(const AudioQueueData& entry)
{
    const MediaFrameData& r = *entry.record;
    const bool formatChanged = m_decoder && m_decoder->getCurrentFormat() != int(r.codecId);
    if (m_decoder
        && (formatChanged || m_decoder->getChannel() != int(r.channels)
            || m_decoder->getSampleRate() != int(r.sampleRate) || m_decoder->getBitPerSample() != int(r.bitsPerSample)))
        releaseDecoder();
    if (formatChanged || !m_plugin || !m_decoder) {
        QCodecPool* pool = m_pool;
        m_plugin = pool ? pool->queryAudioCodec(CODEC_TYPE_AUDIO_DECODER, r.codecId) : nullptr;
        if (!m_plugin || !m_plugin->createCodec)
            return false;
    }
    if (m_decoder) {
        if (m_resetNeeded) {
            m_resetNeeded = false;
            m_decoder->reset();
        }
        return true;
    }
    m_decoder = static_cast<QBaseAudioCodec*>(m_plugin->createCodec(int(r.codecId)));
    DebugOutput("create audio codec for channel%d: %d, %d, %d, %d, 0x%x\n", entry.channel, int(r.channels),
                int(r.sampleRate), int(r.bitsPerSample), int(r.header.payloadLength), r.codecId);
    if (!m_decoder)
        return false;
    if (m_decoder->init(r.channels, r.sampleRate, r.bitsPerSample) != 0) {
        releaseDecoder();
        return false;
    }
    m_resetNeeded = false;
    return true;
}

void AudioPlay::deliver(const MediaFrameData& record)
{
    // A decoder may give no samples for a frame (the first after a reset).
    if (record.outputLength == 0)
        return;
    const bool playbackScreen = nCurrentMode == PlaybackScreen;
    // On the playback screen this flag drops the block: it is neither written nor played.
    if (playbackScreen && convertAviAudioProcessStop)
        return;
    if (playbackScreen && exportRunning()) {
        // Read once, since the pointer can be changed while the player runs. Without a writer the
        // block is dropped, as an export's sound does not go to the output.
        if (AudioExportWriter* writer = m_exportWriter) {
            waitForPictures(*writer, record.header.timeStamp);
            writer->addAudioFrame(record.output, int(record.outputLength), record.header.timeStamp,
                                  record.outputChannels, record.outputSampleRate, record.outputBitsPerSample);
        }
        return;
    }
    playToOutput(record, !playbackScreen);
}

// With the last picture at 1000 ms, a block stamped 1200 waits until a picture of 1200 or later is
// written. One stamped 7000 is 6000 ms ahead, beyond the limit of 5000, and does not wait. Nor
// does a block whose stamp is 0 or less, or one whose writer reports -1.
void AudioPlay::waitForPictures(const AudioExportWriter& writer, long long stamp)
{
    long long pictures = writer.lastPictureStamp();
    if (stamp <= 0 || pictures == m_pictureWaitGaveUpAt)
        return;
    int stillLooks = 0;
    while (pictures >= 0 && pictures < stamp && stamp - pictures <= PictureWaitLeadMs) {
        if (m_stop || convertAviAudioProcessStop || !exportRunning())
            return;
        if (stillLooks >= PictureWaitLooks) {
            m_pictureWaitGaveUpAt = pictures;
            return;
        }
        // A file change pauses the player meanwhile; the block then waits
        // for the pictures of the next file.
        pauseCheck();
        QThread::msleep(PictureWaitLookMs);
        const long long now = writer.lastPictureStamp();
        // A change in either direction counts as a further picture; the loop condition then judges
        // the new time.
        stillLooks = now == pictures ? stillLooks + 1 : 0;
        pictures = now;
    }
}

void AudioPlay::playToOutput(const MediaFrameData& record, bool liveScreen)
{
    const int bits = record.outputBitsPerSample;
    const int rate = int(record.outputSampleRate);
    const int channels = record.outputChannels;
    const int length = int(record.outputLength);
    bool ready = true;
    if (!m_outputOpen) {
        m_outputOpen = true;
        if (liveScreen)
            DebugOutput("AudioPlay::run---init format\n");
        ready = setFormat(bits, rate, channels, length) == 0;
    } else if (bits != m_openBits || rate != m_openSampleRate || channels != m_openChannels
               || length != m_openBlockLength) {
        if (liveScreen)
            DebugOutput("AudioPlay::run---reset format\n");
        // The stream is opened for one format and one block length, so a change of the length
        // alone also needs a new one.
        audioClose();
        QThread::msleep(ReopenPauseMs);
        ready = setFormat(bits, rate, channels, length) == 0;
    }
    if (ready && playback(reinterpret_cast<const char*>(record.output), length) == 0)
        return;
    // No output, or it failed: these samples are lost; the next block opens it anew.
    m_outputOpen = false;
    audioClose();
}

// ---- The output stream ----

int AudioPlay::setFormat(int bits, int sampleRate, int channels, int blockLength)
{
    // Cleared first, so a failed call leaves no old format standing.
    m_openBits = m_openSampleRate = m_openChannels = m_openBlockLength = 0;
    if (!m_output->initialised()) {
        const int error = m_output->initialise();
        if (error != 0) {
            m_lastError = error;
            return -1;
        }
    }
    if ((bits != 8 && bits != 16) || sampleRate <= 0 || channels <= 0 || blockLength <= 0)
        return -1;
    // 8000 bytes of 16-bit mono are 4000 frames and go out in one write. 12000 bytes are 6000
    // frames, halved to 3000, so playback makes two writes of 6000 bytes.
    int frames = (blockLength * 8 / bits) / channels;
    if (blockLength > SingleWriteLimit)
        frames /= 2;
    if (frames <= 0)
        return -1;
    const int chunkBytes = frames * channels * bits / 8;
    // Only long blocks need this buffer, and it is kept while the chunk size stays the same.
    if (blockLength > SingleWriteLimit && chunkBytes != m_chunkBytes) {
        m_chunk.reset(new (std::nothrow) char[chunkBytes]);
        m_chunkBytes = m_chunk ? chunkBytes : 0;
        if (!m_chunk)
            return -1;
    }
    const int error = m_output->open(bits, sampleRate, channels, (unsigned long)frames);
    if (error != 0) {
        m_lastError = error;
        return -1;
    }
    m_framesPerWrite = frames;
    m_openBits = bits;
    m_openSampleRate = sampleRate;
    m_openChannels = channels;
    m_openBlockLength = blockLength;
    return 0;
}

int AudioPlay::playback(const char* data, int length)
{
    if (!m_output->isOpen() || m_framesPerWrite <= 0 || !data || length <= 0)
        return -1;
    const int chunkBytes = m_framesPerWrite * m_openChannels * m_openBits / 8;
    auto writeOnce = [this](const char* samples) {
        const int result = m_output->write(samples, (unsigned long)m_framesPerWrite);
        if (result != 0)
            DebugOutput("playback-err=[%d]\n", result);
        return result == 0;
    };
    // One write takes the whole block, because setFormat took the frame count from the block
    // length. The length passed here therefore has to be the one the stream was opened for.
    if (length <= SingleWriteLimit)
        return writeOnce(data) ? 0 : -1;
    if (!m_chunk || m_chunkBytes < chunkBytes)
        return -1;
    // Unsigned 8-bit silence is the middle value.
    const char silence = m_openBits == 8 ? char(0x80) : 0;
    // Halving an odd frame count leaves a rest: 10002 bytes of 16-bit mono are 5001 frames, halved
    // to 2500, so two chunks of 5000 bytes are followed by a third holding the last 2 bytes and
    // silence.
    for (int at = 0; at < length; at += chunkBytes) {
        const char* chunk = data + at;
        // A write takes exactly m_framesPerWrite frames, so a short rest is copied into a full
        // chunk; writing it in place would read past the end of the data.
        if (length - at < chunkBytes) {
            std::memset(m_chunk.get(), silence, size_t(chunkBytes));
            std::memcpy(m_chunk.get(), chunk, size_t(length - at));
            chunk = m_chunk.get();
        }
        if (!writeOnce(chunk))
            return -1;
    }
    return 0;
}

void AudioPlay::audioClose()
{
    // Closes the stream only; the sound library stays ready for the next open.
    m_output->close();
    m_lastError = 0;
}
