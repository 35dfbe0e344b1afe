#include "core/DebugLog.h"

#include "core/LogFiles.h"
#include "core/LogLock.h"
#include "core/SignalSafeText.h"
#include "core/TimeFunctions.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>

namespace {

// Messages are formatted into this many bytes with a limit one less, so at
// most 2046 characters of a message are written.
constexpr int kMessageBufferSize = 2048;
constexpr int kMessageLimit = kMessageBufferSize - 1;
constexpr int kLineSize = kTimeStringSize + 2 + kMessageBufferSize;
// How long the fatal-signal paths wait for a lock another thread holds.
constexpr int kSignalLockWaitMs = 500;

const char kStartMarker[] = "Start of debug...\n\n";
const char kEndMarker[] = "End of debug...\n\n\n";

LogLock logLock;
// Names the Log folder whenever a file is started; see DebugOutput_SetFolderSource.
std::atomic<DebugLogFolderSource> folderSource{nullptr};
// The file being written; empty while logging is off. Guarded by logLock.
char pDebugFileName[kLogPathSize];
// The Log folder of the current file, for the export. Guarded by logLock.
char logFolder[kLogPathSize];

void copyPath(char* out, const char* path) { SignalSafeText(out, kLogPathSize).add(path); }

bool currentLogFolder(char* out)
{
    const DebugLogFolderSource source = folderSource.load();
    out[0] = '\0';
    if (!source || !source(out, kLogPathSize))
        return false;
    out[kLogPathSize - 1] = '\0';
    return out[0] != '\0';
}

void startLocked()
{
    char dir[kLogPathSize];
    if (!currentLogFolder(dir))
        return;
    const int slot = choose_log_slot(dir);
    char path[kLogPathSize];
    if (!log_slot_path(path, sizeof path, dir, slot, false))
        return;
    if (append_to_file(path, kStartMarker, sizeof kStartMarker - 1) == AppendResult::OpenFailed)
        return;
    copyPath(logFolder, dir);
    copyPath(pDebugFileName, path);
}

void endLocked()
{
    if (!pDebugFileName[0])
        return;
    if (append_to_file(pDebugFileName, kEndMarker, sizeof kEndMarker - 1) != AppendResult::OpenFailed)
        pDebugFileName[0] = '\0';
}

void writeLocked(bool withStamp, const char* message)
{
    if (!pDebugFileName[0])
        return;
    if (file_size(pDebugFileName) > kLogSizeLimit) {
        endLocked();
        startLocked();
        if (!pDebugFileName[0])
            return;
    }
    char line[kLineSize];
    SignalSafeText text(line, sizeof line);
    if (withStamp) {
        char stamp[kTimeStringSize];
        make_time_string2(stamp, sizeof stamp, current_time_stamp());
        text.add(stamp).add("  ");
    }
    text.add(message);
    if (append_to_file(pDebugFileName, text.text(), static_cast<size_t>(text.length())) == AppendResult::WriteFailed) {
        endLocked();
        startLocked();
    }
}

// Formats into message with the limit that cuts it to 2046 characters.
#define POMIX_FORMAT_MESSAGE(message, format)                                                                          \
    char message[kMessageBufferSize];                                                                                  \
    do {                                                                                                               \
        va_list args;                                                                                                  \
        va_start(args, format);                                                                                        \
        message[0] = '\0';                                                                                             \
        vsnprintf(message, kMessageLimit, format, args);                                                               \
        va_end(args);                                                                                                  \
    } while (0)

// The fatal-signal paths: a bounded try of the lock, then on with or without
// it. errno is left as the interrupted code had it.
class SignalSafeLockAttempt {
public:
    SignalSafeLockAttempt() : m_savedErrno(errno), m_locked(logLock.tryLockFor(kSignalLockWaitMs)) {}
    ~SignalSafeLockAttempt()
    {
        if (m_locked)
            logLock.unlock();
        errno = m_savedErrno;
    }
    SignalSafeLockAttempt(const SignalSafeLockAttempt&) = delete;
    SignalSafeLockAttempt& operator=(const SignalSafeLockAttempt&) = delete;

private:
    int m_savedErrno;
    bool m_locked;
};

}

void DebugOutput(const char* format, ...)
{
    POMIX_FORMAT_MESSAGE(message, format);
    LogLockGuard guard(logLock);
    writeLocked(true, message);
}

void DebugOutput_NoTime(const char* format, ...)
{
    POMIX_FORMAT_MESSAGE(message, format);
    LogLockGuard guard(logLock);
    writeLocked(false, message);
}

void DebugOutputConsole(const char* format, ...)
{
    POMIX_FORMAT_MESSAGE(message, format);
    char stamp[kTimeStringSize];
    make_time_string2(stamp, sizeof stamp, current_time_stamp());
    fprintf(stderr, "%s  %s", stamp, message);
    fflush(stderr);
}

DebugLogFolderSource DebugOutput_SetFolderSource(DebugLogFolderSource source) { return folderSource.exchange(source); }

void DebugOutput_Start()
{
    LogLockGuard guard(logLock);
    startLocked();
}

void DebugOutput_End()
{
    LogLockGuard guard(logLock);
    endLocked();
}

void DebugOutput_Export()
{
    SignalSafeLockAttempt attempt;
    char source[kLogPathSize];
    char dir[kLogPathSize];
    copyPath(source, pDebugFileName);
    copyPath(dir, logFolder);
    if (source[0] && dir[0])
        export_log_copy(dir, source);
}

void DebugOutput_SignalSafe(const char* message)
{
    SignalSafeLockAttempt attempt;
    char path[kLogPathSize];
    copyPath(path, pDebugFileName);
    if (!path[0])
        return;
    char stamp[kTimeStringSize];
    make_time_string_signal_safe(stamp, sizeof stamp);
    char cut[kMessageLimit];
    SignalSafeText(cut, sizeof cut).add(message);
    char line[kLineSize];
    SignalSafeText text(line, sizeof line);
    text.add(stamp).add("  ").add(cut);
    append_to_file(path, text.text(), static_cast<size_t>(text.length()));
}
