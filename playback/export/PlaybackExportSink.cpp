/*
 * Passes what the decoding and audio threads ask of the export to the attached window as posted
 * events, and lets the window's ExportRun decide what a restarted data request does. All requests
 * go through post(), which holds m_windowLock; the export file itself is reached under
 * aviFileLock(). A going back starts in goBackForRestart() and is settled by wentBackForRestart()
 * or goingBackFailed(). An export that cannot go on ends in endShort().
 */
#include "playback/export/PlaybackExportSink.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "core/ThreadHandOver.h"
#include "media/avi/AviFileLock.h"
#include "media/avi/CAviFile.h"
#include "media/stream/MediaServices.h"
#include "playback/export/ExportRequestEvent.h"
#include "playback/export/ExportRun.h"
#include "playback/window/PlaybackWinTimers.h"

#include <QCoreApplication>

PlaybackExportSink& PlaybackExportSink::instance()
{
    static PlaybackExportSink sink;
    return sink;
}

void PlaybackExportSink::attach(QObject* window, ExportRun* run)
{
    {
        std::lock_guard<std::mutex> guard(m_windowLock);
        m_window = window;
        m_run = run;
    }
    // Registered only after the window is set, so a request arriving through MediaServices already
    // finds its receiver.
    MediaServices::setExportSink(this);
}

void PlaybackExportSink::detach(QObject* window)
{
    std::lock_guard<std::mutex> guard(m_windowLock);
    if (m_window != window)
        return;
    m_window = nullptr;
    m_run = nullptr;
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
    // Qt's event queue owns a posted event and deletes it after delivery, so the unique_ptr has to
    // let go of it first. When no window is attached, the early return above leaves the event to
    // the unique_ptr, which deletes it.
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
    // Shared, because the wait below can end, by stop or by running out of time, before the window
    // has dealt with the request.
    auto answer = std::make_shared<ExportAnswer>();
    if (!post(std::make_unique<ExportRequestEvent>(width, height, answer)))
        return false;
    const bool opened = answer->waitFor(stop, playbackWinTimers().exportFileWaitMs);
    if (!opened)
        DebugOutput("restartAviFile--no continuation file (%dx%d)\n", width, height);
    return opened;
}

long long PlaybackExportSink::goBackForRestart(int oldPictures)
{
    if (!m_run || !isExportFileOpen())
        return RequestAsItIs;
    // This call already counts the restart and moves the run to GoingBack, so it must be made once
    // for each repeated request.
    switch (m_run->dataRestarted(rangeReachedInExportFile())) {
    case ExportRun::Step::GoBack: {
        // The file is looked up again under its lock, as it may have been closed since the check
        // above; the request then goes out unchanged.
        QMutexLocker guard(&aviFileLock());
        return m_pAviFile ? m_pAviFile->goBackToLastPicture(oldPictures) : RequestAsItIs;
    }
    case ExportRun::Step::Fail:
        endShort("the export's session went back to its last picture as often as allowed");
        return ExportFails;
    default:
        return RequestAsItIs;
    }
}

void PlaybackExportSink::wentBackForRestart()
{
    // The answer can be dropped: with done true the run returns AsItIs in every state.
    if (m_run)
        m_run->wentBack(true, rangeReachedInExportFile());
}

void PlaybackExportSink::goingBackFailed()
{
    // Without a run (no export window) the export ends short.
    const ExportRun::Step step =
        m_run ? m_run->wentBack(false, rangeReachedInExportFile()) : ExportRun::Step::Fail;
    if (step == ExportRun::Step::End) {
        // The progress ticks end it as a whole export.
        DebugOutput("the export's session could not go back: its files hold the whole range\n");
        stopConvertPlayback();
        return;
    }
    endShort("the export's session could not go back to its last picture");
}

void PlaybackExportSink::endShort(const char* why)
{
    {
        // The lock covers only the look at the file and its mark, and is let go before the stop is
        // posted. Without an open file nothing else happens either.
        QMutexLocker guard(&aviFileLock());
        if (!m_pAviFile)
            return;
        m_pAviFile->markHole();
    }
    DebugOutput("%s: the export fails\n", why);
    // Set here directly, since the posted stop takes effect only when the window gets to its
    // events.
    convertAviVideoProcessStop = true;
    convertAviAudioProcessStop = true;
    stopConvertPlayback();
}
