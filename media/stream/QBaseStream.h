#pragma once
// The common part of every channel stream (live and playback). The derived
// streams read frames in the GUI thread and hand each finished record to
// queueMediaData; from there audio goes to the audio player and video into a
// bounded queue, decoded by one thread per stream into three rotating picture
// buffers, deinterlaced when asked, and drawn into the stream's tile. During
// an export the pictures go to the export file instead. The stream also holds
// the frame-rate reduction and the digital zoom of its channel.
//
// Its code, by concern:
//   QBaseStream.cpp         life cycle, the queue (GUI thread), the decoding
//                           thread's loop, the frame-rate reduction
//   QBaseStreamDecoder.cpp  the decoder: made, made anew, reset, drained
//   QBaseStreamExport.cpp   the hand-over to an export and its sound
//   QBaseStreamDrawing.cpp  pictures into the tile, snapshots, digital zoom

#include "media/audio/AudioPlayerSink.h"
#include "media/decode/CodecPlugin.h"
#include "media/frame/FrameRateGate.h"
#include "media/frame/MediaFrameData.h"
#include "media/picture/DigitalZoom.h"
#include "media/picture/PictureBuffers.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

class ChannelNameSource;
class ExportSink;
class QCodecPool;
class VideoTileSink;

class QBaseStream : public QThread {
    Q_OBJECT
public:
    // Connection status of a stream.
    enum Status {
        NotConfigured = -1,
        Disconnected = 0,
        Connecting = 1,
        Connected = 2,
        SizeNotSupported = 3,
        FormatNotSupported = 4,
    };
    static constexpr int QueueLimit = 30;
    // During an export a stream that can hold the reading of its data
    // connection holds it at HoldReadingLevel queued frames, and drops no
    // frame at QueueLimit while held; reading goes on once the decoding
    // thread has brought the queue down to ReleaseReadingLevel.
    static constexpr int HoldReadingLevel = QueueLimit / 2;
    static constexpr int ReleaseReadingLevel = QueueLimit / 5;
    static constexpr int PictureBufferCount = PictureBuffers::Count;
    static constexpr int HiddenFirstPictures = 19;  // of codec 0x100000 after enabling

    QBaseStream(QObject* parent, QCodecPool* pool);
    ~QBaseStream() override;

    virtual void setChannelId(int channel) = 0;
    virtual bool hasAudioCapability() = 0;
    virtual int init();
    virtual void postDecode() = 0;
    virtual void avSync() = 0;
    virtual void fpsControl() = 0;

    int channelId() const { return m_channelId; }
    void setVideoWin(VideoTileSink* tile);
    VideoTileSink* videoWin() const { return m_tile.load(); }
    void setEnable(bool enable);
    bool isEnabled() const { return m_enabled; }
    // The recorder ended the session: nothing more comes. Outside an export
    // the frames still queued are dropped at once; during one, they and the
    // sound kept for the player go to the export file first. Either way the
    // picture being decoded and those the decoder holds back for reordering
    // are shown or exported, and the stream is disabled once they have; an
    // enable or disable meanwhile ends the wait. GUI thread, never waiting
    // for the decoding thread.
    void endInput();
    void setAudioEnable(bool enable) { m_audioEnabled = enable; }
    bool isAudioEnabled() const { return m_audioEnabled; }
    int connectionStatus() const { return m_connectionStatus; }

    // Takes the record (sets it to null) or leaves it with the caller for
    // reuse. 0 when taken or ignored, -1 when refused.
    int queueMediaData(MediaFrameData*& record);
    void stopProcess();
    // For a stream that is deleted later: asks its decoding thread to end
    // and to let go of its decoder on the way out, without waiting. The
    // streams of an ended session end side by side, beside the GUI thread,
    // and their deletion finds each thread ended. GUI thread.
    void retire();

    // The channel's name from the channel records (null when the channel
    // lies beyond them), else the stream's own; empty without a channel.
    // GUI thread.
    const char* getChannelName();
    void setChannelNameSource(const ChannelNameSource* source) { m_channelNames = source; }
    void updateVideoStatus();

    // frame null: redraw the last picture (GUI thread).
    void displayVideo(MediaFrameData* frame, QBaseStream* stream, bool redraw);
    int doDeinterlace(MediaFrameData* frame, QBaseStream* stream);
    int setVideoOutputBuffer(unsigned width, unsigned height, QBaseStream* stream);
    static void deleteMedia(MediaFrameData* frame);

    int queryKnownFCC(char* tag);
    char* covertRuboToStandard(char* data, int length, int* outLength, unsigned* outCodecId);
    char* covertRuboAudioToStandard(char* data, int length, int* outLength, unsigned* codecId, int* channels,
                                    int* sampleRate);

    // Frame-rate reduction (GUI thread).
    void resetCount();
    int getTotalFrameForCpuUsage();
    int getTotalDropForCpuUsage();
    void increaseFPS(int fps);
    void decreaseFPS(int fps);
    int fpsLevel() const { return m_gate.level(); }
    const FrameRateGate& frameRateGate() const { return m_gate; }

    // Digital zoom (GUI thread).
    void enableDigitalZoom(bool on);
    bool isDigitalZoomEnabled() const { return m_zoom.enabled(); }
    int digitalZoomLevel() const { return m_zoom.level(); }
    QRect digitalZoomRect() const { return m_zoom.zoomRect(); }
    QRect digitalZoomFrameRect() const { return m_zoom.frameRect(); }
    void dZZoom(int steps);
    void dZMoveToPicPos(QPoint picturePoint);
    int dZTouchAndGo(QPoint viewPoint);
    int dZDragMove(bool start, QPoint viewPoint);
    int dZPTZFunction(int command);
    QPoint getPicPosViaViewPos(QPoint viewPoint);
    int checkDZRectPos();
    int checkDZRectPos(QRect& r, bool unused);

    // Snapshot request: the next shown picture goes to the snapshot writer.
    void requestSnapshot() { m_snapshotRequested = true; }

    // Tile display options kept per stream.
    std::atomic<bool> keepAspectRatio{false};
    std::atomic<bool> keepOriginalSize{false};
    std::atomic<bool> deinterlace{false};
    std::atomic<bool> highlight{false};
    std::atomic<bool> listed{false};
    std::atomic<int> streamSelection{0};

    // Statistics; atomic, raised by both threads.
    std::atomic<int> framesDecoded{0};
    std::atomic<int> framesDrawn{0};
    std::atomic<int> framesDropped{0};
    std::atomic<int> framesReceived{0};  // video frames given to queueMediaData
    std::atomic<int> framesReachedQueue{0};
    std::atomic<long long> decodeTimeUs{0};
    std::atomic<long long> drawTimeUs{0};
    std::atomic<unsigned> lastCodecId{0};
    std::atomic<unsigned> lastWidth{0};
    std::atomic<unsigned> lastHeight{0};

    bool isWaitingForKeyFrame() const { return m_waitForKeyFrame; }
    int queuedFrames();
    bool isDataReadingHeld() const { return m_readingHeld; }
    // During an export: the decoding thread asks to play once its queue is
    // down to this many frames, and to pause once the sound player holds
    // this many entries.
    static constexpr int kExportPlayQueuedFrames = 1;
    static constexpr int kExportPauseSoundEntries = 7;
    // During an export a stream that can hold its reading holds it as well
    // once the sound player holds kExportHoldSoundEntries entries (of its
    // 29), and keeps the sound that still comes in until the player has
    // room; reading goes on when the player is down to
    // kExportReleaseSoundEntries and the picture queue to ReleaseReadingLevel.
    static constexpr int kExportHoldSoundEntries = 15;
    static constexpr int kExportReleaseSoundEntries = 6;
    // Both queues have room for more of an export's frames (GUI thread).
    bool exportQueuesHaveRoom();
    // Sound records kept for the player while its queue is full (GUI thread).
    int waitingSoundRecords() const { return int(m_soundWaiting.size()); }

signals:
    void takeSnapshotDone();

protected:
    void customEvent(QEvent* event) override;
    void run() override;
    void setConnectionStatus(int status) { m_connectionStatus = status; }
    // Whether a shown picture of a connected stream must still reach
    // postDecode (event 3000); asked in the GUI thread after each postDecode.
    // A stream whose postDecode would change nothing more answers false and
    // calls wantPictureNotice when that changes. A stream not connected is
    // always told.
    virtual bool pictureNoticeWanted() const { return true; }
    // Whether the stream can stop reading its data connection, and the
    // holding and letting go of it (GUI thread). A stream that cannot keeps
    // dropping its oldest frame at QueueLimit.
    virtual bool canHoldDataReading() const { return false; }
    virtual void holdDataReading(bool hold) { (void)hold; }
    void wantPictureNotice() { m_pictureNoticeWanted = true; }
    // A new data request starts: decoding waits for a key frame again, the
    // hidden-picture counter of codec 0x100000 restarts and no audio has been
    // seen yet.
    void restartFrameState()
    {
        m_waitForKeyFrame = true;
        m_firstFrames = 0;
        m_audioSeen = false;
        dropHeldPictures();
    }
    // The frames that come from now on belong to another position (a seek,
    // a new data request or session, a turn of direction): the decoder
    // forgets what it holds before the next key frame, so no picture of the
    // old position is shown or written after it, whatever comes with that
    // key frame (a new size or decode option included).
    void dropHeldPictures()
    {
        ++m_restartAsks;
        m_resetAtKeyFrame = true;
    }
    // A turn from reverse to forward play: as dropHeldPictures, and the
    // reverse play's key frames that the recorder sent before it turned may
    // still come. Each key frame starts afresh until the first frame between
    // key frames shows that forward play has begun, so that the decoder
    // gives out none of theirs among the forward pictures; a recording of
    // key frames only stops doing so after a few.
    void dropHeldReversePictures()
    {
        m_reverseKeyFramesMayCome = kReverseKeyFramesOnTheWay;
        dropHeldPictures();
    }
    // A fresh start asked for by a request that moves the position (a seek,
    // a turn), and what was asked before it, so that the request can call
    // its own off when it fails. GUI thread.
    struct PictureRestartAsk {
        bool wasPending = false;
        int reverseKeyFramesBefore = 0;
        unsigned serial = 0;
    };
    PictureRestartAsk askPictureRestart(bool turnToForward)
    {
        PictureRestartAsk ask;
        ask.wasPending = m_resetAtKeyFrame;
        ask.reverseKeyFramesBefore = m_reverseKeyFramesMayCome;
        if (turnToForward)
            dropHeldReversePictures();
        else
            dropHeldPictures();
        ask.serial = m_restartAsks;
        return ask;
    }
    // The request of ask failed: the frames stay those of the old position,
    // and its fresh start is called off. One that was asked for before it or
    // since (a restarted data request) stays.
    void callOffPictureRestart(const PictureRestartAsk& ask)
    {
        if (m_restartAsks != ask.serial)
            return;
        if (!ask.wasPending)
            m_resetAtKeyFrame = false;
        m_reverseKeyFramesMayCome = ask.reverseKeyFramesBefore;
    }
    // A fresh start at the next key frame is asked for and not begun yet.
    bool isPictureRestartPending() const { return m_resetAtKeyFrame; }
    // Whether the recorder sends key frames only (reverse play): each key
    // frame's picture is then taken out of the decoder at once. Read by the
    // decoding thread.
    virtual bool playsKeyFramesOnly() const { return false; }
    void doSnapshot(MediaFrameData* frame);
    // Where getChannelName reads the channel records' names: the source set
    // on this stream, or none.
    virtual const ChannelNameSource* channelNameSource() const { return m_channelNames; }

    int m_channelId = -1;
    char m_channelName[128] = {};
    QCodecPool* m_pool;

private:
    struct LastPicture {
        int format = 0;
        int width = 0;
        int height = 0;
        const unsigned char* picture = nullptr;
        long long timeStamp = 0;
        char channelName[25] = {};
    };

    int queueAudio(MediaFrameData* record);
    int queueVideo(MediaFrameData*& record);
    int acceptForCodec(MediaFrameData* record);
    void dropHeadUpToKeyFrame();
    // Queue lock held: whether the queue is short enough now for held
    // reading to go on (and no release is on its way yet).
    bool releaseDue(qsizetype queued);
    void postReadingRelease();
    // Any thread: a release is posted unless one is on its way already.
    void askReadingRelease();
    // GUI thread: a posted release. The kept sound goes to the player as far
    // as it has room, and reading goes on when both queues have room.
    void releaseReadingIfRoom();
    // GUI thread: reading goes on whatever the queues hold.
    void letReadingGo();
    // Queue lock not held: holds the reading unless it is held already.
    void holdReading();
    // Whether the sound of an export is kept here rather than given to the
    // player (its queue is full, or sound kept before it waits); then it is,
    // and reading is held until the player has room.
    bool keepSoundForExport(const MediaFrameData& record, AudioPlayerSink& player);
    // Gives the kept sound to the player while it has room; drops it when
    // the export ended or the player plays another channel.
    void feedWaitingSound();
    void dropWaitingSound();
    // Watches the player's queue for room; false when it has room already
    // (or there is no export to wait for).
    bool waitForSoundRoom();
    void decodeFrame(MediaFrameData* frame);
    // A decoded picture goes to the tile or the export file.
    void deliverPicture(MediaFrameData* frame);
    // Shows or exports the pictures the decoder holds back for reordering,
    // where its plug-in can give them out (the input ended, the decoder is
    // about to go, or a key frame of key-frame-only play).
    void drainHeldPictures();
    // Resets the decoder; the pictures it held count as dropped frames.
    void forgetHeldPictures();
    bool prepareDecoder(MediaFrameData* frame, bool& sizeChanged);
    void destroyDecoder();
    bool showOrExport(MediaFrameData* frame);
    // sink: the export as showOrExport found it (read once: it may be withdrawn).
    void exportFrame(ExportSink& sink, MediaFrameData* frame);
    void pauseAudioForExport(bool pause, bool& taken);
    // After endInput: disables the stream once no picture is queued or
    // being decoded and no sound is kept. GUI thread.
    void disableIfInputDrained();
    // Under the queue lock.
    void dropQueuedFrames();
    // Posted by name from the decoding thread, so that the call carries
    // nothing built on that thread after its hand-over mark.
    Q_INVOKABLE void takeDrainedInput();
    Q_INVOKABLE void takeReadingRelease();
    void drawOnTile(const LastPicture& picture);
    QRect tileRect() const;
    void redrawIfNeeded(bool redraw);

    std::atomic<VideoTileSink*> m_tile{nullptr};
    // Held while the tile is drawn into or asked for its picture rectangle
    // from outside the GUI thread, and while the tile is changed: a tile that
    // is unbound (or deleted) waits for the draw in progress.
    mutable std::mutex m_tileLock;
    const ChannelNameSource* m_channelNames = nullptr;
    char m_channelNameCopy[128] = {};
    std::atomic<bool> m_enabled{false};
    std::atomic<bool> m_audioEnabled{false};
    std::atomic<int> m_connectionStatus{NotConfigured};

    QList<MediaFrameData*> m_queue;
    // Plain standard locks: the thread checker sees every lock and wait.
    std::mutex m_queueMutex;
    std::condition_variable m_queueCondition;
    std::atomic<bool> m_stop{false};
    // The decoding thread destroys its decoder when it ends (retire); under
    // the queue lock.
    bool m_destroyDecoderOnStop = false;
    // Set in the GUI thread, cleared there too; both under the queue lock.
    std::atomic<bool> m_readingHeld{false};
    std::atomic<bool> m_releasePosted{false};  // a release waits in the GUI thread's queue
    // endInput waits for the queue to drain (set and cleared in the GUI
    // thread). The decoding thread holds a frame taken from the queue until
    // it is shown or exported; under the queue lock.
    std::atomic<bool> m_inputEnded{false};
    bool m_frameInHand = false;
    // The pictures the decoder holds are to be given out once the queue is
    // empty (the input ended); under the queue lock.
    bool m_drainPending = false;
    // The sound of an export that came in while the player's queue was full,
    // oldest first; GUI thread only.
    QList<MediaFrameData*> m_soundWaiting;
    // Tells the stream (from the audio thread) that the player has room.
    class SoundRoom final : public SoundRoomWatcher {
    public:
        explicit SoundRoom(QBaseStream& stream) : m_stream(stream) {}
        void soundQueueHasRoom() override { m_stream.askReadingRelease(); }

    private:
        QBaseStream& m_stream;
    };
    SoundRoom m_soundRoom{*this};

    std::atomic<bool> m_waitForKeyFrame{false};
    std::atomic<bool> m_resetAtKeyFrame{false};  // see dropHeldPictures
    // How often a fresh start was asked for (GUI thread).
    unsigned m_restartAsks = 0;
    // Key frames still started afresh; see dropHeldReversePictures.
    static constexpr int kReverseKeyFramesOnTheWay = 4;
    std::atomic<int> m_reverseKeyFramesMayCome{0};
    std::atomic<bool> m_audioSeen{false};
    std::atomic<int> m_firstFrames{0};

    // Decoding thread only.
    VideoCodecPlugin* m_plugin = nullptr;
    QBaseVideoCodec* m_decoder = nullptr;
    unsigned m_decodeOption = 0;
    int m_threadCount = 1;
    bool m_resetNeeded = false;
    bool m_reinitNeeded = false;
    // The packets the decoder holds back without their pictures yet, so
    // that those it forgets count as dropped frames.
    int m_picturesHeld = 0;
    int m_bufferIndex = 0;
    PictureBuffers m_buffers;
    // The codec class the frame-rate steps use, kept by the decoding thread.
    std::atomic<unsigned> m_decoderCodec;

    std::mutex m_lastPictureLock;  // also held while the buffers are reallocated
    LastPicture m_lastPicture;

    FrameRateGate m_gate;
    int m_decodedAtLastQuestion = 0;
    int m_droppedAtLastQuestion = 0;

    DigitalZoom m_zoom;
    std::atomic<bool> m_snapshotRequested{false};
    std::atomic<bool> m_updatePosted{false};        // a MyVideoUpdateEvent waits in the GUI thread's queue
    std::atomic<bool> m_pictureNoticeWanted{true};  // written in the GUI thread, read by the decoding thread
};
