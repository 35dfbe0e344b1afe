#pragma once
// The program's rotating debug log in the Log folder above the application
// folder. Every thread may call these; one process-wide lock serialises them.
// Recorder text only ever goes in as a "%s" argument. Uses no Qt: the Log
// folder comes from the source registered below (core/AppPaths registers
// <app>/../Log).

#define POMIX_PRINTF_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))

// One line: local time stamp, two blanks, the formatted message (at most 2046
// characters of it). Callers end their formats with "\n".
//
// A flood from one format is cut down (core/LogFloodGuard.h): past a burst,
// one line a second is written, preceded by a line
// "<count> more lines like "<format>" left out". Counts still open are written
// at DebugOutput_End. A line that fails half way (a full disk) ends the file
// and starts the next slot once; until a line is written whole again, lines
// that fail are dropped and no further slot is started. The next line written
// whole (or DebugOutput_End) is preceded by a line
// "<count> lines lost while the log could not be written".
void DebugOutput(const char* format, ...) POMIX_PRINTF_FORMAT(1, 2);
// The formatted message alone.
void DebugOutput_NoTime(const char* format, ...) POMIX_PRINTF_FORMAT(1, 2);
// Time stamp, two blanks and the message on standard error.
void DebugOutputConsole(const char* format, ...) POMIX_PRINTF_FORMAT(1, 2);
// Names the Log folder: writes its path, terminated, into out (size bytes)
// and returns false when there is none. Asked each time a log file is
// started, never from the fatal-signal paths; without a source, or while it
// returns false, nothing is logged.
using DebugLogFolderSource = bool (*)(char* out, int size);
// Registers the source (null: none) and returns the one it replaces.
DebugLogFolderSource DebugOutput_SetFolderSource(DebugLogFolderSource source);
// Chooses the next slot of the Log folder and starts a new log file there.
void DebugOutput_Start();
// Appends the end marker to the current log file and stops logging.
void DebugOutput_End();

// For the fatal-signal handler: both use only async-signal-safe calls and
// make a bounded try of the log lock (none at all when the interrupted thread
// holds it), then go on without it.
// Copies the current log file into the next export slot of the Log folder;
// a copy that cannot be written whole is reported on standard error.
void DebugOutput_Export();
// One time-stamped line with an already formatted message (see
// core/SignalSafeText.h for building it); no size rotation.
void DebugOutput_SignalSafe(const char* message);
