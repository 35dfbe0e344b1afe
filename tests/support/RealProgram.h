#pragma once
// The real program in a temporary application tree on a virtual display,
// remembering the simulator's address, port and user "admin", and the login
// typed on its page with real key presses. Each step returns what went
// wrong, empty when it worked, so that benchmarks can use it as well as
// tests (tests/support/RealProgramLogin.h has the steps as test steps).

#include "core/XmlConfig.h"
#include "tests/support/LogFolderReader.h"
#include "tests/support/TestAppTree.h"
#include "tests/support/VirtualDisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

// Serves the caller's events until done() holds or timeoutMs passes.
template <typename Done>
bool waitUntil(Done done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

// Writes the remembered recorder into the tree's settings file, copies the
// program into the tree and starts it on the display; the login page shows
// when it returns without a failure.
inline QString launchRealProgram(const TestAppTree& tree, quint16 port, const QString& builtProgram,
                                 const VirtualDisplay& display, QProcess& program)
{
    const QByteArray settings = tree.configFile().toLocal8Bit();
    if (!xmlcfg_set_str(settings.constData(), "127.0.0.1", "monitor_setting", "ip_address")
        || !xmlcfg_set_str(settings.constData(), QByteArray::number(port).constData(), "monitor_setting", "port")
        || !xmlcfg_set_str(settings.constData(), "admin", "monitor_setting", "username"))
        return QStringLiteral("the settings file could not be written");
    const QString copy = tree.appDir() + "/pomix";
    if (!QFile::copy(builtProgram, copy))
        return QStringLiteral("the program could not be copied into the tree");
    program.setProcessEnvironment(display.programEnvironment());
    program.start(copy, {});
    if (!program.waitForStarted(10000))
        return QStringLiteral("the program did not start");
    const LogFolderReader log(tree.logDir());
    if (!waitUntil([&log] { return log.text().contains("void FramePwdInputKb::showEvent"); }, 20000))
        return QStringLiteral("the login page did not show");
    return {};
}

// Types the password on the shown login page and moves the focus to Login.
inline QString typeLoginFields(const VirtualDisplay& display, const QProcess& program, const char* password)
{
    const QByteArray window =
        display.xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(program.processId())})
            .split('\n')
            .first();
    if (window.isEmpty())
        return QStringLiteral("no window of the program shows");
    display.xdotool({"windowfocus", "--sync", QString::fromLatin1(window)});
    // The focus starts on the address: Tab to port, user, password.
    display.xdotool({"key", "--delay", "50", "Tab", "Tab", "Tab"});
    display.xdotool({"type", "--delay", "50", QString::fromLatin1(password)});
    // Tab past both remember boxes to Login.
    display.xdotool({"key", "--delay", "50", "Tab", "Tab", "Tab"});
    return {};
}

// Presses Login (it has the focus after typeLoginFields).
inline void pressLogin(const VirtualDisplay& display) { display.xdotool({"key", "Return"}); }
