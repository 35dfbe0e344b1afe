#include "media/avi/AviFileLock.h"

#include "core/SessionGlobals.h"
#include "media/avi/AviResult.h"
#include "media/avi/CAviFile.h"

#include <QMutexLocker>

QMutex& aviFileLock()
{
    static QMutex lock;
    return lock;
}

bool isExportFileOpen()
{
    QMutexLocker locker(&aviFileLock());
    return m_pAviFile != nullptr;
}

int addVideoToExportFile(MediaFrameData* frame, QBaseStream* stream, const char* channelName)
{
    QMutexLocker locker(&aviFileLock());
    return m_pAviFile ? m_pAviFile->AddVideoFrame(frame, stream, channelName) : AviResult::Failed;
}

int addAudioToExportFile(const void* data, int length, long long timeStamp, unsigned short channels,
                         unsigned sampleRate, unsigned short bitsPerSample)
{
    QMutexLocker locker(&aviFileLock());
    return m_pAviFile ? m_pAviFile->AddAudioFrame(data, length, timeStamp, channels, sampleRate, bitsPerSample)
                      : AviResult::Failed;
}
