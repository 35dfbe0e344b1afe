#pragma once
// The steps of tests/support/RealProgram.h as test steps (QVERIFY), so
// called from a test function directly.

#include "RecorderSim.h"
#include "tests/support/RealProgram.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

// Starts the program with the simulator's address, port and user
// remembered; the login page shows when it returns without a failure.
inline void startRealProgram(const TestAppTree& tree, quint16 port, const QString& builtProgram,
                             const VirtualDisplay& display, QProcess& program)
{
    const QString failure = launchRealProgram(tree, port, builtProgram, display, program);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// Types the password on the shown login page and presses Login.
inline void typeLogin(const VirtualDisplay& display, const QProcess& program, const char* password)
{
    const QString failure = typeLoginFields(display, program, password);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    pressLogin(display);
}

// True once the simulator has seen a request, within timeoutMs.
inline bool recorderWasAsked(const recsim::RecorderSim& sim, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (sim.requestLog().isEmpty() && clock.elapsed() < timeoutMs)
        QThread::msleep(100);
    return !sim.requestLog().isEmpty();
}

// Starts the program and logs in by keys (startRealProgram, typeLogin) with
// a simulator that has seen no request yet. On a heavily loaded machine the
// typed keys may reach the login page before it takes them: then no request
// reaches the simulator, and the program is started and the login typed
// once more, at most three times in all.
inline void startAndTypeLogin(const recsim::RecorderSim& sim, const TestAppTree& tree, const QString& builtProgram,
                              const VirtualDisplay& display, QProcess& program, const char* password)
{
    constexpr int kAttempts = 3;
    constexpr int kTypedWithinMs = 20000;
    for (int attempt = 1;; ++attempt) {
        startRealProgram(tree, sim.port(), builtProgram, display, program);
        if (QTest::currentTestFailed())
            return;
        typeLogin(display, program, password);
        if (QTest::currentTestFailed() || recorderWasAsked(sim, kTypedWithinMs) || attempt == kAttempts)
            return;
        qInfo("the typed login reached no recorder: starting the program again");
        program.kill();
        program.waitForFinished(10000);
        QVERIFY(QFile::remove(tree.appDir() + "/pomix"));
        for (const QString& name : QDir(tree.logDir()).entryList(QDir::Files))
            QFile::remove(tree.logDir() + "/" + name);
    }
}
