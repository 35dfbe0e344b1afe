#pragma once
#include "tests/support/TestAppTree.h"

#include <QByteArray>

// Runs the program's debug log into a temporary application tree for the
// lifetime of the object; text() ends the log and returns what was written.
class DebugLogCapture {
public:
    DebugLogCapture();
    ~DebugLogCapture();
    DebugLogCapture(const DebugLogCapture&) = delete;
    DebugLogCapture& operator=(const DebugLogCapture&) = delete;

    QByteArray text();

private:
    TestAppTree m_tree;
    bool m_running = true;
};
