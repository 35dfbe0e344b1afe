// The live view logged in to the recorder simulator while the event list,
// shown over it, polls a recorder that holds its answer: the tiles keep
// drawing pictures and the GUI thread keeps ticking for the whole hold.
#include "LiveWindowFixture.h"

#include "core/SessionGlobals.h"
#include "live/events/QEventNotificationDialog.h"
#include "live/panels/HPanel.h"
#include "core/GuiThreadGapProbe.h"

#include <QSignalSpy>
#include <QTest>

using livewindow::LiveWindowFixture;

namespace {

constexpr int kTiles = 4;

// The pictures drawn so far on each of the first tiles.
QList<int> picturesDrawn(const LiveWindowFixture& f)
{
    QList<int> drawn;
    for (int i = 0; i < kTiles; ++i)
        drawn << (f.tileStream(i) ? f.tileStream(i)->framesDrawn.load() : -1);
    return drawn;
}

}  // namespace

class TestLiveRequestsBesideGui : public QObject {
    Q_OBJECT
private slots:
    void videoKeepsMovingWhileTheEventLogIsHeld();
};

void TestLiveRequestsBesideGui::videoKeepsMovingWhileTheEventLogIsHeld()
{
    LiveWindowFixture f(kTiles, true, 1);  // four tiles
    QVERIFY(f.login());
    QVERIFY(f.everyTileShowsPictures(kTiles));
    QEventNotificationDialog* dialog = hPanel->eventDialog();
    QVERIFY(dialog);
    recsim::Fault held;
    held.delayMs = 2000;
    held.times = 1;
    f.sim.addFault(recsim::Endpoint::NvrLog, held);
    dialog->show();
    QSignalSpy finished(dialog, &QEventNotificationDialog::guiPollFinished);
    GuiThreadGapProbe probe;
    probe.start();
    QVERIFY(dialog->updateEventLog(-1, false));
    QVERIFY(f.sim.waitForRequests("/cgi-bin/nvrlog_xml.cgi", 1, 5000));
    const QList<int> before = picturesDrawn(f);
    // Every tile draws a few more pictures while the answer is held.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QList<int> now = picturesDrawn(f);
            for (int i = 0; i < kTiles; ++i) {
                if (now[i] < before[i] + 3)
                    return false;
            }
            return true;
        },
        1500));
    QVERIFY(dialog->guiPollUnderWay());
    QVERIFY(finished.wait(15000) || !finished.isEmpty());
    probe.stop();
    QVERIFY2(probe.longestGapMs() < 250, qPrintable(QString::number(probe.longestGapMs())));
    dialog->hide();
}

QTEST_MAIN(TestLiveRequestsBesideGui)
#include "test_live_requests_beside_gui.moc"
