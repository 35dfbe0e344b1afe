#pragma once
// Runs the program's debug log inside a test application tree and reads back
// everything written to its Log folder.

#include "core/DebugLog.h"
#include "tests/support/LogFolderReader.h"
#include "tests/support/TestAppTree.h"

class LogCapture : public LogFolderReader {
public:
    explicit LogCapture(const TestAppTree& tree) : LogFolderReader(tree.logDir()) { DebugOutput_Start(); }
    ~LogCapture() { DebugOutput_End(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
};
