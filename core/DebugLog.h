#pragma once
// The program's rotating debug log in the Log folder above the application
// folder. Every thread may call these; one process-wide lock serialises them.

#define POMIX_PRINTF_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))

void DebugOutput(const char* format, ...) POMIX_PRINTF_FORMAT(1, 2);
void DebugOutput_NoTime(const char* format, ...) POMIX_PRINTF_FORMAT(1, 2);
void DebugOutputConsole(const char* format, ...) POMIX_PRINTF_FORMAT(1, 2);
void DebugOutput_Start();
void DebugOutput_End();
void DebugOutput_Export();
