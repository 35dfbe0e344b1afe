// Exports from the real dialog whose recorder misbehaves half-way: its
// clock jumped while it recorded (the pictures' time stamps jump 3 h on or
// back), it restarts, it drops the export's session, its stream stalls.
// The files are read back chunk by chunk and picture by picture. An export
// ends as a success only with the whole range in its file; one cut short
// is a failure that names where, within the range, the export stopped.
#include "ExportDialogRun.h"
#include "ExportRunFixture.h"

#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/boxes/QMyMessageBoxUi.h"
#include "widgets/boxes/QProgressBoxUi.h"

#include <QLabel>
#include <QProgressBar>

using namespace exportrun;
using playbackwindow::recording;

namespace {

constexpr int kFps = 30;
constexpr qint64 kThreeHoursMs = 3LL * 3600 * 1000;
// The recording and the range the dialog exports of it (10:00 to 10:01).
const char* const kRecordingStart = "2024-05-01 10:00:00";
const char* const kRecordingEnd = "2024-05-01 10:00:19";
constexpr int kRecordedSeconds = 20;
// A file with the whole range: pictures of all but its last second at least.
constexpr int kWholeRangePictures = (kRecordedSeconds - 1) * kFps;

const QString kFailedText = QStringLiteral("Failed to convert the file into AVI format.");

// The file read back chunk by chunk: its pictures (video chunks with data).
int picturesInChunks(const QString& path)
{
    RiffFile file;
    if (!file.load(path))
        return -1;
    int pictures = 0;
    for (const RiffChunk& chunk : file.moviChunks())
        pictures += chunk.id == "00dc" && chunk.size > 0 ? 1 : 0;
    return pictures;
}

int progressBar(const QConvertToAviFileDialog* dialog) { return dialog->progressBox()->form()->progressBar->value(); }

enum class Cut { Restart, DroppedSession, Stall, ShortStall };

}  // namespace

Q_DECLARE_METATYPE(Cut)

class TestExportRunRange : public QObject {
    Q_OBJECT
private slots:
    void clockJumpKeepsTheExportToItsRange_data();
    void clockJumpKeepsTheExportToItsRange();
    void exportCutShortIsAFailureWithinItsRange_data();
    void exportCutShortIsAFailureWithinItsRange();
};

void TestExportRunRange::clockJumpKeepsTheExportToItsRange_data()
{
    QTest::addColumn<qint64>("jumpByMs");
    QTest::newRow("3 h on") << kThreeHoursMs;
    QTest::newRow("3 h back") << -kThreeHoursMs;
}

// The recorder's clock jumped 6 s into the recording: the progress goes on
// with the recording, and the export ends with the whole range without a
// message.
void TestExportRunRange::clockJumpKeepsTheExportToItsRange()
{
    QFETCH(qint64, jumpByMs);
    ExportRunFixture x;
    x.sim.addRecording(recording(0, kRecordingStart, kRecordingEnd));
    recsim::StreamFault jump;
    jump.clockJumpAtMs = 6000;
    jump.clockJumpByMs = jumpByMs;
    x.sim.setStreamFault(0, jump);
    QVERIFY(x.sim.prepareMedia());
    QVERIFY(x.enter());
    const QString path = x.target("jump.avi");
    const DialogExport run(path);
    startFromTheDialog(x, path);
    if (QTest::currentTestFailed())
        return;
    QConvertToAviFileDialog* dialog = x.dialog();

    // Past a third of the range (the jump at 6 s behind), the box says
    // about half, not all: the first tick that shows a third or more shows
    // no more than the recorder can have sent since the tick before (a
    // tick late by seconds on a loaded machine included).
    QTRY_VERIFY_WITH_TIMEOUT(progressBar(dialog) >= 35, 60000);
    const int halfWay = progressBar(dialog);
    QVERIFY(dialog->progressBox()->isVisible());
    QVERIFY2(halfWay <= 85, qPrintable(QString::number(halfWay)));

    QTRY_VERIFY_WITH_TIMEOUT(dialog->progressBox()->isHidden(), 120000);
    QVERIFY(!isExportFileOpen());
    QCOMPARE(exportFiles(path), QStringList{path});
    const int pictures = exportedFrameCodes(path, kWidth, kHeight).size();
    QVERIFY2(pictures >= kWholeRangePictures, qPrintable(QString::number(pictures)));
    QCOMPARE(picturesInChunks(path), pictures);
    QCOMPARE(shownMessage(dialog), QString());
}

void TestExportRunRange::exportCutShortIsAFailureWithinItsRange_data()
{
    QTest::addColumn<Cut>("cut");
    QTest::addColumn<qint64>("jumpByMs");
    QTest::addColumn<bool>("failed");
    QTest::newRow("the recorder restarts") << Cut::Restart << qint64(0) << true;
    QTest::newRow("the recorder drops the session") << Cut::DroppedSession << qint64(0) << true;
    QTest::newRow("the clock went 3 h back, then the session is dropped")
        << Cut::DroppedSession << -kThreeHoursMs << true;
    QTest::newRow("the stream stalls") << Cut::Stall << qint64(0) << true;
    QTest::newRow("the stream stalls for less than the bound") << Cut::ShortStall << qint64(0) << false;
}

// 5 s of the range written, then the cut. Unless the recorder comes back
// within the still ticks' bound, the export fails: its file holds what came
// before the cut, and the message names where that is, within the range.
void TestExportRunRange::exportCutShortIsAFailureWithinItsRange()
{
    QFETCH(Cut, cut);
    QFETCH(qint64, jumpByMs);
    QFETCH(bool, failed);
    const QuickReplay replay;
    ExportRunFixture x;
    x.sim.addRecording(recording(0, kRecordingStart, kRecordingEnd));
    if (jumpByMs != 0) {
        recsim::StreamFault jump;
        jump.clockJumpAtMs = 2000;
        jump.clockJumpByMs = jumpByMs;
        x.sim.setStreamFault(0, jump);
    }
    QVERIFY(x.sim.prepareMedia());
    QVERIFY(x.enter());
    const QString path = x.target("cut.avi");
    // A stall shorter than the still ticks' bound leaves the export seven
    // ticks to go on: seven seconds, which a loaded machine keeps.
    const int tickMs = cut == Cut::ShortStall ? 1000 : 200;
    const DialogExport run(path, tickMs);
    startFromTheDialog(x, path);
    if (QTest::currentTestFailed())
        return;
    QConvertToAviFileDialog* dialog = x.dialog();
    QTRY_VERIFY_WITH_TIMEOUT(x.counting.videoCalls.load() >= 5 * kFps, 60000);

    switch (cut) {
    case Cut::Restart:
        QVERIFY(x.sim.restart());
        break;
    case Cut::DroppedSession:
        x.sim.dropPlaybackSessions();
        break;
    case Cut::Stall:
    case Cut::ShortStall: {
        recsim::StreamFault stall;
        stall.stall = true;
        x.sim.setStreamFault(0, stall);
        if (cut == Cut::ShortStall) {
            // Three still ticks of the ten.
            QTRY_VERIFY_WITH_TIMEOUT(dialog->idleTickCount() >= 3, 60000);
            x.sim.clearStreamFaults();
        }
        break;
    }
    }
    QTRY_VERIFY_WITH_TIMEOUT(dialog->progressBox()->isHidden(), 120000);
    QVERIFY(!isExportFileOpen());
    QCOMPARE(exportFiles(path), QStringList{path});
    const int pictures = exportedFrameCodes(path, kWidth, kHeight).size();
    QCOMPARE(picturesInChunks(path), pictures);
    if (!failed) {
        QVERIFY2(pictures >= kWholeRangePictures, qPrintable(QString::number(pictures)));
        QCOMPARE(shownMessage(dialog), QString());
        return;
    }
    QVERIFY2(pictures >= 5 * kFps && pictures < kWholeRangePictures, qPrintable(QString::number(pictures)));
    // Within the range: 10:00:00 and the pictures' recorded time after it.
    QCOMPARE(shownMessage(dialog),
             kFailedText + QStringLiteral("\nThe export stopped at %1.").arg(timeOfPicture(pictures)));
    QVERIFY(!x.window()->isExportRangeEnded());
}

QTEST_MAIN(TestExportRunRange)
#include "test_export_run_range.moc"
