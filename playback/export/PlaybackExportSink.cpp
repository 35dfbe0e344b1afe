#include "playback/export/PlaybackExportSink.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "core/ThreadHandOver.h"
#include "media/avi/AviFileLock.h"
#include "media/avi/CAviFile.h"
#include "media/stream/MediaServices.h"
#include "playback/export/ExportRequestEvent.h"
#include "playback/window/PlaybackWinTimers.h"

#include <QCoreApplication>

PlaybackExportSink& PlaybackExportSink::instance()
{
    static PlaybackExportSink sink;
    return sink;
}

void PlaybackExportSink::attach(QObject* window)
{
    {
        std::lock_guard<std::mutex> guard(m_windowLock);
        m_window = window;
    }
    MediaServices::setExportSink(this);
}

void PlaybackExportSink::detach(QObject* window)
{
    std::lock_guard<std::mutex> guard(m_windowLock);
    if (m_window != window)
        return;
    m_window = nullptr;
    MediaServices::setExportSink(nullptr);
}

bool PlaybackExportSink::exportRunning() const { return isExportFileOpen(); }

int PlaybackExportSink::addVideoFrame(MediaFrameData* frame, QBaseStream* stream, const char* channelName)
{
    return addVideoToExportFile(frame, stream, channelName);
}

bool PlaybackExportSink::post(std::unique_ptr<ExportRequestEvent> request)
{
    // Held while posting, so the window cannot go between the look and the post.
    std::lock_guard<std::mutex> guard(m_windowLock);
    if (!m_window)
        return false;
    ExportRequestEvent* posted = request.release();
    ThreadHandOver::release(posted);
    QCoreApplication::postEvent(m_window, posted);
    return true;
}

void PlaybackExportSink::requestPause() { post(std::make_unique<ExportRequestEvent>(ExportRequestEvent::Kind::Pause)); }

void PlaybackExportSink::requestPlay() { post(std::make_unique<ExportRequestEvent>(ExportRequestEvent::Kind::Play)); }

void PlaybackExportSink::stopConvertPlayback()
{
    post(std::make_unique<ExportRequestEvent>(ExportRequestEvent::Kind::Stop));
}

bool PlaybackExportSink::convertAviError(int code)
{
    return post(std::make_unique<ExportRequestEvent>(ExportRequestEvent::Kind::Error, code));
}

bool PlaybackExportSink::restartAviFile(int width, int height, const std::atomic<bool>& stop)
{
    auto answer = std::make_shared<ExportAnswer>();
    if (!post(std::make_unique<ExportRequestEvent>(width, height, answer)))
        return false;
    const bool opened = answer->waitFor(stop, playbackWinTimers().exportFileWaitMs);
    if (!opened)
        DebugOutput("restartAviFile--no continuation file (%dx%d)\n", width, height);
    return opened;
}

long long PlaybackExportSink::goBackToLastPicture(int oldPictures, bool afterLoss)
{
    QMutexLocker guard(&aviFileLock());
    // With the range's last second in the file nothing is left to get when
    // the recorder's reply ended there; a reply lost there may have left
    // the rest of that second behind.
    if (!m_pAviFile || (!afterLoss && m_pAviFile->getAviFrameProgress() >= 10000))
        return -1;
    return m_pAviFile->goBackToLastPicture(oldPictures);
}

void PlaybackExportSink::goingBackFailed()
{
    {
        QMutexLocker guard(&aviFileLock());
        if (!m_pAviFile)
            return;
        m_pAviFile->markHole();
    }
    DebugOutput("the export's session could not go back to its last picture: the export fails\n");
    convertAviVideoProcessStop = true;
    convertAviAudioProcessStop = true;
    stopConvertPlayback();
}
