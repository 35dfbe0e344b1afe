/*
 * Takes the records a derived stream reads in the GUI thread, passing sound to the player and
 * video through a bounded queue to the stream's own decoding thread. queueMediaData checks and
 * converts a record, and the first queued frame starts the thread; run then takes frames out one
 * by one and decodes them outside the lock. m_queueMutex guards the queue together with the flags
 * for stopping, draining and the frame in hand. What has to happen in the GUI thread afterwards,
 * such as disabling a drained stream, is posted back there.
 */
#include "media/stream/QBaseStream.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "core/ThreadHandOver.h"
#include "core/TimeFunctions.h"
#include "media/audio/AudioPlayerSink.h"
#include "media/avi/ExportSink.h"
#include "media/decode/CodecPluginInterface.h"
#include "media/decode/QCodecPool.h"
#include "media/frame/MediaFrame.h"
#include "media/stream/ChannelNameSource.h"
#include "media/stream/MediaServices.h"
#include "media/stream/MyVideoUpdateEvent.h"
#include "media/stream/StreamBaseFacts.h"
#include "media/stream/VideoTileSink.h"

#include <QCoreApplication>

#include <algorithm>

using streambase::elapsedUs;
using streambase::exportRunning;
using streambase::isKeyFrame;
using streambase::PlaybackMode;
using streambase::postHandOver;

namespace {

// Asked after conversion, so a converted record is judged by its new codec id.
bool playableAudio(uint32_t id)
{
    return id == CodecId::AAC || id == CodecId::PCM || id == CodecId::A711 || id == CodecId::G711 || id == CodecId::Z726
        || id == CodecId::G726;
}

// The growth of a counter since the last question; remembers the total.
int countSince(const std::atomic<int>& counter, int& atLastQuestion)
{
    // The counter is read once, so a frame counted meanwhile by the other thread falls into the
    // next answer instead of being lost. With 100 remembered and 130 now, the answer is 30.
    const int total = counter;
    const int since = total - atLastQuestion;
    atLastQuestion = total;
    return since;
}

}

// The thread is not started here; queueVideo starts it with the first frame it queues.
QBaseStream::QBaseStream(QObject* parent, QCodecPool* pool)
    : QThread(parent), m_pool(pool), m_decoderCodec(CodecId::ZIKL)
{
}

QBaseStream::~QBaseStream()
{
    // The decoding thread has to end first, because it uses the queue, the decoder and the buffers
    // released below.
    stopProcess();
    dropWaitingSound();
    setVideoWin(nullptr);
    {
        std::lock_guard<std::mutex> locker(m_queueMutex);
        dropQueuedFrames();
    }
    destroyDecoder();
    m_buffers.release();

    const int channel = m_channelId;
    const double decodeTime = double(decodeTimeUs.load());
    const double drawTime = double(drawTimeUs.load());
    DebugOutput("total receive frame for monitor channel %d: %d\n", channel, framesReachedQueue.load());
    DebugOutput("total decode frame for monitor channel %d: %d\n", channel, framesDecoded.load());
    DebugOutput("total draw frame for monitor channel %d: %d\n", channel, framesDrawn.load());
    DebugOutput("total drop frame for monitor channel %d: %d\n", channel, framesDropped.load());
    DebugOutput("total video decode time for monitor channel %d: %.0f us\n", channel, decodeTime);
    // The times are in microseconds, hence the factor: 50 frames in 2000000 us give 25.00 fps. The
    // checks keep the zero totals of an unused stream out of the divisions.
    if (decodeTime > 0)
        DebugOutput("average frame rate of video decoding for monitor channel %d: %.2f fps\n", channel,
                    framesDecoded * 1000000.0 / decodeTime);
    DebugOutput("total draw time for monitor channel %d: %.0f us\n", channel, drawTime);
    if (drawTime > 0)
        DebugOutput("average frame rate of drawing for monitor channel %d: %.2f fps\n", channel,
                    framesDrawn * 1000000.0 / drawTime);
    if (framesDecoded > 0)
        DebugOutput("average time of decoding a frame for monitor channel %d: %.2f us\n", channel,
                    decodeTime / framesDecoded);
    if (framesDrawn > 0)
        DebugOutput("average time of drawing a frame for monitor channel %d: %.2f us\n\n", channel,
                    drawTime / framesDrawn);
}

int QBaseStream::init() { return m_pool ? 0 : -1; }

void QBaseStream::setVideoWin(VideoTileSink* tile)
{
    VideoTileSink* previous = nullptr;
    {
        std::lock_guard<std::mutex> locker(m_tileLock);
        previous = m_tile.exchange(tile);
    }
    wantPictureNotice();
    // Told after m_tileLock is let go, since that lock cannot be taken twice by one thread should
    // the old tile ask something that needs it. Binding the same tile again tells it nothing.
    if (previous && previous != tile)
        previous->streamUnbound(this);
}

void QBaseStream::setEnable(bool enable)
{
    // A stream still handing its last pictures to an export starts afresh.
    if (enable && m_inputEnded)
        setEnable(false);
    m_inputEnded = false;
    if (m_enabled == enable)
        return;
    if (!enable) {
        m_audioEnabled = false;
        {
            // The flag and the queue change under one lock, so the decoding thread finds neither
            // an old frame nor a drain request afterwards. A frame already in its hand is still
            // decoded, but deliverPicture discards the picture once it sees the stream disabled.
            std::lock_guard<std::mutex> locker(m_queueMutex);
            m_enabled = false;
            m_drainPending = false;
            dropQueuedFrames();
        }
        dropWaitingSound();
        // No more frames will be taken from the emptied queue, so the release that normally
        // follows from that has to be made here.
        letReadingGo();
        return;
    }
    m_firstFrames = 0;
    m_waitForKeyFrame = true;
    dropHeldPictures();
    wantPictureNotice();
    // Raised last, after the state that the first new frames depend on has been reset.
    m_enabled = true;
}

void QBaseStream::endInput()
{
    if (!m_enabled)
        return;
    const bool exporting = exportRunning(MediaServices::exportSink()) && !convertAviVideoProcessStop;
    if (!exporting)
        dropWaitingSound();
    m_inputEnded = true;
    {
        // The drain is asked for only while the thread runs, because the thread alone clears
        // m_drainPending. Set without a running thread, it would keep disableIfInputDrained from
        // ever disabling the stream.
        std::lock_guard<std::mutex> locker(m_queueMutex);
        // Played, not exported: what waits undecoded goes at once.
        if (!exporting)
            dropQueuedFrames();
        // The pictures the decoder holds back are the range's last ones.
        m_drainPending = isRunning();
    }
    m_queueCondition.notify_one();
    // Finishes at once when nothing is left, for example when no frame was ever queued. Otherwise
    // run posts takeDrainedInput after the last frame, which asks again.
    disableIfInputDrained();
}

void QBaseStream::disableIfInputDrained()
{
    // Kept sound goes on as the player makes room; its room watch calls
    // again (releaseReadingIfRoom).
    if (!m_inputEnded || !m_soundWaiting.isEmpty())
        return;
    {
        // An empty queue is not enough: the last frame may have been taken out but not shown yet,
        // which m_frameInHand tells.
        std::lock_guard<std::mutex> locker(m_queueMutex);
        if (!m_queue.isEmpty() || m_frameInHand || m_drainPending)
            return;
    }
    // Called with the lock let go, since setEnable takes m_queueMutex itself and would otherwise
    // block forever.
    setEnable(false);
}

void QBaseStream::dropQueuedFrames()
{
    // The list owns its frames through plain pointers, so clearing it alone would leak them.
    for (MediaFrameData* frame : m_queue)
        MediaFrame::destroy(frame);
    m_queue.clear();
}

int QBaseStream::queuedFrames()
{
    std::lock_guard<std::mutex> locker(m_queueMutex);
    return int(m_queue.size());
}

void QBaseStream::stopProcess()
{
    // A thread that was never started is neither running nor finished, and there is nothing to
    // wait for. One that has finished by itself, as after retire, still goes through the hand-over
    // below.
    if (!isRunning() && !isFinished())
        return;
    {
        // m_stop changes under the lock, so the decoding thread cannot test its wait condition
        // just before the change and then sleep through the notification.
        std::lock_guard<std::mutex> locker(m_queueMutex);
        m_stop = true;
        m_queueCondition.notify_all();
    }
    wait();
    ThreadHandOver::acquire(this);
}

void QBaseStream::retire()
{
    std::lock_guard<std::mutex> locker(m_queueMutex);
    m_stop = true;
    m_destroyDecoderOnStop = true;
    m_queueCondition.notify_all();
}

void QBaseStream::customEvent(QEvent* event)
{
    ThreadHandOver::acquire(event);  // posted by the decoding thread
    if (event->type() != MyVideoUpdateEvent::EventType)
        return;
    m_updatePosted = false;  // a picture shown from here on posts again
    // A notice can arrive after the stream was disabled or lost its tile; it then ends here
    // without a postDecode.
    if (m_tile && m_enabled) {
        postDecode();
        m_pictureNoticeWanted = pictureNoticeWanted();
    }
}

const char* QBaseStream::getChannelName()
{
    if (m_channelId < 0)
        return "";
    // A name from the records is copied into this object, so the returned pointer stays valid, but
    // the next call overwrites its text.
    if (const ChannelNameSource* names = channelNameSource()) {
        if (!names->copyChannelName(m_channelId, m_channelNameCopy, sizeof m_channelNameCopy))
            return nullptr;
        return m_channelNameCopy;
    }
    return m_channelName;
}

void QBaseStream::updateVideoStatus()
{
    // Read into a local, so that the check and the call use the same pointer.
    VideoTileSink* tile = m_tile;
    if (tile && m_enabled)
        tile->updateVideoStatus(false);
}

void QBaseStream::deleteMedia(MediaFrameData* frame) { MediaFrame::destroy(frame); }

int QBaseStream::queryKnownFCC(char* tag) { return m_pool ? m_pool->queryKnownFCC(tag) : -1; }

// The returned buffer belongs to the caller, who hands it to a record or frees it with delete[],
// as queueVideo does. The same holds for the audio conversion below.
char* QBaseStream::covertRuboToStandard(char* data, int length, int* outLength, unsigned* outCodecId)
{
    return m_pool ? m_pool->covertRuboToStandard(data, length, outLength, outCodecId) : nullptr;
}

char* QBaseStream::covertRuboAudioToStandard(char* data, int length, int* outLength, unsigned* codecId, int* channels,
                                             int* sampleRate)
{
    return m_pool ? m_pool->covertRuboAudioToStandard(data, length, outLength, codecId, channels, sampleRate) : nullptr;
}

// ---- Queueing (GUI thread) ----

int QBaseStream::queueMediaData(MediaFrameData*& record)
{
    // An ignored record also answers 0 but stays non-null, so the caller has to look at the
    // pointer, not at the result, to know who owns it.
    if (!m_tile || !record || !m_enabled || m_inputEnded)
        return 0;
    if (!CodecId::isVideo(record->codecId))
        return queueAudio(record);
    return queueVideo(record);
}

// The pointer comes by value and the caller's is not set to null, so a sound record stays with the
// caller, possibly with its payload and codec id replaced by the converted ones.
int QBaseStream::queueAudio(MediaFrameData* r)
{
    MediaFrameHeader& h = r->header;
    if (r->codecId == 0)
        return 0;
    if (h.payloadLength == 0) {
        DebugOutput("wrong audio data for channel %d(%d %d %d %d %d)\n", m_channelId, int(r->codecId),
                    int(h.payloadLength), int(r->sampleRate), int(r->bitsPerSample), int(r->channels));
        return -1;
    }
    if (r->codecId >= CodecId::FAAC && r->codecId <= CodecId::G7221) {
        int length = 0;
        unsigned id = r->codecId;
        int channels = 0;
        int rate = 0;
        char* converted = covertRuboAudioToStandard(reinterpret_cast<char*>(r->payload), int(h.payloadLength), &length,
                                                    &id, &channels, &rate);
        // A failed conversion leaves the record unchanged. The delete covers a buffer returned
        // without a usable length or codec id, and does nothing on null.
        if (!converted || length <= 0 || id == unsigned(-1)) {
            delete[] converted;
            return -1;
        }
        MediaFrame::replacePayload(r, reinterpret_cast<unsigned char*>(converted), uint32_t(length));
        r->codecId = id;
        // What the record itself states wins; the converter's values only fill fields that are
        // zero.
        if (r->sampleRate == 0)
            r->sampleRate = uint32_t(rate);
        if (r->channels == 0)
            r->channels = uint16_t(channels);
        if (id == CodecId::AAC && r->bitsPerSample == 0)
            r->bitsPerSample = 16;  // decoded AAC is 16-bit
    }
    // For unconverted sound this is the first check of rate, sample size and channels; for
    // converted sound it catches fields the converter could not fill.
    if (h.payloadLength == 0 || r->sampleRate == 0 || r->bitsPerSample == 0 || r->channels == 0) {
        DebugOutput("wrong audio data1 for channel %d(%d %d %d %d %d)\n", m_channelId, int(r->codecId),
                    int(h.payloadLength), int(r->sampleRate), int(r->bitsPerSample), int(r->channels));
        return -1;
    }
    if (!playableAudio(r->codecId)) {
        DebugOutput("unknown audio format for channel %d: 0x%x\n", m_channelId, r->codecId);
        return -1;
    }
    // Noted before the m_audioEnabled check, so the tile's status is refreshed for a channel with
    // sound even while that sound is switched off.
    if (!m_audioSeen && m_connectionStatus == Connected) {
        m_audioSeen = true;
        updateVideoStatus();
    }
    if (!m_audioEnabled)
        return 0;
    AudioPlayerSink* player = MediaServices::audioPlayer();
    if (!player)
        return 0;
    // The player's queue serves one channel at a time, so what is left of the previous channel
    // goes before this one's sound is added.
    if (player->currentChannel() != m_channelId) {
        player->clearQueue();
        player->setCurrentChannel(m_channelId);
    }
    ExportSink* sink = MediaServices::exportSink();
    if (exportRunning(sink) && !convertAviAudioProcessStop) {
        if (player->queuedEntries() >= kExportPauseSoundEntries)
            sink->requestPause();
        // A kept record is given to the player later by feedWaitingSound; appending it here as
        // well would bring it twice and out of order.
        if (keepSoundForExport(*r, *player))
            return 0;
    }
    return player->appendFrame(*r, m_channelId);
}

int QBaseStream::queueVideo(MediaFrameData*& record)
{
    MediaFrameData* r = record;
    MediaFrameHeader& h = r->header;
    // Counted before any check, so these values include refused frames, and lastCodecId is the id
    // as it arrived, before a conversion.
    ++framesReceived;
    lastCodecId = r->codecId;
    lastWidth = h.width;
    lastHeight = h.height;

    if (h.payloadLength == 0 || h.width == 0 || h.height == 0 || h.width > MediaFrame::MaxPictureSide
        || h.height > MediaFrame::MaxPictureSide) {
        DebugOutput("wrong video data for channel %d(%d %d %d %d)\n", m_channelId, int(r->codecId),
                    int(h.payloadLength), int(h.width), int(h.height));
        ++framesDropped;
        return -1;
    }
    if (r->codecId == CodecId::ZM6K) {
        // Refused before the conversion, which would be wasted on a frame that cannot be decoded
        // without its key frame.
        if (m_waitForKeyFrame && !isKeyFrame(r)) {
            ++framesDropped;
            DebugOutput("inputDataType=ZM6K, need to wait for key frame for channel %d (%d, %d)\n", m_channelId,
                        int(r->codecId), framesReceived.load());
            return -1;
        }
        int length = 0;
        unsigned id = 0;
        char* converted = covertRuboToStandard(reinterpret_cast<char*>(r->payload), int(h.payloadLength), &length, &id);
        if (!converted || length <= 0) {
            delete[] converted;
            ++framesDropped;
            return -1;
        }
        MediaFrame::replacePayload(r, reinterpret_cast<unsigned char*>(converted), uint32_t(length));
        r->codecId = id;
    }
    // Checked after the conversion, which may itself have set an id that cannot be decoded.
    if (r->codecId == unsigned(-1) || r->codecId == CodecId::ZKL3 || r->codecId == CodecId::ZM3K) {
        // Only the first refused frame of a run logs and updates the tile; the later ones find the
        // status already set.
        if (m_connectionStatus != FormatNotSupported) {
            DebugOutput("unsupported video format 0x%x for channel %d\n", r->codecId, m_channelId);
            m_connectionStatus = FormatNotSupported;
            updateVideoStatus();
        }
        ++framesDropped;
        return -1;
    }
    // A usable frame lifts SizeNotSupported in either mode, but FormatNotSupported only in
    // playback mode.
    if (m_connectionStatus == SizeNotSupported
        || (m_connectionStatus == FormatNotSupported && nCurrentMode == PlaybackMode)) {
        DebugOutput("change video status to CONNECTED and size %dx%d for channel %d\n", int(h.width), int(h.height),
                    m_channelId);
        m_connectionStatus = Connected;
        updateVideoStatus();
    }
    const bool independent = CodecId::isIndependentPictures(r->codecId);
    // A plain Drop leaves the key-frame wait as it is. The other drop verdict also sets it,
    // because frames that build on the missing one cannot be decoded; it then falls through to be
    // counted and refused alike.
    switch (m_gate.check(independent, isKeyFrame(r))) {
    case FrameRateGate::Verdict::Pass:
        break;
    case FrameRateGate::Verdict::DropAndWaitForKeyFrame:
        m_waitForKeyFrame = true;
        [[fallthrough]];
    case FrameRateGate::Verdict::Drop:
        ++framesDropped;
        return -1;
    }
    // Asked after the gate, because acceptForCodec reports the frame to the gate as passed.
    if (acceptForCodec(r) != 0) {
        ++framesDropped;
        return -1;
    }

    // Read once, so that the check here and the pause request at the end use the same sink.
    ExportSink* sink = MediaServices::exportSink();
    const bool exporting = exportRunning(sink) && !convertAviVideoProcessStop;
    bool askPause = false;
    bool holdReading = false;
    bool wakeDecoder = false;
    int result = 0;
    {
        std::lock_guard<std::mutex> locker(m_queueMutex);
        // The steps follow each other as the queue grows: at 30 / 5 = 6 waiting frames the export
        // is asked to pause, at 30 / 2 = 15 reading is held where the stream can do so.
        if (exporting && m_queue.size() >= QueueLimit / 5)
            askPause = true;
        // Held under the lock, so the decoding thread that empties the queue
        // meanwhile sees the hold and sends the release.
        if (exporting && !m_readingHeld && m_queue.size() >= HoldReadingLevel && canHoldDataReading()) {
            m_readingHeld = true;
            holdReading = true;
        }
        ++framesReachedQueue;
        // While reading is held only the bytes read before come in: they are
        // kept, so an export loses no frame.
        if (m_queue.size() >= QueueLimit && !m_readingHeld) {
            // A full queue gives up its oldest frame. Where pictures build on each other, those
            // that follow it are useless too and go up to the next key frame: from K P P K P the
            // first three go, and the second K becomes the head.
            DebugOutput("video enqueue is full for channel %d\n", m_channelId);
            MediaFrame::destroy(m_queue.takeFirst());
            ++framesDropped;
            if (!independent) {
                while (!m_queue.isEmpty() && !isKeyFrame(m_queue.first())) {
                    MediaFrame::destroy(m_queue.takeFirst());
                    ++framesDropped;
                }
                // No key frame is left to start from and the new frame is none either, so it is
                // refused and stays with the caller.
                if (m_queue.isEmpty() && !isKeyFrame(r)) {
                    m_waitForKeyFrame = true;
                    ++framesDropped;
                    result = -1;
                }
            }
        }
        if (result == 0) {
            // From here the queue owns the frame, and the null pointer tells the caller so. A
            // thread started now needs no notification, since its wait condition already finds the
            // queue filled.
            m_queue.append(r);
            record = nullptr;
            wakeDecoder = isRunning();
            if (!wakeDecoder)
                start(QThread::InheritPriority);
        }
    }
    // Woken after the lock is let go, so the decoding thread does not wake
    // only to wait for the lock.
    if (wakeDecoder)
        m_queueCondition.notify_one();
    // Called without the queue lock, so the decoding thread is not kept waiting while the derived
    // stream acts on its connection.
    if (holdReading)
        holdDataReading(true);
    if (askPause)
        sink->requestPause();
    return result;
}

int QBaseStream::acceptForCodec(MediaFrameData* r)
{
    const bool exporting = exportRunning(MediaServices::exportSink());
    const uint32_t id = r->codecId;
    switch (id) {
    case CodecId::ZIKL:
        if (r->header.payloadLength >= 2) {
            r->payload[r->header.payloadLength - 2] = 0xFF;
            r->payload[r->header.payloadLength - 1] = 0xD8;
        }
        r->decodeOption = exporting ? 1 : 3;
        m_gate.countPass(true, true);
        return 0;
    case CodecId::ZMP4:
    case CodecId::Z264:
    case CodecId::ZXPG:
    case CodecId::AVM4:
        // Until a key frame has passed, frames that refer to earlier ones are refused here; the
        // key frame itself ends the wait.
        if (m_waitForKeyFrame && !isKeyFrame(r))
            return -1;
        if (isKeyFrame(r)) {
            m_waitForKeyFrame = false;
            // For these codecs only key frames are reported to the gate, while codecs of
            // independent pictures report each accepted frame.
            m_gate.countPass(false, true);
        }
        r->decodeOption = (exporting || id == CodecId::ZXPG) ? 1 : 3;
        return 0;
    case CodecId::RuboJpeg:
        r->decodeOption = exporting ? 1 : 3;
        m_gate.countPass(true, true);
        return 0;
    default:
        return -1;
    }
}

// ---- Decoding thread ----

void QBaseStream::run()
{
    // Declared outside the loop, so its destructor runs last, after the decoder of a retired
    // stream has been destroyed.
    ThreadHandOver::ThreadEnd end(this);
    for (;;) {
        MediaFrameData* frame = nullptr;
        qsizetype left = 0;
        bool release = false;
        bool stopping = false;
        bool destroyDecoderNow = false;
        bool draining = false;
        {
            std::unique_lock<std::mutex> locker(m_queueMutex);
            m_queueCondition.wait(locker, [this] { return !m_queue.isEmpty() || m_stop || m_drainPending; });
            // Stopping comes before the queue: frames still waiting are not decoded any more, and
            // the destructor frees them.
            if (m_stop) {
                stopping = true;
                destroyDecoderNow = m_destroyDecoderOnStop;
            } else if (m_queue.isEmpty()) {
                // Reached only when m_drainPending ended the wait. As queued frames go first, the
                // pictures held back by the decoder come out after all of them.
                draining = true;
                m_frameInHand = true;
            } else {
                frame = m_queue.takeFirst();
                m_frameInHand = true;
                left = m_queue.size();
                release = releaseDue(left);
            }
        }
        if (stopping) {
            // The decoder is this thread's to use: a retired stream's is
            // destroyed here, not in the GUI thread when it is deleted.
            if (destroyDecoderNow)
                destroyDecoder();
            return;
        }
        if (release)
            postReadingRelease();
        if (draining) {
            drainHeldPictures();
        } else {
            ExportSink* sink = MediaServices::exportSink();
            // left counts the frames behind the one in hand, so the export is asked to play on
            // when at most one more waits.
            if (exportRunning(sink) && !convertAviVideoProcessStop && left <= kExportPlayQueuedFrames)
                sink->requestPlay();
            if (CodecId::isVideo(frame->codecId))
                decodeFrame(frame);
            // The thread owns the frame since taking it from the queue and frees it whether or not
            // it was decoded.
            MediaFrame::destroy(frame);
        }
        bool drained = false;
        {
            std::lock_guard<std::mutex> locker(m_queueMutex);
            // Cleared only now that the picture has been dealt with, since disableIfInputDrained
            // relies on it. The drain request is cleared only by the pass that drained: endInput
            // may have set it while an ordinary frame was being decoded.
            m_frameInHand = false;
            if (draining)
                m_drainPending = false;
            drained = m_inputEnded && m_queue.isEmpty() && !m_drainPending;
        }
        if (drained)
            postHandOver(this, &m_inputEnded, "takeDrainedInput");
    }
}

void QBaseStream::deliverPicture(MediaFrameData* f)
{
    ++framesDecoded;
    if (!m_tile || !m_enabled)
        return;
    // The count goes up before the comparison, so the 19th picture after enabling is still hidden
    // and the 20th is the first one delivered.
    if (f->codecId == CodecId::ZXPG && ++m_firstFrames <= HiddenFirstPictures)
        return;
    // The index moves on only past a picture that became the last shown
    // one; a picture written to the export file (or nowhere) leaves its
    // buffer to the next, so a redraw never reads a buffer being decoded into.
    if (showOrExport(f))
        m_bufferIndex = (m_bufferIndex + 1) % PictureBufferCount;
}

// Runs through the waiting frames that cannot be decoded without a key frame. When none is found,
// the wait flag makes the GUI thread refuse further ones until a key frame comes.
void QBaseStream::dropHeadUpToKeyFrame()
{
    bool release = false;
    {
        std::lock_guard<std::mutex> locker(m_queueMutex);
        while (!m_queue.isEmpty() && !isKeyFrame(m_queue.first())) {
            MediaFrame::destroy(m_queue.takeFirst());
            ++framesDropped;
        }
        if (m_queue.isEmpty())
            m_waitForKeyFrame = true;
        // These frames do not pass through run, so whether held reading may go on has to be
        // decided here too.
        release = releaseDue(m_queue.size());
    }
    if (release)
        postReadingRelease();
}

// Runs in the GUI thread some time after it was posted. The stream may have been enabled again or
// received a drain request since, so the conditions are checked afresh instead of disabling
// outright.
void QBaseStream::takeDrainedInput()
{
    ThreadHandOver::acquire(&m_inputEnded);
    disableIfInputDrained();
}

// ---- Frame-rate reduction ----

void QBaseStream::resetCount()
{
    m_gate.reset();
    // Reset together with the counters: a remembered total of 500 against a counter of 0 would
    // make the next answer -500.
    m_decodedAtLastQuestion = 0;
    m_droppedAtLastQuestion = 0;
    framesDecoded = 0;
    framesDrawn = 0;
    framesDropped = 0;
    framesReceived = 0;
    framesReachedQueue = 0;
    decodeTimeUs = 0;
    drawTimeUs = 0;
}

// Each question moves the mark, so two callers would split the frames between them.
int QBaseStream::getTotalFrameForCpuUsage() { return countSince(framesDecoded, m_decodedAtLastQuestion); }

int QBaseStream::getTotalDropForCpuUsage() { return countSince(framesDropped, m_droppedAtLastQuestion); }

void QBaseStream::decreaseFPS(int fps)
{
    // Read once, because the decoding thread may change it between the step and the log line.
    const unsigned codec = m_decoderCodec;
    // A true answer means that the next frames have to start from a key frame.
    if (m_gate.decrease(fps, CodecId::isIndependentPictures(codec)))
        m_waitForKeyFrame = true;
    DebugOutput("try to decrease fps (%d, %d, %d, %d, %d) for channel %d\n", m_gate.level(), m_gate.pass(),
                m_gate.skip(), fps, int(codec), m_channelId);
}

void QBaseStream::increaseFPS(int fps)
{
    const unsigned codec = m_decoderCodec;
    // Unlike decreaseFPS, the gate is not given fps here; the value only reaches the log.
    m_gate.increase(CodecId::isIndependentPictures(codec));
    DebugOutput("try to increase fps (%d, %d, %d, %d, %d) for channel %d\n", m_gate.level(), m_gate.pass(),
                m_gate.skip(), fps, int(codec), m_channelId);
}
