/*
 * Plays nothing: open, write and close append to lists under one mutex, and the getters hand out
 * copies under the same lock, so a test can look while the player's thread is still at work. The
 * open flag is atomic because isOpen reads it without the lock. An open must have succeeded before
 * the first write, which takes its format from the newest recorded one.
 */
#pragma once
// A sound output that records what the audio player does with it: every
// open with its format, every write with its bytes, every close.

#include "media/audio/AudioOutputDevice.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QStringList>

#include <atomic>

class RecordingOutputDevice : public AudioOutputDevice {
public:
    struct Open {
        int bits = 0;
        int sampleRate = 0;
        int channels = 0;
        unsigned long framesPerWrite = 0;
    };

    // What open returns (0 = opens).
    int openResult = 0;

    int initialise() override
    {
        m_initialised = true;
        return 0;
    }
    bool initialised() const override { return m_initialised; }
    void terminate() override { close(); }
    int open(int bits, int sampleRate, int channels, unsigned long framesPerWrite) override
    {
        QMutexLocker lock(&m_mutex);
        m_events << "open";
        // The attempt is already logged here, so a refused open shows as an event but records no
        // format.
        if (openResult != 0)
            return openResult;
        m_open = true;
        m_opens.append({bits, sampleRate, channels, framesPerWrite});
        return 0;
    }
    bool isOpen() const override { return m_open; }
    int write(const void* samples, unsigned long frames) override
    {
        QMutexLocker lock(&m_mutex);
        const Open& format = m_opens.last();
        m_events << "write";
        // Length in bytes from whole frames: 160 frames of 16-bit mono give 160 * 1 * 16 / 8 =
        // 320.
        m_writes.append(
            QByteArray(static_cast<const char*>(samples), qsizetype(frames) * format.channels * format.bits / 8));
        return 0;
    }
    void close() override
    {
        QMutexLocker lock(&m_mutex);
        // Logged only when open, so a repeated close or a later terminate adds no event.
        if (m_open)
            m_events << "close";
        m_open = false;
    }

    QList<Open> opens() const
    {
        QMutexLocker lock(&m_mutex);
        return m_opens;
    }
    QList<QByteArray> writes() const
    {
        QMutexLocker lock(&m_mutex);
        return m_writes;
    }
    QStringList events() const
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }

private:
    mutable QMutex m_mutex;
    bool m_initialised = false;
    std::atomic<bool> m_open{false};
    QList<Open> m_opens;
    QList<QByteArray> m_writes;
    QStringList m_events;
};
