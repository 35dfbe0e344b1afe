// The end of an export's session that may not be the end of its range: the
// recorder answers a data request made right after a restart with the end
// of its data when it sent the rest of the range into a lost connection (or
// ended the session while the connection hung). The export then goes on from
// its last picture in a new session, opened as the export's own start opens
// it; the files leave out what comes again up to that picture. Where the
// recorder has nothing after it, the export ends as a failure there. GUI
// thread.
#include "playback/window/PlaybackWin.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "media/avi/AviFileLock.h"
#include "media/avi/CAviFile.h"
#include "media/stream/PlaybackDates.h"
#include "media/stream/QHttpPlaybackStream.h"
#include "playback/export/PlaybackExportSink.h"

#include <QMutexLocker>
#include <QTimer>

namespace {
long long lastPictureInExportFile()
{
    QMutexLocker guard(&aviFileLock());
    return m_pAviFile ? m_pAviFile->lastWrittenPictureStamp() : -1;
}
}

bool PlaybackWin::exportGoesOnAfterEnd()
{
    if (convertAviVideoProcessStop || !m_stream || !m_stream->isDataEnded())
        return false;
    const bool wentOn = m_exportWentOnFrom >= 0;
    if (wentOn && m_stream->videoFramesInSession() == 0) {
        failExportAtLastPicture("the recorder has nothing after the export's last picture");
        return true;
    }
    if (!m_stream->endedRightAfterRestart())
        return false;
    // The session that went on brought the last picture again and nothing
    // after it: the recording has nothing more there.
    if (wentOn && lastPictureInExportFile() <= m_exportWentOnFrom)
        return false;
    DebugOutput("the export's data ended right after a restart: the export goes on from its last picture\n");
    // Once the recorder's answer has been handled to its end.
    QTimer::singleShot(0, this, [this] { goOnWithExport(); });
    return true;
}

void PlaybackWin::goOnWithExport()
{
    if (!isExportFileOpen() || convertAviVideoProcessStop || !m_stream || nPlayMode == kPlayClosed
        || m_stream->nStatus != QHttpPlaybackStream::Closed)
        return;
    long long last = 0;
    {
        QMutexLocker guard(&aviFileLock());
        if (!m_pAviFile)
            return;
        // Pictures of the ended session may still be on their way.
        last = m_pAviFile->goBackToLastPicture(m_stream->queuedFrames() + 1);
    }
    m_exportWentOnFrom = last;
    PlaybackInfo from = m_playRange;
    if (last > 0)
        from.firstTime = PlaybackDates::dateOfStamp(last);
    m_stream->setPlaybackInfo(&from);
    if (m_stream->doOpen(true) != 0) {
        // The recorder has no recording there (or is gone).
        failExportAtLastPicture("the export's session could not be opened again at its last picture");
        return;
    }
    // Ended or left meanwhile: the session opened is not wanted.
    if (!isExportFileOpen() || convertAviVideoProcessStop || nPlayMode == kPlayClosed) {
        if (m_stream && m_stream->nStatus != QHttpPlaybackStream::Closed)
            m_stream->doClose(false);
        return;
    }
    nPlayMode = kPlayPlaying;
    updatePlaybackPanel();
}

void PlaybackWin::failExportAtLastPicture(const char* why)
{
    DebugOutput("%s: the export fails\n", why);
    PlaybackExportSink::instance().goingBackFailed();
}
