// The live view logged in to the recorder simulator while the event list,
// shown over it, polls a recorder that holds its answer: the tiles keep
// drawing pictures and the GUI thread keeps ticking for the whole hold. The
// login whose status agent waits for a recorder that holds its answer: the
// GUI thread keeps ticking.
#include "LiveWindowFixture.h"

#include "core/GuiThreadGapProbe.h"
#include "core/SessionGlobals.h"
#include "live/events/QEventNotificationDialog.h"
#include "live/panels/HPanel.h"
#include "recorder/KeloAgent.h"
#include "tests/recorder/SimFaultRows.h"
#include "tests/support/SimRequestWait.h"
#include "tests/support/TimerBounds.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

using livewindow::LiveWindowFixture;

namespace {

constexpr int kTiles = 4;

}  // namespace

class TestLiveRequestsBesideGui : public QObject {
    Q_OBJECT
private slots:
    void videoKeepsMovingWhileTheEventLogIsHeld();
    void loginServesEventsWhileTheAgentWaitsForTheRecorder();
};

void TestLiveRequestsBesideGui::videoKeepsMovingWhileTheEventLogIsHeld()
{
    LiveWindowFixture f(kTiles, true, 1);  // four tiles
    QVERIFY(f.login());
    QVERIFY(f.everyTileShowsPictures(kTiles));
    QEventNotificationDialog* dialog = hPanel->eventDialog();
    QVERIFY(dialog);
    // Held (kHeldAnswerMs) long enough that the tiles' check below ends
    // inside the hold on a loaded machine too. Every event-log answer is
    // held, not only the next: the session's own event poller may ask
    // first.
    recsim::Fault held = simfaults::heldOnce(kHeldAnswerMs);
    held.times = -1;
    f.sim.addFault(recsim::Endpoint::NvrLog, held);
    dialog->show();
    QSignalSpy finished(dialog, &QEventNotificationDialog::guiPollFinished);
    GuiThreadGapProbe probe;
    probe.start();
    QVERIFY(dialog->updateEventLog(-1, false));
    QVERIFY(requestsArrive(f.sim, "/cgi-bin/nvrlog_xml.cgi", 1, kReadinessWaitMs));
    // Every tile draws a few more pictures while the answer is held.
    QVERIFY(f.tilesKeepDrawing(kTiles));
    // A poll of the session's event poller under way when the dialog asked
    // answers for the dialog's (its job then ends at once): either way a
    // held answer is out while the tiles draw.
    QVERIFY(dialog->guiPollUnderWay() || !finished.isEmpty());
    QVERIFY(finished.wait(kReadinessWaitMs) || !finished.isEmpty());
    f.sim.clearFaults(recsim::Endpoint::NvrLog);
    probe.stop();
    QVERIFY2(probe.longestGapMs() < kLoadedGuiGapMs, qPrintable(QString::number(probe.longestGapMs())));
    dialog->hide();
}

// The session's build waits for its status agent's first queries; the
// recorder holds the first (get_init_info) 2 s. The GUI thread keeps
// ticking while the agent waits for that answer: ticks all along the hold
// (a thread held for the whole wait makes none; one with under half a core
// of a loaded machine still many more than ten), none far apart once the
// thread's waits for a core are left out, as the gap probe does (the
// build's own work after the agent is connected is not the wait's, and is
// not counted). Then the session comes up.
void TestLiveRequestsBesideGui::loginServesEventsWhileTheAgentWaitsForTheRecorder()
{
    LiveWindowFixture f(kTiles, true, 1);
    f.sim.addFault(recsim::Endpoint::GetInitInfo, simfaults::heldOnce(2000));
    // Ticks of the GUI thread while the agent's first query is out and the
    // agent not yet connected.
    int waitingTicks = 0;
    qint64 longestGapMs = 0;
    QElapsedTimer sinceTick;
    long long coreWaitAtTickNs = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(GuiThreadGapProbe::kTickMs);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        KeloAgent* agent = mainWin ? mainWin->sessionAgent() : nullptr;
        const bool waiting = agent && !agent->isConnected() && !f.sim.requests("/cgi-bin/get_init_info.cgi").isEmpty();
        if (!waiting) {
            sinceTick.invalidate();
            return;
        }
        const long long coreWaitNs = GuiThreadGapProbe::waitedForACoreNs();
        if (sinceTick.isValid())
            longestGapMs = std::max(longestGapMs, sinceTick.elapsed() - (coreWaitNs - coreWaitAtTickNs) / 1000000);
        sinceTick.start();
        coreWaitAtTickNs = coreWaitNs;
        ++waitingTicks;
    });
    ticker.start();
    QVERIFY(f.login());
    ticker.stop();
    QVERIFY2(waitingTicks >= 10, qPrintable(QString::number(waitingTicks)));
    QVERIFY2(longestGapMs < kLoadedGuiGapMs, qPrintable(QString::number(longestGapMs)));
    QVERIFY(f.everyTileShowsPictures(kTiles));
}

QTEST_MAIN(TestLiveRequestsBesideGui)
#include "test_live_requests_beside_gui.moc"
