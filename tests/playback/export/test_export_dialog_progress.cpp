// The export dialog's side of the export run: the progress tick over a real
// export file (its progress set by the stamps of the pictures written), the
// resume ticks, the end after ten still ticks with and without the failure
// message (94 against 95 of 10000), a confirmed cancel, the disk-full mark,
// and an export that lost its file.

#include "media/avi/AviFileLock.h"
#include "media/avi/CAviFile.h"
#include "media/avi/ExportFileEnds.h"
#include "tests/avi/AviTestSupport.h"
#include "tests/playback/export/ExportDialogTestFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TimerBounds.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/boxes/QMyMessageBoxUi.h"
#include "widgets/boxes/QProgressBox.h"
#include "widgets/boxes/QProgressBoxUi.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

using namespace exportdialog;

namespace {

constexpr int kRangeStart = 1714557600;  // 2024-05-01 10:00 UTC, in seconds
constexpr int kRangeSeconds = 10000;     // one second is one step of 10000

// A real export file of the writer, open as the running export; the
// progress of a picture written dt seconds into the range is dt + 1.
class RunningExportFile {
public:
    RunningExportFile()
    {
        path = dir.filePath(QStringLiteral("export.avi"));
        auto* writer = new CAviFile(nullptr, nullptr, false, 320, 240, 30, 0, 10000, false);
        opened = writer->openFile(QFile::encodeName(path).constData()) == 0;
        writer->setAviFrameCount(kRangeStart, kRangeStart + kRangeSeconds);
        QMutexLocker lock(&aviFileLock());
        m_pAviFile = writer;
    }
    // Writes a picture that brings the progress to p (1..10000).
    bool writeProgress(int p) { return writeStamp((long long)(kRangeStart + p - 1) * 1000); }
    // Writes a picture with that time stamp (ms).
    bool writeStamp(long long stampMs)
    {
        QByteArray picture = TestPictures::i420Gradient(176, 144, frames++);
        MediaFrameData frame = TestPictures::frame(MediaOutputFormat::I420, 176, 144, picture, stampMs);
        return addVideoToExportFile(&frame, nullptr, "Lobby") == 0;
    }
    static int progress()
    {
        QMutexLocker lock(&aviFileLock());
        return m_pAviFile ? m_pAviFile->getAviFrameProgress() : -1;
    }
    static bool isOpen()
    {
        QMutexLocker lock(&aviFileLock());
        return m_pAviFile != nullptr;
    }
    // ffprobe reads a video stream of frames from the finished file.
    bool readsBack() const
    {
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                     QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name,nb_read_frames"),
                     QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
            return false;
        const QByteArray out = probe.readAllStandardOutput().trimmed();
        return out.startsWith("mjpeg,") && out.mid(6).toInt() > 0;
    }

    QTemporaryDir dir;
    QString path;
    bool opened = false;
    int frames = 0;
};

int barValue(const QConvertToAviFileDialog* dialog) { return dialog->progressBox()->form()->progressBar->value(); }

void tick(QConvertToAviFileDialog* dialog, int times = 1)
{
    for (int i = 0; i < times; ++i)
        dialog->updateProgressTimerDone();
}

const QString kFailedText = QStringLiteral("Failed to convert the file into AVI format.");
const QString kDiskFullText = QStringLiteral("The USB disk has reached its storage limit.");

// The line that tells how far an export got, for the picture that brought
// the progress to p.
QString stoppedAt(int p)
{
    return QStringLiteral("\nThe export stopped at %1.")
        .arg(QDateTime::fromSecsSinceEpoch(kRangeStart + p - 1, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss"));
}

// Starts an export from the dialog into file, writes it to progress 3000
// and lets one tick see that.
bool exportUnderWayAt3000(ExportDialogFixture& f, RunningExportFile& file)
{
    if (!file.opened)
        return false;
    f.startExport(0);
    if (!file.writeProgress(3000))
        return false;
    tick(f.dialog);
    return true;
}
}  // namespace

class TestExportDialogProgress : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tickFollowsTheProgressAndResumesOnStillTicks();
    void tenStillTicksEndTheExport_data();
    void tenStillTicksEndTheExport();
    void picturesStillComingAreNoStillTicks();
    void repeatsAloneAreStillTicks();
    void clockJumpMovesTheProgressNoFurtherThanTheRecording_data();
    void clockJumpMovesTheProgressNoFurtherThanTheRecording();
    void confirmedCancelEndsOnTheSecondStillTick();
    void diskFullMarkGivesItsMessageOnce();
    void diskFullReportedAfterTheStopGivesItsMessage();
    void lostExportFileEndsWithTheFailure();
    void endWhoseIndexCannotBeWrittenIsAFailure();
    void boxStaysUntilTheLastFileIsFinished_data();
    void boxStaysUntilTheLastFileIsFinished();
    void exportEndedOnLeavingClosesTheBoxQuietly();
    void noExportFileAndNothingLostWaits();
    void shortenedTimerRunsAnExportToItsEnd();
};

void TestExportDialogProgress::init()
{
    ExportDialogTimers timers;
    timers.progressTickMs = 3600000;  // ticks are driven by hand unless a test says otherwise
    setExportDialogTimersForTest(timers);
}

void TestExportDialogProgress::cleanup() { resetExportDialogTimersForTest(); }

// The bar shows hundredths of the progress; a change restarts the count of
// still ticks; the third to sixth still tick ask the playback to resume.
void TestExportDialogProgress::tickFollowsTheProgressAndResumesOnStillTicks()
{
    ExportDialogFixture f;
    RunningExportFile file;
    QVERIFY(file.opened);
    f.startExport(0);
    QVERIFY(f.dialog->progressBox()->isVisible());
    QVERIFY(file.writeProgress(4000));
    QCOMPARE(RunningExportFile::progress(), 4000);
    tick(f.dialog);
    QCOMPARE(barValue(f.dialog), 40);
    QCOMPARE(f.dialog->lastProgressValue(), 4000);
    QCOMPARE(f.dialog->idleTickCount(), 0);
    tick(f.dialog, 2);
    QCOMPARE(f.dialog->idleTickCount(), 2);
    QCOMPARE(f.host.plays, 0);
    tick(f.dialog, 4);
    QCOMPARE(f.dialog->idleTickCount(), 6);
    QCOMPARE(f.host.plays, 4);
    tick(f.dialog);
    QCOMPARE(f.host.plays, 4);
    QVERIFY(file.writeProgress(4150));
    tick(f.dialog);
    QCOMPARE(f.dialog->idleTickCount(), 0);
    QCOMPARE(barValue(f.dialog), 41);
    QVERIFY(f.dialog->progressBox()->isVisible());
    QCOMPARE(f.host.stops, 0);
    QCOMPARE(f.host.closes, 0);
}

void TestExportDialogProgress::tenStillTicksEndTheExport_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("fileDeleted");
    QTest::addColumn<QString>("message");
    QTest::newRow("94 of 10000: hardly written") << 94 << true << false << kFailedText + stoppedAt(94);
    QTest::newRow("95 of 10000") << 95 << true << false << QString();
    QTest::newRow("the recordings ended at 40 %") << 4000 << true << false << QString();
    QTest::newRow("stalled at 40 %: the recorder lost") << 4000 << false << false << kFailedText + stoppedAt(4000);
    // The client's range ends at the start of the recordings' last second:
    // its end is no sign that the recordings are in the file.
    QTest::newRow("the counted range's end, short of the recordings' last second")
        << 10000 << false << false << kFailedText + stoppedAt(10000);
    // The time named is the last picture's, past the range the client
    // counts where the recordings run on.
    QTest::newRow("a picture past the counted range, then the recorder lost")
        << 10001 << false << false << kFailedText + stoppedAt(10001);
    QTest::newRow("the whole range, then the file deleted") << 10000 << true << true << kFailedText + stoppedAt(10000);
}

// Ten still ticks end it: the playback is stopped, the box closed, the file
// finished (and readable). The failure, with the time reached, is reported
// at 94 or less, whenever the export stalled before the end of its range
// without the recorder ending the session, and when the file was deleted
// after its last picture.
void TestExportDialogProgress::tenStillTicksEndTheExport()
{
    QFETCH(int, progress);
    QFETCH(bool, whole);
    QFETCH(bool, fileDeleted);
    QFETCH(QString, message);
    ExportDialogFixture f;
    f.host.whole = whole;
    RunningExportFile file;
    QVERIFY(file.opened);
    f.startExport(0);
    QVERIFY(file.writeProgress(progress));
    if (fileDeleted)
        QVERIFY(QFile::remove(file.path));
    tick(f.dialog, 10);
    QCOMPARE(f.dialog->idleTickCount(), 9);
    QVERIFY(f.dialog->progressBox()->isVisible());
    QCOMPARE(f.host.stops, 0);
    tick(f.dialog);
    QCOMPARE(f.host.stops, 1);
    QCOMPARE(f.host.closes, 1);
    QVERIFY(!RunningExportFile::isOpen());
    QVERIFY(f.dialog->progressBox()->isHidden());
    QVERIFY(!f.dialog->progressTimer()->isActive());
    QVERIFY(f.dialog->usbStateTimer()->isActive());
    QCOMPARE(shownMessage(f.dialog), message);
    QCOMPARE(file.readsBack(), !fileDeleted);
}

// A tick that sees pictures move the file on is no still tick, though the
// progress stands (the range's last second): the export is not ended (as a
// success) with its data still coming; ten ticks without a picture still
// end it.
void TestExportDialogProgress::picturesStillComingAreNoStillTicks()
{
    ExportDialogFixture f;
    RunningExportFile file;
    QVERIFY(file.opened);
    f.startExport(0);
    long long stamp = (long long)(kRangeStart + 10000 - 1) * 1000;
    QVERIFY(file.writeStamp(stamp));
    tick(f.dialog);
    for (int i = 0; i < 15; ++i) {
        QVERIFY(file.writeStamp(stamp += 50));
        tick(f.dialog);
        QCOMPARE(RunningExportFile::progress(), 10000);
        QCOMPARE(f.dialog->idleTickCount(), 0);
    }
    QVERIFY(f.dialog->progressBox()->isVisible());
    QCOMPARE(f.host.stops, 0);
    tick(f.dialog, 10);
    QCOMPARE(f.host.stops, 1);
    QVERIFY(f.dialog->progressBox()->isHidden());
}

// A recorder that, each time the session goes back, sends the same seconds
// again brings only pictures the file holds already, which it leaves
// out: they move nothing, and the tenth such tick ends the export as any
// stall does.
void TestExportDialogProgress::repeatsAloneAreStillTicks()
{
    ExportDialogFixture f;
    f.host.whole = false;
    RunningExportFile file;
    QVERIFY(file.opened);
    f.startExport(0);
    const long long last = (long long)(kRangeStart + 4000 - 1) * 1000;
    QVERIFY(file.writeStamp(last - 2000));
    QVERIFY(file.writeStamp(last));
    tick(f.dialog);
    for (int i = 1; i < 10; ++i) {
        // Sent back again, and the same two seconds again each tick.
        {
            QMutexLocker lock(&aviFileLock());
            QCOMPARE(m_pAviFile->goBackToLastPicture(0), last);
        }
        for (long long stamp = last - 2000; stamp <= last; stamp += 100)
            QVERIFY(file.writeStamp(stamp));
        tick(f.dialog);
        QCOMPARE(f.dialog->idleTickCount(), i);
    }
    QCOMPARE(f.host.stops, 0);
    tick(f.dialog);
    QCOMPARE(f.host.stops, 1);
    QVERIFY(f.dialog->progressBox()->isHidden());
    QCOMPARE(shownMessage(f.dialog), kFailedText + stoppedAt(4000));
}

void TestExportDialogProgress::clockJumpMovesTheProgressNoFurtherThanTheRecording_data()
{
    QTest::addColumn<long long>("jumpMs");
    QTest::newRow("3 h on, past the range") << 3LL * 3600 * 1000;
    QTest::newRow("3 h back, before the range") << -3LL * 3600 * 1000;
}

// 20 s of pictures a second apart, then the recorder's clock jumps and five
// pictures more come a second apart: the export has 24 s of its range (and
// a picture's time at the jump), not all or none of it. Ten still ticks then end it short of its range: the
// failure, at the time reached within the range.
void TestExportDialogProgress::clockJumpMovesTheProgressNoFurtherThanTheRecording()
{
    QFETCH(long long, jumpMs);
    ExportDialogFixture f;
    RunningExportFile file;
    QVERIFY(file.opened);
    f.startExport(0);
    const long long start = (long long)kRangeStart * 1000;
    for (int second = 0; second <= 20; ++second)
        QVERIFY(file.writeStamp(start + second * 1000LL));
    for (int second = 1; second <= 5; ++second)
        QVERIFY(file.writeStamp(start + jumpMs + (20 + second) * 1000LL));
    tick(f.dialog);
    QCOMPARE(RunningExportFile::progress(), 25);
    tick(f.dialog, 10);
    QVERIFY(f.dialog->progressBox()->isHidden());
    QCOMPARE(f.host.stops, 1);
    QCOMPARE(shownMessage(f.dialog), kFailedText + stoppedAt(25));
    QVERIFY(file.readsBack());
}

// Cancel asks first; confirmed, it stops the writers and the playback and
// disables Cancel; the box stays until the second still tick, which
// finishes the file without a message.
void TestExportDialogProgress::confirmedCancelEndsOnTheSecondStillTick()
{
    ExportDialogFixture f;
    QVERIFY(f.root.activate());
    RunningExportFile file;
    QVERIFY(file.opened);
    f.startExport(0);
    QVERIFY(file.writeProgress(2500));
    tick(f.dialog);

    QProgressBox* box = f.dialog->progressBox();
    box->form()->cancelButton->click();
    QVERIFY(box->confirmationBox()->isVisible());
    QCOMPARE(f.host.stops, 0);
    emit box->confirmationBox()->dialogClosed(true);
    QVERIFY(convertAviVideoProcessStop && convertAviAudioProcessStop);
    QCOMPARE(f.host.stops, 1);
    QVERIFY(!box->form()->cancelButton->isEnabled());
    QVERIFY(box->isVisible());

    tick(f.dialog);
    QVERIFY(box->isVisible());
    tick(f.dialog);
    QVERIFY(box->isHidden());
    QCOMPARE(f.host.closes, 1);
    QVERIFY(!RunningExportFile::isOpen());
    QCOMPARE(shownMessage(f.dialog), QString());
    QVERIFY(f.dialog->holdsMouseGrab());
    QVERIFY(file.readsBack());
}

// The writer's disk-full report marks the export; its end shows the
// disk-full message. The next export starts unmarked, so its cancel ends
// without that message.
void TestExportDialogProgress::diskFullMarkGivesItsMessageOnce()
{
    ExportDialogFixture f;
    {
        RunningExportFile file;
        QVERIFY(exportUnderWayAt3000(f, file));
        QVERIFY(f.dialog->convertAviError(112));
        QVERIFY(f.dialog->convertAviError(5));
        QCOMPARE(f.dialog->diskFullMark(), 112);
        convertAviVideoProcessStop = true;
        convertAviAudioProcessStop = true;
        tick(f.dialog, 2);
        QVERIFY(f.dialog->progressBox()->isHidden());
        QCOMPARE(shownMessage(f.dialog), kDiskFullText + stoppedAt(3000));
        QCOMPARE(f.host.closes, 1);
        QVERIFY(file.readsBack());
        emit f.dialog->messageBox()->dialogClosed(true);
    }
    f.dialog->setFreeDataText(QStringLiteral("/tmp/export2.avi"));
    RunningExportFile second;
    QVERIFY(second.opened);
    convertAviVideoProcessStop = false;
    convertAviAudioProcessStop = false;
    f.host.searchResult = 0;
    f.dialog->accept();
    QCOMPARE(f.dialog->diskFullMark(), 0);
    QVERIFY(second.writeProgress(500));
    tick(f.dialog);
    emit f.dialog->progressBox()->dialogClosed(false);
    tick(f.dialog, 2);
    QVERIFY(f.dialog->progressBox()->isHidden());
    QCOMPARE(shownMessage(f.dialog), QString());
    QCOMPARE(f.host.closes, 2);
}

// The disk-full report comes from the decoding thread as an event, which
// may be handled after the tick saw the export stop: its message is shown
// when it comes, with where the export stopped.
void TestExportDialogProgress::diskFullReportedAfterTheStopGivesItsMessage()
{
    ExportDialogFixture f;
    RunningExportFile file;
    QVERIFY(exportUnderWayAt3000(f, file));
    convertAviVideoProcessStop = true;
    convertAviAudioProcessStop = true;
    tick(f.dialog, 2);
    QVERIFY(f.dialog->progressBox()->isHidden());
    QCOMPARE(shownMessage(f.dialog), QString());
    QVERIFY(f.dialog->convertAviError(112));
    QCOMPARE(shownMessage(f.dialog), kDiskFullText + stoppedAt(3000));
    QCOMPARE(f.host.closes, 1);
    QVERIFY(file.readsBack());
}

// A continuation file that could not be made leaves no export file while
// the export runs: the next tick ends it with the failure message.
void TestExportDialogProgress::lostExportFileEndsWithTheFailure()
{
    ExportDialogFixture f;
    f.startExport(0);
    f.host.lost = true;
    tick(f.dialog);
    QVERIFY(f.dialog->progressBox()->isHidden());
    QVERIFY(!f.dialog->progressTimer()->isActive());
    QCOMPARE(f.host.stops, 1);
    QCOMPARE(shownMessage(f.dialog), kFailedText);
}

// An export that ran to its end, whose file's index cannot be written (the
// disk is full at the very end): the box stays until the file's end is
// done, and the export ends as the failure at its last picture.
void TestExportDialogProgress::endWhoseIndexCannotBeWrittenIsAFailure()
{
    ExportDialogFixture f;
    f.host.finishBeside = true;
    RunningExportFile file;
    QVERIFY(file.opened);
    f.startExport(0);
    QVERIFY(file.writeProgress(10000));
    ExportFileEnds::holdForTesting(true);
    const auto release = qScopeGuard([] { ExportFileEnds::holdForTesting(false); });
    // The file's room is reserved ahead of its chunks; a limit at its first
    // chunk refuses every write after the chunks, as a failing disk would.
    FileSizeLimit full{rlim_t(AviHeaderRecord::FirstChunkOffset)};
    QVERIFY(full.ok());
    tick(f.dialog, 11);
    QCOMPARE(f.host.closes, 1);
    // Held: the box stays over the ticks.
    tick(f.dialog, 3);
    QVERIFY(f.dialog->progressBox()->isVisible());
    ExportFileEnds::holdForTesting(false);
    ExportFileEnds::waitForAll();
    full.lift();
    tick(f.dialog);
    QVERIFY(f.dialog->progressBox()->isHidden());
    QCOMPARE(shownMessage(f.dialog), kFailedText + stoppedAt(10000));
}

void TestExportDialogProgress::boxStaysUntilTheLastFileIsFinished_data()
{
    QTest::addColumn<bool>("lost");
    QTest::addColumn<QString>("message");
    QTest::newRow("a continuation file could not be made") << true << kFailedText;
    QTest::newRow("the playback screen was left") << false << QString();
}

// The window finished the export's last file itself (no continuation file
// could be made, or the screen was left): the box stays over the ticks until
// that file's end is written.
void TestExportDialogProgress::boxStaysUntilTheLastFileIsFinished()
{
    QFETCH(bool, lost);
    QFETCH(QString, message);
    ExportDialogFixture f;
    f.host.finishBeside = true;
    RunningExportFile file;
    QVERIFY(exportUnderWayAt3000(f, file));
    ExportFileEnds::holdForTesting(true);
    const auto release = qScopeGuard([] { ExportFileEnds::holdForTesting(false); });
    f.host.closeExportFile();
    f.host.lost = lost;
    f.host.endedOnLeaving = !lost;
    tick(f.dialog, 3);
    QVERIFY(f.dialog->progressBox()->isVisible());
    QCOMPARE(shownMessage(f.dialog), QString());
    ExportFileEnds::holdForTesting(false);
    ExportFileEnds::waitForAll();
    tick(f.dialog);
    QVERIFY(f.dialog->progressBox()->isHidden());
    QCOMPARE(shownMessage(f.dialog), message);
    QVERIFY(file.readsBack());
}

// The session left the playback screen, which finished the export file:
// the next tick closes the box, with no message and nothing more asked of
// the window.
void TestExportDialogProgress::exportEndedOnLeavingClosesTheBoxQuietly()
{
    ExportDialogFixture f;
    f.startExport(0);
    f.host.endedOnLeaving = true;
    tick(f.dialog);
    QVERIFY(f.dialog->progressBox()->isHidden());
    QVERIFY(!f.dialog->progressTimer()->isActive());
    QCOMPARE(shownMessage(f.dialog), QString());
    QCOMPARE(f.host.stops + f.host.closes + f.host.plays, 0);
}

void TestExportDialogProgress::noExportFileAndNothingLostWaits()
{
    ExportDialogFixture f;
    f.startExport(0);
    tick(f.dialog, 12);
    QVERIFY(f.dialog->progressBox()->isVisible());
    QCOMPARE(f.dialog->idleTickCount(), 0);
    QCOMPARE(f.host.stops + f.host.closes + f.host.plays, 0);
}

// The tick on its timer (shortened): a still export closes by itself.
void TestExportDialogProgress::shortenedTimerRunsAnExportToItsEnd()
{
    ExportDialogTimers timers;
    timers.progressTickMs = 5;
    timers.usbStateMs = 5;
    setExportDialogTimersForTest(timers);
    ExportDialogFixture f;
    RunningExportFile file;
    QVERIFY(file.opened);
    f.startExport(0);
    QVERIFY(file.writeProgress(9000));
    QTRY_VERIFY_WITH_TIMEOUT(f.dialog->progressBox()->isHidden(), kReadinessWaitMs);
    QCOMPARE(f.host.plays, 4);
    QCOMPARE(f.host.stops, 1);
    QVERIFY(!RunningExportFile::isOpen());
    QCOMPARE(shownMessage(f.dialog), QString());
    QTRY_VERIFY_WITH_TIMEOUT(f.ui()->okButton->isEnabled(), kReadinessWaitMs);
}

QTEST_MAIN(TestExportDialogProgress)
#include "test_export_dialog_progress.moc"
