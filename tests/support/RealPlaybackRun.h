#pragma once
// A run of the real program on the playback screen, for the scripted runs
// under Xvfb: the recorder simulator with two cameras and the recordings a
// test gives it, the program logged in on its own display and switched to
// playback, and the requests the simulator received. Test steps (QVERIFY),
// so called from a test function directly.

#include "RecorderSim.h"
#include "tests/support/RealProgramLogin.h"
#include "tests/support/RealProgramPlayback.h"
#include "tests/support/ScreenFrameCodes.h"
#include "tests/support/TestAppTree.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace playbackrun {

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

inline recsim::Recording recordingOn(int channel, const QDate& day, const QTime& start, int seconds)
{
    recsim::Recording r;
    r.channel = channel;
    r.start = QDateTime(day, start, Qt::UTC);
    r.end = r.start.addSecs(seconds - 1);
    return r;
}

// The targets of the requests to that endpoint holding that text, in order.
inline QList<QByteArray> targetsWith(const recsim::RecorderSim& sim, const QByteArray& path, const QByteArray& text)
{
    QList<QByteArray> out;
    for (const recsim::LoggedRequest& request : sim.requests(path)) {
        if (request.target.contains(text))
            out << request.target;
    }
    return out;
}

// The playback session's commands of that verb.
inline QList<QByteArray> playbackCommands(const recsim::RecorderSim& sim, const QByteArray& verb)
{
    return targetsWith(sim, "/cgi-bin/zplay.cgi", "cmd=" + verb + "&");
}

// The recording requests of that function: 0 a folder listing, 2 the
// recording days.
inline QList<QByteArray> recordingRequests(const recsim::RecorderSim& sim, const QByteArray& function)
{
    return targetsWith(sim, "/cgi-bin/rec_file.cgi", "?func=" + function + "&");
}

inline QByteArray queryValue(const QByteArray& target, const QByteArray& key)
{
    const int at = target.indexOf("&" + key + "=");
    return at < 0 ? QByteArray() : target.mid(at + key.size() + 2).split('&').first();
}

// The folders the recording search listed.
inline QList<QByteArray> listedFolders(const recsim::RecorderSim& sim)
{
    QList<QByteArray> folders;
    for (const QByteArray& target : recordingRequests(sim, "0"))
        folders << queryValue(target, "path");
    return folders;
}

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

inline bool toolsMissing()
{
    return QStandardPaths::findExecutable("xdotool").isEmpty() || QStandardPaths::findExecutable("Xvfb").isEmpty()
        || QStandardPaths::findExecutable("ffprobe").isEmpty();
}

// Starts the simulator with the recordings, the program, logs in and
// switches to playback with the bar's button.
inline void enterPlayback(Run& run, const QList<recsim::Recording>& recordings, const char* stepFolder,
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
    QVERIFY(
        xmlcfg_set_str(run.tree.configFile().toLocal8Bit().constData(), "1", "monitor_setting", "video_window_layout"));
    QVERIFY(run.display.start());
    run.log = std::make_unique<LogFolderReader>(run.tree.logDir());
    run.screen =
        std::make_unique<RealPlaybackScreen>(run.display, *run.log, QStringLiteral(POMIX_STEP_SHOTS "/") + stepFolder);
    startAndTypeLogin(run.sim, run.tree, POMIX_PROGRAM, run.display, run.pomix, "1234");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(run.screen->logShows("doMonitorLogin----end\n"));
    run.screen->enterPlayback();
}

// Back to the live view with the bar's button: the two cameras show
// again; then the program ends cleanly on a terminate request.
inline void leaveAndTerminate(Run& run, const char* shot)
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

// The first camera, which the tree starts on (a step down and back up
// makes the calendar ask for its days), its marked day and Search: the
// tile plays the camera's recording of that day.
inline void playTheFirstCamerasMarkedDay(Run& run)
{
    run.screen->click(playbackscreen::kCameraTreeBlank);
    run.display.xdotool({"key", "--delay", "300", "Down", "Up"});
    std::optional<QPoint> marked;
    QVERIFY(QTest::qWaitFor([&] { return (marked = markedCalendarDay(run.display.grab())).has_value(); }, 30000));
    run.screen->click(*marked);
    run.screen->click(playbackscreen::kSearchButton);
}

// Waits until the tile shows the first camera's picture `frame` or a
// later one; the screen is kept as <shot>.png either way.
inline bool waitForFrame(Run& run, int frame, const char* shot)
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

}  // namespace playbackrun
