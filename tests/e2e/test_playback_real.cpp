// The real program under Xvfb, driven with xdotool as a person drives it,
// against the recorder simulator:
// - a recording found through the playback screen's search panel (camera
//   tree, the calendar's marked day, Search), played, sought with a click on
//   the time slider and played backwards, each read from the pictures on
//   the screen and from the requests the simulator received;
// - on a recording with B-frames: reverse from forward play, each key frame
//   in turn, and a seek to pictures of twice the size, none of the old
//   place shown after the paused picture;
// - a range exported to an AVI file through the control bar's export
//   dialog, its file chosen in the save dialog, read back with ffprobe and
//   ffmpeg; also of a recording whose H.264 has B-frames;
// - Esc pressed while the export searches the recorder (which answers
//   slowly): refused, the export runs with the dialog behind its progress
//   box, and afterwards the dialog and the rest of the program take clicks.
// Every step leaves a picture of the screen in the build tree.
#include "RecorderSim.h"
#include "tests/support/ExportedAviFrames.h"
#include "tests/support/RealProgramLogin.h"
#include "tests/support/RealProgramPlayback.h"
#include "tests/support/ScreenFrameCodes.h"
#include "tests/support/TimerBounds.h"
#include "widgets/style/FocusMark.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

// The simulator's pictures: 352x288 at 30 per second, a clip as long as the
// longest recording, so a frame code counts the pictures from the
// recording's start without wrapping.
constexpr int kPictureWidth = 352;
constexpr int kPictureHeight = 288;
constexpr int kFramesPerSecond = 30;
constexpr int kClipSeconds = 60;

// What the simulator's cameras send.
struct Served {
    int fps = kFramesPerSecond;
    int bFrames = 0;
};

// H.264 with two B-frames in a row at 25 pictures a second: the recording's
// last frame closes a group of pictures.
constexpr Served kTwoBFramesAt25{25, 2};

recsim::Recording recordingOn(int channel, const QDate& day, const QTime& start, int seconds)
{
    recsim::Recording r;
    r.channel = channel;
    r.start = QDateTime(day, start, Qt::UTC);
    r.end = r.start.addSecs(seconds - 1);
    return r;
}

// The targets of the requests to that endpoint holding that text, in order.
QList<QByteArray> targetsWith(const recsim::RecorderSim& sim, const QByteArray& path, const QByteArray& text)
{
    QList<QByteArray> out;
    for (const recsim::LoggedRequest& request : sim.requests(path)) {
        if (request.target.contains(text))
            out << request.target;
    }
    return out;
}

// The playback session's commands of that verb.
QList<QByteArray> playbackCommands(const recsim::RecorderSim& sim, const QByteArray& verb)
{
    return targetsWith(sim, "/cgi-bin/zplay.cgi", "cmd=" + verb + "&");
}

// The recording requests of that function: 0 a folder listing, 2 the
// recording days.
QList<QByteArray> recordingRequests(const recsim::RecorderSim& sim, const QByteArray& function)
{
    return targetsWith(sim, "/cgi-bin/rec_file.cgi", "?func=" + function + "&");
}

QByteArray queryValue(const QByteArray& target, const QByteArray& key)
{
    const int at = target.indexOf("&" + key + "=");
    return at < 0 ? QByteArray() : target.mid(at + key.size() + 2).split('&').first();
}

// The folders the recording search listed.
QList<QByteArray> listedFolders(const recsim::RecorderSim& sim)
{
    QList<QByteArray> folders;
    for (const QByteArray& target : recordingRequests(sim, "0"))
        folders << queryValue(target, "path");
    return folders;
}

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

class PlaybackRealTest : public QObject {
    Q_OBJECT

    // One run of the program: the simulator with two cameras, the program
    // on its own display, logged in and switched to the playback screen.
    struct Run {
        recsim::RecorderSim sim;
        TestAppTree tree;
        VirtualDisplay display;
        QProcess pomix;
        std::unique_ptr<LogFolderReader> log;
        std::unique_ptr<RealPlaybackScreen> screen;
        QTemporaryDir target;  // the exports' files
    };

    static bool toolsMissing()
    {
        return QStandardPaths::findExecutable("xdotool").isEmpty() || QStandardPaths::findExecutable("Xvfb").isEmpty()
            || QStandardPaths::findExecutable("ffprobe").isEmpty();
    }

    // Starts the simulator with the recordings, the program, logs in and
    // switches to playback with the bar's button.
    static void enterPlayback(Run& run, const QList<recsim::Recording>& recordings, const char* stepFolder,
                              const Served& served = {})
    {
        QVERIFY(run.sim.start(0));
        run.sim.setCredentials("admin", "1234");
        run.sim.setChannelCount(2);
        for (int ch = 0; ch < 2; ++ch) {
            recsim::StreamInfo stream;
            stream.resolution = 2;
            stream.fps = served.fps;
            run.sim.setStreams(ch, {stream});
        }
        recsim::MediaOptions media;
        media.clipSeconds = kClipSeconds;
        media.bFrames = served.bFrames;
        run.sim.setMediaOptions(media);
        for (const recsim::Recording& recording : recordings)
            run.sim.addRecording(recording);
        QVERIFY(run.sim.prepareMedia(120000));

        run.tree.copyBuiltPlugins();
        // The four-tile layout, so that the live view's tiles can be read back.
        QVERIFY(xmlcfg_set_str(run.tree.configFile().toLocal8Bit().constData(), "1", "monitor_setting",
                               "video_window_layout"));
        QVERIFY(run.display.start());
        run.log = std::make_unique<LogFolderReader>(run.tree.logDir());
        run.screen = std::make_unique<RealPlaybackScreen>(run.display, *run.log,
                                                          QStringLiteral(POMIX_STEP_SHOTS "/") + stepFolder);
        startAndTypeLogin(run.sim, run.tree, POMIX_PROGRAM, run.display, run.pomix, "1234");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(run.screen->logShows("doMonitorLogin----end\n"));
        run.screen->enterPlayback();
    }

    // Back to the live view with the bar's button: the two cameras show
    // again; then the program ends cleanly on a terminate request.
    static void leaveAndTerminate(Run& run, const char* shot)
    {
        run.screen->click(playbackscreen::kMonitorButton);
        const QRect area = loggedVideoArea(QString::fromLatin1(run.log->text()));
        QVERIFY(area.width() > 100);
        const QList<QRect> cells = gridCells(area, 2, 2);
        QVERIFY(QTest::qWaitFor(
            [&] {
                const std::vector<int> channels = tileChannels(run.display.grab(), cells);
                return channels[0] == 0 && channels[1] == 1;
            },
            30000));
        run.screen->shot(shot);
        run.pomix.terminate();
        QVERIFY(run.pomix.waitForFinished(20000));
        QCOMPARE(run.pomix.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.pomix.exitCode(), 0);
    }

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

    // The first camera, which the tree starts on (a step down and back up
    // makes the calendar ask for its days), its marked day and Search: the
    // tile plays the camera's recording of that day.
    static void playTheFirstCamerasMarkedDay(Run& run)
    {
        run.screen->click(playbackscreen::kCameraTreeBlank);
        run.display.xdotool({"key", "--delay", "300", "Down", "Up"});
        std::optional<QPoint> marked;
        QVERIFY(QTest::qWaitFor([&] { return (marked = markedCalendarDay(run.display.grab())).has_value(); }, 30000));
        run.screen->click(*marked);
        run.screen->click(playbackscreen::kSearchButton);
    }

    // The first camera's recording of another day of the month from 11:00,
    // that many seconds long, played from the search panel.
    static void playRecordingOfAnotherDay(Run& run, int recordedSeconds, const char* stepFolder, const Served& served)
    {
        enterPlayback(run, {recordingOn(0, otherDayThisMonth(), QTime(11, 0), recordedSeconds)}, stepFolder, served);
        if (QTest::currentTestFailed())
            return;
        playTheFirstCamerasMarkedDay(run);
    }

    // Waits until the tile shows the first camera's picture `frame` or a
    // later one; the screen is kept as <shot>.png either way.
    static bool waitForFrame(Run& run, int frame, const char* shot)
    {
        const bool reached = QTest::qWaitFor(
            [&] {
                const std::optional<recsim::FrameCode> code = run.screen->tileCode();
                return code && code->channel == 0 && code->frame >= frame;
            },
            30000);
        run.screen->shot(shot);
        return reached;
    }

    // A picture of the first camera on the tile as the screen showed it:
    // its frame, its width on the screen and when it was first seen (ms on
    // the test's clock).
    struct SeenPicture {
        int frame = 0;
        int width = 0;
        qint64 seenMs = 0;
    };

    static QString seenText(const QList<SeenPicture>& seen)
    {
        QStringList parts;
        for (const SeenPicture& p : seen)
            parts << QStringLiteral("%1 (%2 wide) at %3 ms").arg(p.frame).arg(p.width).arg(p.seenMs);
        return parts.join(QStringLiteral(", "));
    }

    // The pictures the tile shows, read off the screen as often as it can
    // be read with a short pause between (a loaded X server must still
    // draw): each once, in the order shown, until `enough` says so or
    // timeoutMs have passed.
    static QList<SeenPicture> watchTile(Run& run, const QElapsedTimer& clock,
                                        const std::function<bool(const QList<SeenPicture>&)>& enough, int timeoutMs)
    {
        QList<SeenPicture> seen;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs && !enough(seen)) {
            QSize size;
            const std::optional<recsim::FrameCode> code = run.screen->tileCode(&size);
            if (code && code->channel == 0 && (seen.isEmpty() || seen.last().frame != code->frame))
                seen << SeenPicture{code->frame, size.width(), clock.elapsed()};
            QTest::qWait(10);
        }
        return seen;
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
    void searchPlaySeekAndReverse();
    void exportRangeToAvi();
    void exportOfABFrameRecordingHoldsEveryPicture();
    void exportAfterPlayingTheCameraStartsAtTheRange();
    void exportDialogButtonsTakeAStraightClick();
    void escapeWhileTheExportSearchesAbandonsIt();
    void reverseFromForwardShowsEveryKeyFrame();
    void seekToAnotherSizeShowsNoOldPicture();
    void searchAndPlayByKeys();
};

void PlaybackRealTest::searchPlaySeekAndReverse()
{
    if (toolsMissing())
        QSKIP("xdotool, Xvfb and ffmpeg are installed by scripts/setup-deps");
    const QDate day = otherDayThisMonth();
    Run run;
    enterPlayback(run, {recordingOn(1, day, QTime(10, 0), kClipSeconds)}, "search-play");
    if (QTest::currentTestFailed())
        return;
    RealPlaybackScreen& screen = *run.screen;
    screen.shot("01-playback");

    // The second camera of the tree: a click into the tree, then one step
    // down from the first camera, which the tree starts on.
    run.sim.clearRequestLog();
    screen.click(playbackscreen::kCameraTreeBlank);
    run.display.xdotool({"key", "Down"});
    // The calendar asks for the camera's recording days and marks the day.
    QTRY_VERIFY_WITH_TIMEOUT(!recordingRequests(run.sim, "2").isEmpty(), 30000);
    QCOMPARE(queryValue(recordingRequests(run.sim, "2").last(), "channel"), QByteArray("2"));
    std::optional<QPoint> marked;
    QVERIFY(QTest::qWaitFor([&] { return (marked = markedCalendarDay(run.display.grab())).has_value(); }, 30000));
    screen.shot("02-camera-and-marked-day");
    screen.click(*marked);
    screen.click(playbackscreen::kSearchButton);

    // The search lists the camera's folders of that day and opens the day.
    QVERIFY(screen.logShows("doSearch-uChannelIndex=1,count=["));
    const QByteArray dayFolder = "/record_nvr/channel2/" + day.toString("yyyy-MM-dd").toLatin1();
    QVERIFY2(listedFolders(run.sim).contains(dayFolder), listedFolders(run.sim).join(' ').constData());
    QTRY_COMPARE_WITH_TIMEOUT(playbackCommands(run.sim, "open").size(), 1, 30000);
    const QByteArray open = playbackCommands(run.sim, "open").first();
    QCOMPARE(queryValue(open, "start_time"), day.toString("yyyyMMdd").toLatin1() + "000000");
    QCOMPARE(queryValue(open, "end_time"), day.addDays(1).toString("yyyyMMdd").toLatin1() + "000000");
    // The range found: the recording's minute, 10:00:00 to 10:00:59.
    const QRegularExpression range("real start: (\\d+), real end: (\\d+)");
    const QRegularExpressionMatch found = range.match(QString::fromLatin1(run.log->text()));
    QVERIFY(found.hasMatch());
    QCOMPARE(found.captured(2).toLongLong() - found.captured(1).toLongLong(), qint64(kClipSeconds - 1));

    // Play: the tile shows the second camera's pictures, advancing.
    std::optional<recsim::FrameCode> first;
    QVERIFY(QTest::qWaitFor([&] { return (first = screen.tileCode()).has_value(); }, 30000));
    screen.shot("03-playing");
    QCOMPARE(first->channel, 1);
    QVERIFY(QTest::qWaitFor([&] { return screen.tileFrame() > first->frame; }, 10000));
    QVERIFY(playbackCommands(run.sim, "seek").isEmpty());

    // Seek: a click at three quarters of the time slider.
    int before = -1;
    QVERIFY(QTest::qWaitFor([&] { return (before = screen.tileFrame()) >= 0; }, 10000));
    screen.click(playbackscreen::timeSliderPoint(0.75));
    QTRY_COMPARE_WITH_TIMEOUT(playbackCommands(run.sim, "seek").size(), 1, 30000);
    const QDateTime seekTime = QDateTime::fromString(
        QString::fromLatin1(queryValue(playbackCommands(run.sim, "seek").first(), "seek_time")), "yyyyMMddHHmmss");
    QCOMPARE(seekTime.date(), day);
    const int seekSecond = int(QTime(10, 0).secsTo(seekTime.time()));
    QVERIFY2(seekSecond >= 40 && seekSecond <= 50, qPrintable(seekTime.toString()));
    // The recorder starts again at the key frame at or before the seek time.
    const int seekFrame = (seekSecond - 1) * kFramesPerSecond;
    QVERIFY(seekFrame > before);
    QVERIFY(QTest::qWaitFor([&] { return screen.tileFrame() >= seekFrame; }, 10000));
    screen.shot("04-sought");

    // Reverse: the recorder is told to play backwards, and the pictures go
    // back, one key frame after the other.
    screen.click(playbackscreen::kReverseButton);
    QTRY_COMPARE_WITH_TIMEOUT(playbackCommands(run.sim, "rew").size(), 1, 30000);
    const auto frameBelow = [&](int limit) {
        const int frame = screen.tileFrame();
        return frame >= 0 && frame < limit;
    };
    int turned = -1;
    QVERIFY(QTest::qWaitFor([&] { return (turned = screen.tileFrame()) >= 0; }, 10000));
    QVERIFY(QTest::qWaitFor([&] { return frameBelow(turned - kFramesPerSecond); }, 10000));
    const int later = screen.tileFrame();
    QVERIFY(later >= 0);
    QVERIFY(QTest::qWaitFor([&] { return frameBelow(later); }, 10000));
    screen.shot("05-reverse");

    leaveAndTerminate(run, "06-live");
    // Leaving the screen closed the session.
    QCOMPARE(playbackCommands(run.sim, "close").size(), 1);
}

void PlaybackRealTest::exportRangeToAvi()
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
void PlaybackRealTest::exportOfABFrameRecordingHoldsEveryPicture()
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
void PlaybackRealTest::exportAfterPlayingTheCameraStartsAtTheRange()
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
void PlaybackRealTest::exportDialogButtonsTakeAStraightClick()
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

void PlaybackRealTest::escapeWhileTheExportSearchesAbandonsIt()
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

// Forward play of a recording whose H.264 has B-frames, then Reverse: the
// tile goes back one key frame a second from the place of the press, each
// key frame shown in turn down to the recording's first picture, none
// missed or drawn over at once.
void PlaybackRealTest::reverseFromForwardShowsEveryKeyFrame()
{
    if (toolsMissing())
        QSKIP("xdotool, Xvfb and ffmpeg are installed by scripts/setup-deps");
    const int recordedSeconds = 8;
    const Served served = kTwoBFramesAt25;
    const int keyFrameGap = served.fps;  // a key frame a second
    Run run;
    playRecordingOfAnotherDay(run, recordedSeconds, "reverse-bframes", served);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(waitForFrame(run, 4 * served.fps, "01-forward"));

    const int placeOfPress = run.screen->tileFrame();
    QVERIFY(placeOfPress >= 4 * served.fps);
    QElapsedTimer clock;
    clock.start();
    run.screen->click(playbackscreen::kReverseButton);
    const qint64 pressedMs = clock.elapsed();
    const QList<SeenPicture> seen = watchTile(
        run, clock, [](const QList<SeenPicture>& s) { return !s.isEmpty() && s.last().frame == 0; }, 30000);
    run.screen->shot("02-reverse-ended");
    const QString shown = seenText(seen);
    QVERIFY2(!seen.isEmpty() && seen.last().frame == 0, qPrintable(shown));

    // The reverse pictures: the run of key frames one interval apart that
    // ends the pictures shown (forward pictures on their way at the press
    // may come before it).
    qsizetype first = seen.size() - 1;
    while (first > 0 && seen[first - 1].frame == seen[first].frame + keyFrameGap)
        --first;
    // It starts at the key frame of the place of the press.
    QVERIFY2(seen[first].frame % keyFrameGap == 0, qPrintable(shown));
    QVERIFY2(seen[first].frame > placeOfPress - keyFrameGap && seen[first].frame <= placeOfPress + keyFrameGap,
             qPrintable(QStringLiteral("pressed at %1: %2").arg(placeOfPress).arg(shown)));
    // A late start shows here only past the bound of a loaded machine; the
    // stream test holds it to one key-frame interval.
    QVERIFY2(seen[first].seenMs - pressedMs <= 5000, qPrintable(shown));
    for (qsizetype i = 0; i < first; ++i)
        QVERIFY2(seen[i].frame > placeOfPress - keyFrameGap, qPrintable(shown));
    leaveAndTerminate(run, "03-live");
}

// Playback of a recording whose H.264 has B-frames, paused; a click on the
// time slider to a place where the recorder's pictures have twice the size,
// then Play. The decoder held pictures of the old place at the pause: after
// the paused picture the tile shows only the new place's, from the key frame
// the recorder starts at, each at the new size.
void PlaybackRealTest::seekToAnotherSizeShowsNoOldPicture()
{
    if (toolsMissing())
        QSKIP("xdotool, Xvfb and ffmpeg are installed by scripts/setup-deps");
    const int recordedSeconds = 20;
    const Served served = kTwoBFramesAt25;
    const int keyFrameGap = served.fps;
    Run run;
    playRecordingOfAnotherDay(run, recordedSeconds, "seek-other-size", served);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(waitForFrame(run, 2 * served.fps, "01-playing"));

    // Pause: the tile keeps one picture.
    run.screen->click(playbackscreen::kPlayButton);
    QTRY_VERIFY_WITH_TIMEOUT(!playbackCommands(run.sim, "pause").isEmpty(), 30000);
    QElapsedTimer clock;
    clock.start();
    QSize pausedSize;
    int paused = -1;
    QVERIFY(QTest::qWaitFor(
        [&] {
            QSize size;
            const std::optional<recsim::FrameCode> code = run.screen->tileCode(&size);
            const int frame = code ? code->frame : -1;
            if (frame != paused) {
                paused = frame;
                pausedSize = size;
                clock.restart();
            }
            return paused >= 0 && clock.elapsed() >= 1500;
        },
        30000));
    run.screen->shot("02-paused");

    recsim::StreamFault larger;
    larger.sizeChangeAfterFrames = 0;
    run.sim.setStreamFault(0, larger);
    run.sim.clearRequestLog();
    clock.restart();
    run.screen->click(playbackscreen::timeSliderPoint(0.75));
    QTRY_COMPARE_WITH_TIMEOUT(playbackCommands(run.sim, "seek").size(), 1, 30000);
    const QDateTime seekTime = QDateTime::fromString(
        QString::fromLatin1(queryValue(playbackCommands(run.sim, "seek").first(), "seek_time")), "yyyyMMddHHmmss");
    // The recorder starts at the key frame at or before the seek time.
    const int seekKeyFrame = int(QTime(11, 0).secsTo(seekTime.time())) * keyFrameGap;
    QVERIFY2(seekKeyFrame > paused + keyFrameGap, qPrintable(seekTime.toString()));
    run.screen->click(playbackscreen::kPlayButton);
    const QList<SeenPicture> seen = watchTile(
        run, clock,
        [&](const QList<SeenPicture>& s) { return !s.isEmpty() && s.last().frame >= seekKeyFrame + keyFrameGap; },
        60000);
    run.screen->shot("03-sought");
    const QString shown =
        QStringLiteral("paused at %1 (%2 wide), then %3").arg(paused).arg(pausedSize.width()).arg(seenText(seen));
    QVERIFY2(!seen.isEmpty() && seen.last().frame >= seekKeyFrame + keyFrameGap, qPrintable(shown));
    qsizetype first = 0;
    while (first < seen.size() && seen[first].frame == paused)
        ++first;
    // The first picture seen is of the seek's first group of pictures (a
    // loaded screen may show its key frame too briefly for a look); none
    // after the paused one is of the old place.
    QVERIFY2(first < seen.size() && seen[first].frame >= seekKeyFrame && seen[first].frame < seekKeyFrame + keyFrameGap,
             qPrintable(shown));
    for (qsizetype i = first; i < seen.size(); ++i) {
        QVERIFY2(seen[i].width == 2 * pausedSize.width(), qPrintable(shown));
        QVERIFY2(i == first || seen[i].frame > seen[i - 1].frame, qPrintable(shown));
    }
    leaveAndTerminate(run, "04-live");
}

// The search panel by keys: Shift+Tab from the tile to the camera tree, Down
// to the second camera (the calendar marks its recording's day), Tab to the
// calendar, the arrows to the marked day, Tab on to Search (its focus mark
// shows) and Return: the tile plays the camera's recording of that day.
void PlaybackRealTest::searchAndPlayByKeys()
{
    if (toolsMissing())
        QSKIP("xdotool, Xvfb and ffmpeg are installed by scripts/setup-deps");
    const QDate day = otherDayThisMonth();
    Run run;
    enterPlayback(run, {recordingOn(1, day, QTime(10, 0), kClipSeconds)}, "search-by-keys");
    if (QTest::currentTestFailed())
        return;
    RealPlaybackScreen& screen = *run.screen;
    run.display.xdotool({"key", "--delay", "300", "shift+Tab", "Down"});
    QTRY_VERIFY_WITH_TIMEOUT(!recordingRequests(run.sim, "2").isEmpty(), 30000);
    QVERIFY(QTest::qWaitFor([&] { return markedCalendarDay(run.display.grab()).has_value(); }, 30000));
    // The second camera is the tree's last row: Tab leaves for the calendar,
    // which shows today.
    run.display.xdotool({"key", "Tab"});
    const qint64 days = QDate::currentDate().daysTo(day);
    for (qint64 step = 0; step < qAbs(days); ++step)
        run.display.xdotool({"key", days < 0 ? "Left" : "Right"});
    const QRect search(playbackscreen::kSearchButton - QPoint(20, 20), QSize(40, 40));
    const auto searchFocused = [&] {
        const QImage shown = run.display.grab();
        int marked = 0;
        for (int y = search.top(); y <= search.bottom(); ++y)
            for (int x = search.left(); x <= search.right(); ++x)
                marked += shown.pixelColor(x, y) == FocusMark::colour() ? 1 : 0;
        return marked >= 20;
    };
    // From, To (a date or time field takes a Tab for each of its sections)
    // and Search.
    for (int presses = 0; presses < 16 && !searchFocused(); ++presses)
        run.display.xdotool({"key", "Tab"});
    screen.shot("01-search-focused");
    QVERIFY(searchFocused());
    run.display.xdotool({"key", "Return"});

    QVERIFY(screen.logShows("doSearch-uChannelIndex=1,count=["));
    QTRY_COMPARE_WITH_TIMEOUT(playbackCommands(run.sim, "open").size(), 1, 30000);
    QCOMPARE(queryValue(playbackCommands(run.sim, "open").first(), "start_time"),
             day.toString("yyyyMMdd").toLatin1() + "000000");
    std::optional<recsim::FrameCode> first;
    QVERIFY(QTest::qWaitFor([&] { return (first = screen.tileCode()).has_value(); }, 30000));
    screen.shot("02-playing");
    QCOMPARE(first->channel, 1);
    QVERIFY(QTest::qWaitFor([&] { return screen.tileFrame() > first->frame; }, 10000));
}

QTEST_MAIN(PlaybackRealTest)
#include "test_playback_real.moc"
