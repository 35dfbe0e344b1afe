#pragma once
// Whole-file reads and crash-safe whole-file replacement for the program's
// small private files (settings and the like).

#include <cstddef>
#include <string>
#include <sys/types.h>

// Writes all size bytes to fd, retrying after interruptions and short
// writes. Async-signal-safe.
bool writeFully(int fd, const char* data, size_t size);

enum class BoundedRead {
    Whole,       // the whole file is in out
    Cut,         // the file holds more than maxBytes; out holds the first maxBytes
    Missing,     // no file at path
    NotRegular,  // a FIFO, a device, a folder or a socket: nothing was read
    Failed,      // it could not be opened or read
};

// Reads at most maxBytes of the regular file at path into out. The file is
// opened without blocking and examined before a byte is read, so a path
// that names a FIFO or a device never hangs the caller. out is empty unless
// the result is Whole or Cut.
BoundedRead readRegularFile(const char* path, size_t maxBytes, std::string& out);

// readRegularFile reduced to true for Whole and Cut.
bool readFileBounded(const char* path, size_t maxBytes, std::string& out);

// True when a file exists at path that is not writable (no owner write
// permission, or access() says so): writeFileAtomically leaves it alone.
bool existingFileIsReadOnly(const char* path);

// Replaces the file at path with data: a temporary file is created in the
// same folder with the given mode, written, synced and renamed over path,
// so a reader sees the old or the new contents, never a mix. An existing
// file that is not writable (no owner write permission, or access() says
// so) is left alone. True when the new contents are in place; otherwise
// failure (when given) receives the reason, such as "cannot create a
// temporary file in its folder: Permission denied".
bool writeFileAtomically(const char* path, const char* data, size_t size, mode_t mode = 0600,
                         std::string* failure = nullptr);
