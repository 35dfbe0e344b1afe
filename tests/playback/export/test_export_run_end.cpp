// Exports from the real dialog whose data connection is lost near the end
// of the range while the recorder keeps the session: the recorder sends the
// rest of the range into the lost connection and reaches the range's end
// while the client still waits for the connection. The files are read back
// picture by picture by the frame codes the simulator draws: every picture
// of the range to its last, once; or, when the recorder has nothing after
// the last picture, the failure that names it.
#include "ExportDialogRun.h"
#include "ExportRunFixture.h"

#include <functional>

using namespace exportrun;
using playbackwindow::recording;

namespace {

constexpr int kRecordedSeconds = 20;
constexpr int kRecordedPictures = kRecordedSeconds * kSimFps;

const QString kFailedText = QStringLiteral("Failed to convert the file into AVI format.");

// The client gives a silent data connection up after 4 s, which leaves the
// recorder the time to reach the range's end into it; the data requests
// that follow come at once.
constexpr int kSlowGiveUpMs = 4000;
// Given up within a few tenths of a second: inside the range's last second.
constexpr int kQuickGiveUpMs = 300;
constexpr int kReplayMs = 300;

// An export from the dialog of the 20 s recording whose data connection is
// lost at lostAtMs, until its progress box closes.
void exportWithLoss(ExportRunFixture& x, const QString& path, const recsim::StreamFault& lost,
                    const std::function<void()>& afterStart = {})
{
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:19"));
    x.sim.setStreamFault(0, lost);
    QVERIFY(x.sim.prepareMedia());
    QVERIFY(x.enter());
    const DialogExport run(path, 1000);
    startFromTheDialog(x, path);
    if (QTest::currentTestFailed())
        return;
    if (afterStart)
        afterStart();
    QTRY_VERIFY_WITH_TIMEOUT(x.dialog()->progressBox()->isHidden(), 120000);
}

}  // namespace

class TestExportRunEnd : public QObject {
    Q_OBJECT
private slots:
    void lossNearTheEndKeepsTheRangeToItsLastPicture_data();
    void lossNearTheEndKeepsTheRangeToItsLastPicture();
    void nothingAfterTheLastPictureIsAFailure();
};

void TestExportRunEnd::lossNearTheEndKeepsTheRangeToItsLastPicture_data()
{
    QTest::addColumn<qint64>("lostAtMs");
    QTest::addColumn<bool>("breaks");
    QTest::addColumn<qint64>("breaksAfterMs");
    QTest::addColumn<int>("giveUpMs");
    // The recorder ends its reply at the range's end after a silence; the
    // session is sent back to the last picture, and the recorder answers
    // the next data request with the end of its data.
    QTest::newRow("hang 3 s before the end") << qint64(17000) << false << qint64(0) << kSlowGiveUpMs;
    QTest::newRow("break after the end, lost 3 s before it") << qint64(17000) << true << qint64(5000) << kSlowGiveUpMs;
    // Lost inside the range's last second and given up before the recorder
    // reaches the end.
    QTest::newRow("hang inside the last second") << qint64(19200) << false << qint64(0) << kQuickGiveUpMs;
}

void TestExportRunEnd::lossNearTheEndKeepsTheRangeToItsLastPicture()
{
    QFETCH(qint64, lostAtMs);
    QFETCH(bool, breaks);
    QFETCH(qint64, breaksAfterMs);
    QFETCH(int, giveUpMs);
    const ExportStreamTimers timers(giveUpMs, kReplayMs);
    ExportRunFixture x;
    recsim::StreamFault lost;
    lost.lostAtMs = lostAtMs;
    lost.lostBreaks = breaks;
    lost.lostForMs = breaksAfterMs;
    const QString path = x.target("end.avi");
    exportWithLoss(x, path, lost);
    if (QTest::currentTestFailed())
        return;
    QConvertToAviFileDialog* dialog = x.dialog();
    QCOMPARE(exportFiles(path), QStringList{path});
    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QVERIFY2(consecutiveCodes(codes), qPrintable(codesText(codes)));
    QCOMPARE(codes.size(), kRecordedPictures);
    // Back to the last picture for the loss, and once more where the
    // reply ended, at the range's end.
    QCOMPARE(zplayRequests(x.sim, "seek"), 2);
    // The sound once too: no longer than the pictures.
    const double sound = decodedSoundSeconds(path, 16000);
    QVERIFY2(sound > 0 && sound < codes.size() / double(kSimFps) + 0.1, qPrintable(QString::number(sound)));
    QCOMPARE(shownMessage(dialog), QString());
}

// The recorder ends the data after the loss and has nothing after the last
// picture either (a new session there is refused): the failure names the
// last picture in the file, every picture before it whole and once.
void TestExportRunEnd::nothingAfterTheLastPictureIsAFailure()
{
    const ExportStreamTimers timers(kSlowGiveUpMs, kReplayMs);
    ExportRunFixture x;
    recsim::StreamFault lost;
    lost.lostAtMs = 17000;
    const QString path = x.target("nothing.avi");
    exportWithLoss(x, path, lost, [&x] {
        recsim::Fault refused;
        refused.verb = "open";
        refused.body = "\n-1\n";
        x.sim.addFault(recsim::Endpoint::ZPlay, refused);
    });
    if (QTest::currentTestFailed())
        return;
    QConvertToAviFileDialog* dialog = x.dialog();
    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QVERIFY2(consecutiveCodes(codes), qPrintable(codesText(codes)));
    QVERIFY2(qint64(codes.size() - 1) * 1000 / kSimFps < 17000 && codes.size() >= 16 * kSimFps,
             qPrintable(QString::number(codes.size())));
    QCOMPARE(shownMessage(dialog),
             kFailedText + QStringLiteral("\nThe export stopped at %1.").arg(timeOfPicture(codes.size())));
}

QTEST_MAIN(TestExportRunEnd)
#include "test_export_run_end.moc"
