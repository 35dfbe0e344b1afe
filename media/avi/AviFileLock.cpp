/*
 * Keeps access to the export file pointer behind one mutex and passes pictures and sound to the
 * open file. A picture is checked under the lock, encoded without it, and added under it again.
 * Sound is handled under the lock from start to end, with conversion if its format differs from
 * the file's.
 */
#include "media/avi/AviFileLock.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "media/avi/AviResult.h"
#include "media/avi/CAviFile.h"
#include "media/avi/PcmFormatConverter.h"

#include <QMutexLocker>

QMutex& aviFileLock()
{
    // Created on the first call; C++ lets one thread do this while others wait.
    static QMutex lock;
    return lock;
}

bool isExportFileOpen()
{
    QMutexLocker locker(&aviFileLock());
    return m_pAviFile != nullptr;
}

int addVideoToExportFile(MediaFrameData* frame, QBaseStream*, const char* channelName)
{
    std::shared_ptr<ExportPictureEncoder> encoder;
    {
        QMutexLocker locker(&aviFileLock());
        if (!m_pAviFile)
            return AviResult::Failed;
        const int check = m_pAviFile->checkPicture(frame);
        if (check != AviResult::Ok)
            return check;
        // The shared pointer keeps the encoder alive if the file is closed during encoding.
        encoder = m_pAviFile->pictureEncoder();
    }
    // Encoded outside the lock: the audio thread writes on meanwhile.
    std::lock_guard<std::mutex> use(encoder->lock());
    if (!encoder->encode(*frame, channelName)) {
        DebugOutput("AddVideoFrame--encode to JPEG failed\n");
        return AviResult::Failed;
    }
    // The encoder's lock is still held, so another call here cannot replace its output before it
    // is added. The file lock was released before waiting for the encoder, so two video calls
    // cannot block each other for good.
    QMutexLocker locker(&aviFileLock());
    // A file closed (or closed and followed by another) meanwhile takes it not.
    if (!m_pAviFile || m_pAviFile->pictureEncoder() != encoder)
        return AviResult::Failed;
    return m_pAviFile->addEncodedPicture(*frame, encoder->data(), encoder->size());
}

int addAudioToExportFile(const void* data, int length, long long timeStamp, unsigned short channels,
                         unsigned sampleRate, unsigned short bitsPerSample, PcmFormatConverter* converter)
{
    QMutexLocker locker(&aviFileLock());
    if (!m_pAviFile)
        return AviResult::Failed;
    // The block is offered in its own format first; conversion follows just for FormatChanged,
    // with a converter and a known file format.
    const int result = m_pAviFile->AddAudioFrame(data, length, timeStamp, channels, sampleRate, bitsPerSample);
    PcmFormat to;
    if (result != AviResult::FormatChanged || !converter
        || !m_pAviFile->audioFormat(&to.channels, &to.sampleRate, &to.bitsPerSample))
        return result;
    const PcmFormat from{channels, sampleRate, bitsPerSample};
    if (!converter->continues(from, to))
        DebugOutput("addAudioToExportFile--sound of %d, %d, %d converted to the file's %d, %d, %d\n",
                    int(from.channels), int(from.sampleRate), int(from.bitsPerSample), int(to.channels),
                    int(to.sampleRate), int(to.bitsPerSample));
    const std::vector<uint8_t>& converted = converter->convert(data, size_t(length), from, to);
    // No output from a convertible format counts as Ok, with nothing added; a format that cannot
    // be converted keeps FormatChanged.
    if (converted.empty())
        return from.convertible() ? AviResult::Ok : result;
    return m_pAviFile->AddAudioFrame(converted.data(), int(converted.size()), timeStamp, to.channels, to.sampleRate,
                                     to.bitsPerSample);
}

long long lastPictureStampInExportFile()
{
    QMutexLocker locker(&aviFileLock());
    return m_pAviFile ? m_pAviFile->lastWrittenPictureStamp() : -1;
}

long long rangeReachedInExportFile()
{
    QMutexLocker locker(&aviFileLock());
    return m_pAviFile ? m_pAviFile->rangeReachedStamp() : -1;
}
