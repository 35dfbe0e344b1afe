// The real program under Xvfb, driven with xdotool as a person drives it,
// against the recorder simulator:
// - a range exported to an AVI file through the control bar's export
//   dialog, its file chosen in the save dialog, read back with ffprobe and
//   ffmpeg; also of a recording whose H.264 has B-frames, and of a camera
//   played before;
// - the dialog's buttons and its message taking a straight click;
// - Esc pressed while the export searches the recorder (which answers
//   slowly): refused, the export runs with the dialog behind its progress
//   box, and afterwards the dialog and the rest of the program take clicks;
// - the program's end asked for while the new session that takes an export
//   on opens, which the recorder answers late: it ends at once.
// Every step leaves a picture of the screen in the build tree.
#include "tests/support/ExportedAviFrames.h"
#include "tests/support/RealPlaybackRun.h"
#include "tests/support/TimerBounds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// The export's own lines of the program's log, for a failure's message.
QByteArray exportLogLines(const QByteArray& log)
{
    QByteArrayList lines;
    for (const QByteArray& line : log.split('\n')) {
        if (line.contains("convert") || line.contains("Convert") || line.contains("ProgressBox"))
            lines << line;
    }
    return lines.join('\n');
}

}  // namespace

using namespace playbackrun;

class PlaybackExportRealTest : public QObject {
    Q_OBJECT

    // Playback with a recording of the first camera today from 11:00, that
    // many seconds long; the bar's export button; in the dialog 11:00 to
    // 11:01 by keys (the camera list has the focus and the first camera; Tab
    // steps through the sections of a date before it leaves it) and the file
    // chosen in the save dialog. `chosen`: the screen once the dialog shows
    // it all again.
    static void fillExportDialog(Run& run, int recordedSeconds, const char* stepFolder, const QString& path,
                                 QImage& chosen, const Served& served = {})
    {
        enterPlayback(run, {recordingOn(0, QDate::currentDate(), QTime(11, 0), recordedSeconds)}, stepFolder, served);
        if (QTest::currentTestFailed())
            return;
        fillShownExportDialog(run, path, chosen);
    }

    // The export dialog's part of that, from the playback screen as it is.
    static void fillShownExportDialog(Run& run, const QString& path, QImage& chosen)
    {
        RealPlaybackScreen& screen = *run.screen;
        screen.click(playbackscreen::kExportButton);
        QVERIFY(screen.logShows("updateCameraList - have permission for channel 0\n"));
        screen.shot("01-export-dialog");
        run.display.xdotool({"key", "--delay", "80", "Tab", "Tab", "Tab", "Tab"});
        run.display.xdotool({"type", "--delay", "80", "1100"});
        run.display.xdotool({"key", "--delay", "80", "Tab", "Tab", "Tab", "Tab"});
        run.display.xdotool({"type", "--delay", "80", "1101"});
        screen.shot("02-range");
        screen.click(playbackscreen::kExportSaveAsButton);
        screen.typeInSaveDialog(path, "03-save-dialog");
        QVERIFY(screen.logShows("file=" + QFile::encodeName(path) + "\n"));
        // The dialog as it is once the save dialog's place is drawn again.
        QVERIFY(QTest::qWaitFor([&] { return showsText(chosen = run.display.grab(), playbackscreen::kExportDates); },
                                10000));
        screen.shot("04-file-chosen");
    }

    // The progress box closes by itself once nothing more is written (ten
    // progress ticks of 3 s), and no message takes its place: the dialog
    // shows as it was when its file was chosen.
    static void waitForTheExportsEnd(Run& run, const QImage& chosen)
    {
        QVERIFY(run.screen->logShows("closeProgressBoxDialog\n", 120000));
        const bool boxGone =
            QTest::qWaitFor([&] { return sameArea(chosen, run.display.grab(), playbackscreen::kExportDates); }, 10000);
        run.screen->shot("06-export-done");
        QVERIFY2(boxGone, exportLogLines(run.log->text()).constData());
    }

    // OK in the filled dialog; once the export has ended, its file holds
    // the pictures 0 to pictures - 1, each once and in order. Then back to
    // the live view and the program's end.
    static void exportEveryPicture(Run& run, const QImage& chosen, const QString& path, int pictures)
    {
        run.screen->click(playbackscreen::kExportOkButton);
        QVERIFY(run.screen->logShows("create CAviFile OK\n"));
        waitForTheExportsEnd(run, chosen);
        if (QTest::currentTestFailed())
            return;
        QList<int> expected;
        for (int i = 0; i < pictures; ++i)
            expected << i;
        const QList<int> codes = exportedFrameCodes(path, kPictureWidth, kPictureHeight);
        QVERIFY2(codes == expected,
                 qPrintable(QStringLiteral("%1 pictures, the first: %2, the last: %3")
                                .arg(codes.size())
                                .arg(codes.isEmpty() ? -1 : codes.first())
                                .arg(codes.isEmpty() ? -1 : codes.last())));
        run.display.xdotool({"key", "Escape"});
        leaveAndTerminate(run, "07-live");
    }

private slots:
    void exportRangeToAvi();
    void exportOfABFrameRecordingHoldsEveryPicture();
    void exportAfterPlayingTheCameraStartsAtTheRange();
    void exportDialogButtonsTakeAStraightClick();
    void escapeWhileTheExportSearchesAbandonsIt();
    void terminateWhileTheNewSessionOpensEndsAtOnce();
};

void PlaybackExportRealTest::exportRangeToAvi()
{
    if (toolsMissing())
        QSKIP("xdotool, Xvfb and ffmpeg are installed by scripts/setup-deps");
    // Fifteen seconds of the first camera today from 11:00; the dialog
    // starts on today's date.
    const int recordedSeconds = 15;
    Run run;
    // A camera on its rate: the file holds every picture.
    run.sim.setPlaybackPicturesOnRate(true);
    const QString path = run.target.filePath("range.avi");
    QImage chosen;
    fillExportDialog(run, recordedSeconds, "export", path, chosen);
    if (QTest::currentTestFailed())
        return;
    RealPlaybackScreen& screen = *run.screen;
    screen.click(playbackscreen::kExportOkButton);

    QVERIFY(screen.logShows("QConvertToAviFileDialog--accept-cAviName="));
    QTRY_COMPARE_WITH_TIMEOUT(playbackCommands(run.sim, "open").size(), 1, 30000);
    const QByteArray open = playbackCommands(run.sim, "open").first();
    const QByteArray today = QDate::currentDate().toString("yyyyMMdd").toLatin1();
    QCOMPARE(queryValue(open, "start_time"), today + "110000");
    QCOMPARE(queryValue(open, "end_time"), today + "110100");
    QVERIFY(listedFolders(run.sim).contains("/record_nvr/channel1/"
                                            + QDate::currentDate().toString("yyyy-MM-dd").toLatin1()));
    QVERIFY(screen.logShows("create CAviFile OK\n"));
    // The progress box shows over the dialog.
    QVERIFY(QTest::qWaitFor([&] { return !sameArea(chosen, run.display.grab(), playbackscreen::kExportDates); },
                            kReadinessWaitMs));
    screen.shot("05-progress");
    waitForTheExportsEnd(run, chosen);
    if (QTest::currentTestFailed())
        return;

    const QJsonObject video = streamOf(Tools::ffprobe(path), "video");
    QCOMPARE(video.value("codec_name").toString(), QStringLiteral("mjpeg"));
    QCOMPARE(video.value("width").toInt(), kPictureWidth);
    QCOMPARE(video.value("height").toInt(), kPictureHeight);
    const double seconds = video.value("duration").toString().toDouble();
    QVERIFY2(seconds > recordedSeconds - 1.5 && seconds < recordedSeconds + 0.5, qPrintable(QString::number(seconds)));
    // Every picture of the recording, once and in order.
    const QList<int> codes = exportedFrameCodes(path, kPictureWidth, kPictureHeight);
    QVERIFY2(codes.size() >= (recordedSeconds - 1) * kFramesPerSecond, qPrintable(QString::number(codes.size())));
    for (int i = 0; i < codes.size(); ++i)
        QCOMPARE(codes[i], i);

    // Esc closes the dialog.
    run.display.xdotool({"key", "Escape"});
    leaveAndTerminate(run, "07-live");
}

// H.264 with two B-frames in a row: the decoder holds pictures back for
// reordering, and those it holds when the range ends reach the file too.
// At 25 pictures a second the recording's last frame closes a group of
// pictures, so the recorder sends every picture of the range: the file
// holds each of them once, in order, the last ones included.
void PlaybackExportRealTest::exportOfABFrameRecordingHoldsEveryPicture()
{
    if (toolsMissing())
        QSKIP("xdotool, Xvfb and ffmpeg are installed by scripts/setup-deps");
    const int recordedSeconds = 8;
    const Served served = kTwoBFramesAt25;
    Run run;
    const QString path = run.target.filePath("bframes.avi");
    QImage chosen;
    fillExportDialog(run, recordedSeconds, "export-bframes", path, chosen, served);
    if (QTest::currentTestFailed())
        return;
    exportEveryPicture(run, chosen, path, recordedSeconds * served.fps);
}

// The camera played first, to the middle of another day's recording: the
// export of that camera that follows starts with the range's first picture,
// with none of the pictures the decoder held of the place it was playing.
void PlaybackExportRealTest::exportAfterPlayingTheCameraStartsAtTheRange()
{
    if (toolsMissing())
        QSKIP("xdotool, Xvfb and ffmpeg are installed by scripts/setup-deps");
    const int recordedSeconds = 8;
    const Served served = kTwoBFramesAt25;
    // The camera's recording of another day of the month, played first, and
    // today's, exported.
    const QDate today = QDate::currentDate();
    const QDate otherDay = otherDayThisMonth();
    Run run;
    enterPlayback(
        run,
        {recordingOn(0, today, QTime(11, 0), recordedSeconds), recordingOn(0, otherDay, QTime(11, 0), recordedSeconds)},
        "export-after-play", served);
    if (QTest::currentTestFailed())
        return;
    playTheFirstCamerasMarkedDay(run);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(waitForFrame(run, recordedSeconds * served.fps / 2, "00-played"));

    const QString path = run.target.filePath("after-play.avi");
    QImage chosen;
    fillShownExportDialog(run, path, chosen);
    if (QTest::currentTestFailed())
        return;
    exportEveryPicture(run, chosen, path, recordedSeconds * served.fps);
}

// The export dialog holds the pointer as it opens and again once its message
// is closed; a pointer that moves straight onto Cancel, or onto OK, clicks
// the button (the dialog lets the pointer go over its buttons).
void PlaybackExportRealTest::exportDialogButtonsTakeAStraightClick()
{
    if (toolsMissing())
        QSKIP("xdotool, Xvfb and ffmpeg are installed by scripts/setup-deps");
    // A recording of yesterday only: today's range, the dialog's own, has none.
    Run run;
    enterPlayback(run, {recordingOn(0, QDate::currentDate().addDays(-1), QTime(11, 0), 15)}, "export-buttons");
    if (QTest::currentTestFailed())
        return;
    RealPlaybackScreen& screen = *run.screen;
    // The empty playback view where the dialog will show, once the X server
    // shows it (the log line that says it is drawn may come first). The
    // dialog's dates are drawn over it; once it is closed, the view is
    // plain again.
    QVERIFY(
        QTest::qWaitFor([&] { return plainArea(run.display.grab(), playbackscreen::kExportDates); }, kReadinessWaitMs));
    const auto dialogShows = [&] { return !plainArea(run.display.grab(), playbackscreen::kExportDates); };
    const QByteArray closedLine = "HPanel: QConvertToAviFileDialog closed\n";

    // Opened, then straight from the bar onto Cancel.
    screen.click(playbackscreen::kExportButton);
    QVERIFY(screen.logShows("updateCameraList - have permission for channel 0\n"));
    QVERIFY(QTest::qWaitFor(dialogShows, kReadinessWaitMs));
    screen.shot("01-dialog");
    screen.click(playbackscreen::kExportCancelButton);
    QVERIFY2(screen.logShows(closedLine, kReadinessWaitMs), "a click straight onto Cancel did not close the dialog");
    const bool gone = QTest::qWaitFor([&] { return !dialogShows(); }, kReadinessWaitMs);
    screen.shot("02-cancelled");
    QVERIFY2(gone, "the dialog closed but its picture stayed on the screen");

    // Opened again with a file: OK finds no recording and the message shows;
    // its OK gives the pointer back to the dialog, then straight onto OK.
    QTemporaryDir target;
    QVERIFY(target.isValid());
    const QString path = target.filePath("none.avi");
    screen.click(playbackscreen::kExportButton);
    QVERIFY(QTest::qWaitFor(dialogShows, kReadinessWaitMs));
    screen.click(playbackscreen::kExportSaveAsButton);
    screen.typeInSaveDialog(path, "03-save-dialog");
    QVERIFY(screen.logShows("file=" + QFile::encodeName(path) + "\n"));
    const QByteArray accepted = "QConvertToAviFileDialog--accept-cAviName=";
    QImage okEnabled;
    QVERIFY(QTest::qWaitFor([&] { return showsText(okEnabled = run.display.grab(), playbackscreen::kExportDates); },
                            kReadinessWaitMs));
    screen.click(playbackscreen::kExportOkButton);
    QVERIFY(QTest::qWaitFor([&] { return run.log->count(accepted) == 1; }, kReadinessWaitMs));
    QVERIFY(screen.logShows("doConvertSearch--error-no files were found\n"));
    // The message is clicked once it is drawn over the dialog.
    const QRect messageOk(playbackscreen::kExportMessageOkButton - QPoint(60, 20), QSize(120, 40));
    QVERIFY(QTest::qWaitFor([&] { return !sameArea(okEnabled, run.display.grab(), messageOk); }, kReadinessWaitMs));
    const QImage message = screen.shot("04-message");
    screen.click(playbackscreen::kExportMessageOkButton);
    QVERIFY(QTest::qWaitFor([&] { return !sameArea(message, run.display.grab(), messageOk); }, kReadinessWaitMs));
    // OK comes back a few seconds after a message.
    const QRect okButton(playbackscreen::kExportOkButton - QPoint(70, 20), QSize(140, 40));
    QVERIFY(QTest::qWaitFor([&] { return sameArea(okEnabled, run.display.grab(), okButton); }, kReadinessWaitMs));
    screen.shot("05-message-closed");
    screen.click(playbackscreen::kExportOkButton);
    const bool okTaken = QTest::qWaitFor([&] { return run.log->count(accepted) == 2; }, kReadinessWaitMs);
    screen.shot("06-ok-again");
    QVERIFY2(okTaken, "a click straight onto OK did not reach it");

    // The same message again; then Esc closes the dialog.
    const QByteArray none = "doConvertSearch--error-no files were found\n";
    QVERIFY(QTest::qWaitFor([&] { return run.log->count(none) == 2; }, kReadinessWaitMs));
    QVERIFY(QTest::qWaitFor([&] { return sameArea(message, run.display.grab(), messageOk); }, kReadinessWaitMs));
    screen.click(playbackscreen::kExportMessageOkButton);
    QVERIFY(QTest::qWaitFor([&] { return !sameArea(message, run.display.grab(), messageOk); }, kReadinessWaitMs));
    run.display.xdotool({"key", "Escape"});
    QVERIFY(QTest::qWaitFor([&] { return !dialogShows(); }, kReadinessWaitMs));
    leaveAndTerminate(run, "07-live");
}

void PlaybackExportRealTest::escapeWhileTheExportSearchesAbandonsIt()
{
    if (toolsMissing())
        QSKIP("xdotool, Xvfb and ffmpeg are installed by scripts/setup-deps");
    Run run;
    const QString path = run.target.filePath("escape.avi");
    QImage chosen;
    fillExportDialog(run, 5, "export-escape", path, chosen);
    if (QTest::currentTestFailed())
        return;
    RealPlaybackScreen& screen = *run.screen;

    // The recorder never answers the first listing; Esc once the search
    // began abandons it and closes the dialog, and no export starts.
    recsim::Fault stalled;
    stalled.stall = true;
    stalled.times = 1;
    run.sim.addFault(recsim::Endpoint::RecFileList, stalled);
    screen.click(playbackscreen::kExportOkButton);
    QVERIFY(screen.logShows("QConvertToAviFileDialog--accept-cAviName="));
    QTRY_VERIFY_WITH_TIMEOUT(!recordingRequests(run.sim, "0").isEmpty(), 30000);
    run.display.xdotool({"key", "Escape"});
    QVERIFY(QTest::qWaitFor([&] { return !sameArea(chosen, run.display.grab(), playbackscreen::kExportDates); },
                            kReadinessWaitMs));
    screen.shot("05-dialog-closed");
    QVERIFY(!run.log->text().contains("QConvertToAviFileDialog--close refused while the export starts\n"));
    QVERIFY(!run.log->text().contains("create CAviFile OK\n"));
    QVERIFY(!QFile::exists(path));
    // Nothing holds the pointer: the bar's Monitor button takes the click.
    leaveAndTerminate(run, "07-live");
}

// The export's data connection hangs 5 s before the recording's end; once
// the program gives it up, the recorder has ended its data, and the export
// goes on in a new session, whose open the recorder answers only after 25 s.
// A terminate request meanwhile ends the program at once and cleanly: the
// window waits for no answer.
void PlaybackExportRealTest::terminateWhileTheNewSessionOpensEndsAtOnce()
{
    if (toolsMissing())
        QSKIP("xdotool, Xvfb and ffmpeg are installed by scripts/setup-deps");
    const int recordedSeconds = 15;
    Run run;
    run.sim.setPlaybackPicturesOnRate(true);
    const QString path = run.target.filePath("going-on.avi");
    QImage chosen;
    fillExportDialog(run, recordedSeconds, "export-going-on", path, chosen);
    if (QTest::currentTestFailed())
        return;
    recsim::StreamFault lost;
    lost.lostAtMs = (recordedSeconds - 5) * 1000;
    run.sim.setStreamFault(0, lost);
    run.screen->click(playbackscreen::kExportOkButton);
    QVERIFY(run.screen->logShows("create CAviFile OK\n"));
    QTRY_COMPARE_WITH_TIMEOUT(playbackCommands(run.sim, "open").size(), 1, 30000);
    recsim::Fault late;
    late.verb = "open";
    late.delayMs = 25000;
    late.times = 1;
    run.sim.addFault(recsim::Endpoint::ZPlay, late);
    // Given up within two keep-alive periods of 10 s.
    QVERIFY(run.screen->logShows("the export goes on from its last picture\n", 60000));
    QTRY_COMPARE_WITH_TIMEOUT(playbackCommands(run.sim, "open").size(), 2, 10000);
    run.screen->shot("05-going-on");
    QElapsedTimer ending;
    ending.start();
    run.pomix.terminate();
    QVERIFY(run.pomix.waitForFinished(40000));
    // The program's shutdown on a loaded machine, far short of the 25 s the
    // recorder holds its answer.
    QVERIFY2(ending.elapsed() < 10000, qPrintable(QString::number(ending.elapsed())));
    QCOMPARE(run.pomix.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.pomix.exitCode(), 0);
    // Nothing went out for the session that was opening.
    const QList<recsim::LoggedRequest> commands = run.sim.requests("/cgi-bin/zplay.cgi");
    const auto secondOpen = std::find_if(commands.begin(), commands.end(), [&, opens = 0](const auto& r) mutable {
        return r.target.contains("cmd=open&") && ++opens == 2;
    });
    QVERIFY(secondOpen != commands.end());
    QCOMPARE(commands.end() - secondOpen, 1);
}

QTEST_MAIN(PlaybackExportRealTest)
#include "test_playback_export_real.moc"
