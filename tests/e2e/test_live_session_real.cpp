// The real program under Xvfb as a person uses the live view, driven by the
// pointer and keys through xdotool against a simulated recorder with 16
// channels: the password entered with the pointer on the on-screen
// keyboard, the 16-tile layout, the 4-, 9- and 6-tile layouts and the
// second page of the 4-tile one, sequential mode at its shortest interval
// turning the pages by itself until it is switched off, logout through the
// bar, and a second login with the remembered fields alone. Which channel
// each tile shows is read from pictures of the screen; each step leaves its
// picture in the build tree.
#include "RecorderSim.h"
#include "tests/support/RealProgramLogin.h"
#include "tests/support/RealProgramSteps.h"
#include "tests/support/ScreenFrameCodes.h"
#include "tests/support/TimerBounds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTime>
#include <QtTest>

#include <numeric>
#include <vector>

namespace {

// The login page at 1920 x 1080 (tests/support/RealProgram.h).
constexpr QPoint kPasswordSetButton = loginpage::kPasswordSetButton.center();
constexpr QPoint kLoginButton = loginpage::kLoginButton.center();

// The sequential-interval dialog at 1920 x 1080 (550 x 200, centred): its
// spin box and OK button.
constexpr QPoint kIntervalSpinBox(685 + 240 + 46, 440 + 50 + 16);
constexpr QPoint kIntervalOk(685 + 145 + 60, 440 + 120 + 20);

constexpr int kScreenWaitMs = 30000;
constexpr int kSequentialSeconds = 3;

std::vector<int> channelRange(int first, int count)
{
    std::vector<int> channels(size_t(count), 0);
    std::iota(channels.begin(), channels.end(), first);
    return channels;
}

// The six tiles of the 3 x 3 layout whose first tile covers 2 x 2 cells:
// the large tile, the two cells right of it, then the bottom row.
QList<QRect> sixTileCells(const QRect& area)
{
    const int cw = area.width() / 3;
    const int ch = area.height() / 3;
    const QPoint o = area.topLeft();
    return {QRect(o, QSize(2 * cw, 2 * ch)),
            QRect(o + QPoint(2 * cw, 0), QSize(cw, ch)),
            QRect(o + QPoint(2 * cw, ch), QSize(cw, ch)),
            QRect(o + QPoint(0, 2 * ch), QSize(cw, ch)),
            QRect(o + QPoint(cw, 2 * ch), QSize(cw, ch)),
            QRect(o + QPoint(2 * cw, 2 * ch), QSize(cw, ch))};
}

// A page shown by the live window, as its log tells: the time of day of the
// line in milliseconds and the page.
struct PageTurn {
    qint64 msecs = 0;
    int page = 0;
};

// Every page change the log records, in order (the line of the first tile).
QList<PageTurn> pageTurns(const QByteArray& logText)
{
    static const QRegularExpression line(QStringLiteral(
        "(\\d\\d):(\\d\\d):(\\d\\d)\\.(\\d\\d\\d)  set to channel \\d+ for video window 0 on page (\\d+)\n"));
    QList<PageTurn> turns;
    for (auto it = line.globalMatch(QString::fromLatin1(logText)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qint64 msecs =
            ((m.captured(1).toLongLong() * 60 + m.captured(2).toLongLong()) * 60 + m.captured(3).toLongLong()) * 1000
            + m.captured(4).toLongLong();
        turns.append({msecs, m.captured(5).toInt()});
    }
    return turns;
}

// The pictures of the steps and the program's log, kept in the build tree
// for review: the last picture taken under each name, and the log as it was
// when the test ended, the way it ended.
class StepRecord {
public:
    StepRecord(const VirtualDisplay& display, const LogFolderReader& log) : m_display(display), m_log(log) {}
    ~StepRecord()
    {
        keepPicture();
        QFile file(QStringLiteral(POMIX_STEP_SHOTS "/program.log"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(m_log.text());
    }
    StepRecord(const StepRecord&) = delete;
    StepRecord& operator=(const StepRecord&) = delete;

    // The screen now; kept as <name>.png once a later step takes another.
    QImage take(const char* name)
    {
        if (m_name != QLatin1String(name))
            keepPicture();
        m_name = QLatin1String(name);
        m_picture = m_display.grab();
        return m_picture;
    }

private:
    void keepPicture()
    {
        if (!m_name.isEmpty() && !m_picture.isNull())
            m_picture.save(QStringLiteral(POMIX_STEP_SHOTS "/%1.png").arg(m_name));
        m_name.clear();
    }

    const VirtualDisplay& m_display;
    const LogFolderReader& m_log;
    QString m_name;
    QImage m_picture;
};

}  // namespace

class LiveSessionRealTest : public QObject {
    Q_OBJECT

private slots:
    void keyboardLoginLayoutsPagesSequentialLogoutAndBack()
    {
        if (!realInputToolsInstalled())
            QSKIP("xdotool and Xvfb are installed by scripts/setup-deps");
        recsim::RecorderSim sim;
        QVERIFY(sim.start(0));
        const QByteArray password = "cam42x";
        sim.setCredentials("admin", password);
        sim.setChannelCount(16);

        TestAppTree tree;
        tree.copyBuiltPlugins();
        VirtualDisplay display;
        QVERIFY(display.start());
        QProcess pomix;
        startRealProgram(tree, sim.port(), POMIX_PROGRAM, display, pomix);
        if (QTest::currentTestFailed())
            return;
        const LogFolderReader log(tree.logDir());
        const QString settings = tree.configFile();
        QVERIFY(QDir().mkpath(POMIX_STEP_SHOTS));
        StepRecord shots(display, log);

        // 1. The password field's Set button opens the keyboard; the
        // password is clicked key by key, Done puts it into the field, and
        // Login checks it with the recorder.
        const QString focused = focusPasswordField(display);
        QVERIFY2(focused.isEmpty(), qPrintable(focused));
        clickAt(display, kPasswordSetButton);
        waitForLogLine(log, "FrameInputKb_v2 :width: 1920");
        if (QTest::currentTestFailed())
            return;
        typeOnScreenKeyboard(display, password);
        shots.take("01-keyboard-typed");
        clickAt(display, onScreenKeyboardDone());
        shots.take("02-password-entered");
        clickAt(display, kLoginButton);
        waitForLogLine(log, "doMonitorLogin----end\n");
        if (QTest::currentTestFailed())
            return;
        const QList<recsim::LoggedRequest> firstStatus = sim.requests("/cgi-bin/z_status.cgi");
        QVERIFY(!firstStatus.isEmpty());
        QVERIFY(firstStatus.first().authorized);
        QVERIFY(firstStatus.first().target.endsWith("?user=admin"));
        shots.take("03-logged-in");

        const QRect area = loggedVideoArea(QString::fromLatin1(log.text()));
        QVERIFY2(area.width() > 400 && area.height() > 400,
                 qPrintable(QStringLiteral("%1 x %2").arg(area.width()).arg(area.height())));
        const auto shown = [&](const char* name, const QList<QRect>& cells) {
            return tileChannels(shots.take(name), cells);
        };

        // 2. Sixteen tiles, channels 0 to 15 in order.
        clickBarButton(display, LiveBarButton::SixteenChannels);
        QTRY_COMPARE_WITH_TIMEOUT(shown("04-sixteen-tiles", gridCells(area, 4, 4)), channelRange(0, 16), kScreenWaitMs);
        QCOMPARE(monitorSetting(settings, nullptr, "video_window_layout"), QByteArray("7"));

        // 3. Four tiles, then the second page from the bar's page list.
        const QList<QRect> fourCells = gridCells(area, 2, 2);
        clickBarButton(display, LiveBarButton::FourChannels);
        QTRY_COMPARE_WITH_TIMEOUT(shown("05-four-tiles", fourCells), channelRange(0, 4), kScreenWaitMs);
        const int windows = shownWindowCount(display, pomix);
        clickBarButton(display, LiveBarButton::PageList);
        QTRY_COMPARE_WITH_TIMEOUT(shownWindowCount(display, pomix), windows + 1, 10000);
        shots.take("06-page-list");
        pressKeys(display, {"Down", "Return"});
        QTRY_COMPARE_WITH_TIMEOUT(shownWindowCount(display, pomix), windows, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown("07-four-tiles-page-2", fourCells), channelRange(4, 4), kScreenWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(monitorSetting(settings, "layout_4", "selected_page"), QByteArray("1"),
                                  kReadinessWaitMs);

        // Nine tiles open on their own first page; the six-tile layout puts
        // channel 0 in its large tile.
        clickBarButton(display, LiveBarButton::NineChannels);
        QTRY_COMPARE_WITH_TIMEOUT(shown("08-nine-tiles", gridCells(area, 3, 3)), channelRange(0, 9), kScreenWaitMs);
        clickBarButton(display, LiveBarButton::SixChannels);
        QTRY_COMPARE_WITH_TIMEOUT(shown("09-six-tiles", sixTileCells(area)), channelRange(0, 6), kScreenWaitMs);

        // Back in four tiles the page chosen before is still shown.
        clickBarButton(display, LiveBarButton::FourChannels);
        QTRY_COMPARE_WITH_TIMEOUT(shown("10-four-tiles-again", fourCells), channelRange(4, 4), kScreenWaitMs);

        // 4. Sequential mode: the interval set to its shortest in its
        // dialog; switched on, the pages turn by themselves in order, one
        // interval apart, and the screen follows.
        clickBarButton(display, LiveBarButton::SequentialSetting);
        clickAt(display, kIntervalSpinBox);
        pressKeys(display, {"Down", "Down", "Down", "Down"});
        shots.take("11-interval-dialog");
        clickAt(display, kIntervalOk);
        QTRY_COMPARE_WITH_TIMEOUT(monitorSetting(settings, nullptr, "auto_switch_time"),
                                  QByteArray::number(kSequentialSeconds), kReadinessWaitMs);
        const int turnsBefore = int(pageTurns(log.text()).size());
        // The log's times are the time of day, as this clock's.
        const qint64 clickedAt = QTime::currentTime().msecsSinceStartOfDay();
        clickBarButton(display, LiveBarButton::SequentialMode);
        QTRY_VERIFY_WITH_TIMEOUT(monitorSettingOn(settings, "auto_switch"), kReadinessWaitMs);
        const qint64 switchedOnBy = QTime::currentTime().msecsSinceStartOfDay();
        QTRY_VERIFY_WITH_TIMEOUT(int(pageTurns(log.text()).size()) >= turnsBefore + 2,
                                 3 * kSequentialSeconds * 1000 + kScreenWaitMs);
        // The tiles may take longer than an interval to show a page on a
        // loaded machine: the screen is compared once the pages stand still.
        shots.take("12-sequential-turning");

        // Switched off, it stays on the page it showed for longer than its
        // interval.
        clickBarButton(display, LiveBarButton::SequentialMode);
        QTRY_VERIFY_WITH_TIMEOUT(!monitorSettingOn(settings, "auto_switch"), kReadinessWaitMs);
        const QList<PageTurn> turns = pageTurns(log.text()).mid(turnsBefore);
        QVERIFY(turns.size() >= 2);
        // The k-th turn is due k intervals after the switch: never before,
        // late at most by the bound of a loaded machine (a late turn does
        // not delay the ones after it).
        int page = 1;
        qint64 due = 0;
        for (const PageTurn& turn : turns) {
            page = (page + 1) % 4;
            QCOMPARE(turn.page, page);
            due += kSequentialSeconds * 1000;
            const qint64 earliest = clickedAt + coarseTimerEarliestMs(due);
            const qint64 latest = switchedOnBy + due + kLoadedLatenessMs;
            QVERIFY2(turn.msecs >= earliest && turn.msecs <= latest,
                     qPrintable(QStringLiteral("turn at %1 ms, due from %2 to %3 ms after the switch")
                                    .arg(turn.msecs - clickedAt)
                                    .arg(earliest - clickedAt)
                                    .arg(latest - clickedAt)));
        }
        const std::vector<int> stoppedOn = channelRange(4 * page, 4);
        QElapsedTimer still;
        still.start();
        while (still.elapsed() < kSequentialSeconds * 1000 + 800) {
            QTest::qWait(400);
            QCOMPARE(pageTurns(log.text()).size(), turnsBefore + turns.size());
        }
        QTRY_COMPARE_WITH_TIMEOUT(shown("13-sequential-stopped", fourCells), stoppedOn, kScreenWaitMs);

        // 5. Logout through the bar: the login page is back, every
        // connection to the recorder is closed and the session's windows
        // are deleted.
        const int pageShowings = log.count("void FramePwdInputKb::showEvent");
        clickBarButton(display, LiveBarButton::Logout);
        waitForLogLine(log, "monitor doLogout end\n");
        waitForLogLine(log, "void FramePwdInputKb::showEvent", pageShowings + 1);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(sim.openConnectionCount(), 0, kScreenWaitMs);
        // The page's clean-up removes the ended session's windows.
        waitForLogLine(log, "MainWin::~MainWin---0-20-end\n");
        shots.take("14-logged-out");

        // Both remember boxes are checked at every start, so address, port,
        // user and password were stored (the password not in the clear).
        QCOMPARE(monitorSetting(settings, nullptr, "ip_address"), QByteArray("127.0.0.1"));
        QCOMPARE(monitorSetting(settings, nullptr, "port"), QByteArray::number(sim.port()));
        QCOMPARE(monitorSetting(settings, nullptr, "username"), QByteArray("admin"));
        const QByteArray storedPassword = monitorSetting(settings, nullptr, "password");
        QVERIFY(!storedPassword.isEmpty());
        QVERIFY(!storedPassword.contains(password));

        // 6. Login alone, with the fields the page filled in: the recorder
        // sees the right credentials again and the tiles come back on the
        // layout and page the session left.
        const qsizetype statusBefore = sim.requests("/cgi-bin/z_status.cgi").size();
        clickAt(display, kLoginButton);
        waitForLogLine(log, "doMonitorLogin----end\n", 2);
        if (QTest::currentTestFailed())
            return;
        const QList<recsim::LoggedRequest> status = sim.requests("/cgi-bin/z_status.cgi");
        QVERIFY(status.size() > statusBefore);
        QVERIFY(status.at(statusBefore).authorized);
        QVERIFY(status.at(statusBefore).target.endsWith("?user=admin"));
        QTRY_COMPARE_WITH_TIMEOUT(shown("15-logged-in-again", fourCells), stoppedOn, kScreenWaitMs);

        endRealProgram(pomix);
    }
};

QTEST_MAIN(LiveSessionRealTest)
#include "test_live_session_real.moc"
