// Manual recording from the side panel's pad against a recorder that
// stalls, trickles its answer a byte at a time, sends a megabyte of junk or
// one endless line: the GUI thread keeps ticking and answering keys, the
// tiles keep drawing pictures while the request runs, and the end is as
// after a plain answer (the status shows the recording, the button asks
// again, one request a press). Real budgets: up to half a minute a row.
#include "SidePanelSession.h"

#include "core/GuiThreadGapProbe.h"
#include "tests/recorder/SimFaultRows.h"
#include "tests/support/HeldAnswer.h"
#include "tests/support/SimRequestWait.h"
#include "tests/support/TimerBounds.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>

using sidepanel::SidePanelSession;

namespace {

// Longest the GUI thread may go without a tick.
constexpr qint64 kLongestGapMs = kLoadedGuiGapMs;
// Room for the longest request: a 30 s budget, then a loaded machine.
constexpr int kAnswerWaitMs = 90000;
// The tiles watched for their pictures (every channel here sends them).
constexpr int kWatchedTiles = 4;
constexpr char kManualRecordingPath[] = "/cgi-bin/mrec.cgi";

// Posts R (the selected tile's aspect ratio) to the live window, as a key
// typed meanwhile would come, and waits for it to be answered (at most the
// wait of a check made while an answer is held); the tile is then put
// back.
bool keyAnswered(const SidePanelSession& s)
{
    QVideoWindow* tile = s.tile(s.window->selectedTile());
    const bool before = tile->isAspectRatioEnable();
    QCoreApplication::postEvent(s.window, new QKeyEvent(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier));
    const bool answered = QTest::qWaitFor([&] { return tile->isAspectRatioEnable() != before; }, kDuringHoldWaitMs);
    tile->setAspectRatio(before);
    return answered;
}

}  // namespace

class TestManualRecordingFaults : public QObject {
    Q_OBJECT
private slots:
    void manualRecordingBesideTheGuiThread_data();
    void manualRecordingBesideTheGuiThread();
};

void TestManualRecordingFaults::manualRecordingBesideTheGuiThread_data()
{
    // Whether the request ends before its 30 s budget.
    const QByteArray endlessLine =
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + QByteArray(1 << 20, 'O');
    simfaults::addFaultRows({false, true, true, true}, "early", endlessLine, 20);
}

// Tile 1 selected; the recorder records at the request whatever its answer.
void TestManualRecordingFaults::manualRecordingBesideTheGuiThread()
{
    QFETCH(recsim::Fault, fault);
    QFETCH(bool, early);
    SidePanelSession s;
    QVERIFY(s.start());
    s.select(1);
    s.sim.addFault(recsim::Endpoint::ManualRecording, fault);
    GuiThreadGapProbe probe;
    probe.start();
    QElapsedTimer took;
    took.start();
    s.release(ManualRecordingButton);
    QVERIFY(s.window->manualRecordingUnderWay());
    QVERIFY(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor);
    QVERIFY(requestsArrive(s.sim, kManualRecordingPath, 1, kReadinessWaitMs));
    s.release(ManualRecordingButton);  // ignored while the first runs
    if (s.window->manualRecordingUnderWay()) {
        QVERIFY(s.tilesKeepDrawing(kWatchedTiles));
        QVERIFY(keyAnswered(s));
        // A stalled request runs to its 30 s budget: the pictures and the
        // key came while it was held.
        if (!early)
            QVERIFY(s.window->manualRecordingUnderWay());
    }
    QVERIFY(QTest::qWaitFor([&] { return !s.window->manualRecordingUnderWay(); }, kAnswerWaitMs));
    probe.stop();
    QVERIFY2(probe.longestGapMs() < kLongestGapMs, qPrintable(QString::number(probe.longestGapMs())));
    if (early)
        QVERIFY2(took.elapsed() < 25000, qPrintable(QString::number(took.elapsed())));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(s.sim.requests(kManualRecordingPath).size(), 1);
    QVERIFY(s.sim.requests(kManualRecordingPath).last().target.endsWith("ch=1&act=1"));
    QVERIFY(QTest::qWaitFor([&] { return s.window->isSelectedChannelManualRecordingOn(); }, 10000));
    // The button asks again, now to stop.
    s.window->updateMonitorPanel();
    QVERIFY(s.button(ManualRecordingButton)->isChecked());
    s.release(ManualRecordingButton);
    QVERIFY(s.sim.waitForRequests(kManualRecordingPath, 2, 5000));
    QVERIFY(s.sim.requests(kManualRecordingPath).last().target.endsWith("ch=1&act=0"));
    QVERIFY(QTest::qWaitFor([&] { return !s.window->manualRecordingUnderWay(); }, 10000));
}

QTEST_MAIN(TestManualRecordingFaults)
#include "test_manual_recording_faults.moc"
