// The real program under Xvfb, driven by real key presses through xdotool:
// the login page opens with the remembered address, port and user, the
// keys move along its navigation, the password typed, and Return on Login
// logs in to the recorder simulator.
#include "RecorderSim.h"
#include "core/XmlConfig.h"
#include "tests/support/LogFolderReader.h"
#include "tests/support/TestAppTree.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// An X server of its own on a free display, for one test.
class VirtualDisplay {
public:
    bool start()
    {
        m_server.setProgram(QStringLiteral("Xvfb"));
        // -displayfd: the server picks a free display and writes its number.
        m_server.setArguments({"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
        m_server.start();
        if (!m_server.waitForStarted(10000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (m_number.isEmpty() && clock.elapsed() < 20000) {
            m_server.waitForReadyRead(200);
            m_number += m_server.readAllStandardOutput().trimmed();
        }
        return !m_number.isEmpty();
    }

    ~VirtualDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }

    QString name() const { return QStringLiteral(":") + QString::fromLatin1(m_number); }

private:
    QProcess m_server;
    QByteArray m_number;
};

}  // namespace

class LoginRealInputTest : public QObject {
    Q_OBJECT

    // Runs xdotool on the display; its standard output.
    static QByteArray xdotool(const QString& display, const QStringList& arguments)
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(30000);
        return tool.readAllStandardOutput();
    }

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
        const QByteArray settings = tree.configFile().toLocal8Bit();
        QVERIFY(xmlcfg_set_str(settings.constData(), "127.0.0.1", "monitor_setting", "ip_address"));
        QVERIFY(xmlcfg_set_str(settings.constData(), QByteArray::number(sim.port()).constData(), "monitor_setting",
                               "port"));
        QVERIFY(xmlcfg_set_str(settings.constData(), "admin", "monitor_setting", "username"));
        const QString program = tree.appDir() + "/pomix";
        QVERIFY(QFile::copy(POMIX_PROGRAM, program));

        VirtualDisplay display;
        QVERIFY(display.start());
        QProcess pomix;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display.name());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("QT_QPA_PLATFORM_PLUGIN_PATH");
        pomix.setProcessEnvironment(env);
        pomix.start(program, {});
        QVERIFY(pomix.waitForStarted(10000));
        LogFolderReader log(tree.logDir());
        QTRY_VERIFY_WITH_TIMEOUT(log.text().contains("void FramePwdInputKb::showEvent"), 20000);

        const QByteArray window =
            xdotool(display.name(), {"search", "--sync", "--onlyvisible", "--pid", QString::number(pomix.processId())})
                .split('\n')
                .first();
        QVERIFY(!window.isEmpty());
        xdotool(display.name(), {"windowfocus", "--sync", QString::fromLatin1(window)});
        // The focus starts on the address: Tab to port, user, password.
        xdotool(display.name(), {"key", "--delay", "50", "Tab", "Tab", "Tab"});
        xdotool(display.name(), {"type", "--delay", "50", "1234"});
        // Tab past both remember boxes to Login, and press it with Return.
        xdotool(display.name(), {"key", "--delay", "50", "Tab", "Tab", "Tab", "Return"});

        QTRY_VERIFY_WITH_TIMEOUT(log.text().contains("on_pushBtn_Ok_clicked--end\n"), 20000);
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
