#pragma once
// A session logged in through the login page to the recorder simulator with
// the program's own session steps, switched to the playback screen through
// the bar. The simulator holds recordings of 2024-05-01 unless a test adds
// others; playback frames come as fast as the socket takes them.

#include "live/panels/QCameraPage.h"
#include "playback/panels/PHPanel.h"
#include "playback/panels/PVPanel.h"
#include "playback/window/PlaybackWin.h"
#include "playback/window/PlaybackWinTimersTestHook.h"
#include "tests/live/window/LiveWindowFixture.h"
#include "widgets/panel/QPanelTreeWidget.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QTest>
#include <QTimeEdit>

namespace playbackwindow {

// "YYYY-MM-DD hh:mm:ss" of the recorder's wall clock, as the simulator takes it.
inline QDateTime wallClock(const char* text)
{
    QDateTime time = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    time.setTimeSpec(Qt::UTC);
    return time;
}

inline recsim::Recording recording(int channel, const char* start, const char* end, bool alarm = false)
{
    recsim::Recording r;
    r.channel = channel;
    r.start = wallClock(start);
    r.end = wallClock(end);
    r.alarm = alarm;
    return r;
}

// A zplay.cgi command answered with failure -1, for times requests (-1: all).
inline recsim::Fault refusal(const QByteArray& verb, int times)
{
    recsim::Fault fault;
    fault.verb = verb;
    fault.body = "\n-1\n";
    fault.times = times;
    return fault;
}

inline void sendBarButton(int index) { emit hPanel->controlHPanelButtonReleased(index, false, false); }

// The cmd= value of every zplay.cgi request, in order.
inline QList<QByteArray> verbs(const recsim::RecorderSim& sim)
{
    QList<QByteArray> out;
    for (const recsim::LoggedRequest& request : sim.requests("/cgi-bin/zplay.cgi")) {
        const int at = request.target.indexOf("cmd=");
        out << (at < 0 ? QByteArray() : request.target.mid(at + 4).split('&').first());
    }
    return out;
}

// The listings' request budget the program runs with, not the fixture's
// short one, so that a listing held kHeldAnswerMs is waited for rather
// than given up. Set before the login.
inline void waitForHeldListings()
{
    ProtocolTimers timers = simfixture::shortTimers();
    timers.listingRequestBudgetMs = ProtocolTimers().listingRequestBudgetMs;
    setProtocolTimersForTest(timers);
}

inline QList<recsim::LoggedRequest> requestsTo(const recsim::RecorderSim& sim, recsim::Endpoint endpoint)
{
    QList<recsim::LoggedRequest> out;
    for (const recsim::LoggedRequest& request : sim.requestLog()) {
        if (request.endpoint == endpoint)
            out << request;
    }
    return out;
}

class PlaybackWindowFixture {
public:
    explicit PlaybackWindowFixture(int channels = 4) : live(channels)
    {
        PlaybackWinTimers timers;
        timers.searchSettleMs = 20;
        setPlaybackWinTimersForTest(timers);
        live.sim.setPlaybackTurbo(true);
    }
    ~PlaybackWindowFixture() { resetPlaybackWinTimersForTest(); }

    // Logs in and switches to playback; true when the playback screen shows
    // its search panel with the recorder's cameras.
    bool enterPlayback() { return live.login() && switchToPlayback(); }
    // The second half of that: the bar's switch of a session logged in.
    bool switchToPlayback()
    {
        sendBarButton(1);
        window = playbackWin;
        return window && window->isVisible() && panel()->isVisible() && cameraItem(0) != nullptr;
    }

    PVPanel* panel() const { return window->sidePanel(); }
    Ui_QPlaybackPanelClass& form() const { return panel()->form(); }
    QPanelTreeWidget* tree() const { return form().cameraPage()->tree(); }
    QTreeWidgetItem* cameraItem(int channel) const
    {
        QTreeWidgetItem* root = tree() ? tree()->topLevelItem(0) : nullptr;
        QTreeWidgetItem* recorder = root && root->childCount() > 0 ? root->child(0) : nullptr;
        return recorder && channel < recorder->childCount() ? recorder->child(channel) : nullptr;
    }
    // Checks the camera of that channel the way the pointer does: it
    // becomes the current item, and a click on its box checks it when the
    // tree's first fill left it current but unchecked.
    void checkCamera(int channel) const
    {
        checkCameraWithoutWaiting(channel);
        calendarSettled();
    }
    // The same, leaving the calendar's request to run.
    void checkCameraWithoutWaiting(int channel) const
    {
        QTreeWidgetItem* item = cameraItem(channel);
        tree()->setCurrentItem(item);
        if (item->checkState(0) != Qt::Checked) {
            item->setCheckState(0, Qt::Checked);
            emit tree()->itemClicked(item, 0);
        }
        emit tree()->mouseRelease(nullptr);
    }
    // Runs the search as Search does and waits for its walk of the
    // recorder's folders, which runs beside the GUI thread, to end.
    bool search() const
    {
        window->doSearch();
        return QTest::qWaitFor([this] { return !window->isSearching(); }, 60000);
    }
    // Posts Up to the To time edit, as a key typed meanwhile would come, and
    // waits for it to be answered (at most the wait of a check made while an
    // answer is held); the time is then put back.
    bool keyAnswered() const
    {
        QTimeEdit* edit = form().endTimeEdit();
        const QTime before = edit->time();
        QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
        const bool answered = QTest::qWaitFor([&] { return edit->time() != before; }, kDuringHoldWaitMs);
        edit->setTime(before);
        return answered;
    }
    // Waits for the calendar's recording-day request, if one runs, to end
    // and mark the days.
    bool calendarSettled(int timeoutMs = 15000) const
    {
        return QTest::qWaitFor([this] { return !panel()->calendarQueryUnderWay(); }, timeoutMs);
    }
    void uncheckCamera(int channel) const
    {
        QTreeWidgetItem* item = cameraItem(channel);
        item->setCheckState(0, Qt::Unchecked);
        emit tree()->itemClicked(item, 0);
        emit tree()->mouseRelease(nullptr);
    }

    // Fills From and To the way a user does, From first.
    void setRange(const QDate& fromDate, const QTime& fromTime, const QDate& toDate, const QTime& toTime) const
    {
        form().startDateEdit()->setDate(fromDate);
        form().startTimeEdit()->setTime(fromTime);
        form().endDateEdit()->setDate(toDate);
        form().endTimeEdit()->setTime(toTime);
    }
    void setRange(const char* fromTime, const char* toTime, const QDate& day = QDate(2024, 5, 1)) const
    {
        setRange(day, QTime::fromString(QLatin1String(fromTime), QStringLiteral("HH:mm")), day,
                 QTime::fromString(QLatin1String(toTime), QStringLiteral("HH:mm")));
    }

    bool isPlaying(int timeoutMs = 15000) const
    {
        return QTest::qWaitFor(
            [&] {
                const QHttpPlaybackStream* stream = window->playbackStream();
                return stream && stream->nStatus == QBasePlaybackStream::Playing;
            },
            timeoutMs);
    }

    // One recording of channel 0 from 10:00 to 10:59:59 on 2024-05-01, and
    // the playback screen with that camera checked and the range from 09:00
    // to 12:00 filled, ready for Search. True when the screen came up.
    bool enterPlaybackWithOneHourToSearch()
    {
        sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:59:59"));
        if (!enterPlayback())
            return false;
        checkCamera(0);
        setRange("09:00", "12:00");
        return true;
    }

    // The same, playing after the search; the request log is then cleared.
    // True when it plays.
    bool enterPlaybackAndPlayOneHour()
    {
        if (!enterPlaybackWithOneHourToSearch())
            return false;
        search();
        const bool playing = isPlaying();
        sim.clearRequestLog();
        return playing;
    }

    livewindow::LiveWindowFixture live;
    recsim::RecorderSim& sim = live.sim;
    QPointer<PlaybackWin> window;
};

}  // namespace playbackwindow
