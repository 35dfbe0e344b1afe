// The playback screen against the recorder simulator: the search and its
// play range, the calendar's questions and marks, and the switches between
// live view and playback.
#include "PlaybackWindowFixture.h"

#include "core/GuiThreadGapProbe.h"
#include "tests/support/HeldAnswer.h"
#include "tests/support/TimerBounds.h"

#include "media/stream/QHttpPlaybackStream.h"
#include "recorder/CKelomarkCgi.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/boxes/QMyMessageBoxUi.h"
#include "widgets/panel/QPanelButton_V2.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QTest>

using namespace playbackwindow;

namespace {

const QDate kDay(2024, 5, 1);
const QColor kMarkColour(0, 208, 232);

bool isMarked(const QCalendarWidget* calendar, const QDate& day)
{
    return calendar->dateTextFormat(day).background().color() == kMarkColour;
}

QByteArray dayQuery(int channelFromOne, const char* start, const char* end)
{
    return "/cgi-bin/rec_file.cgi?func=2&channel=" + QByteArray::number(channelFromOne) + "&start=" + start
        + "&end=" + end;
}

QList<QByteArray> dayQueries(const recsim::RecorderSim& sim)
{
    QList<QByteArray> out;
    for (const recsim::LoggedRequest& request : requestsTo(sim, recsim::Endpoint::RecFileDays))
        out << request.target;
    return out;
}

// A fault for the next request only: a status, or an answer held that long.
recsim::Fault onceFault(int status, int delayMs)
{
    recsim::Fault fault;
    fault.status = status;
    fault.delayMs = delayMs;
    fault.times = 1;
    return fault;
}

// Playback entered with a recording on 2024-06-03 and June 2024 shown, no
// camera checked; the request log then cleared.
bool enterPlaybackOnJune10(PlaybackWindowFixture& f)
{
    f.sim.addRecording(recording(0, "2024-06-03 10:00:00", "2024-06-03 10:30:00"));
    if (!f.enterPlayback())
        return false;
    f.form().setCalendarDate(QDate(2024, 6, 10));
    const bool settled = f.calendarSettled();
    f.sim.clearRequestLog();
    return settled;
}

}  // namespace

class TestPlaybackWindow : public QObject {
    Q_OBJECT
private slots:
    void searchPlaysThePartOfTheRangeTheRecordingsCover_data();
    void searchPlaysThePartOfTheRangeTheRecordingsCover();
    void searchesThatSendNothing_data();
    void searchesThatSendNothing();
    void searchWhilePlayingClosesFirstThenReportsNothingFound();
    void refusedOpenIsTriedOnceMore_data();
    void refusedOpenIsTriedOnceMore();
    void calendarAsksAroundTheShownMonthOncePerCameraAndMonth();
    void failedCalendarQueryIsAskedAgain();
    void calendarQueryRunsBesideTheGuiThread();
    void searchWalkRunsBesideTheGuiThread();
    void leavingDuringPlaybackClosesAndLiveViewKeepsItsState();
};

void TestPlaybackWindow::searchPlaysThePartOfTheRangeTheRecordingsCover_data()
{
    QTest::addColumn<QList<recsim::Recording>>("recordings");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QByteArray>("openTimes");
    QTest::addColumn<QTime>("realStart");
    QTest::addColumn<QTime>("realEnd");
    QTest::addColumn<int>("sliderMaximum");
    const QList<recsim::Recording> one = {recording(0, "2024-05-01 10:00:30", "2024-05-01 10:59:59")};
    QTest::newRow("search wider than the recording")
        << one << "09:00"
        << "12:00" << QByteArray("start_time=20240501090000&end_time=20240501120000") << QTime(10, 0, 0)
        << QTime(10, 59, 59) << 3599;
    QTest::newRow("search inside the recording")
        << one << "10:15"
        << "10:45" << QByteArray("start_time=20240501101500&end_time=20240501104500") << QTime(10, 15, 0)
        << QTime(10, 45, 0) << 1800;
    // The alarm tree is listed first; the range still runs from the name
    // that sorts first to the one that sorts last.
    QTest::newRow("first and last by name")
        << QList<recsim::Recording>{recording(0, "2024-05-01 10:30:00", "2024-05-01 10:59:59", true),
                                    recording(0, "2024-05-01 10:00:30", "2024-05-01 10:29:59")}
        << "09:00"
        << "12:00" << QByteArray("start_time=20240501090000&end_time=20240501120000") << QTime(10, 0, 0)
        << QTime(10, 59, 59) << 3599;
}

void TestPlaybackWindow::searchPlaysThePartOfTheRangeTheRecordingsCover()
{
    QFETCH(QList<recsim::Recording>, recordings);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QByteArray, openTimes);
    QFETCH(QTime, realStart);
    QFETCH(QTime, realEnd);
    QFETCH(int, sliderMaximum);
    PlaybackWindowFixture f;
    for (const recsim::Recording& r : recordings)
        f.sim.addRecording(r);
    QVERIFY(f.enterPlayback());
    f.checkCamera(0);
    f.setRange(from.toLatin1().constData(), to.toLatin1().constData());
    QVERIFY(f.form().isButtonEnabled(0));
    QTest::mouseClick(f.form().searchButton(), Qt::LeftButton);

    QVERIFY(f.isPlaying());
    QCOMPARE(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayPlaying));
    const QList<recsim::LoggedRequest> zplay = f.sim.requests("/cgi-bin/zplay.cgi");
    QCOMPARE(verbs(f.sim).first(), QByteArray("open"));
    QCOMPARE(zplay.first().target, "/cgi-bin/zplay.cgi?cmd=open&ch=0&query_type=2&" + openTimes + "&data_type=1");
    const PlaybackInfo& range = f.window->storedPlayRange();
    QCOMPARE(QTime(range.realStart.hour, range.realStart.minute, range.realStart.second), realStart);
    QCOMPARE(QTime(range.realEnd.hour, range.realEnd.minute, range.realEnd.second), realEnd);
    QCOMPARE(f.window->bar()->timeSlider()->minimum(), 0);
    QCOMPARE(f.window->bar()->timeSlider()->maximum(), sliderMaximum);
    QCOMPARE(f.window->bar()->speedSlider()->maximum(), 4);
    QVERIFY(f.window->playbackStream()->isEnabled());
    QVERIFY(f.window->isSliderFollowing());
    QVERIFY(f.window->isSelectedChannelPlayable());
    QVERIFY(!f.window->warningBox()->isVisible());
    // The listing walked channel 1's folders of that day only.
    for (const recsim::LoggedRequest& r : requestsTo(f.sim, recsim::Endpoint::RecFileList))
        QVERIFY2(r.target.contains("channel1%2F2024-05-01") || r.target.contains("channel1/2024-05-01"), r.target);
}

void TestPlaybackWindow::searchesThatSendNothing_data()
{
    QTest::addColumn<QDate>("fromDate");
    QTest::addColumn<QTime>("fromTime");
    QTest::addColumn<QDate>("toDate");
    QTest::addColumn<QTime>("toTime");
    QTest::newRow("same minute") << kDay << QTime(10, 0) << kDay << QTime(10, 0);
    QTest::newRow("same day, To before From") << kDay << QTime(11, 0) << kDay << QTime(10, 0);
    QTest::newRow("To date before From date") << kDay << QTime(9, 0) << kDay.addDays(-1) << QTime(12, 0);
}

void TestPlaybackWindow::searchesThatSendNothing()
{
    QFETCH(QDate, fromDate);
    QFETCH(QTime, fromTime);
    QFETCH(QDate, toDate);
    QFETCH(QTime, toTime);
    PlaybackWindowFixture f;
    f.sim.addRecording(recording(0, "2024-05-01 08:00:00", "2024-05-01 13:00:00"));
    QVERIFY(f.enterPlayback());
    f.checkCamera(0);
    f.setRange(fromDate, fromTime, toDate, toTime);
    QVERIFY(!f.form().isButtonEnabled(0));
    f.sim.clearRequestLog();
    QVERIFY(f.search());
    QVERIFY(requestsTo(f.sim, recsim::Endpoint::RecFileList).isEmpty());
    QVERIFY(f.sim.requests("/cgi-bin/zplay.cgi").isEmpty());
    QCOMPARE(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed));
    QVERIFY(!f.window->warningBox()->isVisible());
    // The window gives Search back; the panel's own rule then decides.
    QVERIFY(f.form().searchButton()->isEnabled());
}

void TestPlaybackWindow::searchWhilePlayingClosesFirstThenReportsNothingFound()
{
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlaybackAndPlayOneHour());

    f.setRange("09:00", "12:00", kDay.addDays(1));
    QVERIFY(f.search());
    const QList<recsim::LoggedRequest> zplay = f.sim.requests("/cgi-bin/zplay.cgi");
    QCOMPARE(verbs(f.sim).value(0), QByteArray("close"));
    QVERIFY(!verbs(f.sim).contains("open"));
    const QList<recsim::LoggedRequest> listings = requestsTo(f.sim, recsim::Endpoint::RecFileList);
    QVERIFY(!listings.isEmpty());
    QVERIFY(listings.first().msecs >= zplay.first().msecs);
    QCOMPARE(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed));
    QVERIFY(!f.window->playbackStream()->isEnabled());
    QMyMessageBox* box = f.window->warningBox();
    QVERIFY(box->isVisible());
    QVERIFY(box->findChild<QLabel*>() == nullptr
            || box->findChild<QLabel*>()->text() == QStringLiteral("No recording files were found."));
    QVERIFY(f.form().searchButton()->isEnabled());
    emit box->dialogClosed(true);
    QVERIFY(!box->isVisible());
}

void TestPlaybackWindow::refusedOpenIsTriedOnceMore_data()
{
    QTest::addColumn<int>("refusals");
    QTest::addColumn<int>("playMode");
    QTest::newRow("first open refused") << 1 << int(PlaybackWin::kPlayPlaying);
    QTest::newRow("both opens refused") << 2 << int(PlaybackWin::kPlayClosed);
}

void TestPlaybackWindow::refusedOpenIsTriedOnceMore()
{
    QFETCH(int, refusals);
    QFETCH(int, playMode);
    PlaybackWindowFixture f;
    QVERIFY(f.enterPlaybackWithOneHourToSearch());
    recsim::Fault refused;
    refused.verb = "open";
    refused.status = 500;
    refused.times = refusals;
    f.sim.addFault(recsim::Endpoint::ZPlay, refused);
    QVERIFY(f.search());
    QCOMPARE(verbs(f.sim).count("open"), 2);
    QCOMPARE(f.window->getSelectedChannelPlayMode(), playMode);
    QVERIFY(!f.window->warningBox()->isVisible());
    if (playMode == PlaybackWin::kPlayPlaying) {
        QVERIFY(f.isPlaying());
    } else {
        QVERIFY(f.form().searchButton()->isEnabled());
        // The range is kept, so Play can reopen it.
        QVERIFY(f.window->isSelectedChannelPlayable());
    }
}

void TestPlaybackWindow::calendarAsksAroundTheShownMonthOncePerCameraAndMonth()
{
    PlaybackWindowFixture f;
    for (const char* day : {"2024-02-20", "2024-02-25", "2024-03-05", "2024-04-10", "2024-04-12"}) {
        const QByteArray start = QByteArray(day) + " 10:00:00";
        const QByteArray end = QByteArray(day) + " 10:30:00";
        f.sim.addRecording(recording(0, start.constData(), end.constData()));
    }
    f.sim.addRecording(recording(1, "2024-03-07 10:00:00", "2024-03-07 10:30:00"));
    QVERIFY(f.enterPlayback());
    QCalendarWidget* calendar = f.form().calendar();
    // The camera tree's first fill checks the first camera and takes the
    // check back at once: the calendar may ask about the month shown on
    // entering, and on a loaded machine that request can reach the recorder
    // at any time after. Only the months this test shows count.
    const QDate opened(calendar->yearShown(), calendar->monthShown(), 20);
    const QByteArray openedStart = "&start=" + opened.addMonths(-1).toString(u"yyyyMMdd").toLatin1() + "&";
    const auto asked = [&] {
        QList<QByteArray> shown = dayQueries(f.sim);
        shown.removeIf([&](const QByteArray& query) { return query.contains(openedStart); });
        return shown;
    };
    f.form().setCalendarDate(QDate(2024, 3, 15));
    QVERIFY(f.calendarSettled());
    QVERIFY(asked().isEmpty());  // no camera checked yet

    f.checkCamera(0);
    QCOMPARE(asked(), QList<QByteArray>{dayQuery(1, "20240220", "20240410")});
    for (const QDate& day : {QDate(2024, 2, 25), QDate(2024, 3, 5), QDate(2024, 4, 10)})
        QVERIFY2(isMarked(calendar, day), qPrintable(day.toString()));
    for (const QDate& day : {QDate(2024, 2, 20), QDate(2024, 3, 6), QDate(2024, 3, 7), QDate(2024, 4, 12)})
        QVERIFY2(!isMarked(calendar, day), qPrintable(day.toString()));

    // Another day of the same month, and a refresh: nothing asked.
    f.form().setCalendarDate(QDate(2024, 3, 20));
    QVERIFY(f.calendarSettled());
    f.window->updatePlaybackPanel();
    QVERIFY(f.calendarSettled());
    QCOMPARE(asked().size(), 1);

    // Another camera, then January and December.
    f.checkCamera(1);
    QCOMPARE(asked().value(1), dayQuery(2, "20240220", "20240410"));
    QVERIFY(isMarked(calendar, QDate(2024, 3, 7)) && !isMarked(calendar, QDate(2024, 3, 5)));
    f.form().setCalendarDate(QDate(2024, 1, 15));
    QVERIFY(f.calendarSettled());
    QCOMPARE(asked().value(2), dayQuery(2, "20231220", "20240210"));
    f.form().setCalendarDate(QDate(2024, 12, 15));
    QVERIFY(f.calendarSettled());
    QCOMPARE(asked().value(3), dayQuery(2, "20241120", "20250110"));

    // Unchecking every camera clears the marks without asking.
    f.form().setCalendarDate(QDate(2024, 3, 15));
    QVERIFY(f.calendarSettled());
    QCOMPARE(asked().size(), 5);
    QVERIFY(isMarked(calendar, QDate(2024, 3, 7)));
    f.uncheckCamera(1);
    QCOMPARE(f.panel()->getCurrentChannelIndex(), -1);
    QVERIFY(!isMarked(calendar, QDate(2024, 3, 7)));
    QCOMPARE(asked().size(), 5);
    QVERIFY(!f.form().isButtonEnabled(0));
}

// A refused recording-day request leaves no marks and is asked again at the
// next look at the same camera and month.
void TestPlaybackWindow::failedCalendarQueryIsAskedAgain()
{
    PlaybackWindowFixture f;
    QVERIFY(enterPlaybackOnJune10(f));
    f.sim.addFault(recsim::Endpoint::RecFileDays, onceFault(500, 0));
    f.checkCamera(0);
    QCOMPARE(dayQueries(f.sim).size(), 1);
    QVERIFY(!isMarked(f.form().calendar(), QDate(2024, 6, 3)));
    // A refresh (a play-state change, an Audio click) never asks again.
    f.window->updatePlaybackPanel();
    QVERIFY(f.calendarSettled());
    QCOMPARE(dayQueries(f.sim).size(), 1);
    f.form().setCalendarDate(QDate(2024, 6, 11));
    QVERIFY(f.calendarSettled());
    QCOMPARE(dayQueries(f.sim).size(), 2);
    QVERIFY(isMarked(f.form().calendar(), QDate(2024, 6, 3)));
    f.form().setCalendarDate(QDate(2024, 6, 12));
    QVERIFY(f.calendarSettled());
    QCOMPARE(dayQueries(f.sim).size(), 2);
}

// A recording-day request that the recorder holds runs beside the GUI
// thread: the thread keeps ticking and answering keys, a refresh meanwhile
// asks nothing more, and the marks come with the late answer. Leaving the
// screen abandons a held request: its answer marks nothing.
void TestPlaybackWindow::calendarQueryRunsBesideTheGuiThread()
{
    PlaybackWindowFixture f;
    waitForHeldListings();
    QVERIFY(enterPlaybackOnJune10(f));
    f.sim.addFault(recsim::Endpoint::RecFileDays, onceFault(0, kHeldAnswerMs));
    GuiThreadGapProbe probe;
    probe.start();
    f.checkCameraWithoutWaiting(0);
    QVERIFY(f.panel()->calendarQueryUnderWay());
    QCOMPARE(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
             Qt::BusyCursor);
    f.window->updatePlaybackPanel();
    // A key typed meanwhile is answered while the request is held.
    QVERIFY(f.keyAnswered());
    QVERIFY(f.panel()->calendarQueryUnderWay());
    QVERIFY(f.calendarSettled(kReadinessWaitMs));
    probe.stop();
    QVERIFY2(probe.longestGapMs() < kLoadedGuiGapMs, qPrintable(QString::number(probe.longestGapMs())));
    QVERIFY(isMarked(f.form().calendar(), QDate(2024, 6, 3)));
    QVERIFY(!QApplication::overrideCursor());

    // Held 2 s, then the screen left: abandoned, nothing marked when the
    // answer comes.
    f.uncheckCamera(0);
    f.sim.addFault(recsim::Endpoint::RecFileDays, onceFault(0, 2000));
    f.checkCameraWithoutWaiting(0);
    QVERIFY(f.panel()->calendarQueryUnderWay());
    f.panel()->saveAndHide();
    QVERIFY(!f.panel()->calendarQueryUnderWay());
    QVERIFY(!QApplication::overrideCursor());
    QTest::qWait(2500);
    QVERIFY(!isMarked(f.form().calendar(), QDate(2024, 6, 3)));
}

// The search's walk of the recorder's folders runs beside the GUI thread:
// with a listing held by the recorder the thread keeps ticking and
// answering keys, a second Search is ignored, and the range plays at the
// end. Leaving the screen during a held walk abandons it within a second:
// nothing plays and no message comes.
void TestPlaybackWindow::searchWalkRunsBesideTheGuiThread()
{
    PlaybackWindowFixture f;
    waitForHeldListings();
    QVERIFY(f.enterPlaybackWithOneHourToSearch());
    // The first listing is held long enough for the key and the second
    // Search to be given while it is under way, however loaded the machine.
    recsim::Fault held;
    held.delayMs = kHeldAnswerMs;
    held.times = 1;
    f.sim.addFault(recsim::Endpoint::RecFileList, held);
    f.sim.clearRequestLog();
    GuiThreadGapProbe probe;
    probe.start();
    f.window->doSearch();
    QVERIFY(f.window->isSearching());
    QVERIFY(!f.form().searchButton()->isEnabled());
    QVERIFY(QTest::qWaitFor([&] { return !requestsTo(f.sim, recsim::Endpoint::RecFileList).isEmpty(); }, 10000));
    QVERIFY(f.keyAnswered());
    QVERIFY(f.window->isSearching());
    f.window->doSearch();  // ignored while the walk runs
    QVERIFY(QTest::qWaitFor([&] { return !f.window->isSearching(); }, kReadinessWaitMs));
    probe.stop();
    QVERIFY2(probe.longestGapMs() < kLoadedGuiGapMs, qPrintable(QString::number(probe.longestGapMs())));
    QVERIFY(f.isPlaying());
    QCOMPARE(verbs(f.sim).count("open"), 1);

    // Held again, then back to the live view.
    recsim::Fault stalled;
    stalled.stall = true;
    stalled.times = 1;
    f.sim.addFault(recsim::Endpoint::RecFileList, stalled);
    f.setRange("09:00", "11:00");
    f.window->doSearch();
    QVERIFY(QTest::qWaitFor([&] { return !requestsTo(f.sim, recsim::Endpoint::RecFileList).isEmpty(); }, 10000));
    QVERIFY(f.window->isSearching());
    f.sim.clearRequestLog();
    f.window->saveAndHide();
    QVERIFY(!f.window->isSearching());
    QTest::qWait(1000);
    QVERIFY(requestsTo(f.sim, recsim::Endpoint::RecFileList).size() <= 1);
    QVERIFY(!f.window->warningBox()->isVisible());
    QVERIFY(!verbs(f.sim).contains("open"));
}

// Leaving during playback closes the session without waiting; the live
// view comes back with its layout, page, selected tile and sequential mode;
// playback comes back closed, with the range kept for Play.
void TestPlaybackWindow::leavingDuringPlaybackClosesAndLiveViewKeepsItsState()
{
    PlaybackWindowFixture f(16);
    f.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:59:59"));
    QVERIFY(f.live.login());
    MainWin* live = f.live.window;
    sendBarButton(6);  // four tiles
    emit hPanel->controlPanelPageComboboxChanged(2);
    live->setSelected(0, false, true);
    live->setSelected(3, true, true);
    sendBarButton(15);  // sequential mode
    QVERIFY(live->monitorSetting.bAutoSwitch);
    const int layout = live->monitorSetting.nVideoWinLayout;
    const int page = live->monitorSetting.nSelectedPage[size_t(layout)];
    const int tile = live->selectedTile();

    sendBarButton(1);
    f.window = playbackWin;
    QVERIFY(f.window->isVisible() && !live->isVisible());
    QVERIFY(!live->autoSwitchTimer->isActive());
    f.checkCamera(0);
    f.setRange("09:00", "12:00");
    QVERIFY(f.search());
    QVERIFY(f.isPlaying());

    // Looked at before any event is handled: the page turns again once the
    // sequential interval has passed.
    sendBarButton(0);
    QVERIFY(!f.window->isVisible() && !f.panel()->isVisible());
    QCOMPARE(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed));
    QVERIFY(!f.window->playbackStream()->isEnabled());
    QVERIFY(live->isVisible());
    QCOMPARE(live->monitorSetting.nVideoWinLayout, layout);
    QCOMPARE(live->monitorSetting.nSelectedPage[size_t(layout)], page);
    QCOMPARE(live->selectedTile(), tile);
    QVERIFY(live->monitorSetting.bAutoSwitch);
    QVERIFY(live->autoSwitchTimer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(verbs(f.sim).contains("close"), kReadinessWaitMs);

    sendBarButton(1);
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed));
    QVERIFY(f.window->isSelectedChannelPlayable());
    QVERIFY(!f.window->isSelectedChannelDigitalZoomEnabled());
    QVERIFY(f.window->searchResults()->m_list.isEmpty());
    // The clock is drawn as soon as the screen shows.
    QVERIFY(!f.panel()->form().dateText().isEmpty());
}

QTEST_MAIN(TestPlaybackWindow)
#include "test_playback_window.moc"
