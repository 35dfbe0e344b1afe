#pragma once
// Stand-ins for the export side the audio player talks to: the running
// export (ExportSink) and the export file's audio writer.

#include "media/audio/AudioExportWriter.h"
#include "media/avi/ExportSink.h"

#include <QByteArray>
#include <QList>
#include <QMutex>

#include <atomic>

class FakeExportSink : public ExportSink {
public:
    std::atomic<bool> running{true};
    std::atomic<int> playRequests{0};

    bool exportRunning() const override { return running; }
    int addVideoFrame(MediaFrameData*, QBaseStream*, const char*) override { return Written; }
    void requestPause() override {}
    void requestPlay() override { ++playRequests; }
    void stopConvertPlayback() override {}
    bool convertAviError(int) override { return true; }
    bool restartAviFile(int, int, const std::atomic<bool>&) override { return true; }
};

class FakeAudioExportWriter : public AudioExportWriter {
public:
    struct Block {
        QByteArray samples;
        long long timeStamp = 0;
        int channels = 0;
        int sampleRate = 0;
        int bits = 0;
    };

    int addAudioFrame(const void* samples, int length, long long timeStamp, uint16_t channels, uint32_t sampleRate,
                      uint16_t bitsPerSample) override
    {
        QMutexLocker lock(&m_mutex);
        m_blocks.append({QByteArray(static_cast<const char*>(samples), length), timeStamp, channels, int(sampleRate),
                         bitsPerSample});
        return 0;
    }
    QList<Block> blocks() const
    {
        QMutexLocker lock(&m_mutex);
        return m_blocks;
    }
    long long lastPictureStamp() const override { return pictureStamp; }
    // The time of the last picture in the file (-1: the writer does not know).
    std::atomic<long long> pictureStamp{-1};

private:
    mutable QMutex m_mutex;
    QList<Block> m_blocks;
};
