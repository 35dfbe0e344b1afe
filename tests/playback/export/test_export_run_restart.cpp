// Exports from the real dialog whose data connection is lost half-way while
// the recorder keeps the session and goes on sending into the lost
// connection: it hangs until the client gives it up, or it breaks. The
// files are read back picture by picture by the frame codes the simulator
// draws: the whole range once, in order, and no picture decoded without its
// key frame; or, when the recorder cannot go back, a failure that names the
// last picture in the file.
#include "ExportDialogRun.h"
#include "ExportRunFixture.h"

#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/boxes/QMyMessageBoxUi.h"

#include <QLabel>

using namespace exportrun;
using playbackwindow::recording;

namespace {

constexpr int kFps = kSimFps;
constexpr int kRecordedSeconds = 20;
// Every picture of the recording (10:00:00 to 10:00:19.999).
constexpr int kRecordedPictures = kRecordedSeconds * kFps;
constexpr qint64 kLostAtMs = 6500;  // half-way through a group of pictures

const QString kFailedText = QStringLiteral("Failed to convert the file into AVI format.");

// A lost data connection is given up within a few tenths of a second, and
// the next data request follows at once; the dialog's progress tick (1 s)
// leaves that ten times over before it takes the export as stalled.
struct QuickRestart : ExportStreamTimers {
    QuickRestart() : ExportStreamTimers(300, 300) {}
};

int seeks(const recsim::RecorderSim& sim) { return zplayRequests(sim, "seek"); }

}  // namespace

class TestExportRunRestart : public QObject {
    Q_OBJECT
private slots:
    void lostDataConnectionKeepsTheWholeRange_data();
    void lostDataConnectionKeepsTheWholeRange();
    void fullDiskAfterAHangNamesTheLastWholePicture();
};

void TestExportRunRestart::lostDataConnectionKeepsTheWholeRange_data()
{
    QTest::addColumn<bool>("breaks");
    QTest::addColumn<bool>("seekRefused");
    QTest::newRow("the connection hangs") << false << false;
    QTest::newRow("the connection breaks") << true << false;
    QTest::newRow("the connection hangs, the recorder cannot go back") << false << true;
}

void TestExportRunRestart::lostDataConnectionKeepsTheWholeRange()
{
    QFETCH(bool, breaks);
    QFETCH(bool, seekRefused);
    const QuickRestart restart;
    ExportRunFixture x;
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:19"));
    recsim::StreamFault lost;
    lost.lostAtMs = kLostAtMs;
    lost.lostBreaks = breaks;
    lost.lostForMs = 2000;
    x.sim.setStreamFault(0, lost);
    if (seekRefused) {
        recsim::Fault refused;
        refused.verb = "seek";
        refused.body = "\n-1\n";
        x.sim.addFault(recsim::Endpoint::ZPlay, refused);
    }
    QVERIFY(x.sim.prepareMedia());
    QVERIFY(x.enter());
    const QString path = x.target("lost.avi");
    const DialogExport run(path, 1000);
    startFromTheDialog(x, path);
    if (QTest::currentTestFailed())
        return;
    QConvertToAviFileDialog* dialog = x.dialog();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->progressBox()->isHidden(), 120000);
    QVERIFY(!isExportFileOpen());
    QCOMPARE(exportFiles(path), QStringList{path});
    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QVERIFY2(consecutiveCodes(codes), qPrintable(codesText(codes)));
    if (!seekRefused) {
        QCOMPARE(codes.size(), kRecordedPictures);
        // Back once for the loss, and once more when the reply ends at the
        // range's end (the recorder then ends the session).
        QCOMPARE(seeks(x.sim), 2);
        // The sound once too: no longer than the pictures (the file's end
        // makes up what the sound lacks).
        const double sound = decodedSoundSeconds(path, 16000);
        QVERIFY2(sound > 0 && sound < codes.size() / double(kFps) + 0.1, qPrintable(QString::number(sound)));
        QCOMPARE(shownMessage(dialog), QString());
        return;
    }
    // The pictures up to the loss, and not one after.
    QVERIFY2(qint64(codes.size() - 1) * 1000 / kFps < kLostAtMs && codes.size() >= 5 * kFps,
             qPrintable(QString::number(codes.size())));
    const QDateTime last =
        QDateTime(kExportDay, QTime(10, 0), Qt::UTC).addMSecs(qint64(codes.size() - 1) * 1000 / kFps);
    QCOMPARE(shownMessage(dialog),
             kFailedText + QStringLiteral("\nThe export stopped at %1.").arg(last.toString("yyyy-MM-dd HH:mm:ss")));
}

// The data connection hangs, the session goes back, and later the disk is
// full: the message names the last picture in the file, every picture
// before it whole and once.
void TestExportRunRestart::fullDiskAfterAHangNamesTheLastWholePicture()
{
    const QuickRestart restart;
    ExportRunFixture x;
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:59"));
    recsim::StreamFault lost;
    lost.lostAtMs = 3500;
    x.sim.setStreamFault(0, lost);
    QVERIFY(x.sim.prepareMedia());
    QVERIFY(x.enter());
    const QString path = x.target("full.avi");
    const DialogExport run(path, 1000);
    startFromTheDialog(x, path);
    if (QTest::currentTestFailed())
        return;
    QConvertToAviFileDialog* dialog = x.dialog();
    QTRY_VERIFY_WITH_TIMEOUT(seeks(x.sim) > 0, 60000);
    // Room for a few seconds more of pictures.
    FileSizeLimit limit(rlim_t(QFileInfo(path).size() + 300000));
    QVERIFY(limit.ok());
    QTRY_VERIFY_WITH_TIMEOUT(dialog->progressBox()->isHidden(), 120000);
    limit.lift();
    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QVERIFY2(consecutiveCodes(codes), qPrintable(codesText(codes)));
    QVERIFY2(codes.size() > 4 * kFps, qPrintable(QString::number(codes.size())));
    QCOMPARE(shownMessage(dialog),
             QStringLiteral("The USB disk has reached its storage limit.\nThe export stopped at %1.")
                 .arg(timeOfPicture(codes.size())));
}

QTEST_MAIN(TestExportRunRestart)
#include "test_export_run_restart.moc"
