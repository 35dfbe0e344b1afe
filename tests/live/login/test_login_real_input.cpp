// The real program under Xvfb, driven by real key presses through xdotool:
// the login page opens with the remembered address, port and user, the
// keys move along its navigation, the password typed, and Return on Login
// logs in to the recorder simulator.
#include "RecorderSim.h"
#include "tests/support/RealProgramLogin.h"

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

class LoginRealInputTest : public QObject {
    Q_OBJECT

private slots:
    void typedPasswordAndReturnLogIn()
    {
        if (QStandardPaths::findExecutable("xdotool").isEmpty() || QStandardPaths::findExecutable("Xvfb").isEmpty())
            QSKIP("xdotool and Xvfb are installed by scripts/setup-deps");
        recsim::RecorderSim sim;
        QVERIFY(sim.start(0));
        sim.setCredentials("admin", "1234");
        sim.setChannelCount(4);

        TestAppTree tree;
        VirtualDisplay display;
        QVERIFY(display.start());
        QProcess pomix;
        startAndTypeLogin(sim, tree, POMIX_PROGRAM, display, pomix, "1234");
        if (QTest::currentTestFailed())
            return;
        const LogFolderReader log(tree.logDir());
        QTRY_VERIFY_WITH_TIMEOUT(log.text().contains("on_pushBtn_Ok_clicked--end\n"), 20000);
        QVERIFY(QDir().mkpath(POMIX_STEP_SHOTS));
        const QImage shot = display.grab(POMIX_STEP_SHOTS "/logged-in.png");
        QCOMPARE(shot.size(), QSize(1920, 1080));
        // The page's request comes first; the live window's status agent
        // reads the status line after it.
        const QList<recsim::LoggedRequest> seen = sim.requests("/cgi-bin/z_status.cgi");
        QVERIFY(!seen.isEmpty());
        QVERIFY(seen.first().authorized);
        QVERIFY(seen.first().target.endsWith("?user=admin"));

        pomix.terminate();
        QVERIFY(pomix.waitForFinished(20000));
        QCOMPARE(pomix.exitCode(), 0);
    }
};

QTEST_MAIN(LoginRealInputTest)
#include "test_login_real_input.moc"
