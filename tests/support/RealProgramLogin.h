#pragma once
// The real program in a temporary application tree on a virtual display,
// remembering the simulator's address, port and user "admin", and the login
// typed on its page with real key presses. Test steps (QVERIFY), so called
// from a test function directly.

#include "core/XmlConfig.h"
#include "tests/support/LogFolderReader.h"
#include "tests/support/TestAppTree.h"
#include "tests/support/VirtualDisplay.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

// Writes the remembered recorder into the tree's settings file, copies the
// program into the tree and starts it on the display; the login page shows
// when it returns without a failure.
inline void startRealProgram(const TestAppTree& tree, quint16 port, const QString& builtProgram,
                             const VirtualDisplay& display, QProcess& program)
{
    const QByteArray settings = tree.configFile().toLocal8Bit();
    QVERIFY(xmlcfg_set_str(settings.constData(), "127.0.0.1", "monitor_setting", "ip_address"));
    QVERIFY(xmlcfg_set_str(settings.constData(), QByteArray::number(port).constData(), "monitor_setting", "port"));
    QVERIFY(xmlcfg_set_str(settings.constData(), "admin", "monitor_setting", "username"));
    const QString copy = tree.appDir() + "/pomix";
    QVERIFY(QFile::copy(builtProgram, copy));
    program.setProcessEnvironment(display.programEnvironment());
    program.start(copy, {});
    QVERIFY(program.waitForStarted(10000));
    const LogFolderReader log(tree.logDir());
    QTRY_VERIFY_WITH_TIMEOUT(log.text().contains("void FramePwdInputKb::showEvent"), 20000);
}

// Types the password on the shown login page and presses Login.
inline void typeLogin(const VirtualDisplay& display, const QProcess& program, const char* password)
{
    const QByteArray window =
        display.xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(program.processId())})
            .split('\n')
            .first();
    QVERIFY(!window.isEmpty());
    display.xdotool({"windowfocus", "--sync", QString::fromLatin1(window)});
    // The focus starts on the address: Tab to port, user, password.
    display.xdotool({"key", "--delay", "50", "Tab", "Tab", "Tab"});
    display.xdotool({"type", "--delay", "50", QString::fromLatin1(password)});
    // Tab past both remember boxes to Login, and press it with Return.
    display.xdotool({"key", "--delay", "50", "Tab", "Tab", "Tab", "Return"});
}
