#include "core/DebugLog.h"

#include "core/LogFiles.h"
#include "core/LogFloodGuard.h"
#include "core/LogLock.h"
#include "core/SignalSafeText.h"
#include "core/TimeFunctions.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>

namespace {

// Messages are formatted into this many bytes with a limit one less, so at
// most 2046 characters of a message are written.
constexpr int kMessageBufferSize = 2048;
constexpr int kMessageLimit = kMessageBufferSize - 1;
constexpr int kLineSize = kTimeStringSize + 2 + kMessageBufferSize;
// A count of left-out lines, with at most this much of their format.
constexpr int kLeftOutFormatChars = 120;
constexpr int kLeftOutLineSize = kTimeStringSize + 2 + 24 + kLeftOutFormatChars + 32;
// A count of lines lost while the log could not be written.
constexpr int kLostLineSize = kTimeStringSize + 2 + 24 + 64;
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
// Set when a failed write has ended a file, cleared by the next line that is
// written whole: on a full disk one file is ended, not every slot in turn.
// Guarded by logLock.
bool failedWriteEndedFile = false;
// Which lines of a flood are left out. Guarded by logLock.
LogFloodGuard floodGuard;
// Lines that could not be written (a full disk, a folder that went away)
// since the last line written whole, and the lines of the flood counts that
// went with them. Guarded by logLock.
long long lostLines = 0;

long long monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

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

void addStamp(SignalSafeText& text)
{
    char stamp[kTimeStringSize];
    make_time_string2(stamp, sizeof stamp, current_time_stamp());
    text.add(stamp).add("  ");
}

// "<stamp>  <count> more lines like "<format>" left out\n", the format cut
// and without its line ends.
void addLeftOut(SignalSafeText& text, const LogFloodGuard::LeftOut& leftOut)
{
    addStamp(text);
    text.addInt(leftOut.count).add(" more lines like \"");
    int copied = 0;
    for (const char* c = leftOut.format; *c && copied < kLeftOutFormatChars; ++c) {
        if (static_cast<unsigned char>(*c) >= ' ') {
            text.add(c, 1);
            ++copied;
        }
    }
    text.add("\" left out\n");
}

// "<stamp>  <count> lines lost while the log could not be written\n".
void addLost(SignalSafeText& text, long long count)
{
    addStamp(text);
    text.addInt(count).add(" lines lost while the log could not be written\n");
}

void writeLostCountLocked()
{
    if (lostLines == 0)
        return;
    char line[kLostLineSize];
    SignalSafeText text(line, sizeof line);
    addLost(text, lostLines);
    if (append_to_file(pDebugFileName, text.text(), static_cast<size_t>(text.length())) == AppendResult::Ok)
        lostLines = 0;
}

void writeLeftOutCountsLocked()
{
    LogFloodGuard::LeftOut leftOut;
    while (floodGuard.takeLeftOut(leftOut)) {
        char line[kLeftOutLineSize];
        SignalSafeText text(line, sizeof line);
        addLeftOut(text, leftOut);
        append_to_file(pDebugFileName, text.text(), static_cast<size_t>(text.length()));
    }
}

void writeLocked(bool withStamp, const char* message, const LogFloodGuard::LeftOut& leftOut)
{
    if (file_size(pDebugFileName) > kLogSizeLimit) {
        endLocked();
        startLocked();
        if (!pDebugFileName[0])
            return;
    }
    char line[kLostLineSize + kLeftOutLineSize + kLineSize];
    SignalSafeText text(line, sizeof line);
    if (lostLines > 0)
        addLost(text, lostLines);
    if (leftOut.count > 0)
        addLeftOut(text, leftOut);
    if (withStamp)
        addStamp(text);
    text.add(message);
    const AppendResult result = append_to_file(pDebugFileName, text.text(), static_cast<size_t>(text.length()));
    if (result == AppendResult::Ok) {
        failedWriteEndedFile = false;
        lostLines = 0;
        return;
    }
    lostLines += 1 + leftOut.count;
    if (result == AppendResult::WriteFailed && !failedWriteEndedFile) {
        failedWriteEndedFile = true;
        endLocked();
        startLocked();
    }
}

__attribute__((format(printf, 2, 0))) void formatMessage(char* message, const char* format, va_list args)
{
    message[0] = '\0';
    vsnprintf(message, kMessageLimit, format, args);
}

// A line is formatted only once the flood guard lets it through.
__attribute__((format(printf, 2, 0))) void writeLine(bool withStamp, const char* format, va_list args)
{
    LogLockGuard guard(logLock);
    if (!pDebugFileName[0])
        return;
    LogFloodGuard::LeftOut leftOut;
    if (!floodGuard.admit(format, monotonicMs(), leftOut))
        return;
    char message[kMessageBufferSize];
    formatMessage(message, format, args);
    writeLocked(withStamp, message, leftOut);
}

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
    va_list args;
    va_start(args, format);
    writeLine(true, format, args);
    va_end(args);
}

void DebugOutput_NoTime(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    writeLine(false, format, args);
    va_end(args);
}

void DebugOutputConsole(const char* format, ...)
{
    char message[kMessageBufferSize];
    va_list args;
    va_start(args, format);
    formatMessage(message, format, args);
    va_end(args);
    char stamp[kTimeStringSize];
    make_time_string2(stamp, sizeof stamp, current_time_stamp());
    fprintf(stderr, "%s  %s", stamp, message);
    fflush(stderr);
}

DebugLogFolderSource DebugOutput_SetFolderSource(DebugLogFolderSource source) { return folderSource.exchange(source); }

void DebugOutput_Start()
{
    LogLockGuard guard(logLock);
    floodGuard.reset();
    failedWriteEndedFile = false;
    lostLines = 0;
    startLocked();
}

void DebugOutput_End()
{
    LogLockGuard guard(logLock);
    if (pDebugFileName[0]) {
        writeLostCountLocked();
        writeLeftOutCountsLocked();
    }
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
