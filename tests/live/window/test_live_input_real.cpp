// The real program under Xvfb: after a login typed on the keyboard, the four
// tiles show their channels' pictures on the screen, and a real pointer drag
// (xdotool) of tile 0's title bar onto tile 1 exchanges their channels on the
// screen and in the settings file.
#include "RecorderSim.h"
#include "tests/support/RealProgramLogin.h"
#include "tests/support/ScreenFrameCodes.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

class LiveInputRealTest : public QObject {
    Q_OBJECT

    static QByteArray setting(const QByteArray& file, const char* section, const char* key)
    {
        char value[256] = {};
        xmlcfg_get_data(file.constData(), value, int(sizeof value), "monitor_setting", section, key);
        return QByteArray(value);
    }

private slots:
    void titleBarDragExchangesTwoTiles()
    {
        if (QStandardPaths::findExecutable("xdotool").isEmpty() || QStandardPaths::findExecutable("Xvfb").isEmpty())
            QSKIP("xdotool and Xvfb are installed by scripts/setup-deps");
        recsim::RecorderSim sim;
        QVERIFY(sim.start(0));
        sim.setCredentials("admin", "1234");
        sim.setChannelCount(4);

        TestAppTree tree;
        tree.copyBuiltPlugins();
        const QByteArray settings = tree.configFile().toLocal8Bit();
        // The four-tile layout.
        QVERIFY(xmlcfg_set_str(settings.constData(), "1", "monitor_setting", "video_window_layout"));
        VirtualDisplay display;
        QVERIFY(display.start());
        QProcess pomix;
        startAndTypeLogin(sim, tree, POMIX_PROGRAM, display, pomix, "1234");
        if (QTest::currentTestFailed())
            return;
        const LogFolderReader log(tree.logDir());
        QTRY_VERIFY_WITH_TIMEOUT(log.text().contains("doMonitorLogin----end\n"), 30000);

        // The video area, 2 x 2 tiles; a title bar is a tile's top 29 rows.
        const QRegularExpressionMatch area =
            QRegularExpression("whole video screen size: (\\d+) (\\d+) (\\d+) (\\d+)").match(log.text());
        QVERIFY(area.hasMatch());
        const int x = area.captured(1).toInt();
        const int y = area.captured(2).toInt();
        const int width = area.captured(3).toInt();
        QVERIFY(width > 100);
        const QList<QRect> cells = gridCells(QRect(x, y, width, area.captured(4).toInt()), 2, 2);
        QVERIFY(QDir().mkpath(POMIX_STEP_SHOTS));
        const auto showsChannels = [&](const std::vector<int>& channels) {
            return display.waitUntilShows(
                [&](const QImage& screen) { return tileChannels(screen, cells) == channels; });
        };
        QVERIFY(showsChannels({0, 1, 2, 3}));
        display.grab(POMIX_STEP_SHOTS "/four-tiles.png");
        const QString titleY = QString::number(y + 12);
        display.xdotool({"mousemove", "--sync", QString::number(x + width / 4), titleY});
        const int windows = display.mappedWindowCount(pomix.processId());
        display.xdotool({"mousedown", "1"});
        // The drag runs from the press; it is under way once the window of
        // its picture is mapped, which follows the pointer to the drop.
        display.xdotool({"mousemove", "--sync", QString::number(x + width / 4 + width / 20), titleY});
        QVERIFY(display.waitForMoreMappedWindows(pomix.processId(), windows));
        for (int step = 2; step <= 10; ++step)
            display.xdotool({"mousemove", "--sync", QString::number(x + width / 4 + step * width / 20), titleY});
        display.xdotool({"mouseup", "1"});

        QTRY_COMPARE_WITH_TIMEOUT(setting(settings, "layout_4", "channelid"), QByteArray("1,0,2,3"), 10000);
        QVERIFY(log.text().contains("drop in from channel 0\n"));
        QVERIFY(showsChannels({1, 0, 2, 3}));
        display.grab(POMIX_STEP_SHOTS "/exchanged.png");
        QCOMPARE(setting(settings, "layout_4", "selected_channel"), QByteArray("1"));

        pomix.terminate();
        QVERIFY(pomix.waitForFinished(20000));
        QCOMPARE(pomix.exitCode(), 0);
    }
};

QTEST_MAIN(LiveInputRealTest)
#include "test_live_input_real.moc"
