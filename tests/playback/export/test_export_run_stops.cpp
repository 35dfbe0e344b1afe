// Exports from the real dialog that end before their range: a recorder lost
// half-way, the size budget of the export spent, a disk that fills. Each
// is reported with the time the export reached; a lost recorder's session
// is given up and asked for no more data. And the pacing's pause, which
// resumes as soon as the queue has room.
#include "ExportDialogRun.h"
#include "ExportRunFixture.h"

#include "media/stream/QHttpPlaybackStream.h"
#include "recorder/ProtocolTimersTestHook.h"
#include "tests/support/TimerBounds.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/boxes/QMyMessageBoxUi.h"

#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

using namespace exportrun;
using playbackwindow::recording;

namespace {

constexpr int kReplayMs = QuickReplay::kReplayMs;
constexpr int kRealProgressTickMs = 3000;

const QString kFailedText = QStringLiteral("Failed to convert the file into AVI format.");

int getRequests(const recsim::RecorderSim& sim) { return zplayRequests(sim, "get"); }

}  // namespace

class TestExportRunStops : public QObject {
    Q_OBJECT
private slots:
    void lostRecorderIsAFailureAndItsSessionIsGivenUp();
    void lostRecorderThatEndsTheSessionIsAFailure();
    void writeRefusalsSayWhereTheExportStopped_data();
    void writeRefusalsSayWhereTheExportStopped();
    void pauseResumesWhenTheQueueHasRoom();
    void boxStaysUntilTheFileIsFinished();
};

void TestExportRunStops::lostRecorderIsAFailureAndItsSessionIsGivenUp()
{
    const QuickReplay replay;
    ExportRunFixture x;
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:59"));
    QVERIFY(x.enter());
    const QString path = x.target("lost.avi");
    const DialogExport run(path);
    startWritingFromTheDialog(x, path);
    if (QTest::currentTestFailed())
        return;
    QConvertToAviFileDialog* dialog = x.dialog();

    // The recorder's playback is gone: every playback request is cut off,
    // the running data reply too. (Its status service stays, so the session
    // stays in playback.)
    recsim::Fault lost;
    lost.reset = true;
    x.sim.addFault(recsim::Endpoint::ZPlay, lost);
    x.sim.dropAllConnections(recsim::CloseMode::Reset);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->progressBox()->isHidden(), 30000);
    QVERIFY(!isExportFileOpen());
    QVERIFY(!x.window()->isExportRangeEnded());
    QVERIFY(!x.window()->isExportEndedOnLeaving());

    // The file holds what came before the loss, and the user is told that
    // the export failed there.
    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QVERIFY(codes.size() >= 30);
    QCOMPARE(shownMessage(dialog),
             kFailedText + QStringLiteral("\nThe export stopped at %1.").arg(timeOfPicture(codes.size())));

    // The closes failed: the session is given up and asked for nothing
    // more (the simulator logs every request it is sent).
    QHttpPlaybackStream* stream = x.window()->playbackStream();
    QCOMPARE(stream->nStatus.load(), int(QHttpPlaybackStream::Closed));
    for (const QTimer* timer : stream->findChildren<QTimer*>())
        QVERIFY(!timer->isActive());
    const int gets = getRequests(x.sim);
    // Several replay periods: a session still kept would have asked by now.
    QTest::qWait(4 * kReplayMs);
    QCOMPARE(getRequests(x.sim), gets);
}

// The whole recorder gone: its status service too, so the session ends
// and the login page comes back before the export's progress stands still.
// The user is told there that the export failed, and where.
void TestExportRunStops::lostRecorderThatEndsTheSessionIsAFailure()
{
    const QuickReplay replay;
    ExportRunFixture x;
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:59"));
    QVERIFY(x.enter());
    const QString path = x.target("gone.avi");
    // The dialog's own tick: its progress stands still for ten of them
    // (30 s) before it would end the export, long after the session ended.
    const DialogExport run(path, kRealProgressTickMs);
    startFromTheDialog(x, path);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(x.counting.videoCalls.load() >= 30, 30000);

    x.sim.setRefuseConnections(true);
    x.sim.dropAllConnections(recsim::CloseMode::Reset);
    QTRY_VERIFY_WITH_TIMEOUT(loginWin->isVisible(), 60000);
    QVERIFY(!isExportFileOpen());
    QVERIFY(x.window()->isExportEndedOnLeaving());
    // Its file is finished beside the GUI thread.
    ExportFileEnds::waitForAll();
    QVERIFY(x.window()->isExportLostWithSession());

    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QVERIFY(codes.size() >= 30);
    const QString told = kFailedText + QStringLiteral("\nThe export stopped at %1.").arg(timeOfPicture(codes.size()));
    QTRY_VERIFY2_WITH_TIMEOUT(x.f.live.page.answerer->messages.contains(told),
                              qPrintable(x.f.live.page.answerer->messages.join(" | ")), 10000);
    QCOMPARE(x.f.live.page.answerer->messages.count(told), 1);
}

void TestExportRunStops::writeRefusalsSayWhereTheExportStopped_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("text");
    // Small files: the dialog's budget ends after ten of them.
    QTest::newRow("the export's size budget")
        << false << QStringLiteral("The export has reached its size limit. The range was exported up to %1.");
    QTest::newRow("a full disk") << true
                                 << QStringLiteral(
                                        "The USB disk has reached its storage limit.\nThe export stopped at %1.");
}

void TestExportRunStops::writeRefusalsSayWhereTheExportStopped()
{
    QFETCH(bool, fullDisk);
    QFETCH(QString, text);
    ExportRunFixture x;
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:59"));
    QVERIFY(x.enter());
    const QString path = x.target("stops.avi");
    const DialogExport run(path);
    std::unique_ptr<FileSizeLimit> limit;
    if (fullDisk) {
        limit = std::make_unique<FileSizeLimit>(400000);
        QVERIFY(limit->ok());
    } else {
        CAviFile::setSizeCapForTesting(150000);
    }
    startFromTheDialog(x, path);
    if (QTest::currentTestFailed())
        return;
    QConvertToAviFileDialog* dialog = x.dialog();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->progressBox()->isHidden(), 60000);
    limit.reset();
    QVERIFY(!isExportFileOpen());

    QStringList files{path};
    for (int n = 1; QFile::exists(path + QStringLiteral("_%1").arg(n)); ++n)
        files << path + QStringLiteral("_%1").arg(n);
    QCOMPARE(files.size(), fullDisk ? 1 : 10);
    int pictures = 0;
    for (const QString& file : files)
        pictures += exportedFrameCodes(file, kWidth, kHeight).size();
    QCOMPARE(shownMessage(dialog), text.arg(timeOfPicture(pictures)));
}

// The export pauses the recorder (as the decoding thread asks when its
// queue fills); the recorder answers the pause late, and the pictures on
// their way meanwhile empty the queue, so the decoding thread asks to play
// while the pause waits. That play follows the pause's answer, not the
// dialog's third still tick nine seconds later.
void TestExportRunStops::pauseResumesWhenTheQueueHasRoom()
{
    constexpr int kPauseReplyMs = 400;
    constexpr int kTickMs = 3000;
    // Far below the dialog's first resume, three still ticks after the
    // pause; above the pause's answer on a loaded machine: the answer's
    // lateness, and 1 s more for its way from the recorder through the
    // stream's thread to the decoding thread's play.
    constexpr qint64 kResumeBoundMs = kPauseReplyMs + kLoadedLatenessMs + 1000;
    static_assert(kResumeBoundMs < 3 * kTickMs);
    ExportRunFixture x;
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:09"));
    recsim::Fault slowPause;
    slowPause.verb = "pause";
    slowPause.delayMs = kPauseReplyMs;
    x.sim.addFault(recsim::Endpoint::ZPlay, slowPause);
    QVERIFY(x.enter());
    const QString path = x.target("paced.avi");
    const DialogExport run(path, kTickMs);
    startWritingFromTheDialog(x, path);
    if (QTest::currentTestFailed())
        return;
    PlaybackExportSink::instance().requestPause();

    // Until the recorder has sent the range and the writer has every
    // picture (the dialog's end comes ten still ticks later).
    QHttpPlaybackStream* stream = x.window()->playbackStream();
    QTRY_VERIFY_WITH_TIMEOUT(x.window()->isExportRangeEnded() && stream->queuedFrames() == 0
                                 && x.counting.videoCalls.load() == stream->framesDecoded.load(),
                             60000);

    int pauses = 0;
    qint64 pausedAt = -1;
    for (const recsim::LoggedRequest& request : x.sim.requests("/cgi-bin/zplay.cgi")) {
        if (request.target.contains("cmd=pause")) {
            ++pauses;
            pausedAt = request.msecs;
        } else if (request.target.contains("cmd=play") && pausedAt >= 0) {
            QVERIFY2(request.msecs - pausedAt < kResumeBoundMs,
                     qPrintable(QStringLiteral("resumed %1 ms after the pause").arg(request.msecs - pausedAt)));
            pausedAt = -1;
        }
    }
    QVERIFY(pauses > 0);
    x.finishExport();
    QCOMPARE(exportedFrameCodes(path, kWidth, kHeight).size(), stream->framesReceived.load());
}

// The export's end is written beside the GUI thread: while it is under way
// the GUI thread goes on (the progress ticks pass) and the progress box
// stays; it closes once the file is finished, and the file is whole.
void TestExportRunStops::boxStaysUntilTheFileIsFinished()
{
    ExportRunFixture x;
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:04"));
    QVERIFY(x.enter());
    const QString path = x.target("held.avi");
    const DialogExport run(path);
    ExportFileEnds::holdForTesting(true);
    const auto release = qScopeGuard([] { ExportFileEnds::holdForTesting(false); });
    startFromTheDialog(x, path);
    if (QTest::currentTestFailed())
        return;
    QConvertToAviFileDialog* dialog = x.dialog();
    QSignalSpy ticks(dialog->progressTimer(), &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(!isExportFileOpen(), 60000);
    // Progress ticks pass while the file's end is held, and the box stays.
    const int ticksAtEnd = int(ticks.count());
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= ticksAtEnd + 3, 10000);
    QVERIFY(ExportFileEnds::underWay());
    QVERIFY(dialog->progressBox()->isVisible());
    ExportFileEnds::holdForTesting(false);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->progressBox()->isHidden(), 10000);
    QVERIFY2(exportedFrameCodes(path, kWidth, kHeight).size() >= 4 * kSimFps, qPrintable(path));
    QCOMPARE(shownMessage(dialog), QString());
}

QTEST_MAIN(TestExportRunStops)
#include "test_export_run_stops.moc"
