// Each row: a fresh session against the simulator, the fault set on the
// request's first answer (the junk on every answer), the request started
// the way its screen starts it, and the probe's longest gap until it ended.
// A held answer stands for a stall (3 s, to keep the run short); a trickle
// ends on the request's own budgets.
#include "bench/gui-gaps/ScreenRequestGaps.h"

#include "core/GuiThreadGapProbe.h"
#include "tests/playback/window/PlaybackWindowFixture.h"
#include "tests/recorder/SimFaultRows.h"

#include "live/panels/VPanelButtons.h"
#include "playback/export/ExportRunHost.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Runs one recorder request at a time under a table of simulated faults and prints how long the
// GUI thread went unserved. A shared routine does the timing and gets each request as three
// callbacks: prepare a session, start the request, tell whether it has ended. The two printing
// functions supply those callbacks for the playback and live screens. Login has a loop of its own,
// because there the session's build is itself what is timed. Fixture and probe are made anew for
// each row, so one row's fault does not carry over to the next.
constexpr int kEndWaitMs = 120000;

struct FaultRow {
    const char* name;
    recsim::Fault fault;
};

recsim::Fault once(recsim::Fault fault)
{
    fault.times = 1;
    return fault;
}

// With listing set, the trickle and the flood go through the simulator's own listing faults;
// without it, they are made from piece sizes and a raw reply. The other three rows are the same
// for both.
std::vector<FaultRow> faultRows(bool listing)
{
    std::vector<FaultRow> rows;
    rows.push_back({"answers at once", recsim::Fault{}});
    recsim::Fault held;
    held.delayMs = 3000;
    rows.push_back({"held 3 s", once(held)});
    recsim::Fault trickle;
    if (listing) {
        trickle.trickleMs = 5;
    } else {
        // Pieces of size 1 sent 50 ms apart make even a short answer slow: 200 bytes take about 10
        // s.
        trickle.pieceSize = 1;
        trickle.pieceDelayMs = 50;
    }
    rows.push_back({"trickles", once(trickle)});
    recsim::Fault junk;
    junk.rawReply = simfaults::megabyteOfJunk();
    rows.push_back({"1 MiB of junk", junk});
    recsim::Fault flood;
    if (listing) {
        flood.listingEntries = 100000;
        rows.push_back({"100 000 entries", once(flood)});
    } else {
        // The body is 1 048 576 letters without a line break, so a reader that waits for the end
        // of a line has to hold all of it. No length is announced; the closing connection ends the
        // body.
        flood.rawReply =
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + QByteArray(1 << 20, 'O');
        rows.push_back({"1 MiB line", once(flood)});
    }
    return rows;
}

// The clock is still running when it is read here, so call this straight after the probe stops.
void printRow(const char* name, const GuiThreadGapProbe& probe, const QElapsedTimer& took, bool ended)
{
    printf("  %-16s  longest gap %5lld ms  (request %6lld ms%s)\n", name,
           static_cast<long long>(probe.longestWallGapMs()), static_cast<long long>(took.elapsed()),
           ended ? "" : ", not ended");
}

// One row: prepare the session, set the fault, start the request, wait for
// its end.
void measure(const FaultRow& row, recsim::Endpoint endpoint,
             const std::function<bool(playbackwindow::PlaybackWindowFixture&)>& prepare,
             const std::function<void(playbackwindow::PlaybackWindowFixture&)>& start,
             const std::function<bool(playbackwindow::PlaybackWindowFixture&)>& ended)
{
    playbackwindow::PlaybackWindowFixture f;
    if (!prepare(f)) {
        printf("  %-16s  the session could not be prepared\n", row.name);
        return;
    }
    // Set only after prepare has succeeded: a fault meant for one answer could otherwise be used
    // up by the session's own requests.
    f.sim.addFault(endpoint, row.fault);
    GuiThreadGapProbe probe;
    QElapsedTimer took;
    took.start();
    probe.start();
    start(f);
    // The wait keeps the event loop running, which the request and the probe's timer both need.
    // The condition is tested before the first wait, so start must already have marked its request
    // as under way when it returns. After 120 s the row is printed as not ended.
    const bool done = QTest::qWaitFor([&] { return ended(f); }, kEndWaitMs);
    probe.stop();
    printRow(row.name, probe, took, done);
}

bool enterWithRecording(playbackwindow::PlaybackWindowFixture& f)
{
    f.sim.addRecording(playbackwindow::recording(0, "2024-05-01 10:00:00", "2024-05-01 10:59:59"));
    if (!f.enterPlayback())
        return false;
    // Any day in May 2024 shows the month that holds the recording of 1 May.
    f.form().setCalendarDate(QDate(2024, 5, 10));
    return f.calendarSettled();
}

bool enterWithCameraChecked(playbackwindow::PlaybackWindowFixture& f)
{
    if (!enterWithRecording(f))
        return false;
    f.checkCamera(0);
    f.setRange("09:00", "12:00");
    return true;
}

}  // namespace

void printPlaybackRequestGaps()
{
    printf("calendar's recording-day request (camera checked): longest GUI-thread gap\n");
    for (const FaultRow& row : faultRows(true))
        measure(
            row, recsim::Endpoint::RecFileDays, enterWithRecording, [](auto& f) { f.checkCameraWithoutWaiting(0); },
            [](auto& f) { return !f.panel()->calendarQueryUnderWay(); });

    printf("search's walk (Search, 09:00-12:00): longest GUI-thread gap\n");
    for (const FaultRow& row : faultRows(true))
        measure(
            row, recsim::Endpoint::RecFileList, enterWithCameraChecked, [](auto& f) { f.window->doSearch(); },
            [](auto& f) { return !f.window->isSearching(); });

    printf("export's search (10:00-10:01): longest GUI-thread gap\n");
    QTemporaryDir folder;
    for (const FaultRow& row : faultRows(true)) {
        // Marks that the callback has not run yet. It is declared outside measure because the
        // callback writes to it by reference while the fixture is alive.
        int result = -100;
        // Named after the row, so each row exports to a file of its own in the shared folder. The
        // array must outlive the request's start, which gets a bare pointer into it.
        const QByteArray path = QFile::encodeName(folder.filePath(QString::fromLatin1(row.name) + ".avi"));
        measure(
            row, recsim::Endpoint::RecFileList, enterWithRecording,
            [&](auto& f) {
                f.window->doConvertSearch(0, 0, QDate(2024, 5, 1), QTime(10, 0), QDate(2024, 5, 1), QTime(10, 1), 100,
                                          path.constData(), [&result](int r) { result = r; });
            },
            [&](auto&) { return result != -100; });
    }
}

void printLiveRequestGaps()
{
    printf("manual recording (the pad's button): longest GUI-thread gap\n");
    for (const FaultRow& row : faultRows(false))
        measure(
            row, recsim::Endpoint::ManualRecording, [](auto& f) { return f.live.login(); },
            [](auto& f) { f.live.window->doMonitorButtonActionV(ManualRecordingButton, false, false); },
            [](auto& f) { return !f.live.window->manualRecordingUnderWay(); });

    // The login page's status check, then the agent's first query, which
    // the session's build waits for.
    for (const recsim::Endpoint endpoint : {recsim::Endpoint::ZStatus, recsim::Endpoint::GetInitInfo}) {
        printf("login (%s, then the session built): longest GUI-thread gap\n",
               endpoint == recsim::Endpoint::ZStatus ? "fault on the status check" : "fault on the agent's init info");
        for (const FaultRow& row : faultRows(false)) {
            livewindow::LiveWindowFixture f(4);
            // The reverse of the order in measure: the fault has to be in place before login,
            // since login's own requests are to meet it.
            f.sim.addFault(endpoint, row.fault);
            GuiThreadGapProbe probe;
            QElapsedTimer took;
            took.start();
            probe.start();
            const bool loggedIn = f.login();
            probe.stop();
            printRow(row.name, probe, took, loggedIn);
        }
    }
}
