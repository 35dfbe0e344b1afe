// The playback stream during an export whose data connection was restarted:
// the recorder has gone on from wherever it stood (it may have sent frames
// into a lost connection meanwhile), so the session is taken back to the
// last picture in the export's files before its data comes again, and the
// files leave out what they hold already.
#include "media/stream/QHttpPlaybackStream.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "media/avi/ExportSink.h"
#include "media/stream/MediaServices.h"

#include <QDateTime>
#include <QTimer>

namespace {
date_st dateOfStamp(long long stampMs)
{
    // The pictures' stamps carry the recorder's clock read as UTC.
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(stampMs, Qt::UTC);
    date_st d{};
    d.year = t.date().year();
    d.month = t.date().month();
    d.day = t.date().day();
    d.hour = t.time().hour();
    d.minute = t.time().minute();
    d.second = t.time().second();
    return d;
}
}

bool QHttpPlaybackStream::goBackForExport()
{
    ExportSink* sink = MediaServices::exportSink();
    if (!sink || !sink->exportRunning() || convertAviVideoProcessStop)
        return false;
    if (!commandReady()) {
        sink->goingBackFailed();
        return false;
    }
    const long long last = sink->goBackToLastPicture();
    if (last < 0)
        return false;
    // A recorder that ends its reply at the same place again and again is
    // not sent back there for ever.
    m_goBackRepeats = last == m_goBackStamp ? m_goBackRepeats + 1 : 0;
    m_goBackStamp = last;
    if (m_goBackRepeats >= MaxGoBacksToOnePlace) {
        DebugOutput("playback data restarted during an export: not back to the same place again\n");
        return false;
    }
    // Nothing written yet: from the start of the range.
    const date_st to = last > 0 ? dateOfStamp(last) : m_info.firstTime;
    DebugOutput("playback data restarted during an export: back to %s\n", qPrintable(dateText(to)));
    m_goingBack = true;
    // The request is due whatever the session's state becomes meanwhile.
    m_dataRequestDue = true;
    sendControlCommand(sessionUrl(PlayCommand::Seek) + QStringLiteral("&seek_time=") + dateText(to), CommandConnection,
                       PlayCommand::Seek, false);
    return true;
}

void QHttpPlaybackStream::wentBackForExport(bool done)
{
    m_goingBack = false;
    if (!done) {
        DebugOutput("playback session could not go back for the export\n");
        m_dataRequestDue = false;
        if (ExportSink* sink = MediaServices::exportSink())
            sink->goingBackFailed();
        return;
    }
    m_wentBack = true;
    if (nStatus == Playing)
        nStatus = Getting;
    if (doGet() != 0 && !m_replayTimer->isActive())
        m_replayTimer->start(streamTimers().playbackReplayMs);
}
