// The real program under Xvfb, driven with xdotool as a person drives it,
// against the recorder simulator:
// - a recording found through the playback screen's search panel (camera
//   tree, the calendar's marked day, Search), played, sought with a click on
//   the time slider and played backwards, each read from the pictures on
//   the screen and from the requests the simulator received; also found and
//   played by keys alone;
// - on a recording with B-frames: reverse from forward play, each key frame
//   in turn, and a seek to pictures of twice the size, none of the old
//   place shown after the paused picture.
// Every step leaves a picture of the screen in the build tree.
#include "tests/support/RealPlaybackRun.h"
#include "widgets/style/FocusMark.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <optional>

using namespace playbackrun;

class PlaybackSearchRealTest : public QObject {
    Q_OBJECT

    // The first camera's recording of another day of the month from 11:00,
    // that many seconds long, played from the search panel.
    static void playRecordingOfAnotherDay(Run& run, int recordedSeconds, const char* stepFolder, const Served& served)
    {
        enterPlayback(run, {recordingOn(0, otherDayThisMonth(), QTime(11, 0), recordedSeconds)}, stepFolder, served);
        if (QTest::currentTestFailed())
            return;
        playTheFirstCamerasMarkedDay(run);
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

private slots:
    void searchPlaySeekAndReverse();
    void searchAndPlayByKeys();
    void reverseFromForwardShowsEveryKeyFrame();
    void seekToAnotherSizeShowsNoOldPicture();
};

void PlaybackSearchRealTest::searchPlaySeekAndReverse()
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

// Forward play of a recording whose H.264 has B-frames, then Reverse: the
// tile goes back one key frame a second from the place of the press, each
// key frame shown in turn down to the recording's first picture, none
// missed or drawn over at once.
void PlaybackSearchRealTest::reverseFromForwardShowsEveryKeyFrame()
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
void PlaybackSearchRealTest::seekToAnotherSizeShowsNoOldPicture()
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
void PlaybackSearchRealTest::searchAndPlayByKeys()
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

QTEST_MAIN(PlaybackSearchRealTest)
#include "test_playback_search_real.moc"
