#pragma once
// The steps of tests/support/RealProgram.h as test steps (QVERIFY), so
// called from a test function directly.

#include "RecorderSim.h"
#include "tests/support/RealProgram.h"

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

// Starts the program and logs in by keys (startRealProgram, typeLogin).
// Every key goes out once the page takes it, so the login needs no retry.
inline void startAndTypeLogin(const recsim::RecorderSim& sim, const TestAppTree& tree, const QString& builtProgram,
                              const VirtualDisplay& display, QProcess& program, const char* password)
{
    startRealProgram(tree, sim.port(), builtProgram, display, program);
    if (QTest::currentTestFailed())
        return;
    typeLogin(display, program, password);
}
