// Placeholder until the rotating log lands; drops every line.
#include "core/DebugLog.h"
void DebugOutput(const char*, ...) {}
void DebugOutput_NoTime(const char*, ...) {}
void DebugOutputConsole(const char*, ...) {}
void DebugOutput_Start() {}
void DebugOutput_End() {}
void DebugOutput_Export() {}
