#pragma once
// The real program logged in to a 16-channel simulator on the 16-tile
// layout (or on the one tile a fresh settings file opens with), every tile
// showing its channel's pictures: the starting point of the fault runs and
// of the soak. start() is a test step (QVERIFY), so it is called from a test
// function directly.

#include "RecorderSim.h"
#include "SimCore.h"
#include "tests/support/LiveTileWatch.h"
#include "tests/support/RealProgramLogin.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <functional>
#include <memory>
#include <numeric>
#include <vector>

class SixteenTileSession {
public:
    static constexpr int kChannels = 16;
    static constexpr int kSixteenTileLayout = 7;
    static constexpr int kOneTileLayout = 0;

    // The layout the program opens on.
    enum class Opening { SixteenTiles, OneTile };

    recsim::RecorderSim sim;
    TestAppTree tree;
    VirtualDisplay display;
    QProcess program;
    std::unique_ptr<LiveTileWatch> tiles;

    ~SixteenTileSession()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10000);
        }
    }

    static bool toolsInstalled()
    {
        return !QStandardPaths::findExecutable("xdotool").isEmpty()
            && !QStandardPaths::findExecutable("Xvfb").isEmpty();
    }

    // The channel each tile shows on the 16-tile layout: its own index.
    static std::vector<int> ownChannels()
    {
        std::vector<int> channels(kChannels);
        std::iota(channels.begin(), channels.end(), 0);
        return channels;
    }

    // The channel each tile of the opening layout shows.
    std::vector<int> shownChannels() const
    {
        std::vector<int> channels = ownChannels();
        channels.resize(m_opening == Opening::OneTile ? 1 : kChannels);
        return channels;
    }

    // The program's log, kept at path for a person to review.
    void keepLog(const QString& path) const
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(log().text());
    }

    LogFolderReader log() const { return LogFolderReader(tree.logDir()); }
    qint64 simNowMs() { return sim.core().elapsedMs(); }
    bool running() const { return program.state() == QProcess::Running; }

    // Starts the simulator and the program, logs in by keys and waits until
    // every tile's pictures move; the first look is kept at pngPath.
    // prepare, when given, sets the simulator's channels up further before
    // the program starts.
    void start(const char* builtProgram, const QString& pngPath,
               const std::function<void(recsim::RecorderSim&)>& prepare = {}, Opening opening = Opening::SixteenTiles)
    {
        m_opening = opening;
        const bool oneTile = opening == Opening::OneTile;
        QVERIFY(sim.start(0));
        sim.setCredentials("admin", "1234");
        sim.setChannelCount(kChannels);
        if (prepare)
            prepare(sim);
        QVERIFY(tree.copyBuiltPlugins() > 0);
        const QByteArray settings = tree.configFile().toLocal8Bit();
        QVERIFY(xmlcfg_set_str(settings.constData(),
                               QByteArray::number(oneTile ? kOneTileLayout : kSixteenTileLayout).constData(),
                               "monitor_setting", "video_window_layout"));
        QVERIFY(display.start());
        startAndTypeLogin(sim, tree, QString::fromLocal8Bit(builtProgram), display, program, "1234");
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(log().text().contains("doMonitorLogin----end\n"), 60000);
        const QRect area = loggedVideoArea(QString::fromLatin1(log().text()));
        QVERIFY(area.width() > 400 && area.height() > 400);
        const int across = oneTile ? 1 : 4;
        tiles = std::make_unique<LiveTileWatch>(display, gridCells(area, across, across));
        QVERIFY2(tiles->waitAllAdvancing(shownChannels(), 60000, pngPath) >= 0, "the tiles show no moving pictures");
    }

    // Ends the program as the system does and checks it ended cleanly.
    void terminate()
    {
        QVERIFY2(running(), "the program is no longer running");
        program.terminate();
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

private:
    Opening m_opening = Opening::SixteenTiles;
};
