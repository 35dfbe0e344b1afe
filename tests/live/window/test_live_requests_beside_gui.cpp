// The live view logged in to the recorder simulator while the event list,
// shown over it, polls a recorder that holds its answer: the tiles keep
// drawing pictures and the GUI thread keeps ticking for the whole hold. The
// login whose status agent waits for a recorder that holds its answer: the
// GUI thread keeps ticking.
#include "LiveWindowFixture.h"

#include "core/SessionGlobals.h"
#include "live/events/QEventNotificationDialog.h"
#include "live/panels/HPanel.h"
#include "tests/recorder/SimFaultRows.h"
#include "tests/support/GuiThreadGapProbe.h"

#include <QSignalSpy>
#include <QTest>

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
    f.sim.addFault(recsim::Endpoint::NvrLog, simfaults::heldOnce(2000));
    dialog->show();
    QSignalSpy finished(dialog, &QEventNotificationDialog::guiPollFinished);
    GuiThreadGapProbe probe;
    probe.start();
    QVERIFY(dialog->updateEventLog(-1, false));
    QVERIFY(f.sim.waitForRequests("/cgi-bin/nvrlog_xml.cgi", 1, 5000));
    // Every tile draws a few more pictures while the answer is held.
    QVERIFY(f.tilesKeepDrawing(kTiles));
    QVERIFY(dialog->guiPollUnderWay());
    QVERIFY(finished.wait(15000) || !finished.isEmpty());
    probe.stop();
    QVERIFY2(probe.longestGapMs() < 250, qPrintable(QString::number(probe.longestGapMs())));
    dialog->hide();
}

// The session's build waits for its status agent's first queries; the
// recorder holds the first (get_init_info) 2 s: the GUI thread keeps ticking
// through the hold and the session comes up.
void TestLiveRequestsBesideGui::loginServesEventsWhileTheAgentWaitsForTheRecorder()
{
    LiveWindowFixture f(kTiles, true, 1);
    f.sim.addFault(recsim::Endpoint::GetInitInfo, simfaults::heldOnce(2000));
    GuiThreadGapProbe probe;
    probe.start();
    QVERIFY(f.login());
    probe.stop();
    QVERIFY(!f.sim.requests("/cgi-bin/get_init_info.cgi").isEmpty());
    QVERIFY2(probe.longestGapMs() < 250, qPrintable(QString::number(probe.longestGapMs())));
    QVERIFY(f.everyTileShowsPictures(kTiles));
}

QTEST_MAIN(TestLiveRequestsBesideGui)
#include "test_live_requests_beside_gui.moc"
