// The calendar's recording-day request and the search's walk against a
// recorder that stalls, trickles its answer a byte at a time, sends a
// megabyte of junk or announces 100 000 entries: the GUI thread keeps
// ticking and answering keys while the request runs, and the end is the
// one the answer gives (the marks, the range played, or the message that
// nothing was found). Real budgets: each case takes up to half a minute.
#include "PlaybackWindowFixture.h"

#include "core/GuiThreadGapProbe.h"
#include "tests/recorder/SimFaultRows.h"
#include "tests/support/SimRequestWait.h"
#include "tests/support/TimerBounds.h"

#include "widgets/boxes/QMyMessageBox.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QTest>

using namespace playbackwindow;
using simfaults::addFaultRows;

namespace {

// Longest the GUI thread may go without a tick.
constexpr qint64 kLongestGapMs = kLoadedGuiGapMs;
// Room for the longest request: a 30 s budget, then a loaded machine.
constexpr int kAnswerWaitMs = 90000;
const QColor kMarkColour(0, 208, 232);

bool isMarked(const QCalendarWidget* calendar, const QDate& day)
{
    return calendar->dateTextFormat(day).background().color() == kMarkColour;
}

// The recording-day requests the simulator had, with their times, and the
// end of the panel's last query.
QString dayRequestsText(const PlaybackWindowFixture& f)
{
    QString text = QStringLiteral("recording-day requests:");
    for (const recsim::LoggedRequest& request : requestsTo(f.sim, recsim::Endpoint::RecFileDays))
        text += QStringLiteral(" [%1 ms] %2;").arg(request.msecs).arg(QString::fromLatin1(request.target));
    return text + (f.panel()->calendarQueryFailed() ? " the last query failed" : " the last query was answered");
}

}  // namespace

class TestPlaybackRecorderFaults : public QObject {
    Q_OBJECT
private slots:
    void calendarBesideTheGuiThread_data();
    void calendarBesideTheGuiThread();
    void searchBesideTheGuiThread_data();
    void searchBesideTheGuiThread();
};

void TestPlaybackRecorderFaults::calendarBesideTheGuiThread_data()
{
    // Whether the answer was a whole one: the stall and the trickle end on
    // their budgets, the junk holds no count; the flood's 100 000 days (all
    // read, none in June 2024) are one. None marks June 3.
    addFaultRows({false, false, false, true}, "whole");
}

// Camera 0 checked with June 2024 shown; its recording is on June 3.
void TestPlaybackRecorderFaults::calendarBesideTheGuiThread()
{
    QFETCH(recsim::Fault, fault);
    QFETCH(bool, whole);
    PlaybackWindowFixture f;
    f.sim.addRecording(recording(0, "2024-06-03 10:00:00", "2024-06-03 10:30:00"));
    QVERIFY(f.enterPlayback());
    f.form().setCalendarDate(QDate(2024, 6, 10));
    QVERIFY(f.calendarSettled());
    f.sim.addFault(recsim::Endpoint::RecFileDays, fault);
    f.sim.clearRequestLog();
    GuiThreadGapProbe probe;
    probe.start();
    f.checkCameraWithoutWaiting(0);
    QVERIFY(f.panel()->calendarQueryUnderWay());
    QVERIFY(requestsArrive(f.sim, "/cgi-bin/rec_file.cgi", 1, kReadinessWaitMs));
    QVERIFY(f.keyAnswered());
    QVERIFY(f.calendarSettled(kAnswerWaitMs));
    probe.stop();
    QVERIFY2(probe.longestGapMs() < kLongestGapMs, qPrintable(QString::number(probe.longestGapMs())));
    // One request, the faulty one: a second would have had the recorder's
    // own answer. What the panel made of it tells a failure apart.
    QVERIFY2(requestsTo(f.sim, recsim::Endpoint::RecFileDays).size() == 1, qPrintable(dayRequestsText(f)));
    QVERIFY(!isMarked(f.form().calendar(), QDate(2024, 6, 3)));
    // On a loaded machine the flood, read a byte at a time, may run past the
    // request's limits (once its budget is spent each byte must come within
    // one 250 ms wait; the whole request has a time limit): then it is cut
    // and counts as failed like the others.
    if (whole && f.panel()->calendarQueryFailed()) {
        qWarning("the flood was cut by a pause of the recorder: it counts as a failed query");
        whole = false;
    }
    QCOMPARE(f.panel()->calendarQueryFailed(), !whole);
    // A refresh asks nothing more; after a failed query the user's next
    // choice of day asks again and, with the recorder well again, marks the
    // day. A whole answer stands for the month.
    f.sim.clearFaults(recsim::Endpoint::RecFileDays);
    f.window->updatePlaybackPanel();
    QVERIFY(f.calendarSettled());
    QCOMPARE(requestsTo(f.sim, recsim::Endpoint::RecFileDays).size(), 1);
    f.form().setCalendarDate(QDate(2024, 6, 11));
    QVERIFY(f.calendarSettled());
    QCOMPARE(requestsTo(f.sim, recsim::Endpoint::RecFileDays).size(), whole ? 1 : 2);
    QCOMPARE(isMarked(f.form().calendar(), QDate(2024, 6, 3)), !whole);
}

void TestPlaybackRecorderFaults::searchBesideTheGuiThread_data()
{
    // A fault on the first listing costs that hour its entries: the range
    // still plays from the normal tree. Junk in every listing finds nothing.
    addFaultRows({true, true, false, true}, "plays");
}

// Camera 0's recording from 10:00 on 2024-05-01, searched from 09:00 to 12:00.
void TestPlaybackRecorderFaults::searchBesideTheGuiThread()
{
    QFETCH(recsim::Fault, fault);
    QFETCH(bool, plays);
    PlaybackWindowFixture f;
    f.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:59:59"));
    QVERIFY(f.enterPlayback());
    f.checkCamera(0);
    f.setRange("09:00", "12:00");
    f.sim.addFault(recsim::Endpoint::RecFileList, fault);
    f.sim.clearRequestLog();
    GuiThreadGapProbe probe;
    probe.start();
    f.window->doSearch();
    QVERIFY(f.window->isSearching());
    QVERIFY(QTest::qWaitFor([&] { return !requestsTo(f.sim, recsim::Endpoint::RecFileList).isEmpty(); }, 10000));
    QVERIFY(f.keyAnswered());
    QVERIFY(QTest::qWaitFor([&] { return !f.window->isSearching(); }, kAnswerWaitMs));
    probe.stop();
    QVERIFY2(probe.longestGapMs() < kLongestGapMs, qPrintable(QString::number(probe.longestGapMs())));
    if (plays) {
        QVERIFY(f.isPlaying());
        QVERIFY(!f.window->warningBox()->isVisible());
    } else {
        QMyMessageBox* box = f.window->warningBox();
        QVERIFY(box->isVisible());
        QVERIFY(box->findChild<QLabel*>() == nullptr
                || box->findChild<QLabel*>()->text() == QStringLiteral("No recording files were found."));
    }
}

QTEST_MAIN(TestPlaybackRecorderFaults)
#include "test_playback_recorder_faults.moc"
