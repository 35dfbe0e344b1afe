#pragma once
// The process's audio player: a thread that takes the current channel's
// frames from its ring, decodes them with an audio decoder from the codec
// pool into one of five 64 KiB buffers and writes the samples to the sound
// output, reopened whenever the decoded format changes. While an AVI export
// runs on the playback screen the samples go to the export file instead.

#include "media/audio/AudioPlayerSink.h"
#include "media/audio/AudioRing.h"

#include <QMutex>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <memory>

class AudioExportWriter;
class AudioOutputDevice;
class QBaseAudioCodec;
class QCodecPool;
struct AudioCodecPlugin;

class AudioPlay : public QThread, public AudioPlayerSink {
    Q_OBJECT

public:
    static constexpr int SampleBuffers = 5;
    static constexpr int SampleBufferSize = 65536;
    // Blocks longer than this are written in two or more chunks.
    static constexpr int SingleWriteLimit = 10000;

    // The output defaults to PortAudio; the player owns the device it is given.
    explicit AudioPlay(QObject* parent = nullptr, AudioOutputDevice* output = nullptr);
    ~AudioPlay() override;

    int init();
    void setCodecPool(QCodecPool* pool) { m_pool = pool; }
    // The export file's audio writer (not owned); null when none.
    void setExportWriter(AudioExportWriter* writer) { m_exportWriter = writer; }
    void startProcess();
    void stopProcess();

    // AudioPlayerSink (GUI thread and the exporting decoding thread).
    int currentChannel() const override { return m_currentChannel; }
    void setCurrentChannel(int channel) override { m_currentChannel = channel; }
    void clearQueue() override;
    int queuedEntries() const override;
    int appendFrame(const MediaFrameData& frame, int channel) override;
    void requestExportPause() override;
    bool exportPausePending() const override { return m_pauseRequest; }
    void cancelExportPause() override;
    void resumeAfterExportPause() override;
    bool watchForRoom(int entries, SoundRoomWatcher* watcher) override;
    void stopWatchingForRoom(SoundRoomWatcher* watcher) override;

    // The output stream (player thread).
    int setFormat(int bits, int sampleRate, int channels, int blockLength);
    int playback(const char* data, int length);
    void audioClose();
    void initPlayback();
    int setAudioOutputBuffer();

    int lastError() const { return m_lastError; }

protected:
    void run() override;

private:
    // Decodes and delivers one entry; `waiting` counts the ring's entries.
    void playEntry(AudioQueueData& entry, int waiting);
    // A decoder for the record's codec and format; false when there is none.
    bool prepareDecoder(const AudioQueueData& entry);
    void releaseDecoder();
    void deliver(const MediaFrameData& record);
    // Holds an export's sound block until the file has the pictures up to
    // its time, so each file of an export gets the sound of its pictures.
    void waitForPictures(const AudioExportWriter& writer, long long stamp);
    void playToOutput(const MediaFrameData& record, bool liveScreen);
    void pauseCheck();
    bool exportRunning() const;
    // m_mutex held: tells the watcher once the ring is down to its mark.
    void tellRoomWatcher();

    mutable QMutex m_mutex;
    // Standard waits on m_mutex, so the thread checker sees the mutex let go
    // of and taken again (inside QWaitCondition it cannot).
    std::condition_variable_any m_dataCondition;
    std::condition_variable_any m_pauseCondition;
    AudioRing m_ring;  // under m_mutex
    std::atomic<int> m_currentChannel{-1};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_pauseRequest{false};    // changed under m_mutex
    bool m_paused = false;                      // under m_mutex
    SoundRoomWatcher* m_roomWatcher = nullptr;  // under m_mutex
    int m_roomWatchEntries = 0;                 // under m_mutex

    std::unique_ptr<AudioOutputDevice> m_output;
    std::atomic<int> m_lastError{0};
    bool m_outputOpen = false;
    int m_openBits = 0;
    int m_openSampleRate = 0;
    int m_openChannels = 0;
    int m_openBlockLength = 0;
    int m_framesPerWrite = 0;
    std::unique_ptr<char[]> m_chunk;  // one write of a long block
    int m_chunkBytes = 0;

    QBaseAudioCodec* m_decoder = nullptr;
    AudioCodecPlugin* m_plugin = nullptr;
    std::atomic<QCodecPool*> m_pool{nullptr};
    std::atomic<AudioExportWriter*> m_exportWriter{nullptr};
    // The last picture time at which a wait for pictures gave up; no block
    // waits again until a further picture is written (player thread).
    long long m_pictureWaitGaveUpAt = -1;
    bool m_resetNeeded = false;
    std::unique_ptr<unsigned char[]> m_buffers[SampleBuffers];
    int m_bufferIndex = 0;
};
