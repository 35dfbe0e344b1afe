#pragma once
// The steps of tests/support/RealProgram.h as test steps (QVERIFY), so
// called from a test function directly.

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
