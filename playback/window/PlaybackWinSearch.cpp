// The search: from the panel's From and To to a running playback of the
// part of that range the recordings cover.
#include "playback/window/PlaybackWin.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "media/audio/AudioPlay.h"
#include "media/avi/AviFileLock.h"
#include "media/stream/QHttpPlaybackStream.h"
#include "playback/export/ExportRunHost.h"
#include "playback/panels/PHPanel.h"
#include "playback/panels/PVPanel.h"
#include "playback/search/PlayRangeStamps.h"
#include "playback/search/RecordingSearch.h"
#include "playback/window/PlaybackWinTimers.h"
#include "recorder/CKelomarkCgi.h"
#include "widgets/panel/QPanelButton_V2.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSlider>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <utility>

namespace {

bool sameMinute(const tm& a, const tm& b)
{
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday && a.tm_hour == b.tm_hour
        && a.tm_min == b.tm_min;
}

date_st searchDate(const tm& t)
{
    date_st date{};
    date.year = t.tm_year + 1900;
    date.month = t.tm_mon + 1;
    date.day = t.tm_mday;
    date.hour = t.tm_hour;
    date.minute = t.tm_min;
    return date;
}

void logDate(const char* label, const date_st& d)
{
    DebugOutput("%s: %d %d %d %d %d %d -%d\n", label, d.year, d.month, d.day, d.hour, d.minute, d.second, d.isDst);
}

// Re-enables Search when a search ends without a session, and gives it
// the focus back when it had it (the playing tile keeps it otherwise).
struct SearchButtonRelease {
    PVPanel* panel;
    BoxFocusReturn* focus;
    bool enable = true;
    bool ends = true;
    ~SearchButtonRelease()
    {
        if (enable && panel)
            panel->form().setButtonEnable(Ui_QPlaybackPanelClass::kSearchButton, true);
        if (ends && focus)
            focus->actionEnded(enable);
    }
};

}

tm PlaybackWin::searchTime(const QDate& date, const QTime& time)
{
    tm t{};
    t.tm_year = date.year() - 1900;
    t.tm_mon = date.month() - 1;
    t.tm_mday = date.day();
    t.tm_hour = time.hour();
    t.tm_min = time.minute();
    t.tm_sec = 0;
    t.tm_isdst = 0;
    return t;
}

bool PlaybackWin::searchAbandoned() const { return m_stopFlag != 0 || m_stream.isNull(); }

bool PlaybackWin::settle(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && !searchAbandoned())
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(std::max<qint64>(1, deadline.remainingTime())));
    return !searchAbandoned();
}

bool PlaybackWin::closeForSearch()
{
    const bool open = m_stream->nStatus != QHttpPlaybackStream::Closed;
    if (nPlayMode == kPlayClosed && !open)
        return true;
    nPlayMode = kPlayClosed;
    if (open)
        m_stream->doClose(true);
    bSliderFollows = false;
    if (searchAbandoned())
        return false;
    m_stream->setEnable(false);
    updatePlaybackPanel();
    return settle(playbackWinTimers().searchSettleMs);
}

void PlaybackWin::doSearch()
{
    if (m_searching || !pvPanel)
        return;
    const Ui_QPlaybackPanelClass& form = pvPanel->form();
    // Return on Search: the tile that is to play has the keys while it
    // runs, not whatever control the toolkit would pass them on to.
    m_boxFocus.disableActing(form.searchButton(), this);
    SearchButtonRelease release{pvPanel, &m_boxFocus};
    if (!m_stream)
        return;
    const QDate startDate = form.getStartDate();
    const QDate endDate = form.getEndDate();
    const QTime startTime = form.getStartTime();
    const QTime endTime = form.getEndTime();
    if (endDate < startDate || (endDate == startDate && !(startTime < endTime)))
        return;
    const tm start = searchTime(startDate, startTime);
    const tm end = searchTime(endDate, endTime);
    DebugOutput("startTime0-%d %d %d %d %d -%d\n", start.tm_year, start.tm_mon, start.tm_mday, start.tm_hour,
                start.tm_min, 0);
    DebugOutput("endTime0-%d %d %d %d %d -%d\n", end.tm_year, end.tm_mon, end.tm_mday, end.tm_hour, end.tm_min, 0);
    if (sameMinute(start, end))
        return;
    // No camera checked, one the recorder dropped or one the user may not
    // play back: there is no folder of it to list.
    if (refuseUnplayableChannel(pvPanel->getCurrentChannelIndex()))
        return;

    m_searching = true;
    m_stopFlag = 0;
    bExportRan = false;
    const bool closed = closeForSearch();
    if (!closed) {
        m_searching = false;
        return;
    }
    const int channel = pvPanel->getCurrentChannelIndex();
    kmFindFileList->RemoveAll();
    // The walk runs beside the GUI thread with its own list; Search stays
    // disabled until it ends (searchWalkEnded) or is abandoned. It is given
    // the login values read here: logout wipes them while it may still run.
    auto login = std::make_shared<const RecorderLogin>();
    release.enable = !m_searchWalk.start([this, login, channel, start, end](int* abortFlag) {
        auto found = std::make_shared<CKelomarkFindFileData>();
        RecordingSearch::QueryPlaybackFileListByHttp(*login, found.get(), unsigned(channel), &start, &end,
                                                     RecordingSearch::kAllRecordings, abortFlag);
        return BesideGuiJob::Finish(
            [this, found, channel, start, end] { searchWalkEnded(found.get(), channel, start, end); });
    });
    release.ends = release.enable;
    if (release.enable)
        m_searching = false;
}

void PlaybackWin::searchWalkEnded(CKelomarkFindFileData* found, int channel, const tm& start, const tm& end)
{
    SearchButtonRelease release{pvPanel, &m_boxFocus};
    kmFindFileList->RemoveAll();
    kmFindFileList->m_list.swap(found->m_list);
    DebugOutput("doSearch-uChannelIndex=%d,count=[%d] \n", channel, int(kmFindFileList->m_list.size()));
    if (!searchAbandoned() && m_stream) {
        if (kmFindFileList->m_list.isEmpty()) {
            warning(QCoreApplication::translate("PlaybackClass", "No recording files were found."));
        } else {
            openFoundRange(channel, start, end);
            release.enable = nPlayMode == kPlayClosed;
        }
    }
    m_searching = false;
}

void PlaybackWin::abandonSearch()
{
    m_stopFlag = 1;
    if (!m_searchWalk.underWay())
        return;
    m_searchWalk.abandon();
    m_searching = false;
    // The export's walk: its dialog hears of it; Search was left as it was.
    if (auto exportStart = std::exchange(m_exportSearchDone, nullptr)) {
        exportStart(ExportRunHost::kStartAbandoned);
        return;
    }
    if (pvPanel)
        pvPanel->form().setButtonEnable(Ui_QPlaybackPanelClass::kSearchButton, true);
}

void PlaybackWin::openFoundRange(int channel, const tm& start, const tm& end)
{
    if (!fillPlayRange(start, end, "doSearch") || openPlayRange(channel, "doSearch") != 0)
        return;
    if (phPanel && phPanel->timeSlider())
        phPanel->timeSlider()->setRange(0, int(m_playRange.realEndStamp - m_playRange.realStartStamp));
    m_stream->setEnable(true);
    if (phPanel && phPanel->speedSlider())
        phPanel->speedSlider()->setRange(0, PHPanelButtons::kForwardSpeedSteps);
    m_stream->setAudioEnable(bAudioOn);
    bSliderFollows = true;
    updatePlaybackPanel();
    // An export file an export playback left open ends here.
    if (isExportFileOpen()) {
        DebugOutput("stop avi file!\n");
        EnableTranscoding(nullptr, false, 640, 480, 1000, false);
    }
    convertAviVideoProcessStop = false;
    convertAviAudioProcessStop = false;
}

bool PlaybackWin::fillPlayRange(const tm& start, const tm& end, const char* caller)
{
    QList<KELOMARK_FIND_DATA*>& found = kmFindFileList->m_list;
    std::sort(found.begin(), found.end(), findDataCaseInsensitiveLessThan);
    for (int i = 0; i < found.size(); ++i)
        DebugOutput("%s--pFindData[%d]=[%s]\n", caller, i, found[i]->cFileName);

    clearPlayRange();
    updatePlaybackPanel();
    if (searchAbandoned())
        return false;
    m_playRange.firstTime = searchDate(start);
    m_playRange.secondTime = searchDate(end);
    m_playRange.nDataType = 1;
    m_playRange.nQueryType = 2;
    PlayRange range;
    if (!playRangeOf(m_playRange.firstTime, m_playRange.secondTime, found.first()->cFileName, found.last()->cFileName,
                     &range)) {
        DebugOutput("%s--not a recording name: [%s] [%s]\n", caller, found.first()->cFileName, found.last()->cFileName);
        return false;
    }
    m_playRange.realStart = range.realStart;
    m_playRange.realEnd = range.realEnd;
    m_playRange.realStartStamp = range.realStartStamp;
    m_playRange.realEndStamp = range.realEndStamp;
    DebugOutput("%s-search start: %lld, search end: %lld, file start: %lld, file end: %lld, real start: %lld, real "
                "end: %lld\n",
                caller, range.searchStartStamp, range.searchEndStamp, range.fileStartStamp, range.fileEndStamp,
                range.realStartStamp, range.realEndStamp);
    logDate("real start", range.realStart);
    logDate("real end", range.realEnd);
    return true;
}

int PlaybackWin::openPlayRange(int channel, const char* caller)
{
    m_stream->setPlaybackInfo(&m_playRange);
    m_stream->setChannelId(channel);
    m_stream->resetCount();
    if (aplay)
        aplay->clearQueue();
    int result = m_stream->doOpen(true);
    if (result != 0 && !searchAbandoned()) {
        DebugOutput("%s-doOpen--1\n", caller);
        if (m_stream->nStatus != QHttpPlaybackStream::Closed)
            m_stream->doClose(true);
        if (!searchAbandoned())
            result = m_stream->doOpen(true);
    }
    if (searchAbandoned()) {
        // The screen was left while the session opened: it must not run on.
        if (m_stream && m_stream->nStatus != QHttpPlaybackStream::Closed)
            m_stream->doClose(false);
        nPlayMode = kPlayClosed;
        return -1;
    }
    if (result != 0) {
        DebugOutput("%s--error-doOpen fail\n", caller);
        nPlayMode = kPlayClosed;
        // The bar was last drawn while the range was empty: the range is
        // stored now and Play offers a reopen.
        updatePlaybackPanel();
        return -1;
    }
    nPlayMode = kPlayPlaying;
    return 0;
}
