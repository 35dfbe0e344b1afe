// The export files of the playback window: the first file of an export,
// its continuation files and the end of the last one. Only these operations
// create, replace or delete the export file m_pAviFile, each under the
// export-file lock. GUI thread.
#include "playback/window/PlaybackWin.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "media/avi/AviFileLock.h"
#include "media/avi/AviResult.h"
#include "media/avi/CAviFile.h"
#include "media/avi/ExportFileEnds.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
constexpr int kExportFramesPerSecond = 30;
}

int PlaybackWin::EnableTranscoding(const char* path, bool resetCount, int width, int height, int maxSizeMB, bool flag)
{
    QMutexLocker guard(&aviFileLock());
    // Where the export stands in its range, for its continuation file.
    ExportRangeReach reached;
    if (m_pAviFile) {
        reached.carryFrom(m_pAviFile->rangeReach());
        const bool lost = m_pAviFile->fileLost();
        // Its file is finished (totals and index) beside the GUI thread.
        ExportFileEnds::finish(m_pAviFile);
        m_pAviFile = nullptr;
        if (lost)
            DebugOutput("EnableTranscoding--avi file closed: it had left its path, the export failed\n");
        else
            DebugOutput("EnableTranscoding--avi file finished\n");
    }
    if (!path)
        return 0;
    const size_t length = strnlen(path, size_t(kExportPathMaxBytes) + 1);
    DebugOutput("PlaybackWin--avi file name string = %s, size=%d, width=%d, height=%d,framerate=%d, maxSize=%d\n", path,
                int(length), width, height, kExportFramesPerSecond, maxSizeMB);
    if (length > size_t(kExportPathMaxBytes)) {
        DebugOutput("EnableTranscoding--avi file name is longer than %d bytes\n", kExportPathMaxBytes);
        return -1;
    }
    if (length > 0) {
        DebugOutput("avi file name = %s\n", path);
        auto* writer = new CAviFile(nullptr, path, true, uint(std::max(width, 0)), uint(std::max(height, 0)),
                                    kExportFramesPerSecond, 0, uint(std::max(maxSizeMB, 0)), flag);
        // Created exclusively: whatever has that name stays as it is.
        const int opened = writer->openFile(path);
        if (opened != AviResult::Ok) {
            delete writer;
            if (opened == AviResult::FileExists) {
                DebugOutput("avi file is exist!\n");
                return -2;
            }
            return -3;
        }
        if (!resetCount)
            writer->continueRange(reached);
        m_pAviFile = writer;
        DebugOutput("create CAviFile OK\n");
    }
    if (resetCount)
        m_exportContinuation = 0;
    if (!m_pAviFile)
        return -1;
    m_pAviFile->setAviFrameCount(int(m_playRange.realStartStamp), int(m_playRange.realEndStamp));
    return 0;
}

bool PlaybackWin::restartAviFile(int width, int height)
{
    {
        QMutexLocker guard(&aviFileLock());
        // Nothing to continue once the export ended or is being halted: a
        // request still queued then opens no new file.
        if (!m_pAviFile || convertAviVideoProcessStop) {
            DebugOutput("restartAviFile--no export under way\n");
            return false;
        }
        m_exportBudgetMB = int(m_pAviFile->getFreeSize());
    }
    ++m_exportContinuation;
    char name[2 * (kExportPathMaxBytes + 1)];
    std::snprintf(name, sizeof name, "%s_%d", m_exportBaseName, m_exportContinuation);
    DebugOutput("restartAviFile--%s, %dx%d, maxSize=%d\n", name, width, height, m_exportBudgetMB);
    // The current file is finished either way; a name that is too long is
    // refused there.
    const int result = m_exportBaseName[0] ? EnableTranscoding(name, false, width, height, m_exportBudgetMB, false)
                                           : EnableTranscoding(nullptr, false, 0, 0, 0, false);
    if (result == 0 && isExportFileOpen())
        return true;
    loseExportFile();
    return false;
}

void PlaybackWin::loseExportFile()
{
    DebugOutput("restartAviFile--the continuation file cannot be made, the export ends\n");
    convertAviVideoProcessStop = true;
    convertAviAudioProcessStop = true;
    m_exportFileLost = true;
    stopConvertPlayback();
}

void PlaybackWin::finishExportFile()
{
    if (isExportFileOpen())
        EnableTranscoding(nullptr, false, 0, 0, 0, false);
}

void PlaybackWin::endExportOnLeaving(bool sessionLost)
{
    if (!isExportFileOpen())
        return;
    DebugOutput("the playback screen is left during an export: the export file is finished\n");
    callOffExportSession();
    m_exportEndedOnLeaving = true;
    m_exportLostWithSession = sessionLost;
    m_exportLeftAtStamp = std::max(rangeReachedInExportFile(), 0LL);
    finishExportFile();
}
