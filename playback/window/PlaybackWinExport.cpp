// The AVI export run of the playback window: the export's search (its walk
// beside the GUI thread) and session, the pacing the decoding and audio
// threads ask for, the disk-full report and the end of the export playback.
// GUI thread.
#include "playback/window/PlaybackWin.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "live/panels/HPanel.h"
#include "media/avi/AviFileLock.h"
#include "media/stream/QHttpPlaybackStream.h"
#include "playback/export/ExportRequestEvent.h"
#include "playback/export/ExportRunHost.h"
#include "playback/search/RecordingSearch.h"
#include "recorder/CKelomarkCgi.h"
#include "video/QVideoWindow.h"

#include <cstring>
#include <ctime>
#include <memory>
#include <utility>

namespace {

// Closing the export session is tried this often before it is given up.
constexpr int kExportCloseTries = 4;

int currentDaylightSavingFlag()
{
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return local.tm_isdst;
}

}  // namespace

void PlaybackWin::doConvertSearch(int channel, int recordingType, QDate startDate, QTime startTime, QDate endDate,
                                  QTime endTime, int maxSizeMB, const char* path, std::function<void(int)> done)
{
    if (!videoWin) {
        DebugOutput("doConvertSearch--error-videowin is NULL\n");
        done(-1);
        return;
    }
    if (!m_stream) {
        DebugOutput("doConvertSearch--error-stream is NULL\n");
        done(-1);
        return;
    }
    if (m_searching) {
        DebugOutput("doConvertSearch--error-a search is under way\n");
        done(-1);
        return;
    }
    // No camera, one the recorder dropped or one the user may not play
    // back: nothing to list, and the session playing stays (the dialog says
    // no recordings were found).
    if (isChannelUnplayable(channel)) {
        DebugOutput("doConvertSearch--error-channel %d cannot be played back\n", channel);
        done(-2);
        return;
    }
    const tm start = searchTime(startDate, startTime);
    const tm end = searchTime(endDate, endTime);
    DebugOutput("tm_isdst=%d\n", currentDaylightSavingFlag());
    bExportRan = true;

    m_searching = true;
    m_stopFlag = 0;
    if (!closeForSearch()) {
        m_searching = false;
        done(-1);
        return;
    }
    DebugOutput("doConvertSearch-uChannelIndex=%d, RecordingType=%d, chanl[%d] \n", channel, recordingType, 0);
    // An export takes every recording, alarm and normal, whatever type it
    // names. The walk runs beside the GUI thread with its own list and the
    // login values read here (logout wipes them while it may still run).
    kmFindFileList->RemoveAll();
    auto login = std::make_shared<const RecorderLogin>();
    const QByteArray exportPath(path);
    const bool hasPath = path != nullptr;
    m_exportSearchDone = std::move(done);
    const bool started =
        m_searchWalk.start([this, login, channel, start, end, maxSizeMB, exportPath, hasPath](int* abortFlag) {
            auto found = std::make_shared<CKelomarkFindFileData>();
            RecordingSearch::QueryPlaybackFileListByHttp(*login, found.get(), unsigned(channel), &start, &end,
                                                         RecordingSearch::kAllRecordings, abortFlag);
            return BesideGuiJob::Finish([this, found, channel, start, end, maxSizeMB, exportPath, hasPath] {
                const int result = exportSearchEnded(found.get(), channel, start, end, maxSizeMB,
                                                     hasPath ? exportPath.constData() : nullptr);
                m_searching = false;
                if (auto finished = std::exchange(m_exportSearchDone, nullptr))
                    finished(result);
            });
        });
    if (!started) {
        m_searching = false;
        std::exchange(m_exportSearchDone, nullptr)(-1);
    }
}

int PlaybackWin::exportSearchEnded(CKelomarkFindFileData* found, int channel, const tm& start, const tm& end,
                                   int maxSizeMB, const char* path)
{
    kmFindFileList->RemoveAll();
    kmFindFileList->m_list.swap(found->m_list);
    DebugOutput("doConvertSearch-uChannelIndex=%d,count=[%d] \n", channel, int(kmFindFileList->m_list.size()));
    if (searchAbandoned())
        return -1;
    if (kmFindFileList->m_list.isEmpty()) {
        DebugOutput("doConvertSearch--error-no files were found\n");
        return -2;
    }
    if (!fillPlayRange(start, end, "doConvertSearch") || openPlayRange(channel, "doConvertSearch") != 0)
        return -1;
    if (!isExportFileOpen()) {
        const int created = createExportFile(maxSizeMB, path);
        if (created != 0)
            return created;
    }
    if (!m_stream)
        return -1;
    m_stream->setEnable(true);
    m_stream->setAudioEnable(bAudioOn);
    bSliderFollows = false;
    return 0;
}

void PlaybackWin::abandonConvertSearch()
{
    // Once the walk has ended the session is being opened: that runs on.
    if (m_exportSearchDone && m_searchWalk.underWay())
        abandonSearch();
}

int PlaybackWin::createExportFile(int maxSizeMB, const char* path)
{
    convertAviVideoProcessStop = true;
    convertAviAudioProcessStop = true;
    DebugOutput("doConvertSearch-create AVI file\n");
    m_exportBudgetMB = maxSizeMB;
    std::memset(m_exportBaseName, 0, sizeof m_exportBaseName);
    // A longer path is refused by EnableTranscoding; it is never cut.
    if (path && std::strlen(path) <= size_t(kExportPathMaxBytes))
        std::strcpy(m_exportBaseName, path);
    const int result = EnableTranscoding(path, true, 320, 240, maxSizeMB, false);
    if (result == 0) {
        convertAviVideoProcessStop = false;
        convertAviAudioProcessStop = false;
        m_exportPauseGuard = false;
        m_exportPlayGuard = false;
        m_exportPlayAfterPause = false;
        m_exportFileLost = false;
        m_exportEndedOnLeaving = false;
        m_exportRangeEnded = false;
        startExportRun();
        return 0;
    }
    nPlayMode = kPlayClosed;
    if (m_stream && m_stream->nStatus != QHttpPlaybackStream::Closed)
        m_stream->doClose(true);
    switch (result) {
    case -3:
        DebugOutput("doConvertSearch-avi file is not savable.\n");
        return -4;
    case -2:
        DebugOutput("doConvertSearch-There is already a file with the same name in this location. Please rename the "
                    "exported file.\n");
        return -3;
    default:
        DebugOutput("doConvertSearch-create AVI file fail\n");
        return -1;
    }
}

void PlaybackWin::convertAviPause()
{
    if (!videoWin || m_exportPauseGuard)
        return;
    m_exportPauseGuard = true;
    m_exportPlayAfterPause = false;
    const bool pausing = nPlayMode == kPlayPlaying && m_stream;
    if (pausing) {
        DebugOutput("convertAviPause-start--doPause\n");
        m_stream->doPause(true);
        nPlayMode = kPlayPaused;
    }
    m_exportPauseGuard = false;
    // A play asked for while the pause was under way, or queues that have
    // room already: nothing else would resume the export, as no frame comes
    // to the decoding thread while the recorder is paused.
    if (pausing && (m_exportPlayAfterPause || (m_stream && m_stream->exportQueuesHaveRoom()))) {
        m_exportPlayAfterPause = false;
        convertAviPlay();
    }
}

void PlaybackWin::convertAviPlay()
{
    if (!videoWin || m_exportPlayGuard)
        return;
    if (m_exportPauseGuard) {
        m_exportPlayAfterPause = true;
        return;
    }
    m_exportPlayGuard = true;
    if (nPlayMode == kPlayPaused && m_stream) {
        DebugOutput("convertAviPlay-start--doPlay\n");
        m_stream->doPlay(true);
        nPlayMode = kPlayPlaying;
    }
    m_exportPlayGuard = false;
}

bool PlaybackWin::convertAviError(int code) { return hPanel && hPanel->convertAviError(code); }

void PlaybackWin::stopConvertPlayback()
{
    if (!videoWin)
        return;
    callOffExportSession();
    if (nPlayMode != kPlayClosed) {
        nPlayMode = kPlayClosed;
        for (int tries = 0; tries < kExportCloseTries && m_stream && m_stream->nStatus != QHttpPlaybackStream::Closed;
             ++tries) {
            DebugOutput("stopConvertPlayback-start--1\n");
            if (m_stream->doClose(true) == 0)
                break;
        }
        // Every close failed: the recorder is gone, and the session with it.
        if (m_stream && m_stream->nStatus != QHttpPlaybackStream::Closed)
            m_stream->giveUpSession("it could not be closed");
        bSliderFollows = false;
        if (m_stream)
            m_stream->setEnable(false);
    }
    clearPlayRange();
    updatePlaybackPanel();
}

void PlaybackWin::carryOutExportRequest(const ExportRequestEvent& request)
{
    switch (request.kind()) {
    case ExportRequestEvent::Kind::Pause:
        // A request still queued when its export ended must not reach the
        // playback that follows.
        if (isExportFileOpen())
            convertAviPause();
        break;
    case ExportRequestEvent::Kind::Play:
        if (isExportFileOpen())
            convertAviPlay();
        break;
    case ExportRequestEvent::Kind::Stop:
        stopConvertPlayback();
        break;
    case ExportRequestEvent::Kind::Error:
        if (!convertAviError(request.code()))
            DebugOutput("convertAviError--%d not reported\n", request.code());
        break;
    case ExportRequestEvent::Kind::NextFile:
        request.answer(restartAviFile(request.width(), request.height()));
        break;
    }
}
