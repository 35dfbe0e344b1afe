// The playback stream during an export whose data connection was restarted:
// the recorder has gone on from wherever it stood (it may have sent frames
// into a lost connection meanwhile), so the session is taken back to the
// last picture in the export's files before its data comes again, and the
// files leave out what they hold already. The seek back is the state of
// m_goBack, apart from a seek the user asks for.
#include "media/stream/QHttpPlaybackStream.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "media/avi/ExportSink.h"
#include "media/stream/MediaServices.h"
#include "media/stream/PlaybackDates.h"

#include <QTimer>

QHttpPlaybackStream::GoBack QHttpPlaybackStream::goBackForExport()
{
    ExportSink* sink = MediaServices::exportSink();
    if (!sink || !sink->exportRunning())
        return GoBack::NotExporting;
    // A halted export (cancelled, its disk full, failed) wants no more data.
    if (convertAviVideoProcessStop)
        return GoBack::Failed;
    if (!commandReady()) {
        sink->goingBackFailed();
        return GoBack::Failed;
    }
    // Pictures of the data before the restart that are still on their way
    // to the export file: the queued ones and the one being decoded. The
    // export's run decides whether the session goes back, and counts it.
    const long long last = sink->goBackForRestart(queuedFrames() + 1);
    if (last == ExportSink::RequestAsItIs)
        return GoBack::NotExporting;
    if (last < 0)
        return GoBack::Failed;
    // Nothing written yet: from the start of the range.
    const date_st to = last > 0 ? PlaybackDates::dateOfStamp(last) : m_info.firstTime;
    DebugOutput("playback data restarted during an export: back to %s\n", qPrintable(dateText(to)));
    // The request is due whatever the session's state becomes meanwhile.
    m_dataRequestDue = true;
    std::uint64_t ticket = 0;
    if (!sendCommand(sessionUrl(PlayCommand::Seek) + QStringLiteral("&seek_time=") + dateText(to), PlayCommand::Seek,
                     false, &ticket)
        || ticket == 0) {
        wentBackForExport(false);
        return GoBack::Failed;
    }
    m_goBack.seekSent(ticket);
    return GoBack::SeekSent;
}

void QHttpPlaybackStream::wentBackForExport(bool done)
{
    m_goBack.answered(done);
    ExportSink* sink = MediaServices::exportSink();
    if (!done) {
        DebugOutput("playback session could not go back for the export\n");
        m_dataRequestDue = false;
        if (sink)
            sink->goingBackFailed();
        return;
    }
    if (sink)
        sink->wentBackForRestart();
    if (nStatus == Playing)
        nStatus = Getting;
    if (doGet() != 0 && !m_replayTimer->isActive())
        m_replayTimer->start(streamTimers().playbackReplayMs);
}
