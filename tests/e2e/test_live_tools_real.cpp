// The real program under Xvfb, driven by a real pointer and keys: the side
// panel's PTZ pad and preset list steer the selected PTZ camera (and do
// nothing on a camera without PTZ), and a disk error in the recorder's event
// log makes the bar's event button blink, pops up the warning box, and is
// listed in its level's colour in the event dialog, which Esc closes.
#include "RecorderSim.h"
#include "tests/support/RealProgramLogin.h"
#include "tests/support/RealProgramPointer.h"
#include "tests/support/ScreenFrameCodes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

#include <functional>

namespace {

// Channel 1 pans, tilts, zooms, focuses, has presets and goes home (but does
// not move to a clicked point, so a click on its picture sends nothing);
// channels 0, 2 and 3 have no PTZ. The four-tile layout shows channel i in
// tile i.
constexpr int kPtzChannel = 1;
constexpr int kPtzCapability = 0x3F;
constexpr int kPlainChannel = 2;
constexpr int kChannels = 4;
constexpr const char* kFourTileLayout = "1";
constexpr int kDiskFullEvent = 8193;

// The recorder's preset list: "Entrance", an invalid entry, "Yard" ("ccc",
// then per preset "--" or its length and its bytes in hexadecimal).
const QByteArray kPresets =
    QByteArray("003") + "08" + QByteArray("Entrance").toHex() + "--" + "04" + QByteArray("Yard").toHex();

// The PTZ commands the recorder received (its queries 15 and 16 left out).
QList<QByteArray> ptzCommandsReceived(const recsim::RecorderSim& sim)
{
    QList<QByteArray> commands;
    for (const recsim::LoggedRequest& request : sim.requests("/cgi-bin/ptz.cgi")) {
        const QByteArray query = request.target.mid(request.target.indexOf('?') + 1);
        if (!query.endsWith("command=15") && !query.endsWith("command=16"))
            commands << query;
    }
    return commands;
}

bool queried(const recsim::RecorderSim& sim, const QByteArray& query)
{
    for (const recsim::LoggedRequest& request : sim.requests("/cgi-bin/ptz.cgi"))
        if (request.target.endsWith(query))
            return true;
    return false;
}

// Pixels of a pure, strong red (an event of level 1) inside an area.
int redPixels(const QImage& screen, const QRect& area)
{
    int count = 0;
    const QRect inside = area.intersected(screen.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            count += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    return count;
}

// The dialog's grey background shows at a point between its text and table.
bool eventDialogShown(const QImage& screen)
{
    const QRect dialog = pointer::eventDialog();
    return screen.pixelColor(dialog.x() + 10, dialog.y() + 65) == QColor(214, 214, 214);
}

// The height the side panel was laid out for, from the program's log.
int loggedWindowHeight(const QString& log)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("whole vapnel size: 0 53 \\d+ (\\d+)")).match(log);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

}  // namespace

class LiveToolsRealTest : public QObject {
    Q_OBJECT

    static QString shot(const char* name) { return QStringLiteral(POMIX_STEP_SHOTS "/%1.png").arg(name); }

private slots:
    void ptzPadPresetsAndDiskErrorEvent()
    {
        if (QStandardPaths::findExecutable("xdotool").isEmpty() || QStandardPaths::findExecutable("Xvfb").isEmpty())
            QSKIP("xdotool and Xvfb are installed by scripts/setup-deps");
        recsim::RecorderSim sim;
        QVERIFY(sim.start(0));
        sim.setCredentials("admin", "1234");
        sim.setChannelCount(kChannels);
        sim.updateChannel(kPtzChannel, [](recsim::ChannelState& s) {
            s.ptzCapability = kPtzCapability;
            s.ptzPresets = kPresets;
        });

        TestAppTree tree;
        tree.copyBuiltPlugins();
        const QByteArray settings = tree.configFile().toLocal8Bit();
        QVERIFY(xmlcfg_set_str(settings.constData(), kFourTileLayout, "monitor_setting", "video_window_layout"));
        QVERIFY(xmlcfg_set_str(settings.constData(), "1", "monitor_setting", "popout_error_dislog"));
        VirtualDisplay display;
        QVERIFY(display.start());
        QProcess pomix;
        startAndTypeLogin(sim, tree, POMIX_PROGRAM, display, pomix, "1234");
        if (QTest::currentTestFailed())
            return;
        const LogFolderReader log(tree.logDir());
        QTRY_VERIFY_WITH_TIMEOUT(log.text().contains("doMonitorLogin----end\n"), 30000);
        QVERIFY(QDir().mkpath(POMIX_STEP_SHOTS));

        const QString logText = QString::fromLatin1(log.text());
        const QList<QRect> cells = gridCells(loggedVideoArea(logText), 2, 2);
        const int height = loggedWindowHeight(logText);
        QVERIFY(cells.first().width() > 100);
        QCOMPARE(height, 1080);
        QVERIFY(display.waitUntilShows([&](const QImage& screen) {
            return tileChannels(screen, cells) == std::vector<int>{0, 1, 2, 3};
        }));
        // The event poller asked for the last 30 seconds at login.
        QTRY_VERIFY_WITH_TIMEOUT(!sim.requests("/cgi-bin/nvrlog_xml.cgi").isEmpty(), 10000);
        const recsim::LoggedRequest firstPoll = sim.requests("/cgi-bin/nvrlog_xml.cgi").first();
        QCOMPARE(firstPoll.target, QByteArray("/cgi-bin/nvrlog_xml.cgi?sec=30"));
        QVERIFY(firstPoll.authorized);
        // The bar's event button is hidden while there are no events.
        const QImage noEventButton = display.grab().copy(pointer::eventNotificationButton());

        // 1. Tile 0 (no PTZ) is selected: the pad shows no direction.
        const QRect pad = pointer::sidePanelPad(height);
        const QRect ptzLeft = pointer::sidePanelButton(pointer::kPtzLeftButton, height);
        const QImage plainPad = display.grab(shot("1-plain-channel-selected")).copy(pad);
        QTRY_VERIFY_WITH_TIMEOUT(queried(sim, "ch=1&command=15"), 20000);
        pointer::clickAt(display, cells[kPtzChannel]);
        QVERIFY(display.waitUntilShows([&](const QImage& screen) { return screen.copy(pad) != plainPad; }));
        display.grab(shot("2-ptz-channel-selected"));
        QVERIFY(ptzCommandsReceived(sim).isEmpty());

        // Holding Left sends "left" at once and once a second while held;
        // the release sends nothing more (there is no stop command).
        pointer::pressAt(display, ptzLeft.center());
        QTRY_COMPARE_WITH_TIMEOUT(int(ptzCommandsReceived(sim).size()), 2, 30000);
        pointer::release(display);
        display.grab(shot("3-ptz-left-released"));

        // The list shows Entrance and Yard; Yard is the recorder's preset 2.
        const QRect list = pointer::presetList(height);
        const QRect belowList(list.x(), list.bottom() + 1, list.width(), list.height());
        const QImage closedList = display.grab().copy(belowList);
        pointer::clickAt(display, list);
        QVERIFY(display.waitUntilShows([&](const QImage& screen) { return screen.copy(belowList) != closedList; }));
        display.grab(shot("4-preset-list-open"));
        display.xdotool({"key", "--delay", "100", "Down", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(ptzCommandsReceived(sim).last().contains("command=12"), 30000);
        // A tick of the held button that came before the release was seen may
        // add one more "left"; none comes after it.
        const QList<QByteArray> commands = ptzCommandsReceived(sim);
        QCOMPARE(commands.last(), QByteArray("ch=1&command=12&arg=2"));
        QVERIFY2(commands.size() == 3 || commands.size() == 4, commands.join(' ').constData());
        for (qsizetype i = 0; i + 1 < commands.size(); ++i)
            QCOMPARE(commands[i], QByteArray("ch=1&command=2"));
        display.grab(shot("5-preset-chosen"));

        // On a channel without PTZ the pad hides again and a press there
        // reaches no camera.
        pointer::clickAt(display, cells[kPlainChannel]);
        QVERIFY(display.waitUntilShows([&](const QImage& screen) { return screen.copy(pad) == plainPad; }));
        // A press there sends nothing. The program takes the pointer's input
        // in order: by the time it has shown the disk error below, a command
        // of this press would be in, so the list is compared again there.
        pointer::pressAt(display, ptzLeft.center());
        QTest::qWait(300);
        pointer::release(display);
        display.grab(shot("6-plain-channel-pad-pressed"));
        QCOMPARE(ptzCommandsReceived(sim), commands);

        // 3. A disk error in the recorder's event log, found by the next poll.
        recsim::LogEvent diskFull;
        diskFull.seqNum = 1;
        diskFull.eventId = kDiskFullEvent;
        diskFull.type = "Disk";
        diskFull.camera = 1;
        diskFull.level = 1;
        const QDateTime now = QDateTime::currentDateTime();
        diskFull.dateTime = QDateTime(now.date(), now.time(), Qt::UTC);
        diskFull.msg = "Disk full";
        sim.addEvent(diskFull);
        QTRY_VERIFY_WITH_TIMEOUT(log.text().contains("seq_num=[1], eventid=[8193]"), 30000);
        // The recorder tells of its changed state; the bar looks at the log.
        sim.pushNotify("1\n");
        QTRY_VERIFY_WITH_TIMEOUT(log.text().contains("show popout dialog\n"), 45000);
        QCOMPARE(ptzCommandsReceived(sim), commands);
        QVERIFY(log.text().contains("HPanel::showDiskErrorDialog\n"));
        display.grab(shot("7-disk-error-box"));
        // The button blinks: it shows and hides in turn.
        QSet<QByteArray> looks;
        QVERIFY(display.waitUntilShows([&](const QImage& screen) {
            const QImage button = screen.copy(pointer::eventNotificationButton());
            looks.insert(QByteArray(reinterpret_cast<const char*>(button.constBits()), button.sizeInBytes()));
            return looks.size() >= 2;
        }));
        display.grab(shot("8-event-button-blinking"));

        // OK closes the box (its check box left unticked: no dialog follows).
        pointer::moveTo(display, pointer::warningBoxOkButton().center() + QPoint(1, 1));
        pointer::clickAt(display, pointer::warningBoxOkButton());
        QTRY_VERIFY_WITH_TIMEOUT(log.text().contains("diskErrorMessageBox is close!!\n"), 10000);
        QVERIFY(!eventDialogShown(display.grab()));

        // A click on the event button while it shows opens the dialog (a
        // click that meets the button in its hidden second misses).
        for (int attempt = 0; attempt < 3; ++attempt) {
            QVERIFY(display.waitUntilShows([&](const QImage& screen) {
                return screen.copy(pointer::eventNotificationButton()) != noEventButton;
            }));
            pointer::clickAt(display, pointer::eventNotificationButton());
            if (display.waitUntilShows(eventDialogShown, 10000))
                break;
            display.grab(QStringLiteral(POMIX_STEP_SHOTS "/event-button-missed-%1.png").arg(attempt));
        }
        QVERIFY(eventDialogShown(display.grab()));
        // The disk error's row, in red (level 1), heads the table.
        const QRect dialog = pointer::eventDialog();
        const QRect table(dialog.x() + 20, dialog.y() + 70, 920, 370);
        QVERIFY(display.waitUntilShows([&](const QImage& screen) { return redPixels(screen, table) > 50; }));
        display.grab(shot("9-event-dialog"));

        display.xdotool({"key", "Escape"});
        QVERIFY(display.waitUntilShows([](const QImage& screen) { return !eventDialogShown(screen); }));
        display.grab(shot("10-event-dialog-closed"));

        pomix.terminate();
        QVERIFY(pomix.waitForFinished(20000));
        QCOMPARE(pomix.exitStatus(), QProcess::NormalExit);
        QCOMPARE(pomix.exitCode(), 0);
    }
};

QTEST_MAIN(LiveToolsRealTest)
#include "test_live_tools_real.moc"
