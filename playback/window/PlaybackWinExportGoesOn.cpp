// The export's run on the playback window: started over the recordings the
// export's search found, and asked when the recorder ends (or drops) the
// export's session whether the export goes on from its last picture in a
// new session, ends whole, or fails there. GUI thread.
#include "playback/window/PlaybackWin.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "media/avi/AviFileLock.h"
#include "media/avi/CAviFile.h"
#include "media/stream/PlaybackDates.h"
#include "media/stream/QHttpPlaybackStream.h"
#include "playback/export/PlaybackExportSink.h"
#include "playback/search/PlayRangeStamps.h"
#include "recorder/CKelomarkCgi.h"

#include <QMutexLocker>
#include <QTimer>

#include <utility>
#include <vector>

void PlaybackWin::startExportRun()
{
    std::vector<ExportRun::Extent> recordings;
    for (const KELOMARK_FIND_DATA* found : std::as_const(kmFindFileList->m_list)) {
        date_st start{};
        date_st end{};
        if (!recordingStartOf(found->cFileName, &start) || !recordingEndOf(found->cFileName, &end))
            continue;
        recordings.push_back({playRangeStamp(start) * 1000, playRangeStamp(end) * 1000 + 999});
    }
    const long long rangeStartMs = playRangeStamp(m_playRange.firstTime) * 1000;
    const long long rangeEndMs = playRangeStamp(m_playRange.secondTime) * 1000;
    m_exportRun.start(recordings, rangeStartMs, rangeEndMs);
    DebugOutput("the export's recordings end in the second of %lld ms\n", m_exportRun.lastSecondMs());
}

bool PlaybackWin::exportGoesOnAfterEnd()
{
    if (convertAviVideoProcessStop || !m_stream)
        return false;
    switch (m_exportRun.sessionEnded(rangeReachedInExportFile())) {
    case ExportRun::Step::GoOn:
        DebugOutput("the export's session ended short of its recordings: the export goes on from its last picture\n");
        // Once the recorder's answer has been handled to its end.
        QTimer::singleShot(0, this, [this] { goOnWithExport(); });
        return true;
    case ExportRun::Step::Fail:
        failExportAtLastPicture("the export's session ended short of its recordings as often as allowed");
        return true;
    default:
        return false;
    }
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
    PlaybackInfo from = m_playRange;
    if (last > 0)
        from.firstTime = PlaybackDates::dateOfStamp(last);
    m_stream->setPlaybackInfo(&from);
    // Not waited for here: a cancel or the program's end meanwhile is
    // served at once.
    m_exportGoingOn = true;
    if (m_stream->doOpen(false) != 0)
        exportSessionOpened(false);
}

void PlaybackWin::exportSessionOpened(bool playing)
{
    if (!std::exchange(m_exportGoingOn, false))
        return;
    if (!playing) {
        // The recorder has no recording there (or is gone).
        if (m_exportRun.wentOn(false, rangeReachedInExportFile()) == ExportRun::Step::Fail)
            failExportAtLastPicture("the export's session could not be opened again at its last picture");
        else
            stopConvertPlayback();
        return;
    }
    // Ended meanwhile: the session opened is not wanted.
    if (!isExportFileOpen() || convertAviVideoProcessStop || nPlayMode == kPlayClosed) {
        if (m_stream && m_stream->nStatus != QHttpPlaybackStream::Closed)
            m_stream->doClose(false);
        return;
    }
    m_exportRun.wentOn(true, rangeReachedInExportFile());
    nPlayMode = kPlayPlaying;
    updatePlaybackPanel();
}

void PlaybackWin::callOffExportSession()
{
    if (!std::exchange(m_exportGoingOn, false) || !m_stream)
        return;
    m_stream->callOffOpen();
}

void PlaybackWin::failExportAtLastPicture(const char* why)
{
    m_exportRun.stop();
    PlaybackExportSink::instance().endShort(why);
}
