// The real program under Xvfb, driven by xdotool, where a session ends or
// the screen changes away from the happy path: Return pressed twice on
// Login while the recorder is slow to answer; the recorder ending the
// session while the playback screen is shown or plays, and while a bar
// dialog is open; M in full-screen playback. After each the program still
// runs, a new login by keys shows moving pictures on every tile (and, after
// a session the recorder ended, pictures that go on moving), the bar
// answers, and the program exits cleanly; it also exits cleanly with a bar
// dialog open.
#include "tests/support/RealProgramPlayback.h"
#include "tests/support/RealProgramSteps.h"
#include "tests/support/SixteenTileSession.h"

#include <QDir>
#include <QScopeGuard>

namespace {

const QByteArray kLoginEnd = "doMonitorLogin----end\n";
const QByteArray kPageShown = "void FramePwdInputKb::showEvent";
// The live window's log line for a bar button released.
const QByteArray kFourTilesPressed = "MainWin--button 6 is released";
const QByteArray kPlaybackDrawn = "PlaybackWin::drawVideoWin:";
// The bar's Full Screen button on the playback screen at 1920 x 1080
// (295, 9, 41x38 in the design, the left group moved 16 to the right and
// the playback look's 44 more).
const QPoint kPlaybackFullScreenButton(295 + 16 + 44 + 20, 9 + 19);

// The pause between two looks at the tiles after a new login.
constexpr int kLaterLookMs = 1500;

// What the program shows when the recorder ends the session.
enum class Screen { PlaybackShown, PlaybackPlaying, DialogOpen };

QString shot(const QByteArray& name)
{
    return QStringLiteral(POMIX_STEP_SHOTS "/%1.png").arg(QString::fromLatin1(name));
}

}  // namespace

class SessionEndingsRealTest : public QObject {
    Q_OBJECT

    // The recorder no longer takes the session's password and says so on
    // its notify connection: the session ends and the login page shows
    // again; the recorder then takes the password once more.
    void endSessionByTheRecorder(SixteenTileSession& s)
    {
        const LogFolderReader log = s.log();
        const int pages = log.count(kPageShown);
        QVERIFY(s.sim.waitForNotifyConnections(1, 30000));
        s.sim.setCredentials("admin", "changed");
        s.sim.pushNotify("1\n");
        waitForLogLine(log, kPageShown, pages + 1);
        s.sim.setCredentials("admin", "1234");
    }

    // Logs in again by keys from the page as it shows after a logout (the
    // focus on the address, the remembered fields filled): Tab to Login and
    // Return. Every tile then shows moving pictures, and goes on doing so:
    // a tile may stand still after its first pictures, so the tiles are
    // looked at twice more, each look needing pictures that move on.
    void loginAgainByKeys(SixteenTileSession& s, const QByteArray& pictureName)
    {
        const LogFolderReader log = s.log();
        const int logins = log.count(kLoginEnd);
        pressKeys(s.display, {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return"});
        waitForLogLine(log, kLoginEnd, logins + 1, 60000);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(s.tiles->waitAllAdvancing(s.shownChannels(), 60000, shot(pictureName)) >= 0,
                 "the tiles show no moving pictures after the new login");
        for (int look = 1; look <= 2; ++look) {
            QThread::msleep(kLaterLookMs);
            QVERIFY2(s.tiles->waitAllAdvancing(s.shownChannels(), LiveRecovery::kPicturesBackMs,
                                               shot(pictureName + "-later"))
                         >= 0,
                     qPrintable(QStringLiteral("a tile stands still %1 s after the new login's first pictures")
                                    .arg(look * kLaterLookMs / 1000.0)));
        }
    }

    // Playback of the first camera's recording: the camera tree's first
    // camera (a step down and back up makes the calendar ask for its days),
    // its marked day and Search; the tile's pictures move.
    void playTheFirstCamera(SixteenTileSession& s, const RealPlaybackScreen& screen)
    {
        screen.click(playbackscreen::kCameraTreeBlank);
        s.display.xdotool({"key", "--delay", "300", "Down", "Up"});
        std::optional<QPoint> marked;
        QVERIFY(QTest::qWaitFor([&] { return (marked = markedCalendarDay(s.display.grab())).has_value(); }, 30000));
        screen.click(*marked);
        screen.click(playbackscreen::kSearchButton);
        std::optional<recsim::FrameCode> first;
        QVERIFY(QTest::qWaitFor([&] { return (first = screen.tileCode()).has_value(); }, 30000));
        QVERIFY(QTest::qWaitFor([&] { return screen.tileFrame() > first->frame; }, 10000));
    }

    // The bar answers: its 4-tile layout button is taken.
    void barAnswers(SixteenTileSession& s)
    {
        const LogFolderReader log = s.log();
        const int pressed = log.count(kFourTilesPressed);
        clickBarButton(s.display, LiveBarButton::FourChannels);
        waitForLogLine(log, kFourTilesPressed, pressed + 1, 15000);
    }

private slots:
    void init()
    {
        if (!realInputToolsInstalled())
            QSKIP("Xvfb and xdotool are needed");
        QDir().mkpath(QStringLiteral(POMIX_STEP_SHOTS));
    }

    // Return twice in quick succession on Login, the recorder answering
    // the status request after 800 ms: one session, whole, and the
    // program running.
    void returnTwiceOnLogin()
    {
        SixteenTileSession s;
        auto keepLog = qScopeGuard([&s] { s.keepLog(QStringLiteral(POMIX_STEP_SHOTS "/return-twice.log")); });
        QVERIFY(s.sim.start(0));
        s.sim.setCredentials("admin", "1234");
        s.sim.setChannelCount(SixteenTileSession::kChannels);
        recsim::Fault slow;
        slow.delayMs = 800;
        slow.times = 1;
        s.sim.addFault(recsim::Endpoint::ZStatus, slow);
        QVERIFY(s.tree.copyBuiltPlugins() > 0);
        QVERIFY(xmlcfg_set_str(s.tree.configFile().toLocal8Bit().constData(),
                               QByteArray::number(SixteenTileSession::kSixteenTileLayout).constData(),
                               "monitor_setting", "video_window_layout"));
        QVERIFY(s.display.start());
        startRealProgram(s.tree, s.sim.port(), QStringLiteral(POMIX_PROGRAM), s.display, s.program);
        if (QTest::currentTestFailed())
            return;
        const QString typed = typeLoginFields(s.display, s.program, "1234");
        QVERIFY2(typed.isEmpty(), qPrintable(typed));
        s.display.xdotool({"key", "--delay", "150", "Return", "Return"});

        const LogFolderReader log = s.log();
        waitForLogLine(log, kLoginEnd, 1, 60000);
        if (QTest::currentTestFailed())
            return;
        const QRect area = loggedVideoArea(QString::fromLatin1(log.text()));
        s.tiles = std::make_unique<LiveTileWatch>(s.display, gridCells(area, 4, 4));
        QVERIFY2(s.tiles->waitAllAdvancing(SixteenTileSession::ownChannels(), 60000, shot("return-twice")) >= 0,
                 "the 16 tiles show no moving pictures");
        QVERIFY(s.running());
        QCOMPARE(log.count("on_pushBtn_Ok_clicked--end\n"), 1);
        barAnswers(s);
        if (QTest::currentTestFailed())
            return;
        s.terminate();
    }

    // The recorder ends the session while the playback screen is shown,
    // while it plays a recording, and while the About dialog is open: the
    // login page answers keys, the next login's live view shows pictures
    // that go on moving, and the bar answers. The playing row opens on the
    // one tile a fresh settings file opens with, on a first camera with
    // sound and PTZ, as the demo recorder's is.
    void recorderEndsTheSession_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<SixteenTileSession::Opening>("opening");
        QTest::newRow("playback") << Screen::PlaybackShown << SixteenTileSession::Opening::SixteenTiles;
        QTest::newRow("dialog") << Screen::DialogOpen << SixteenTileSession::Opening::SixteenTiles;
        QTest::newRow("playing-one-tile") << Screen::PlaybackPlaying << SixteenTileSession::Opening::OneTile;
    }

    void recorderEndsTheSession()
    {
        QFETCH(Screen, screen);
        QFETCH(SixteenTileSession::Opening, opening);
        const QByteArray name = QTest::currentDataTag();
        SixteenTileSession s;
        auto keepLog =
            qScopeGuard([&s, name] { s.keepLog(QStringLiteral(POMIX_STEP_SHOTS "/%1.log").arg(name.constData())); });
        const auto recordFirstCamera = [](recsim::RecorderSim& sim) {
            sim.updateChannel(0, [](recsim::ChannelState& c) {
                c.audio = true;
                c.ptzCapability = 0x7F;
                c.ptzPresets = "003xx--05456E747279";
            });
            recsim::Recording recording;
            recording.channel = 0;
            recording.start = QDateTime(otherDayThisMonth(), QTime(11, 0), Qt::UTC);
            recording.end = recording.start.addSecs(59);
            sim.addRecording(recording);
            QVERIFY(sim.prepareMedia(120000));
        };
        s.start(POMIX_PROGRAM, shot(name + "-first-login"),
                screen == Screen::PlaybackPlaying ? recordFirstCamera : std::function<void(recsim::RecorderSim&)>(),
                opening);
        if (QTest::currentTestFailed())
            return;
        const LogFolderReader log = s.log();
        if (screen != Screen::DialogOpen) {
            const RealPlaybackScreen playback(s.display, log, QStringLiteral(POMIX_STEP_SHOTS));
            playback.enterPlayback();
            if (screen == Screen::PlaybackPlaying && !QTest::currentTestFailed())
                playTheFirstCamera(s, playback);
        } else {
            clickBarButton(s.display, LiveBarButton::About);
            waitForLogLine(log, "HPanel: QAboutDialog shown\n");
        }
        if (QTest::currentTestFailed())
            return;
        endSessionByTheRecorder(s);
        if (QTest::currentTestFailed())
            return;
        loginAgainByKeys(s, name + "-second-login");
        if (QTest::currentTestFailed())
            return;
        barAnswers(s);
        if (QTest::currentTestFailed())
            return;
        s.terminate();
    }

    // The program asked to end while the About dialog is open (and holds
    // the pointer): it ends cleanly.
    void exitWithADialogOpen()
    {
        SixteenTileSession s;
        auto keepLog = qScopeGuard([&s] { s.keepLog(QStringLiteral(POMIX_STEP_SHOTS "/exit-dialog.log")); });
        s.start(POMIX_PROGRAM, shot("exit-dialog-login"));
        if (QTest::currentTestFailed())
            return;
        const LogFolderReader log = s.log();
        clickBarButton(s.display, LiveBarButton::About);
        waitForLogLine(log, "HPanel: QAboutDialog shown\n");
        if (QTest::currentTestFailed())
            return;
        s.terminate();
    }

    // M in full-screen playback: the live view comes back with its bar,
    // whose Playback button shows playback again.
    void mInFullScreenPlayback()
    {
        SixteenTileSession s;
        auto keepLog = qScopeGuard([&s] { s.keepLog(QStringLiteral(POMIX_STEP_SHOTS "/full-screen.log")); });
        s.start(POMIX_PROGRAM, shot("full-screen-login"));
        if (QTest::currentTestFailed())
            return;
        const LogFolderReader log = s.log();
        RealPlaybackScreen screen(s.display, log, QStringLiteral(POMIX_STEP_SHOTS));
        screen.enterPlayback();
        if (QTest::currentTestFailed())
            return;
        const int drawn = log.count(kPlaybackDrawn);
        clickAt(s.display, kPlaybackFullScreenButton);
        waitForLogLine(log, kPlaybackDrawn, drawn + 1);
        pressKeys(s.display, {"m"});
        waitForLogLine(log, "MainWin: live view shown\n");
        QVERIFY2(s.tiles->waitAllAdvancing(SixteenTileSession::ownChannels(), 60000, shot("full-screen-back")) >= 0,
                 "the 16 tiles show no moving pictures back from playback");
        screen.enterPlayback();
        if (QTest::currentTestFailed())
            return;
        screen.shot("full-screen-playback-again");
        s.terminate();
    }
};

QTEST_MAIN(SessionEndingsRealTest)
#include "test_session_endings_real.moc"
