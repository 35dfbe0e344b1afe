#pragma once
// Fakes for the stream-base tests: a tile, a scripted video decoder linked
// into the test (filed in the pool like a plug-in), an audio player, an
// export sink, and a concrete stream.

#include "media/audio/AudioPlayerSink.h"
#include "media/avi/ExportSink.h"
#include "media/decode/CodecPlugin.h"
#include "media/stream/QBaseStream.h"
#include "media/stream/VideoTileSink.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

class QCodecPool;

class FakeTile : public VideoTileSink {
public:
    struct Shown {
        int format;
        int width;
        int height;
        QByteArray rows;  // the first two rows of the picture
        long long timeStamp;
        QByteArray channelName;
    };
    void display(int format, int width, int height, const unsigned char* picture, long long timeStamp,
                 const char* channelName) override;
    QRect pictureRect() const override;
    void updateVideoStatus(bool) override { ++statusUpdates; }
    void setRect(const QRect& rect);
    QList<Shown> shown() const;
    int shownCount() const;
    int rowBytes = 0;  // bytes of a row to keep (0: width * 3)
    std::atomic<int> statusUpdates{0};

private:
    // Standard containers only: the decoding thread adds, the test reads.
    struct Stored {
        int format;
        int width;
        int height;
        std::string rows;
        long long timeStamp;
        std::string channelName;
    };
    mutable std::mutex m_lock;
    QRect m_rect{0, 0, 352, 240};
    std::vector<Stored> m_shown;
};

// The scripted decoder. The first payload byte is the frame's number.
class FakeDecoderScript {
public:
    struct Created {
        int codecId;
        unsigned width;
        unsigned height;
        unsigned threads;
    };
    static FakeDecoderScript& instance();
    static CodecPluginRecord entries();

    void reset();
    void setResult(int frameNumber, int result);
    // The decode of this frame waits until release() is called: before it
    // writes the picture, or after it when blockAfterWriting is set.
    void blockOn(int frameNumber);
    void release();
    // The frame whose written picture waits for release(), else -1.
    int waitingAfterWriting() const { return m_waitingAfterWriting.load(); }

    // Recorded calls.
    QList<Created> created() const;
    QList<int> decoded() const;        // frame numbers, in order
    QList<QByteArray> events() const;  // "create", "destroy", "reset", "decode N"
    int destroyedCount() const;
    int initResult = 0;
    int outputFormat = 1;
    bool interlacedRows = false;  // rows alternate 100 and 115 instead of the frame number
    int decodeDelayMs = 0;
    int rowBytes = 0;  // bytes a row of the output takes (0: width * 3)
    bool blockAfterWriting = false;

    // Called by the fake codec objects.
    void noteCreate(const Created& created);
    void noteEvent(const QByteArray& event);
    int decode(MediaFrameData* frame, unsigned width, unsigned height);

private:
    void waitForRelease();

    mutable std::mutex m_lock;
    std::condition_variable m_released;
    QHash<int, int> m_results;
    int m_blockOn = -1;
    int m_releases = 0;
    std::atomic<int> m_waitingAfterWriting{-1};
    // Standard containers: the decoding thread adds, the test reads copies.
    std::vector<Created> m_created;
    std::vector<int> m_decoded;
    std::vector<std::string> m_events;
};

class FakeAudioPlayer : public AudioPlayerSink {
public:
    int currentChannel() const override { return m_channel; }
    void setCurrentChannel(int channel) override { m_channel = channel; }
    void clearQueue() override
    {
        ++clears;
        appended.clear();
    }
    int queuedEntries() const override { return waiting; }
    int appendFrame(const MediaFrameData& frame, int channel) override;
    void requestExportPause() override;
    bool exportPausePending() const override { return pausePending; }
    void cancelExportPause() override
    {
        pausePending = false;
        ++cancels;
    }
    void resumeAfterExportPause() override { ++resumes; }
    bool watchForRoom(int entries, SoundRoomWatcher* watcher) override
    {
        roomWatcher = waiting > entries ? watcher : nullptr;
        return roomWatcher != nullptr;
    }
    void stopWatchingForRoom(SoundRoomWatcher* watcher) override
    {
        if (roomWatcher == watcher)
            roomWatcher = nullptr;
    }

    struct Entry {
        MediaFrameData record;
        QByteArray payload;
        int channel;
    };
    QList<Entry> appended;
    int waiting = 0;
    SoundRoomWatcher* roomWatcher = nullptr;
    int clears = 0;
    bool takesPause = true;  // the player clears the request at once
    std::atomic<bool> pausePending{false};
    std::atomic<int> pauseRequests{0};
    std::atomic<int> cancels{0};
    std::atomic<int> resumes{0};

private:
    int m_channel = -1;
};

class FakeExport : public ExportSink {
public:
    bool exportRunning() const override { return running; }
    int addVideoFrame(MediaFrameData* frame, QBaseStream*, const char* channelName) override;
    void requestPause() override { ++pauses; }
    void requestPlay() override { ++plays; }
    void stopConvertPlayback() override { ++stops; }
    bool convertAviError(int code) override;
    bool restartAviFile(int width, int height, const std::atomic<bool>& stop) override;

    QList<int> addResults;  // taken one by one; 0 when empty
    bool restartAnswer = true;
    bool restartWaitsForStop = false;
    std::atomic<bool> running{true};
    std::atomic<int> pauses{0};
    std::atomic<int> plays{0};
    std::atomic<int> stops{0};
    std::atomic<bool> inRestart{false};
    QList<int> errors() const;
    QList<QSize> restarts() const;
    QList<int> added() const;  // frame numbers added
    QByteArray lastChannelName() const;

private:
    mutable std::mutex m_lock;
    QList<int> m_errors;
    QList<QSize> m_restarts;
    std::vector<int> m_added;  // a standard container: the decoding thread adds
    QByteArray m_lastChannelName;
};

class TestStream : public QBaseStream {
public:
    using QBaseStream::QBaseStream;
    ~TestStream() override { stopProcess(); }
    void setChannelId(int channel) override { m_channelId = channel; }
    bool hasAudioCapability() override { return true; }
    void postDecode() override { ++postDecodes; }
    void avSync() override {}
    void fpsControl() override {}
    using QBaseStream::setConnectionStatus;
    int postDecodes = 0;
};

namespace MediaTestFrames {
// A video record whose payload starts with the frame number.
MediaFrameData* video(uint32_t codecId, int number, bool key, unsigned width = 352, unsigned height = 240);
MediaFrameData* audio(uint32_t codecId, const QByteArray& payload, uint32_t rate, uint16_t bits, uint16_t channels);
// Queues the record and frees it when the stream left it with the caller.
int queue(QBaseStream& stream, MediaFrameData* record);
// The session globals and services a stream reads, as a test starts: live
// screen, one decoder thread, no export stopped, no player, no export.
void resetStreamGlobals();
}
