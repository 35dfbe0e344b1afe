// The export's search, started from the bar's export dialog, against a
// recorder that stalls, trickles its listing a byte at a time, sends a
// megabyte of junk or announces 100 000 entries: the GUI thread keeps
// ticking and answering keys during the whole walk, and the end is the one
// the answer gives (the export runs and its file is written, or the
// dialog's message that nothing was found). Real budgets: up to half a
// minute a row.
#include "ExportDialogRun.h"
#include "ExportRunFixture.h"
#include "tests/support/TimerBounds.h"

#include "core/GuiThreadGapProbe.h"
#include "tests/recorder/SimFaultRows.h"

#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/boxes/QMyMessageBoxUi.h"

#include <QTest>

using namespace exportrun;
using playbackwindow::recording;
using playbackwindow::requestsTo;

namespace {

// Longest the GUI thread may go without a tick.
constexpr qint64 kLongestGapMs = kLoadedGuiGapMs;
// Room for the longest walk: a 30 s budget, then a loaded machine.
constexpr int kAnswerWaitMs = 90000;

}  // namespace

class TestExportRecorderFaults : public QObject {
    Q_OBJECT
private slots:
    void exportSearchBesideTheGuiThread_data();
    void exportSearchBesideTheGuiThread();
};

void TestExportRecorderFaults::exportSearchBesideTheGuiThread_data()
{
    // A fault on the first listing costs that hour its entries: the normal
    // tree's walk still finds the recording. Junk in every listing finds
    // nothing.
    simfaults::addFaultRows({true, true, false, true}, "exports");
}

// Five seconds of channel 0 from 10:00, exported from 10:00 to 10:01.
void TestExportRecorderFaults::exportSearchBesideTheGuiThread()
{
    QFETCH(recsim::Fault, fault);
    QFETCH(bool, exports);
    ExportRunFixture x;
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:04"));
    QVERIFY(x.enter());
    const QString path = x.target("faults.avi");
    DialogExport chooser(path);
    x.sim.addFault(recsim::Endpoint::RecFileList, fault);
    x.sim.clearRequestLog();
    GuiThreadGapProbe probe;
    probe.start();
    askFromTheDialog(x, path);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(x.window()->isSearching());
    QVERIFY(QTest::qWaitFor([&] { return !requestsTo(x.sim, recsim::Endpoint::RecFileList).isEmpty(); }, 10000));
    QVERIFY(x.f.keyAnswered());
    QVERIFY(QTest::qWaitFor([&] { return !x.window()->isSearching(); }, kAnswerWaitMs));
    probe.stop();
    QVERIFY2(probe.longestGapMs() < kLongestGapMs, qPrintable(QString::number(probe.longestGapMs())));
    QConvertToAviFileDialog* dialog = x.dialog();
    if (!exports) {
        QTRY_VERIFY(dialog->messageBox()->isVisible());
        QCOMPARE(dialog->messageBox()->form()->textLabel_1->text(), QStringLiteral("No recording files were found."));
        QVERIFY(!dialog->progressBox()->isVisible());
        QVERIFY(!isExportFileOpen());
        QVERIFY(!QFile::exists(path));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(dialog->progressBox()->isVisible(), 10000);
    QVERIFY(isExportFileOpen());
    QVERIFY(x.exportPlaybackDone());
    x.finishExport();
    QVERIFY(!isExportFileOpen());
    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QVERIFY2(codes.size() >= 4 * 30, qPrintable(QString::number(codes.size())));
}

QTEST_MAIN(TestExportRecorderFaults)
#include "test_export_recorder_faults.moc"
